#pragma once

#include <SDL_audio.h>
#include <memory>
#include <mutex>
#include <vector>

/// Carries a stream's samples from the game to the audio thread, in the open mixer's format.
class SampleQueue {
public:
    SampleQueue();

    void Put(const std::vector<int16_t>& samples);
    /// A mixer effect: overwrites a channel's sound with as much as `queue` holds.
    static void Drain(int channel, void* bytes, int length, void* queue);

private:
    std::mutex mutex;
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream{nullptr, SDL_FreeAudioStream};
};
