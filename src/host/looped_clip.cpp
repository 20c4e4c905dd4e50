/*
 * Plays a sound round and round, converted to the mixer's format as it goes. Load notes where a
 * WAVE file's plain samples lie, to be read in pieces during play, and has SDL decode other files
 * into memory whole. Each Playing shares the clip but keeps its own offset, file handle and
 * conversion stream. Fill tops up that stream, going back to the first sample after the last, and
 * gives silence once reading or converting has failed.
 */
#include "host/looped_clip.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

/// Of the file's samples, put into the conversion at a time.
constexpr Uint32 kPieceFrames = 1024;

struct PlainSamples {
    SDL_AudioFormat format = 0;
    Uint8 channels = 0;
    int rate = 0;
    // In bytes from the beginning of the file; `length` is in bytes too.
    Sint64 start = 0;
    Uint32 length = 0;
};

// Independent of the machine's own byte order: 44 AC 00 00 gives 0xAC44, or 44100. More than 4
// bytes would not fit.
Uint32 LittleEndian(const Uint8* bytes, int count)
{
    Uint32 value = 0;
    for (int i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

// A layout without an SDL format of its own, such as 24 bits, gives none, which leaves the file to
// SDL_LoadWAV_RW.
std::optional<SDL_AudioFormat> FormatOf(Uint32 tag, Uint32 bits)
{
    constexpr Uint32 kIntegers = 1, kFloats = 3;
    if (tag == kIntegers && bits == 8)
        return AUDIO_U8;
    if (tag == kIntegers && bits == 16)
        return AUDIO_S16LSB;
    if (tag == kIntegers && bits == 32)
        return AUDIO_S32LSB;
    if (tag == kFloats && bits == 32)
        return AUDIO_F32LSB;
    return std::nullopt;
}

/// Where a RIFF file's plain samples lie, and how they are laid out; none for anything else.
std::optional<PlainSamples> FindSamples(SDL_RWops* file)
{
    std::array<Uint8, 12> head{};
    if (SDL_RWread(file, head.data(), head.size(), 1) != 1 || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<PlainSamples> found;
    for (std::array<Uint8, 8> chunk{}; SDL_RWread(file, chunk.data(), chunk.size(), 1) == 1;) {
        const Uint32 size = LittleEndian(chunk.data() + 4, 4);
        // Chunks are padded to an even length, so one of 5 bytes is stepped over as 6.
        const Sint64 next = SDL_RWtell(file) + size + (size & 1);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            // The tag, channels, rate, bytes a second, bytes a frame, bits; an extensible one's own tag
            // at 24.
            std::array<Uint8, 26> layout{};
            if (size < 16 || SDL_RWread(file, layout.data(), std::min<size_t>(size, layout.size()), 1) != 1)
                return std::nullopt;
            constexpr Uint32 kExtensible = 0xfffe;
            Uint32 tag = LittleEndian(layout.data(), 2);
            // Its own tag ends at byte 26. A shorter chunk gets tag 0, which FormatOf turns down.
            if (tag == kExtensible)
                tag = size >= layout.size() ? LittleEndian(layout.data() + 24, 2) : 0;
            const auto format = FormatOf(tag, LittleEndian(layout.data() + 14, 2));
            const Uint32 channels = LittleEndian(layout.data() + 2, 2);
            if (!format || channels == 0 || channels > 8)
                return std::nullopt;
            found = PlainSamples{*format, static_cast<Uint8>(channels),
                                 static_cast<int>(LittleEndian(layout.data() + 4, 4))};
        } else if (std::memcmp(chunk.data(), "data", 4) == 0 && found) {
            found->start = SDL_RWtell(file);
            // The header may claim more than there is: 1000 bytes with 600 left in the file gives
            // 600.
            found->length = static_cast<Uint32>(std::min<Sint64>(size, SDL_RWsize(file) - found->start));
            return found;
        }
        if (SDL_RWseek(file, next, RW_SEEK_SET) < 0)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<const LoopedClip> LoopedClip::Load(const std::string& file)
{
    std::shared_ptr<LoopedClip> clip(new LoopedClip);
    clip->file = file;
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> opened(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!opened)
        return nullptr;
    // FindSamples moves the reading position, so the fallback first goes back to the start. It
    // then gives up the handle, because SDL_LoadWAV_RW closes the file itself when passed 1.
    if (const auto samples = FindSamples(opened.get())) {
        clip->layout.format = samples->format;
        clip->layout.channels = samples->channels;
        clip->layout.freq = samples->rate;
        clip->start = samples->start;
        clip->length = samples->length;
    } else if (SDL_RWseek(opened.get(), 0, RW_SEEK_SET) < 0 ||
               !SDL_LoadWAV_RW(opened.release(), 1, &clip->layout, &clip->bytes, &clip->length)) {
        return nullptr;
    }
    // Only whole frames are kept, or the channels would shift at each turn: 1003 bytes of 4-byte
    // frames become 1000. Fill also takes remainders by this length, so it must not be 0.
    clip->length -= clip->length % clip->FrameBytes();
    if (clip->length == 0) {
        SDL_SetError("no samples");
        return nullptr;
    }
    return clip;
}

Uint32 LoopedClip::FrameBytes() const
{
    return SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels;
}

LoopedClip::~LoopedClip()
{
    SDL_FreeWAV(bytes);
}

LoopedClip::Playing::Playing(std::shared_ptr<const LoopedClip> clip) : clip(std::move(clip))
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The mixer must be open by now, or these stay 0.
    Mix_QuerySpec(&rate, &format, &channels);
    // The parameter has been moved from; only the member still holds the clip.
    const SDL_AudioSpec& from = this->clip->layout;
    stream.reset(SDL_NewAudioStream(from.format, from.channels, from.freq, format,
                                    static_cast<Uint8>(channels), rate));
    if (!this->clip->bytes)
        file.reset(SDL_RWFromFile(this->clip->file.c_str(), "rb"));
}

const Uint8* LoopedClip::Playing::Next(Uint32 length)
{
    if (clip->bytes)
        return clip->bytes + offset;
    piece.resize(length);
    // Reads follow on from each other, so a seek is needed only at the start of each turn.
    if (!file || (offset == 0 && SDL_RWseek(file.get(), clip->start, RW_SEEK_SET) < 0) ||
        SDL_RWread(file.get(), piece.data(), length, 1) != 1)
        return nullptr;
    return piece.data();
}

void LoopedClip::Playing::Fill(int, void* bytes, int length, void* playing)
{
    auto& self = *static_cast<Playing*>(playing);
    const LoopedClip& clip = *self.clip;
    const Uint32 pieceBytes = kPieceFrames * clip.FrameBytes();
    while (self.stream && SDL_AudioStreamAvailable(self.stream.get()) < length) {
        // The last piece is cut to end with the clip, so the offset returns to exactly 0, where
        // Next seeks. With 10000 bytes and pieces of 4096, the turns go 4096, 4096, 1808.
        const Uint32 piece = std::min(pieceBytes, clip.length - self.offset);
        const Uint8* samples = self.Next(piece);
        // Dropping the stream ends this loop and keeps later calls silent.
        if (!samples || SDL_AudioStreamPut(self.stream.get(), samples, static_cast<int>(piece)) != 0)
            self.stream.reset();
        self.offset = (self.offset + piece) % clip.length;
    }
    if (!self.stream || SDL_AudioStreamGet(self.stream.get(), bytes, length) != length)
        std::memset(bytes, 0, static_cast<size_t>(length));
}
