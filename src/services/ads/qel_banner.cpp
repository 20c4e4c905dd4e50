/*
 * Keeps one banner ad, which loads hidden. Show and Hide note the wish in `isShow`, and the Loaded
 * event applies it, so a Show that comes before the banner is ready takes effect later.
 */
#include "services/ads/qel_banner.h"

REGISTER_COMPONENT(QelBanner);

void QelBanner::InitConfig(const std::string& adUnit, BannerAlign align)
{
    mAlign = align;
    // Comes before LoadAd and Hide, which use the `unitID` that it sets.
    Subscribe(this, adUnit);
    LoadAd();
    Hide();
}

void QelBanner::Show()
{
    isShow = true;
    if (isLoaded)
        Service().SetBannerVisible(unitID, true);
}

void QelBanner::Hide()
{
    isShow = false;
    Service().SetBannerVisible(unitID, false);
}

void QelBanner::LoadAd()
{
    // Once loaded, the banner is not created again; after a failed load, another call may try.
    if (isLoading || isLoaded)
        return;
    isLoading = true;
    Service().CreateBanner(unitID, mAlign == BannerAlign::Top ? BannerPosition::TopCenter
                                                              : BannerPosition::BottomCenter);
    Service().SetBannerBackground(unitID, Color::white);
}

void QelBanner::OnAdEvent(AdEvent::Kind kind)
{
    if (kind != AdEvent::Kind::Loaded && kind != AdEvent::Kind::LoadFailed)
        return;
    isLoading = false;
    // A failure also clears an earlier success, after which Show only notes the wish until the
    // next Loaded.
    isLoaded = kind == AdEvent::Kind::Loaded;
    if (isLoaded)
        Service().SetBannerVisible(unitID, isShow);
}
