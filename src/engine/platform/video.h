#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Bitmap;

/// An open video file. Times are seconds from its first picture. Reading throws std::runtime_error.
class VideoFile {
public:
    int width = 0;
    int height = 0;
    int frameCount = 0;
    double length = 0;
    bool hasSound = false;

    virtual ~VideoFile() = default;
    /// The picture that shows at that time.
    virtual void ReadPicture(double time, Bitmap& picture) = 0;
    virtual void SeekSound(double time) = 0;
    /// The sound from where the last call or seek left off to about that time, as AudioDevice::Feed takes it.
    virtual std::vector<int16_t> ReadSound(double until) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// Local files only. Throws std::runtime_error for one that is missing, cut off or no video.
    virtual std::unique_ptr<VideoFile> Open(const std::string& path) = 0;
};
