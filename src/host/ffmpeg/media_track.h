#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

template<auto kFree>
struct AvDeleter {
    void operator()(auto* object) const { kFree(&object); }
};

/// Owns something that FFmpeg frees through a pointer to its pointer.
template<class T, void (*kFree)(T**)>
using AvHandle = std::unique_ptr<T, AvDeleter<kFree>>;

/// Throws std::runtime_error for a negative result.
int Check(int result);

/// One stream of a file, with a reading position of its own. Times are the file's, in seconds.
class MediaTrack {
public:
    struct Extent {
        int packets = 0;
        double start = 0, end = 0;
    };

    MediaTrack(const std::string& path, AVMediaType type);

    bool Has(AVMediaType type) const;
    /// Reads through the file without decoding it; seek afterwards. Throws if it is cut off.
    Extent Survey();
    /// To the key frame at or before that time.
    void Seek(double time);
    /// False at the end.
    bool Decode(AVFrame& frame);
    double TimeOf(const AVFrame& frame) const;

private:
    bool ReadPacket();

    AvHandle<AVFormatContext, avformat_close_input> format;
    AvHandle<AVCodecContext, avcodec_free_context> codec;
    AvHandle<AVPacket, av_packet_free> packet{av_packet_alloc()};
    AVStream* stream = nullptr;
};
