/*
 * Encodes a two-second test clip with FFmpeg, one MPEG-4 picture stream and one AAC sound stream
 * in a shared container. Write sets up both encoders and opens them before the header, because the
 * header describes their streams. Then it sends all the pictures, all the sound and the trailer.
 * The interleaving writer queues packets and orders them by time, so the streams can be written
 * one after the other.
 */
#include "ui/test_clip.h"

#include "host/ffmpeg/media_track.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kSampleRate = 48000;

void Require(int result)
{
    if (result < 0)
        throw std::runtime_error("cannot write the clip");
}

struct Encoder {
    // Must stay the first member: members are initialized in this order, and the stream is created
    // from it. Write frees it, and the stream with it.
    AVFormatContext* format;
    AvHandle<AVCodecContext, avcodec_free_context> codec;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AvHandle<AVFrame, av_frame_free> frame{av_frame_alloc()};

    Encoder(AVFormatContext* format, AVCodecID id)
        : format(format), codec(avcodec_alloc_context3(avcodec_find_encoder(id)))
    {
    }

    void Open(int ticksPerSecond)
    {
        stream->time_base = codec->time_base = {1, ticksPerSecond};
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Require(avcodec_open2(codec.get(), nullptr, nullptr));
        // Comes after the codec is opened, since opening fills in the header data that is copied
        // here.
        Require(avcodec_parameters_from_context(stream->codecpar, codec.get()));
    }

    /// Null drains it.
    void Send(const AVFrame* input)
    {
        Require(avcodec_send_frame(codec.get(), input));
        const AvHandle<AVPacket, av_packet_free> packet(av_packet_alloc());
        // Ends when the encoder wants more input or is drained; one input may yield no packet or
        // several.
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            packet->duration = std::max<int64_t>(packet->duration, 1);
            // Writing the header may change the stream's time base, so it is read anew for each
            // packet.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Require(av_interleaved_write_frame(format, packet.get()));
        }
    }
};

void WritePictures(Encoder& video)
{
    AVFrame& frame = *video.frame;
    frame.format = AV_PIX_FMT_YUV420P;
    frame.width = TestClip::kWidth;
    frame.height = TestClip::kHeight;
    Require(av_frame_get_buffer(&frame, 0));
    for (int n = 0; n < TestClip::kFrames; ++n) {
        // The encoder may still hold the previous picture for reordering, so its buffer must not
        // be overwritten.
        Require(av_frame_make_writable(&frame));
        // Grays are squeezed into the video range 16 to 235: frame 10 has gray 60 and luma 16 + 51
        // = 67.
        const int gray[] = {16 + TestClip::GrayOf(n) * 219 / 255, 128, 128}, red[] = {81, 90, 240};
        for (int plane = 0; plane < 3; ++plane) {
            // The colour planes have half the rows, so half of one is a quarter of the height: 15
            // rows against 30.
            const int half = frame.linesize[plane] * frame.height / (plane == 0 ? 2 : 4);
            std::memset(frame.data[plane], gray[plane], half);
            std::memset(frame.data[plane] + half, red[plane], half);
        }
        frame.pts = n;
        video.Send(&frame);
    }
    video.Send(nullptr);
}

void WriteSound(Encoder& audio)
{
    AVFrame& frame = *audio.frame;
    frame.format = AV_SAMPLE_FMT_FLTP;
    // The codec sets its frame size when it is opened, so Open must come first.
    frame.nb_samples = audio.codec->frame_size;
    av_channel_layout_default(&frame.ch_layout, 1);
    Require(av_frame_get_buffer(&frame, 0));
    // Silence is decided per block. With blocks of 1024 samples, the tone starts at sample 48128,
    // the first block start past one second.
    for (frame.pts = 0; frame.pts < 2 * kSampleRate; frame.pts += frame.nb_samples) {
        Require(av_frame_make_writable(&frame));
        for (int i = 0; i < frame.nb_samples; ++i)
            reinterpret_cast<float*>(frame.data[0])[i] =
                frame.pts < kSampleRate ? 0 : std::sin((frame.pts + i) * 0.06f) / 2;
        audio.Send(&frame);
    }
    audio.Send(nullptr);
}

} // namespace

void TestClip::Write(const std::string& path)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    Require(avformat_alloc_output_context2(&format, nullptr, nullptr, path.c_str()));
    Encoder video(format, AV_CODEC_ID_MPEG4), audio(format, AV_CODEC_ID_AAC);
    video.codec->width = kWidth;
    video.codec->height = kHeight;
    video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Few key frames, and frames stored out of order, make seeking hard.
    video.codec->gop_size = 12;
    video.codec->max_b_frames = 2;
    // A low quantizer limit keeps the grays, six apart, distinguishable after compression.
    video.codec->qmax = 2;
    video.Open(kFramesPerSecond);
    audio.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio.codec->sample_rate = kSampleRate;
    av_channel_layout_default(&audio.codec->ch_layout, 1);
    audio.Open(kSampleRate);

    // With its index in front, a clip that is cut off still opens.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "faststart", 0);
    Require(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE));
    Require(avformat_write_header(format, &options));
    WritePictures(video);
    WriteSound(audio);
    Require(av_write_trailer(format));
    av_dict_free(&options);
    avio_closep(&format->pb);
    avformat_free_context(format);
}
