#pragma once

#include "engine/core/date_time.h"

#include <vector>

class AdService;
class AnalyticsService;
class AttributionService;
class Fonts;
class Hyphenation;
class VideoDecoder;

// What the host supplies. The game, the play-test tool and the tests each bring their own.

class Device {
public:
    virtual ~Device() = default;

    virtual DateTime Now() = 0;
    /// A language tag such as "en", "th" or "zh-TW".
    virtual std::string Language() = 0;
    /// In the form "0f8fad5b-d9cb-469f-a165-70867728950e".
    virtual std::string NewGuid() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// A pulse of strength 0..1. False when the device has no haptics.
    virtual bool HapticPulse(float strength, float seconds) = 0;
    virtual void Vibrate() = 0;
    /// Tells the player why the game cannot go on, and ends it with a failure.
    virtual void Fail(const std::string& message) = 0;
};

/// Records as JSON texts under their keys. All writes of one frame reach the disk together or not at all.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// Sees writes that are not committed yet.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, std::string json) = 0;
    /// The path of the save file; empty for a store in memory.
    virtual std::string Location() const { return {}; }
    /// The engine calls it at the end of each frame. When every write of the frame was frequent, the commit
    /// may wait for the disk: a kill or a close keeps it, a power cut may lose it, and the next other commit
    /// or a Flush puts it there.
    virtual void Commit() = 0;
    /// Commits, and puts on the disk whatever waits, as when the system may end the game.
    virtual void Flush() { Commit(); }
    /// Forgets the writes that are not committed yet.
    virtual void Rollback() {}
    /// A record cannot be parsed: sets the save aside, puts the last good copy (or, failing that, an empty
    /// save) in its place and tells the player. Read everything anew afterwards.
    virtual void SetAsideAsUnreadable(const std::string& reason) = 0;
    /// Whether SetAsideAsUnreadable would put a copy in the save's place.
    virtual bool HasLastGood() const { return false; }
    /// Tells the player what became of their save.
    virtual void Tell(const std::string& message) = 0;

    /// While one lives, writes are frequent, such as a run's earnings banked each second: a frame that waited
    /// for the disk each time would stutter.
    class Frequent {
    public:
        explicit Frequent(SaveStore& store) : store(store) { ++store.frequents; }
        ~Frequent() { --store.frequents; }
        Frequent(const Frequent&) = delete;
        Frequent& operator=(const Frequent&) = delete;

    private:
        SaveStore& store;
    };

protected:
    bool IsFrequent() const { return frequents > 0; }

private:
    int frequents = 0;
};

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool Has(const std::string& key) = 0;
    virtual double Get(const std::string& key, double fallback = 0) = 0;
    virtual void Set(const std::string& key, double value) = 0;
};

/// Plays sound files. The simulation never asks it anything but a file's length, so a game without an audio
/// device runs exactly like one with.
class AudioDevice {
public:
    using Voice = uint64_t;
    static constexpr int kStreamRate = 44100;

    virtual ~AudioDevice() = default;

    virtual float Seconds(const std::string& file) = 0;
    virtual Voice Play(const std::string& file, float volume, bool loop) = 0;
    /// A voice that plays what it is fed, and silence in between, until it is stopped.
    virtual Voice PlayStream() = 0;
    /// Pairs of a left and a right sample, kStreamRate to the second.
    virtual void Feed(Voice stream, const std::vector<int16_t>& samples) = 0;
    // A voice that has ended is ignored. `pan` runs from -1 (left) to 1.
    virtual void SetVolume(Voice voice, float volume, float pan) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds everything, and later lets go on what was not paused by itself.
    virtual void SetSuspended(bool suspended) = 0;
};

struct Platform {
    Device* device = nullptr;
    SaveStore* saves = nullptr;
    Preferences* preferences = nullptr;
    AudioDevice* audio = nullptr;
    Fonts* fonts = nullptr;
    /// None breaks no word.
    Hyphenation* hyphenation = nullptr;
    VideoDecoder* video = nullptr;
    AdService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    AttributionService* attribution = nullptr;

    /// That of the running engine.
    static const Platform& Get();
};
