#pragma once

#include "engine/platform/video.h"

/// Loads the FFmpeg module from the program's folder when the first video is opened: linking those libraries
/// would slow every start.
class VideoModule final : public VideoDecoder {
public:
    std::unique_ptr<VideoFile> Open(const std::string& path) override;

private:
    VideoFile* (*open)(const char* path) = nullptr;
};
