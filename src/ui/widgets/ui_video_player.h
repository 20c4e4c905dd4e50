#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/video/video_player.h"

/// A video behind a cover, with a progress bar. Its object also has the Image and the VideoPlayer.
class UIVideoPlayer final : public Widget {
public:
    /// The cover shows a sprite of an atlas, a picture made at run time, or what its template gave it.
    enum class CoverType { Image, RawImage, none };

    bool isAutoStop = false;
    bool isSlider = false;
    bool isInit = false;
    bool isPlaying = false;
    /// Takes the video's shape, at the size that covers its own first rectangle.
    bool isUseVideoSize = false;
    bool isFadeAnimation = true;
    Ref<Slider> slider;
    CoverType coverType = CoverType::Image;
    Ref<Image> coverImg, coverRawImage;
    Ref<CanvasGroup> coverParent;

    void Init();
    void SetData(std::string url, const Sprite* cover, Callback<> preloaded);
    void SetData(std::string url, std::shared_ptr<const Sprite> cover, Callback<> preloaded);
    void SetData(std::string url, Callback<> preloaded);
    /// Waits for a url if there is none yet. A file that cannot be played logs an error and leaves the cover
    /// up.
    void Play(Callback<> afterPlay = nullptr);
    void Stop();

    bool isPrepared() const { return File() != nullptr; }
    const std::string& GetUrl() const { return videoPlayer->url; }
    // The share played, the frame count and the length in seconds; each is -1 unless it is prepared.
    float GetNowFrame() const;
    int GetMaxFrame() const { return File() ? File()->frameCount : -1; }
    double GetTime() const { return File() ? File()->length : -1; }
    Vector2 GetSize() const;
    /// Seeks to a share of the video.
    void SetFrame(float t);
    void ReleaseTemporary();

    void Describe(Fields& fields) override;

private:
    void Created() override { Init(); }
    void Started() override;
    void Update() override;
    void Destroyed() override;

    const VideoFile* File() const { return videoPlayer ? videoPlayer->File() : nullptr; }
    bool CheckCoverType(CoverType wanted, std::string_view given) const;
    void OnPrepared();
    void OnFailed();
    void FitToVideo();
    void ShowCover(bool fade);

    Ref<Image> rawImage;
    Ref<VideoPlayer> videoPlayer;
    std::shared_ptr<Sprite> renderTexture;
    std::shared_ptr<const Sprite> coverTexture;
    std::optional<Vector2> oriRect;
    Callback<> onPlay, afterPreload;
    bool isAwaitingUrl = false;
};

void Read(JsonValue json, UIVideoPlayer::CoverType& type);
