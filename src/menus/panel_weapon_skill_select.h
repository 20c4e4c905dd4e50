#pragma once

#include "ui/windows/window_opener.h"

class SkillChooseBtn;
class SkillItemUI;
class WeaponClassData;

/// Offers two buffs to a weapon that has gone up a stage. Only a choice closes it.
class Panel_WeaponSkillSelect final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_WeaponSkillSelect/Panel_WeaponSkillSelect"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    void Refresh();
    void Redraw();

    Ref<Node> SkillGrid;
    std::vector<Ref<SkillItemUI>> skillItemUIs;
    Ref<SkillChooseBtn> skillChooseBtn1, skillChooseBtn2;
    Ref<Node> ADBtn;
    Ref<Image> BuffIcon;
    std::shared_ptr<WeaponClassData> weaponClassData;
};

struct WeaponSkillSelectHelper : WindowOpener<Panel_WeaponSkillSelect> {
    /// Shows nothing unless there are two buffs to choose from.
    static void Show(const std::shared_ptr<WeaponClassData>& weaponClassData);
};
