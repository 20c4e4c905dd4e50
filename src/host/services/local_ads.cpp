/*
 * Plays the part of an ad network with ads from the game's own resources. Load stocks a format,
 * Show uses that stock up and puts an AdCard on the screen, and the outcome reaches the format's
 * listener as events through Raise. Events go by way of the courier at real-time pace and are
 * otherwise called on the spot, inside the call that caused them.
 */
#include "host/services/local_ads.h"

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "host/services/ad_card.h"
#include "host/services/courier.h"

using enum AdEvent::Kind;

namespace {

constexpr int kScriptedFrames = 12;

struct Creative {
    const char* formatName;
    const char* path;
};

const Creative& CreativeOf(AdFormat format)
{
    // Indexed by the value of AdFormat, so the order here must follow that enum.
    static constexpr std::array<Creative, 3> creatives{
        {{"rewarded", "Ads/AdVideo"}, {"interstitial", "Ads/AdInterstitial"}, {"banner", "Ads/AdBanner"}}};
    return creatives[static_cast<size_t>(format)];
}

} // namespace

LocalAds::LocalAds(AdPace pace)
    : pace(pace), courier(pace == AdPace::RealTime ? std::make_unique<Courier>() : nullptr)
{
}

LocalAds::~LocalAds() = default;

void LocalAds::SetMode(AdMode newMode)
{
    mode = newMode;
    // Only formats whose last load found nothing are loaded again, as if the ad had arrived late.
    // Banners keep no stock.
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial})
        if (mode != AdMode::Empty && SlotOf(format).stock == Stock::Missed)
            Restock(format);
}

void LocalAds::Initialize(const std::string&, std::function<void()> onInitialized)
{
    Post(std::move(onInitialized));
}

void LocalAds::Subscribe(AdFormat format, Listener listener)
{
    SlotOf(format).listener = std::move(listener);
}

void LocalAds::Load(AdFormat format, const std::string&)
{
    Restock(format);
}

bool LocalAds::IsReady(AdFormat format, const std::string&)
{
    // Stock loaded earlier is hidden, not lost, while the mode is Empty, and counts again once the
    // mode changes.
    return mode != AdMode::Empty && SlotOf(format).stock == Stock::Loaded;
}

void LocalAds::Show(AdFormat format, const std::string& unit)
{
    // Worked out before the stock is cleared below, since IsReady reads it.
    const bool canShow = IsReady(format, unit) && mode != AdMode::Fail && !Foreground::CurrentCover();
    // An attempt uses up the ad even when it fails to show, so the next one needs a new Load.
    SlotOf(format).stock = Stock::None;
    const Node* original = canShow ? Resources::Template(CreativeOf(format).path) : nullptr;
    if (!original)
        return Raise(format, DisplayFailed);

    AdCard& card = *PartOf<AdCard>(*Instantiate(original));
    if (pace == AdPace::Scripted)
        card.HurryTo(kScriptedFrames);
    // The callback runs when the card closes, so Displayed and the impression below come first. A
    // reward is raised before Hidden, and only for a rewarded ad that ran to its end.
    card.Play([this, format](bool isWatched) {
        if (isWatched && format == AdFormat::Rewarded)
            Raise(format, RewardReceived);
        Raise(format, Hidden);
    });
    Raise(format, Displayed);
    RaiseImpression(format, unit);
}

void LocalAds::CreateBanner(const std::string&, BannerPosition position)
{
    const Node* original =
        mode == AdMode::Empty ? nullptr : Resources::Template(CreativeOf(AdFormat::Banner).path);
    if (!original)
        return Raise(AdFormat::Banner, LoadFailed);

    banner = &ResolveNode(*Instantiate(original), "BannerStrip");
    // The anchors and the pivot share this edge, so the strip lies against the top at 1 or the
    // bottom at 0, centred across.
    const float edge = position == BannerPosition::TopCenter ? 1 : 0;
    banner->GetRect()->SetAnchors({0.5f, edge}, {0.5f, edge});
    banner->GetRect()->SetPivot({0.5f, edge});
    Raise(AdFormat::Banner, Loaded);
}

void LocalAds::SetBannerBackground(const std::string&, Color color)
{
    if (banner)
        PartOf<Image>(*banner)->color = color;
}

void LocalAds::SetBannerVisible(const std::string& unit, bool isVisible)
{
    if (!banner)
        return;
    banner->Parent()->SetActive(isVisible);
    // The exchange marks the banner as seen, so hiding it and showing it again raises no second
    // impression.
    if (isVisible && !std::exchange(isBannerSeen, true))
        RaiseImpression(AdFormat::Banner, unit);
}

void LocalAds::Restock(AdFormat format)
{
    const bool isEmpty = mode == AdMode::Empty;
    // Missed, unlike None, records that a load was asked for and failed, which is what SetMode
    // looks for.
    SlotOf(format).stock = isEmpty ? Stock::Missed : Stock::Loaded;
    Raise(format, isEmpty ? LoadFailed : Loaded);
}

void LocalAds::Post(std::function<void()> message)
{
    if (courier)
        courier->Post(std::move(message));
    else
        message();
}

void LocalAds::Raise(AdFormat format, AdEvent::Kind kind, AdImpression impression)
{
    // The message carries its own copy of the listener, so one replaced by Subscribe still gets
    // the events already posted. With no listener the event is dropped.
    if (const Listener& listener = SlotOf(format).listener)
        Post(std::bind_front(listener, AdEvent{kind, std::move(impression)}));
}

void LocalAds::RaiseImpression(AdFormat format, const std::string& unit)
{
    Raise(format, RevenuePaid, {"local", unit, CreativeOf(format).formatName, 0});
}
