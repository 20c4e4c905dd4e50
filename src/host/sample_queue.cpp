/*
 * Converts samples between two threads: Put adds them at the stream's rate, Drain takes them out
 * in the mixer's, under one mutex. The mixer must be open before a queue is made, as its format is
 * asked for then.
 */
#include "host/sample_queue.h"

#include "engine/platform/platform.h"

#include <SDL_mixer.h>

SampleQueue::SampleQueue()
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    stream.reset(SDL_NewAudioStream(AUDIO_S16SYS, 2, AudioDevice::kStreamRate, format,
                                    static_cast<Uint8>(channels), rate));
}

void SampleQueue::Put(const std::vector<int16_t>& samples)
{
    const std::scoped_lock lock(mutex);
    if (!samples.empty())
        SDL_AudioStreamPut(stream.get(), samples.data(),
                           static_cast<int>(samples.size() * sizeof samples[0]));
}

void SampleQueue::Drain(int, void* bytes, int length, void* queue)
{
    auto& self = *static_cast<SampleQueue*>(queue);
    const std::scoped_lock lock(self.mutex);
    SDL_AudioStreamGet(self.stream.get(), bytes, length);
}
