/*
 * Reads and decodes one stream of a local media file. ReadPacket moves through the whole file and
 * fills the shared `packet`; Survey uses it to measure, Decode to feed the codec. Both advance the
 * same position, so after Survey a Seek must come before Decode. Errors are thrown through Check,
 * while the end of the file is an ordinary false.
 */
#include "host/ffmpeg/media_track.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

/// How many seconds short of the length that it states a whole file may end.
constexpr double kLengthTolerance = 0.1;

AVFormatContext* OpenLocalFile(const std::string& path)
{
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("there is no such file");
    // FFmpeg would also follow a playlist to other files or to the network, and play a text as a video.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,matroska,avi,ogg", 0);
    AVFormatContext* format = nullptr;
    // The prefix keeps a colon in the path from being read as a protocol.
    const int result = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
        throw std::runtime_error("it is not a readable MP4, WebM, Matroska, AVI or Ogg file");
    return format;
}

} // namespace

int Check(int result)
{
    if (result >= 0)
        return result;
    char message[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(message, sizeof message, result));
}

MediaTrack::MediaTrack(const std::string& path, AVMediaType type) : format(OpenLocalFile(path))
{
    Check(avformat_find_stream_info(format.get(), nullptr));
    const AVCodec* decoder = nullptr;
    stream = format->streams[Check(av_find_best_stream(format.get(), type, -1, -1, &decoder, 0))];
    // FFmpeg lists cover art as a video stream.
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        throw std::runtime_error("it has only a still picture");
    codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    codec->pkt_timebase = stream->time_base;
    Check(avcodec_open2(codec.get(), decoder, nullptr));
}

bool MediaTrack::Has(AVMediaType type) const
{
    return av_find_best_stream(format.get(), type, -1, -1, nullptr, 0) >= 0;
}

MediaTrack::Extent MediaTrack::Survey()
{
    const AVRational rate = av_guess_frame_rate(format.get(), stream, nullptr);
    const double usualLength = rate.num > 0 ? 1 / av_q2d(rate) : 0;
    // Reversed infinities, so the first packet sets both ends; with no packet, the test after the
    // loop rejects the file.
    Extent extent{0, INFINITY, -INFINITY};
    double fileEnd = 0;
    while (ReadPacket()) {
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (packet->flags & AV_PKT_FLAG_CORRUPT)
            throw std::runtime_error("it is cut off");
        if (stamp == AV_NOPTS_VALUE || packet->flags & AV_PKT_FLAG_DISCARD)
            continue;
        const double tick = av_q2d(format->streams[packet->stream_index]->time_base);
        const double start = stamp * tick;
        // At 25 frames a second, a packet without a duration counts as 0.04 s.
        const double end = start + (packet->duration > 0 ? packet->duration * tick : usualLength);
        fileEnd = std::max(fileEnd, end);
        if (packet->stream_index == stream->index)
            extent = {extent.packets + 1, std::min(extent.start, start), std::max(extent.end, end)};
    }
    // Packets of other streams count towards `fileEnd` too: if the file states 10 s, an end at 9.8
    // is too early and 9.95 is enough.
    if (extent.end <= extent.start || fileEnd + kLengthTolerance < format->duration / double{AV_TIME_BASE})
        throw std::runtime_error("it is cut off");
    return extent;
}

void MediaTrack::Seek(double time)
{
    const int64_t stamp = std::llround(time / av_q2d(stream->time_base));
    // Before the first key frame there is nothing to go back to.
    if (av_seek_frame(format.get(), stream->index, stamp, AVSEEK_FLAG_BACKWARD) < 0)
        Check(av_seek_frame(format.get(), stream->index, stamp, 0));
    // Drops frames of the old place, and lets a codec that was drained at the end decode again.
    avcodec_flush_buffers(codec.get());
}

bool MediaTrack::Decode(AVFrame& frame)
{
    int result;
    // The codec may need several packets for a frame, or give several frames for one. At the end
    // of the file, the null packet makes it hand out what it still holds; after that comes
    // AVERROR_EOF, and the result is false.
    while ((result = avcodec_receive_frame(codec.get(), &frame)) == AVERROR(EAGAIN)) {
        if (!ReadPacket())
            Check(avcodec_send_packet(codec.get(), nullptr));
        else if (packet->stream_index == stream->index)
            Check(avcodec_send_packet(codec.get(), packet.get()));
    }
    return result != AVERROR_EOF && Check(result) == 0;
}

double MediaTrack::TimeOf(const AVFrame& frame) const
{
    return frame.best_effort_timestamp * av_q2d(stream->time_base);
}

bool MediaTrack::ReadPacket()
{
    // The packet is reused; its data lasts until the next call.
    av_packet_unref(packet.get());
    const int result = av_read_frame(format.get(), packet.get());
    return result != AVERROR_EOF && Check(result) == 0;
}
