#pragma once

#include "ui/windows/window_opener.h"

class ShopGemStore;
class ShopSummon;

/// The shop tab: the summon, and gems for videos.
class Panel_MenuShop final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuShop/Panel_MenuShop"};

    /// Flies a handful of gems from a point of the screen to the counter.
    void FlyGems(Vector2 from) const;

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;

    Ref<ShopSummon> shopSummon;
    Ref<ShopGemStore> shopGemStore;
    Ref<Node> GoldImg1, Down;
};
