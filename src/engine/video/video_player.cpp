#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

REGISTER_COMPONENT(VideoPlayer);

namespace {

constexpr std::string_view kFileScheme = "file://";
/// The audio device is kept this many seconds ahead of the picture.
constexpr double kSoundLead = 0.25;

} // namespace

void VideoPlayer::Prepare()
{
    Stop();
    isPreparing = true;
}

void VideoPlayer::Play()
{
    isPreparing = !file;
    isPlaying = true;
}

void VideoPlayer::Stop()
{
    StopSound();
    file.reset();
    shownFrame.reset();
    time = 0;
    isPreparing = isPlaying = false;
}

int VideoPlayer::Frame() const
{
    // The nudge keeps the very start of a frame from rounding down to the one before.
    return file ? std::min(ToInt(time / file->length * file->frameCount + 1e-6), file->frameCount - 1) : -1;
}

void VideoPlayer::SetFrame(int frame)
{
    if (!file)
        return;
    time = file->length * std::clamp(frame, 0, file->frameCount - 1) / file->frameCount;
    StopSound();
}

void VideoPlayer::Describe(Fields& fields)
{
    fields("url", url);
}

void VideoPlayer::Update()
{
    try {
        if (std::exchange(isPreparing, false))
            Open();
        else if (file && isPlaying)
            time = std::min(time + Time::RealDelta(), file->length);
        if (file && targetTexture && shownFrame != Frame())
            ShowFrame();
        if (file && file->hasSound && isPlaying)
            FeedSound();
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("cannot play the video \"{}\": {}", url, error.what()));
        Stop();
        errorReceived();
    }
}

void VideoPlayer::Open()
{
    VideoDecoder* decoder = Platform::Get().video;
    if (!decoder)
        throw std::runtime_error("this host has no decoder");
    file = decoder->Open(url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0));
    Guarded(prepareCompleted);
}

void VideoPlayer::ShowFrame()
{
    shownFrame = Frame();
    // Files round their time stamps, so ask for the middle of the frame.
    file->ReadPicture(file->length * (*shownFrame + 0.5) / file->frameCount, targetTexture->bitmap);
    ++targetTexture->revision;
}

void VideoPlayer::FeedSound()
{
    // The picture does not catch up on a stall, so the sound goes back to it.
    if (Time::RealDelta() >= Time::kLongestFrame)
        StopSound();
    AudioDevice& audio = *Platform::Get().audio;
    if (!voice) {
        file->SeekSound(time);
        voice = audio.PlayStream();
    }
    audio.Feed(*voice, file->ReadSound(time + kSoundLead));
}

void VideoPlayer::StopSound()
{
    if (const auto playing = std::exchange(voice, std::nullopt))
        Platform::Get().audio->Stop(*playing);
}
