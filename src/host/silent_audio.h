#pragma once

#include "engine/platform/platform.h"

#include <map>

/// Knows how long sounds are, and plays none.
class SilentAudio : public AudioDevice {
public:
    /// Of a WAV or Ogg Vorbis file; 0 for anything else. An error names a file that is not a sound, holds
    /// none, or is damaged, since each would otherwise play as silence without a word.
    float Seconds(const std::string& file) final;

    Voice Play(const std::string&, float, bool) override { return ++lastVoice; }
    Voice PlayStream() override { return ++lastVoice; }
    void Feed(Voice, const std::vector<int16_t>&) override {}
    void SetVolume(Voice, float, float) override {}
    void SetPaused(Voice, bool) override {}
    void Stop(Voice) override {}
    void SetSuspended(bool) override {}

private:
    std::map<std::string, float> lengths;
    Voice lastVoice = 0;
};
