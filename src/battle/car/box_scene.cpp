/*
 * Joins a box's data to what stands on the car: its body, its weapon and its bubble. SetData
 * stores the data and calls Refresh, which restores the body and equips the weapon; Run and Stop
 * then switch both for a fight. KqOnDesotry undoes this before the object is pooled, so the same
 * object can later serve other data. Slot, dragged body and falling body are separate nodes, which
 * is why there are several position resets. Dragging and the upgrade pop both raise the drawing
 * order by a step and must each lower it again.
 */
#include "battle/car/box_scene.h"

#include "battle/car/box_bubble.h"
#include "battle/car/box_hurt.h"
#include "battle/weapons/weapon_base.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/models/level_class_data.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(BoxScene);

namespace {

void LogLoadout(int stage, const std::vector<int>& buffIds)
{
    std::string buffs;
    for (const int id : buffIds)
        buffs += std::to_string(id) + "+";
    QuellanDebug::Log("当前的武器阶级为：" + std::to_string(stage));
    QuellanDebug::Log("当前的武器技能为：" + buffs);
}

} // namespace

void BoxScene::Describe(Fields& fields)
{
    fields.Child("boxObj", boxObj, "BoxObj");
    fields.Child("boxHurt", boxHurt);
    fields.Child("spriteRenderer", spriteRenderer);
    fields.Child("weaponParent", weaponParent);
    fields.Child("boxLine", boxLine);
    fields.Child("boxOutLine", boxOutLine);
    fields.Child("boxUpLine", boxUpLine);
    fields.Child("sortingGroup", sortingGroup, "spriteRenderer");
    fields.Child("weaponSortingGroup", weaponSortingGroup, "weaponParent");
}

void BoxScene::Created()
{
    // Hooked here and not in SetData, which runs again whenever the pooled object is reused and
    // would add the handler once more.
    boxHurt->onDead.Add({this, &BoxScene::OnDead});
    ShowDragLines(false);
    boxUpLine->SetActive(false);
}

void BoxScene::Enabled()
{
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddEvent(EventNameDataBase::RefreshGold, {this, &BoxScene::Refresh});
    bus.AddEvent<BoxClassData*>(EventNameDataBase::RefreshBoxUp, {this, &BoxScene::PlayUpAnim});
}

void BoxScene::Disabled()
{
    // Must mirror Enabled exactly, or a disabled box would go on hearing these events.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveEvent(EventNameDataBase::RefreshGold, {this, &BoxScene::Refresh});
    bus.RemoveEvent<BoxClassData*>(EventNameDataBase::RefreshBoxUp, {this, &BoxScene::PlayUpAnim});
}

void BoxScene::LateUpdate()
{
    // The outline is placed anew each time, since a drag moves `boxObj` away from the slot.
    boxOutLine->SetPosition(boxObj->Position());
}

void BoxScene::SetData(std::shared_ptr<BoxClassData> data, BoxBubble* bubble)
{
    boxClassData = std::move(data);
    boxItemUI = bubble;
    Refresh();
    if (bubble) {
        bubble->SetTarget(node, boxClassData);
        bubble->Show();
    }
}

void BoxScene::Refresh()
{
    // The gold event can reach a box that has no data yet or has given it up.
    if (!boxClassData)
        return;
    // OnDead switched the body off, so a box that died comes back here.
    boxHurt->node->SetActive(true);
    const std::string_view atlas = GetBoxAtlasNameByLevel(1);
    // The atlas name is also the start of the sprite name: lv 3 gives "LevelOneBox3".
    spriteRenderer->sprite = UIHelper::GetSprite(atlas, fmt::format("{}{}", atlas, boxClassData->lv));
    // A won level has let go of its boxes, which stay on show until the result is closed.
    if (boxClassData->weaponClassData && boxClassData->levelClassData)
        RefreshWeapon();
    boxHurt->Refresh();
}

void BoxScene::RefreshWeapon()
{
    if (!weapon)
        TakeWeapon();
    // The lookup may have failed, and the box then carries on unarmed.
    if (!weapon)
        return;

    WeaponClassData& data = *boxClassData->weaponClassData;
    // Brought up to date first, because the stage and the weapon's base data are read from it just
    // below.
    data.Refresh();
    const std::vector<int> buffIds = boxClassData->levelClassData->GetWeaponBuff(data);
    LogLoadout(data.stage, buffIds);
    weapon->Equip(WeaponBaseData(data), buffIds);
}

void BoxScene::TakeWeapon()
{
    const WeaponClassData& data = *boxClassData->weaponClassData;
    Node* copy = WeaponMgr::Instance().Get(data.id);
    weapon = copy ? copy->Get<WeaponBase>() : nullptr;
    if (!weapon)
        return Log::Error("无法找到武器，使用临时武器代替" + std::to_string(data.id));

    weapon->node->SetParent(weaponParent.Get(), false);
    weapon->node->SetLocalPosition({});
    weapon->Init();
    weapon->SetData(WeaponBaseData(data));
    // Kept still until Run. RefreshWeapon equips it with its buffs right after this.
    weapon->Stop();
}

void BoxScene::Run()
{
    // Sets both life and its maximum from the data, so a run begins at full health.
    boxHurt->SetData(boxClassData->hp);
    boxHurt->Run();
    if (weapon)
        weapon->Run();
}

