#include "host/silent_audio.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace {

std::optional<double> WavSeconds(const std::string& file)
{
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes))
        return std::nullopt;
    SDL_FreeWAV(samples);
    return bytes * 8.0 / (SDL_AUDIO_BITSIZE(format.format) * format.channels) / format.freq;
}

/// The number that starts `offset` bytes after `mark`; 0 when it is not there.
double LittleEndian(std::string_view bytes, size_t mark, size_t offset, size_t size)
{
    if (mark == std::string_view::npos || mark + offset + size > bytes.size())
        return 0;
    double value = 0;
    while (size-- > 0)
        value = value * 256 + static_cast<uint8_t>(bytes[mark + offset + size]);
    return value;
}

/// The first packet has the sample rate, and the last page's header the number of samples up to its end.
std::optional<double> OggSeconds(const std::string& file)
{
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    const std::string_view bytes(static_cast<const char*>(data), data ? size : 0);
    const double rate = LittleEndian(bytes, bytes.find("\1vorbis"), 12, 4);
    const double samples = LittleEndian(bytes, bytes.rfind({"OggS\0", 5}), 6, 8);
    SDL_free(data);
    return rate > 0 ? std::optional(samples / rate) : std::nullopt;
}

} // namespace

float SilentAudio::Seconds(const std::string& file)
{
    const auto [length, isNew] = lengths.try_emplace(file);
    if (isNew) {
        if (const auto seconds = file.ends_with(".ogg") ? OggSeconds(file) : WavSeconds(file))
            length->second = static_cast<float>(*seconds);
        else
            Log::Error(file + ": not a sound");
    }
    return length->second;
}
