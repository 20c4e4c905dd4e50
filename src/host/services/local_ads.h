#pragma once

#include "engine/core/object.h"
#include "engine/platform/ad_service.h"
#include "host/services/ad_mode.h"

#include <array>
#include <memory>

class Courier;
class Node;

/// Shows the game's own cards, from the templates in Ads/. They earn nothing, and need no network.
class LocalAds final : public AdService {
public:
    explicit LocalAds(AdPace pace);
    ~LocalAds() override;

    /// Counts at once, also for an ad that has loaded or has failed to.
    void SetMode(AdMode newMode);

    void Initialize(const std::string& key, std::function<void()> onInitialized) override;
    void Subscribe(AdFormat format, Listener listener) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) override;
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackground(const std::string& unit, Color color) override;
    void SetBannerVisible(const std::string& unit, bool isVisible) override;

private:
    enum class Stock { None, Missed, Loaded };

    struct Slot {
        Listener listener;
        Stock stock = Stock::None;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
    void Restock(AdFormat format);
    void Post(std::function<void()> message);
    void Raise(AdFormat format, AdEvent::Kind kind, AdImpression impression = {});
    void RaiseImpression(AdFormat format, const std::string& unit);

    AdPace pace;
    AdMode mode = AdMode::Ready;
    std::array<Slot, 3> slots;
    /// The strip within the banner's canvas.
    Ref<Node> banner;
    bool isBannerSeen = false;
    /// Null at the scripted pace.
    std::unique_ptr<Courier> courier;
};