void BoxScene::Stop()
{
    boxHurt->Stop();
    if (weapon)
        weapon->Stop();
}

void BoxScene::OnDead(BoxHurt*)
{
    if (weapon)
        weapon->Stop();
    // Only the body is hidden. The box keeps its data and its weapon, so Refresh can bring it
    // back.
    boxHurt->node->SetActive(false);
}

void BoxScene::KqOnDesotry()
{
    // Carries a pop to its end instead of just cutting it, so the raised order and the up line
    // don't go into the pool with the box.
    upAnim.Kill(true);
    // The member is cleared before the weapon is recycled, so the box never points at a pooled
    // weapon.
    if (weapon)
        WeaponMgr::Instance().Recycle(std::exchange(weapon, nullptr)->node);
    if (boxItemUI) {
        // Hidden at once, whenever the destruction itself takes effect.
        boxItemUI->node->SetActive(false);
        Destroy(std::exchange(boxItemUI, nullptr)->node);
    }
    boxClassData = nullptr;
}

void BoxScene::UseWeaponSkill()
{
    if (weapon)
        weapon->UseSkill();
}

int BoxScene::GetWeaponEnergyCost() const
{
    return weapon ? weapon->energyConsume() : 0;
}

Vector2 BoxScene::GetSize() const
{
    return boxHurt->m_collider2D->size;
}

std::string_view BoxScene::GetBoxAtlasNameByLevel(int level)
{
    static constexpr std::string_view BoxAtlasNameDic[] = {"LevelOneBox",  "LevelTwoBox",  "LevelThreeBox",
                                                           "LevelFourBox", "LevelFiveBox", "LevelSixBox"};
    // Level 1 reads entry 0 and level 6 entry 5. A level outside 1 to 6, such as 0 or 7, gets an
    // empty name.
    return level >= 1 && level <= std::ssize(BoxAtlasNameDic) ? BoxAtlasNameDic[level - 1] : "";
}

void BoxScene::SetTransPos(Vector2 slot)
{
    transPos = slot;
    ResetTransPos();
}

void BoxScene::SetTransPosSort(Vector2 slot)
{
    // Read before the slot moves, because `boxObj` travels with its parent node. Writing it back
    // afterwards leaves the body where the finger holds it.
    const Vector2 underFinger = boxObj->Position();
    SetTransPos(slot);
    boxObj->SetPosition(underFinger);
}

void BoxScene::ResetTransPos()
{
    node->SetLocalPosition(transPos);
    // Brings back a body that fell. `boxObj` is left alone here, so a dragged box needs
    // ResetBoxPos as well.
    boxHurt->node->SetLocalPosition({});
}

void BoxScene::ResetBoxPos()
{
    boxObj->SetLocalPosition({});
    boxHurt->node->SetLocalPosition({});
}

void BoxScene::BeginDrag()
{
    // Recorded only when nothing is held yet. A second BeginDrag without an EndDrag would
    // otherwise save the "Top" layer as the original one.
    if (caCheLayer.empty())
        boxObj->ForEachInTree([this](Node& part) { caCheLayer.emplace_back(&part, part.Layer()); });
    const int top = Layers::Named("Top");
    boxObj->ForEachInTree([top](Node& part) { part.SetLayer(top); });
    RaiseOrder(1);
    ShowDragLines(true);
    if (boxItemUI)
        boxItemUI->Hide();
}

void BoxScene::EndDrag()
{
    // Emptying the cache lets the next drag record afresh. A node destroyed during the drag is
    // skipped.
    for (const auto& [part, layer] : std::exchange(caCheLayer, {}))
        if (part)
            part->SetLayer(layer);
    RaiseOrder(-1);
    ShowDragLines(false);
    if (boxItemUI)
        boxItemUI->Show();
}

void BoxScene::PlayUpAnim(BoxClassData* risen)
{
    // The event goes to every listening box, and only the one holding this very data object
    // answers.
    if (risen != boxClassData.get())
        return;

    constexpr float kBeatSeconds = 0.1f;
    // Ends a pop still under way before raising the order again. With a base order of 5, two quick
    // pops go 6, 5, 6, 5 and don't creep upwards.
    upAnim.Kill(true);
    RaiseOrder(1);
    boxUpLine->SetActive(true);
    // Grows to 1.2, holds, then shrinks back, a beat each, 0.3 seconds in total.
    upAnim = Tween::Sequence(this)
                 .Append(Tween::Scale(boxObj.Get(), 1.2f, kBeatSeconds))
                 .AppendInterval(kBeatSeconds)
                 .Append(Tween::Scale(boxObj.Get(), 1, kBeatSeconds))
                 .OnComplete([this] {
                     RaiseOrder(-1);
                     boxUpLine->SetActive(false);
                 });
}

void BoxScene::RaiseOrder(int steps)
{
    // Added to the current order instead of set, so a drag and a pop can overlap: together they
    // raise it by 2, and it returns to its base whichever ends first.
    sortingGroup->order += steps;
    weaponSortingGroup->order += steps;
}

void BoxScene::ShowDragLines(bool show)
{
    boxLine->SetActive(show);
    boxOutLine->SetActive(show);
}
