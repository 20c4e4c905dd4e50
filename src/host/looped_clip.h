#pragma once

#include <SDL_audio.h>
#include <memory>
#include <string>

/// A sound that plays over and over, kept as its file holds it and converted to the open mixer's format as it
/// plays. The mixer's own copy would be stereo, twice the size of a mono file, and the mixer converts it
/// through a buffer of four times that: for the ambience, 7 MiB at once where the file holds 1.4.
class LoopedClip {
public:
    /// Null, with SDL's error set, when the file holds no samples that SDL can read.
    static std::shared_ptr<const LoopedClip> Load(const std::string& file);
    ~LoopedClip();

    /// Where one playing of a clip has got to.
    class Playing {
    public:
        explicit Playing(std::shared_ptr<const LoopedClip> clip);

        /// A mixer effect: writes the next `length` bytes of the loop over a channel's sound.
        static void Fill(int channel, void* bytes, int length, void* playing);

    private:
        std::shared_ptr<const LoopedClip> clip;
        Uint32 offset = 0;
        std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream{nullptr, SDL_FreeAudioStream};
    };

private:
    LoopedClip() = default;
    /// One sample of every channel.
    Uint32 FrameBytes() const;

    /// The file's format, channels and rate.
    SDL_AudioSpec layout{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
};
