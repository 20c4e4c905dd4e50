#pragma once

#include <SDL_audio.h>
#include <SDL_rwops.h>
#include <memory>
#include <string>
#include <vector>

/// A sound that plays over and over, read from its file as it plays and converted to the open mixer's format
/// on the way. The mixer's own copy would be stereo, twice the size of a mono file, and the mixer converts it
/// through a buffer of four times that: for the ambience, 7 MiB at once where the file holds 1.4, and none of
/// it need be held. A file whose samples are packed other than plainly is held as SDL decodes it.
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
        /// The loop's next `length` bytes, or null once its file cannot be read.
        const Uint8* Next(Uint32 length);

        std::shared_ptr<const LoopedClip> clip;
        Uint32 offset = 0;
        std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream{nullptr, SDL_FreeAudioStream};
        std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file{nullptr, SDL_RWclose};
        std::vector<Uint8> piece;
    };

private:
    LoopedClip() = default;
    /// One sample of every channel.
    Uint32 FrameBytes() const;

    /// The file's format, channels and rate.
    SDL_AudioSpec layout{};
    std::string file;
    /// Where the samples begin in the file.
    Sint64 start = 0;
    /// SDL's decoded copy, only for a file whose samples are not plain.
    Uint8* bytes = nullptr;
    Uint32 length = 0;
};
