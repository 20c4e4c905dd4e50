#include "host/silent_audio.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <array>
#include <fmt/core.h>
#include <memory>

namespace {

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

/// How long it plays, and what is wrong with it where it can still be played in part.
struct Reading {
    std::optional<double> seconds;
    std::string fault;
};

/// The RIFF header gives the length of all that follows it.
Reading ReadWav(std::string_view bytes)
{
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format,
                        &samples, &length))
        return {};
    SDL_FreeWAV(samples);
    const bool isCut = LittleEndian(bytes, 0, 4, 4) + 8 > static_cast<double>(bytes.size());
    return {length * 8.0 / (SDL_AUDIO_BITSIZE(format.format) * format.channels) / format.freq,
            isCut ? "cut short" : ""};
}

/// Of an Ogg page, whose own field of it reads 0.
uint32_t PageChecksum(std::string_view page)
{
    static const auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t entry = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                entry = entry << 1 ^ (entry & 0x80000000 ? 0x04c11db7 : 0);
            entries[i] = entry;
        }
        return entries;
    }();
    constexpr size_t kChecksumAt = 22, kChecksumEnd = 26;
    uint32_t sum = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        const uint8_t byte = i >= kChecksumAt && i < kChecksumEnd ? 0 : static_cast<uint8_t>(page[i]);
        sum = sum << 8 ^ table[(sum >> 24 ^ byte) & 0xff];
    }
    return sum;
}

/// The first page that is cut short or fails its checksum, which a player passes over in silence.
std::string OggFault(std::string_view bytes)
{
    constexpr size_t kHeaderBytes = 27;
    for (size_t page = 0; page < bytes.size();) {
        if (page + kHeaderBytes > bytes.size())
            return "cut short";
        if (bytes.substr(page, 4) != "OggS")
            return fmt::format("damaged at byte {}", page);
        const auto segments = static_cast<size_t>(LittleEndian(bytes, page, 26, 1));
        size_t length = kHeaderBytes + segments;
        for (size_t segment = 0; segment < segments; ++segment)
            length += static_cast<size_t>(LittleEndian(bytes, page, kHeaderBytes + segment, 1));
        if (page + length > bytes.size())
            return "cut short";
        if (PageChecksum(bytes.substr(page, length)) != LittleEndian(bytes, page, 22, 4))
            return fmt::format("damaged at byte {}", page);
        page += length;
    }
    return "";
}

/// The first packet has the sample rate, and the last page's header the number of samples up to its end.
Reading ReadOgg(std::string_view bytes)
{
    const double rate = LittleEndian(bytes, bytes.find("\1vorbis"), 12, 4);
    const double samples = LittleEndian(bytes, bytes.rfind({"OggS\0", 5}), 6, 8);
    if (rate <= 0)
        return {};
    return {samples / rate, OggFault(bytes)};
}

} // namespace

float SilentAudio::Seconds(const std::string& file)
{
    const auto [length, isNew] = lengths.try_emplace(file);
    if (!isNew)
        return length->second;
    size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> data(SDL_LoadFile(file.c_str(), &size), SDL_free);
    const std::string_view bytes(static_cast<const char*>(data.get()), data ? size : 0);
    const Reading reading = file.ends_with(".ogg") ? ReadOgg(bytes) : ReadWav(bytes);
    length->second = static_cast<float>(reading.seconds.value_or(0));
    if (!reading.seconds)
        Log::Error(file + ": not a sound");
    else if (length->second <= 0)
        Log::Error(file + ": holds no sound");
    else if (!reading.fault.empty())
        Log::Error(file + ": " + reading.fault);
    return length->second;
}
