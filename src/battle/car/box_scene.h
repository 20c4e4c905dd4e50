#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

#include <memory>
#include <string_view>

class BoxClassData;
class BoxHurt;
class BoxBubble;
class SortingGroup;
class SpriteRenderer;
class WeaponBase;

/// One box of the stack. Its own node marks its slot; `boxObj` leaves the slot when it is dragged, and
/// `boxHurt`, which carries all that is drawn, when it falls.
class BoxScene final : public Component {
public:
    void SetData(std::shared_ptr<BoxClassData> data, BoxBubble* bubble);
    /// Makes it whole again, with the look, the weapon and the buffs that its data now asks for.
    void Refresh();
    void Run();
    void Stop();
    /// Gives up its weapon and its bubble, on the way back to the pool.
    void KqOnDesotry();

    void UseWeaponSkill();
    /// 0 without a weapon.
    int GetWeaponEnergyCost() const;
    Vector2 GetSize() const;
    static std::string_view GetBoxAtlasNameByLevel(int level);

    void SetTransPos(Vector2 slot);
    /// Changes the slot, but leaves the dragged body under the finger.
    void SetTransPosSort(Vector2 slot);
    void ResetTransPos();
    void ResetBoxPos();

    void BeginDrag();
    void EndDrag();
    /// Pops, when `risen` is its own data.
    void PlayUpAnim(BoxClassData* risen);

    void Describe(Fields& fields) override;

    std::shared_ptr<BoxClassData> boxClassData;
    Ref<BoxBubble> boxItemUI;
    Ref<Node> boxObj;
    Ref<BoxHurt> boxHurt;
    Ref<WeaponBase> weapon;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

    void OnDead(BoxHurt* body);
    void RefreshWeapon();
    void TakeWeapon();
    void RaiseOrder(int steps);
    void ShowDragLines(bool show);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> weaponParent;
    Ref<Node> boxLine;
    Ref<Node> boxOutLine;
    Ref<Node> boxUpLine;
    Ref<SortingGroup> sortingGroup;
    Ref<SortingGroup> weaponSortingGroup;
    Vector2 transPos;
    /// The layer that each node had before the drag.
    std::vector<std::pair<Ref<Node>, int>> caCheLayer;
    Tween upAnim;
};
