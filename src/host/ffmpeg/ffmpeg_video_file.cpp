/*
 * Serves a video file's pictures and sound by time. The constructor surveys the picture track,
 * then decodes its first picture for the size; sound has a MediaTrack of its own, so the two read
 * and seek apart. Callers count time from the first picture, and `origin` turns that into the
 * file's time. Between calls, `shown` holds the current picture and `next` the one after it.
 */
#include "engine/draw/sprite.h"
#include "engine/platform/platform.h"
#include "engine/platform/video.h"
#include "host/ffmpeg/media_track.h"

#include <cstring>
#include <stdexcept>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

/// A picture further ahead than so many seconds is sought, not decoded up to.
constexpr double kLongestSkip = 1;
constexpr int kChannels = 2;

using Frame = AvHandle<AVFrame, av_frame_free>;

Frame NewFrame()
{
    return Frame(av_frame_alloc());
}

class FfmpegVideoFile final : public VideoFile {
public:
    explicit FfmpegVideoFile(const std::string& path) : pictures(path, AVMEDIA_TYPE_VIDEO)
    {
        const MediaTrack::Extent extent = pictures.Survey();
        origin = extent.start;
        frameCount = extent.packets;
        length = extent.end - extent.start;
        // Survey has read to the end of the file, and `shown` is empty until this call.
        SeekPicture(origin);
        width = shown->width;
        height = shown->height;
        hasSound = pictures.Has(AVMEDIA_TYPE_AUDIO);
        if (hasSound)
            sound.emplace(path, AVMEDIA_TYPE_AUDIO);
    }

    ~FfmpegVideoFile() override { sws_freeContext(scaler); }

    void ReadPicture(double time, Bitmap& picture) override
    {
        time += origin;
        // With 2.0 s shown, 2.5 is reached by decoding on; 1.9 and 3.5 need a seek.
        if (time < pictures.TimeOf(*shown) || time > pictures.TimeOf(*shown) + kLongestSkip)
            SeekPicture(time);
        // Stops at the last picture not later than `time`: with pictures at 0, 0.04 and 0.08, 0.05
        // shows the one at 0.04. At the end of the file, the last picture stays.
        while (hasNext && pictures.TimeOf(*next) <= time) {
            std::swap(shown, next);
            hasNext = pictures.Decode(*next);
        }
        Convert(picture);
    }

    void SeekSound(double time) override
    {
        soundTime = origin + time;
        if (sound)
            sound->Seek(soundTime);
        // A fresh resampler holds no samples from before the seek; it takes its settings from the
        // first frame it converts.
        resampler.reset(swr_alloc());
    }

    std::vector<int16_t> ReadSound(double until) override
    {
        std::vector<int16_t> samples;
        const Frame frame = NewFrame();
        while (sound && soundTime < origin + until && sound->Decode(*frame)) {
            const double start = sound->TimeOf(*frame);
            const double end = start + static_cast<double>(frame->nb_samples) / frame->sample_rate;
            // Skips frames that end before the sought time. The others go out whole, so the sound
            // can pass `until`, and the next call goes on from there.
            if (end > soundTime) {
                Resample(*frame, samples);
                soundTime = end;
            }
        }
        return samples;
    }

private:
    /// Files index their key frames by when they are decoded, which is before they show; so a seek can land
    /// just too late, and is then tried from further back.
    void SeekPicture(double time)
    {
        for (double from = time;; from -= kLongestSkip) {
            pictures.Seek(std::max(from, origin));
            const bool isDecoded = pictures.Decode(*shown);
            // A seek for 5.2 that lands on 5.4 is tried again from 4.2. At the origin there is
            // nothing earlier, so a later picture will do.
            if (isDecoded && (from <= origin || pictures.TimeOf(*shown) <= time))
                break;
            if (from <= origin)
                throw std::runtime_error("it has no picture that can be decoded");
        }
        hasNext = pictures.Decode(*next);
    }

    void Convert(Bitmap& picture)
    {
        // Keeps the context while size and format stay the same. Pictures that change size midway
        // are scaled to the first one's.
        scaler = sws_getCachedContext(scaler, shown->width, shown->height,
                                      static_cast<AVPixelFormat>(shown->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            throw std::runtime_error("its pictures cannot be converted");
        // The scaler may write past the end of a row, so it gets padded rows of FFmpeg's own.
        Check(sws_scale_frame(scaler, rgba.get(), shown.get()));
        const size_t rowBytes = size_t{4} * width;
        picture.width = width;
        picture.height = height;
        picture.rgba.resize(rowBytes * height);
        for (ptrdiff_t y = 0; y < height; ++y)
            std::memcpy(&picture.rgba[rowBytes * y], rgba->data[0] + rgba->linesize[0] * y, rowBytes);
    }

    void Resample(AVFrame& frame, std::vector<int16_t>& samples)
    {
        // A file may give only the number of channels, and the resampler needs a layout.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        const Frame converted = NewFrame();
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = AudioDevice::kStreamRate;
        av_channel_layout_default(&converted->ch_layout, kChannels);
        Check(swr_convert_frame(resampler.get(), converted.get(), &frame));
        // Interleaved, so all in the first plane; `nb_samples` counts per channel, and 480 of them
        // are 960 values.
        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples * kChannels);
    }

    MediaTrack pictures;
    std::optional<MediaTrack> sound;
    /// The file's own times of the first picture, and of the end of the sound handed out.
    double origin = 0, soundTime = 0;
    Frame shown = NewFrame(), next = NewFrame(), rgba = NewFrame();
    bool hasNext = false;
    SwsContext* scaler = nullptr;
    AvHandle<SwrContext, swr_free> resampler{swr_alloc()};
};

} // namespace

/// The module's one entry, for VideoModule.
extern "C" VideoFile* OpenVideoFile(const char* path)
{
    av_log_set_level(AV_LOG_QUIET);
    // The caller owns the result. Failures leave as exceptions, never as null.
    return new FfmpegVideoFile(path);
}
