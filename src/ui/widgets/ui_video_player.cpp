/*
 * Prepares a video, shows it through a render texture and puts a cover over it whenever it is not
 * running. SetData stores the url, Play requests preparation, and the player's signal leads to
 * OnPrepared, which swaps the cover for the picture and starts playback. If Play comes before a
 * url is known, Update watches for one. isPlaying is set from the call of Play on, so it also
 * covers the waiting and the preparation; Stop and OnFailed clear it.
 */
#include "ui/widgets/ui_video_player.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/layout.h"
#include "framework/core/enum_names.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(UIVideoPlayer);

namespace {
constexpr float kFadeSeconds = 1;
}

void Read(JsonValue json, UIVideoPlayer::CoverType& type)
{
    ReadEnum(json, type, {"Image", "RawImage", "none"});
}

void UIVideoPlayer::Init()
{
    // A second pass would add the handlers twice, and OnPrepared would run twice per video.
    if (std::exchange(isInit, true))
        return;
    videoPlayer->prepareCompleted.Add({this, &UIVideoPlayer::OnPrepared});
    videoPlayer->errorReceived.Add({this, &UIVideoPlayer::OnFailed});
    ReleaseTemporary();
}

void UIVideoPlayer::SetData(std::string url, const Sprite* cover, Callback<> preloaded)
{
    // A cover of the wrong kind rejects the whole call: the url and the callback stay as they
    // were.
    if (!CheckCoverType(CoverType::Image, "sprite"))
        return;
    if (cover)
        coverImg->sprite = cover;
    SetData(std::move(url), std::move(preloaded));
}

void UIVideoPlayer::SetData(std::string url, std::shared_ptr<const Sprite> cover, Callback<> preloaded)
{
    if (!CheckCoverType(CoverType::RawImage, "texture"))
        return;
    if (cover) {
        // The image is given a bare pointer, so coverTexture keeps the picture alive. The image is
        // switched first, as the next line may free the previous picture.
        coverRawImage->sprite = cover.get();
        coverTexture = std::move(cover);
    }
    SetData(std::move(url), std::move(preloaded));
}

void UIVideoPlayer::SetData(std::string url, Callback<> preloaded)
{
    videoPlayer->url = std::move(url);
    afterPreload = std::move(preloaded);
}

void UIVideoPlayer::Play(Callback<> afterPlay)
{
    // The player is tested first, so that a missing one does not leave isPlaying set.
    if (!videoPlayer || std::exchange(isPlaying, true))
        return;
    onPlay = std::move(afterPlay);
    isAwaitingUrl = GetUrl().empty();
    if (!isAwaitingUrl)
        videoPlayer->Prepare();
}

void UIVideoPlayer::Stop()
{
    // Also ends a wait for a url or a preparation; a late OnPrepared then finds isPlaying cleared
    // and does nothing.
    if (!std::exchange(isPlaying, false))
        return;
    isAwaitingUrl = false;
    videoPlayer->Stop();
    ReleaseTemporary();
    ShowCover(isFadeAnimation);
}

float UIVideoPlayer::GetNowFrame() const
{
    // Frame 150 of 600 gives 0.25.
    return File() ? static_cast<float>(videoPlayer->Frame()) / static_cast<float>(File()->frameCount) : -1;
}

Vector2 UIVideoPlayer::GetSize() const
{
    return File() ? Vector2{static_cast<float>(File()->width), static_cast<float>(File()->height)}
                  : Vector2{};
}

void UIVideoPlayer::SetFrame(float t)
{
    if (File())
        videoPlayer->SetFrame(ToInt(static_cast<float>(File()->frameCount) * t));
    else
        QuellanDebug::LogWarning("视频未准备好", node);
}

void UIVideoPlayer::ReleaseTemporary()
{
    // The texture is shared with the player, so both have to let go before it is freed. The image
    // holds only a bare pointer to it and must be cleared in the same call.
    renderTexture.reset();
    if (videoPlayer)
        videoPlayer->targetTexture.reset();
    if (rawImage) {
        rawImage->sprite = nullptr;
        rawImage->SetEnabled(false);
    }
}

void UIVideoPlayer::Describe(Fields& fields)
{
    fields.Own("rawImage", rawImage);
    fields.Own("videoPlayer", videoPlayer);
    fields("isAutoStop", isAutoStop);
    fields("isSlider", isSlider);
    fields("isUseVideoSize", isUseVideoSize);
    fields("isFadeAnimation", isFadeAnimation);
    fields("slider", slider);
    fields("coverType", coverType);
    fields("coverImg", coverImg);
    fields("coverRawImage", coverRawImage);
    fields("coverParent", coverParent);
}

void UIVideoPlayer::Started()
{
    if (!coverParent)
        QuellanDebug::LogError("coverParent没有赋值", node);
}

void UIVideoPlayer::Update()
{
    if (isAwaitingUrl && !GetUrl().empty()) {
        isAwaitingUrl = false;
        videoPlayer->Prepare();
    }
    // The slider follows whenever a file is prepared, whether or not it is playing.
    if (slider && isPrepared())
        slider->SetValue(GetNowFrame());
}

void UIVideoPlayer::Destroyed()
{
    ReleaseTemporary();
    // The cover image may outlive this component, but the picture is owned here.
    if (coverTexture && coverRawImage)
        coverRawImage->sprite = nullptr;
}

bool UIVideoPlayer::CheckCoverType(CoverType wanted, std::string_view given) const
{
    if (coverType != wanted)
        QuellanDebug::LogErrorFormat("传输过来的值时{}，但您选择封面的gameobject是{}", given,
                                     EnumName(coverType));
    return coverType == wanted;
}

void UIVideoPlayer::OnPrepared()
{
    if (!isPlaying)
        return;
    renderTexture = std::make_shared<Sprite>();
    // The size is known only once the file is prepared, which is why the texture is not made
    // earlier.
    renderTexture->size = GetSize();
    videoPlayer->targetTexture = renderTexture;
    rawImage->sprite = renderTexture.get();
    rawImage->SetEnabled(true);
    if (isUseVideoSize)
        FitToVideo();
    if (coverParent) {
        // A fade begun by Stop may still be running and would go on changing the cover.
        Tween::KillAllOf(coverParent.Get());
        coverParent->node->SetActive(false);
    }
    videoPlayer->Play();
    // Copies, since either may set the next video.
    Callback<>{onPlay}();
    Callback<>{afterPreload}();
}

void UIVideoPlayer::OnFailed()
{
    // Cleared so that Play can be tried again.
    isPlaying = false;
    ReleaseTemporary();
    ShowCover(false);
}

void UIVideoPlayer::FitToVideo()
{
    // Measured once, before the first resize; measuring again would take the enlarged rectangle as
    // the room to cover. The layout is rebuilt first so that the size is up to date. A 1920x1080
    // video over a 1080x1080 room becomes 1920x1080.
    if (!oriRect) {
        Layout::RebuildAll();
        oriRect = GetRect()->Size();
    }
    Utils::MaxTiled(GetRect(), GetSize(), *oriRect);
}

void UIVideoPlayer::ShowCover(bool fade)
{
    if (!coverParent)
        return;
    // An older fade would otherwise keep writing the alpha set below.
    Tween::KillAllOf(coverParent.Get());
    coverParent->node->SetActive(true);
    coverParent->alpha = fade ? 0 : 1;
    if (fade)
        Tween::Float(coverParent.Get(), 0, 1, kFadeSeconds,
                     [cover = coverParent](float alpha) { cover->alpha = alpha; });
}
