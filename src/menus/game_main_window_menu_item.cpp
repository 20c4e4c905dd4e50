/*
 * Moves, resizes and restyles one tab of the menu bar when the selection changes, and switches to
 * the window that belongs to the selected tab. Created records the icon's resting place, and
 * SetInitIndex works out the tab's place and its two sizes from the shared widths; both must have
 * run before Refresh, whose animations aim at those values. Locking is separate: SetUnlock sets
 * the look of the tab and whether its button responds.
 */
#include "menus/game_main_window_menu_item.h"

#include "engine/core/numbers.h"
#include "engine/scene/rect_transform.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel_menu_battle.h"
#include "menus/panel_menu_boss.h"
#include "menus/panel_menu_equip.h"
#include "menus/panel_menu_shop.h"
#include "menus/panel_menu_weapon.h"
#include "menus/panel_welcome.h"
#include "progression/managers/unlock_mgr.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(GameMainWindowMenuItem);

namespace {

constexpr float kSelectedIconY = -34;
constexpr float kSelectedScale = 1.5f;

template<class Window>
void SetShown(bool isShown)
{
    if (isShown)
        UIManager::Instance().ShowWindow<Window>();
    else
        UIManager::Instance().HideWindow<Window>();
}

/// Leaves x to the anchors, which move while the tab changes its width.
void TweenLocalY(Node* node, float to, float seconds)
{
    const auto get = [node] { return node->LocalPosition().y; };
    const auto set = [node](float y) { node->SetLocalPosition({node->LocalPosition().x, y}); };
    Tween::To(node, get, set, to, seconds);
}

} // namespace

void Read(JsonValue json, MenuMoveValue& move)
{
    const std::vector<float> pair = json.Floats(2);
    move = {ToInt(pair[0]), ToInt(pair[1])};
}

void GameMainWindowMenuItem::Describe(Fields& fields)
{
    fields("index", index);
    fields("intPos", intPos);
    fields("moveLeftList", moveLeftList);
    fields("moveRightList", moveRightList);
    fields("animTimer", animTimer);
    fields.Child("unSelectingIcon", unSelectingIcon);
    fields.Child("mainIcon", mainIcon, "DisableIcon");
    fields.Child("BtnTxt", BtnTxt);
    fields.Child("lockMark", lockMark, "LockMark");
    fields.Own("btn", btn);
}

void GameMainWindowMenuItem::Created()
{
    contentRect = node->GetRect();
    initIconPos = mainIcon->node->LocalPosition();
}

void GameMainWindowMenuItem::SetInitIndex()
{
    const float height = contentRect->Size().y;
    maxSizeDelta = {*maxWidth, height};
    minSizeDelta = {*commonWidth, height};
    // intPos counts slots of the unselected width: with a commonWidth of 200, intPos 2 puts the
    // tab at x 400.
    initPos = {*commonWidth * static_cast<float>(intPos), contentRect->AnchoredPosition().y};
    contentRect->SetAnchoredPosition(initPos);
}

void GameMainWindowMenuItem::Refresh(int menuindex)
{
    // Selecting the same tab again neither restarts the tweens nor touches the windows. The field
    // starts at -1, so the first real selection gets through.
    if (std::exchange(currentIndex, menuindex) == menuindex)
        return;
    Animate(menuindex);
    SetMenuUI(menuindex);
}

float GameMainWindowMenuItem::TargetX(int menuindex) const
{
    // Offsets count from the resting place and not from the current one, so they do not add up
    // over several selections. With a resting x of 400, the pair [3, 50] in this list gives 450
    // when tab 3 is selected, and in the left list 350. A selection named in neither list brings
    // the tab back to 400, and this list wins if both name it.
    for (const MenuMoveValue& move : moveRightList)
        if (move.index == menuindex)
            return initPos.x + static_cast<float>(move.offset);
    for (const MenuMoveValue& move : moveLeftList)
        if (move.index == menuindex)
            return initPos.x - static_cast<float>(move.offset);
    return initPos.x;
}

void GameMainWindowMenuItem::Animate(int menuindex)
{
    Node* icon = mainIcon->node;
    // Tweens left from a quick earlier change would pull against the ones started below.
    for (const Node* part : {node, icon, BtnTxt->node})
        Tween::KillAllOf(part);

    const float x = TargetX(menuindex);
    // Compared with the present position, so a tab that was stopped halfway still gets its move,
    // and one already in place gets none.
    if (std::abs(x - contentRect->AnchoredPosition().x) > 1e-4f)
        Tween::AnchoredMove(contentRect.Get(), {x, initPos.y}, animTimer);

    const bool isSelected = index == menuindex;
    unSelectingIcon->sprite = UIHelper::GetSprite("Main", isSelected ? "ui_ty_xuanzelan1" : "Alpha");
    Tween::SizeDelta(contentRect.Get(), isSelected ? maxSizeDelta : minSizeDelta, animTimer);
    TweenLocalY(icon, isSelected ? kSelectedIconY : initIconPos.y, animTimer);
    for (Node* part : {icon, BtnTxt->node})
        Tween::Scale(part, isSelected ? kSelectedScale : 1.f, animTimer);
}

void GameMainWindowMenuItem::SetMenuUI(int menuindex)
{
    // Each tab whose Refresh sees a change runs this with the same selection, so one change may
    // show or hide the same window several times.
    const auto menu = static_cast<Menu>(menuindex);
    SetShown<Panel_MenuShop>(menu == Menu::Shop);
    SetShown<Panel_MenuEquip>(menu == Menu::Equip);
    if (menu == Menu::Battle)
        MenuBattleHelper::Show(LevelEnum::Common);
    else
        MenuBattleHelper::Hide();
    SetShown<Panel_MenuWeapon>(menu == Menu::Weapon);
    SetShown<Panel_MenuBoss>(menu == Menu::Boss);
}

void GameMainWindowMenuItem::SetUnlock()
{
    const auto menu = static_cast<Menu>(index);
    const UnlockMgr& unlocks = UnlockMgr::Instance();
    // Only the weapon and boss tabs can be locked. For the others both tests fail, and the tab is
    // left in colour and pressable.
    const bool isLocked = (menu == Menu::Weapon && !unlocks.IsUnlockWeapon()) ||
                          (menu == Menu::Boss && !unlocks.IsUnlockBoss());
    for (KqGray* gray : node->GetAllInTree<KqGray>())
        gray->SetUseGray(isLocked);
    btn->interactable = !isLocked;
    lockMark->SetActive(isLocked);
}
