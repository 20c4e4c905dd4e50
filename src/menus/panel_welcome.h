#pragma once

#include "ui/windows/window_opener.h"

class GameMainWindowMenuItem;

enum class Menu { Shop, Equip, Battle, Weapon, Boss };

/// The main menu: the tab bar, and the red dots on it.
class Panel_Welcome final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_Welcome/Panel_Welcome"};

    /// Selects the tab with that `Menu` value.
    void RefreshMenuBtn(int index);

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnAfterHide(const UIWindowContextData& data) override;
    void OnUpdate() override;

    void InitBtn();
    void OnRedRefresh(std::string, int) { refresh = true; }

    Ref<RectTransform> btnGrid;
    std::vector<Ref<GameMainWindowMenuItem>> gameMainWindowMenuItems;
    Ref<Node> ShopRed;
    Ref<Node> HeroRed;
    Ref<Node> WeaponRed;
    Ref<Node> BossRed;
    bool IsInitBtn = false;
    bool refresh = false;
};

struct WelcomeHelper : WindowOpener<Panel_Welcome> {
    /// A tab that is selected already does not show its window again.
    static void Show(Menu menu);
};
