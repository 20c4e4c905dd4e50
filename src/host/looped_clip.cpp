#include "host/looped_clip.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>

namespace {

/// Of the file's samples, put into the conversion at a time.
constexpr Uint32 kPieceFrames = 1024;

} // namespace

std::shared_ptr<const LoopedClip> LoopedClip::Load(const std::string& file)
{
    std::shared_ptr<LoopedClip> clip(new LoopedClip);
    if (!SDL_LoadWAV(file.c_str(), &clip->layout, &clip->bytes, &clip->length))
        return nullptr;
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
    Mix_QuerySpec(&rate, &format, &channels);
    const SDL_AudioSpec& from = this->clip->layout;
    stream.reset(SDL_NewAudioStream(from.format, from.channels, from.freq, format,
                                    static_cast<Uint8>(channels), rate));
}

void LoopedClip::Playing::Fill(int, void* bytes, int length, void* playing)
{
    auto& self = *static_cast<Playing*>(playing);
    const LoopedClip& clip = *self.clip;
    const Uint32 pieceBytes = kPieceFrames * clip.FrameBytes();
    while (self.stream && SDL_AudioStreamAvailable(self.stream.get()) < length) {
        const Uint32 piece = std::min(pieceBytes, clip.length - self.offset);
        if (SDL_AudioStreamPut(self.stream.get(), clip.bytes + self.offset, static_cast<int>(piece)) != 0)
            self.stream.reset();
        self.offset = (self.offset + piece) % clip.length;
    }
    if (!self.stream || SDL_AudioStreamGet(self.stream.get(), bytes, length) != length)
        std::memset(bytes, 0, static_cast<size_t>(length));
}
