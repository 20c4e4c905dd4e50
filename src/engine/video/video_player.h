#pragma once

#include "engine/core/signal.h"
#include "engine/draw/sprite.h"
#include "engine/platform/platform.h"
#include "engine/platform/video.h"
#include "engine/scene/component.h"

/// Plays a video file, in real time, into a sprite. At its end the last picture stays.
class VideoPlayer final : public Component {
public:
    /// A path, or the same after "file://".
    std::string url;
    std::shared_ptr<Sprite> targetTexture;
    Signal<> prepareCompleted;
    /// The file could not be opened or read on. The error is logged and the player has stopped.
    Signal<> errorReceived;

    /// Opens the file in its next update.
    void Prepare();
    void Play();
    /// Closes the file.
    void Stop();

    /// Null unless it is prepared.
    const VideoFile* File() const { return file.get(); }
    int Frame() const;
    /// Held to the frames there are.
    void SetFrame(int frame);

    void Describe(Fields& fields) override;

private:
    void Disabled() override { StopSound(); }
    void Update() override;
    void Open();
    void ShowFrame();
    void FeedSound();
    void StopSound();

    std::unique_ptr<VideoFile> file;
    double time = 0;
    std::optional<int> shownFrame;
    std::optional<AudioDevice::Voice> voice;
    bool isPreparing = false;
    bool isPlaying = false;
};
