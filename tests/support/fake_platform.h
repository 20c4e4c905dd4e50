/*
 * Replaces the device, save store, preferences and audio with objects in memory. What the engine
 * asks for is recorded in public fields, and answers come from fields that a test may set
 * beforehand. The fakes are separate from the engine, so their contents carry over when a test
 * restarts it.
 */
#pragma once

#include "engine/platform/platform.h"

#include <fmt/core.h>
#include <map>
#include <vector>

struct FakeDevice : Device {
    // The clock stands still until a test changes it.
    DateTime now = DateTime::From(2026, 1, 1, 12);
    std::string language = "en";
    bool hasHaptics = true;
    int guids = 0, frameRate = 0, pulses = 0, vibrations = 0;
    std::string failure;

    DateTime Now() override { return now; }
    std::string Language() override { return language; }
    // Numbered from 1 and padded to twelve digits, so the first ends in 000000000001 and a run
    // gives the same ids again.
    std::string NewGuid() override { return fmt::format("00000000-0000-4000-8000-{:012}", ++guids); }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void Vibrate() override { ++vibrations; }
    void Fail(const std::string& message) override { failure = message; }

    bool HapticPulse(float, float) override
    {
        // The bool adds 1 or 0, so a device without haptics counts no pulse.
        pulses += hasHaptics;
        return hasHaptics;
    }
};

struct FakeSaveStore : SaveStore {
    std::map<std::string, std::string> records;
    std::string setAsideReason;
    std::vector<std::string> told;

    void Write(const std::string& key, std::string json) override { records[key] = std::move(json); }
    // Write has already stored the record, so a test cannot tell committed writes from uncommitted
    // ones.
    void Commit() override {}

    std::optional<std::string> Read(const std::string& key) override
    {
        return records.contains(key) ? std::optional(records[key]) : std::nullopt;
    }

    void SetAsideAsUnreadable(const std::string& reason) override
    {
        setAsideReason = reason;
        // Only the reason is kept. A Read after this finds nothing until something is written
        // again.
        records.clear();
    }

    void Tell(const std::string& message) override { told.push_back(message); }
};

struct FakePreferences : Preferences {
    std::map<std::string, double> values;

    bool Has(const std::string& key) override { return values.contains(key); }
    double Get(const std::string& key, double fallback = 0) override
    {
        // Has is asked first because values[key] would add a missing key with 0.
        return Has(key) ? values[key] : fallback;
    }
    void Set(const std::string& key, double value) override { values[key] = value; }
};

/// Every sound lasts a second.
struct FakeAudio : AudioDevice {
    struct Played {
        std::string file;
        float volume;
        bool loop;
        bool isPaused = false;
        bool isStopped = false;
        std::vector<int16_t> fed;
    };

    // Entries are only ever added, so a stopped sound can still be examined and its voice is not
    // given out again.
    std::vector<Played> played;
    bool isSuspended = false;

    float Seconds(const std::string&) override { return 1; }
    // A voice is its place in played counted from 1: the first sound is voice 1 at index 0. Voice
    // 0 or an unknown one makes at() throw. The last argument is ignored, so the volume changes at
    // once.
    void SetVolume(Voice voice, float volume, float) override { played.at(voice - 1).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { played.at(voice - 1).isPaused = paused; }
    void Stop(Voice voice) override { played.at(voice - 1).isStopped = true; }
    // Kept apart from isPaused, which does not change for the single sounds.
    void SetSuspended(bool suspended) override { isSuspended = suspended; }

    // A stream is recorded as a looping sound without a file name, and Feed gathers its samples in
    // fed.
    Voice PlayStream() override { return Play("", 1, true); }

    void Feed(Voice stream, const std::vector<int16_t>& samples) override
    {
        std::vector<int16_t>& fed = played.at(stream - 1).fed;
        fed.insert(fed.end(), samples.begin(), samples.end());
    }

    Voice Play(const std::string& file, float volume, bool loop) override
    {
        played.push_back({file, volume, loop});
        return played.size();
    }
};
