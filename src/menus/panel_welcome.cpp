/*
 * Runs the main menu's tab bar and its four red dots. The first OnAfterShow sizes the tabs and
 * hooks their clicks; a click or WelcomeHelper::Show then passes the chosen index to each tab. A
 * red dot event only raises a flag, and OnUpdate reads the new values from RedMgr.
 */
#include "menus/panel_welcome.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/red_mgr.h"
#include "menus/game_main_window_menu_item.h"
#include "menus/panel_popup_set.h"

REGISTER_COMPONENT(Panel_Welcome);

void WelcomeHelper::Show(Menu menu)
{
    if (Panel_Welcome* window = Open(Context()))
        window->RefreshMenuBtn(static_cast<int>(menu));
}

void Panel_Welcome::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("btnGrid", btnGrid, "BtnGrid");
    fields.Child("ShopRed", ShopRed);
    fields.Child("HeroRed", HeroRed);
    fields.Child("WeaponRed", WeaponRed);
    fields.Child("BossRed", BossRed);
}

void Panel_Welcome::OnInitProperty(UIWindowProperty&)
{
    UIManager::Instance().ShowWindow<Panel_PopupSet>();
}

void Panel_Welcome::OnAfterShow(const UIWindowContextData&)
{
    // The flag is set as it is read, so InitBtn runs once; a second run would add the tabs and
    // their click handlers again.
    if (!std::exchange(IsInitBtn, true))
        InitBtn();
    // Dots may have changed while no listener was registered, so a show asks for a redraw itself.
    refresh = true;
    EventDispatcher::Instance().AddEvent<std::string, int>(EventNameDataBase::RedRefresh,
                                                           {this, &Panel_Welcome::OnRedRefresh});
}

void Panel_Welcome::OnAfterHide(const UIWindowContextData&)
{
    EventDispatcher::Instance().RemoveEvent<std::string, int>(EventNameDataBase::RedRefresh,
                                                              {this, &Panel_Welcome::OnRedRefresh});
}

void Panel_Welcome::InitBtn()
{
    using Tab = GameMainWindowMenuItem;
    // With a bar 1000 wide, an offsetWidth of 100 and 5 tabs, commonWidth is 180 and maxWidth 280:
    // four common tabs and one wide one fill the bar exactly.
    const std::vector<Tab*> tabs = btnGrid->node->GetAllInTree<Tab>();
    *Tab::commonWidth = (btnGrid->Size().x - Tab::offsetWidth) / static_cast<float>(tabs.size());
    *Tab::maxWidth = *Tab::commonWidth + Tab::offsetWidth;
    for (Tab* tab : tabs) {
        // The position in the tree becomes the index, so the tabs under btnGrid must stand in the
        // order of the Menu values.
        const int index = static_cast<int>(gameMainWindowMenuItems.size());
        tab->SetInitIndex();
        tab->btn->onClick.Add({this, [this, index] { RefreshMenuBtn(index); }});
        gameMainWindowMenuItems.emplace_back(tab);
    }
}

void Panel_Welcome::RefreshMenuBtn(int index)
{
    for (const Ref<GameMainWindowMenuItem>& tab : gameMainWindowMenuItems) {
        tab->Refresh(index);
        tab->SetUnlock();
    }
}

void Panel_Welcome::OnUpdate()
{
    if (!std::exchange(refresh, false))
        return;
    const RedMgr& red = RedMgr::Instance();
    ShopRed->SetActive(red.GetRedDotValueByName(RedDefine::shopRed) > 0);
    HeroRed->SetActive(red.GetRedDotValueByName(RedDefine::equipRed) > 0);
    WeaponRed->SetActive(red.GetRedDotValueByName(RedDefine::weaponRed) > 0);
    BossRed->SetActive(red.GetRedDotValueByName(RedDefine::bossRed) > 0);
}
