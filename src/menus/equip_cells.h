#pragma once

#include "data/tables/table_enums.h"
#include "engine/scene/component.h"

#include <memory>

class Button;
class EquipClassData;
class Image;
class PlayerEquipClassData;
class Text;
struct ItemStruct;

/// Shows a piece as its quality's frame around its slot's icon.
void ShowPiece(const EquipClassData& piece, Image& frame, Image& icon);
/// Shows which stat a piece gives.
void ShowStat(const EquipClassData& piece, Image& icon, Text& name);
/// Markup that gives `text` the colour of the piece's quality.
std::string InQualityColor(const EquipClassData& piece, std::string_view text);

/// A worn slot. It opens the upgrade window.
class PlayerEquipItemUI final : public Component {
public:
    cfg::PlayerEquipType Slot() const { return static_cast<cfg::PlayerEquipType>(playerEquipType); }
    void SetData(PlayerEquipClassData* slot);

    void Describe(Fields& fields) override;

private:
    void OpenUpgrade();

    int playerEquipType = 1;
    Ref<Text> LvTxt;
    Ref<Node> Can;
    Ref<Button> ClickBtn;
    Ref<Image> Bg, Icon;
    bool IsInit = false;
    PlayerEquipClassData* playerEquipClassData = nullptr;
};

/// A piece in the bag. It opens the comparison.
class EquipItemUI final : public Component {
public:
    static constexpr std::string_view kPath = "UIPrefabs/Panel_MenuEquip/EquipItem";

    void SetData(std::shared_ptr<EquipClassData> piece);

    void Describe(Fields& fields) override;

private:
    void Started() override;

    Ref<Node> Light;
    Ref<Image> Bg, Icon;
    Ref<Button> Btn;
    std::shared_ptr<EquipClassData> equipClassData;
};

/// How much of one material is held. Hidden at none.
class EquipMaterialsUI final : public Component {
public:
    void SetData(const ItemStruct& material);

    void Describe(Fields& fields) override;

private:
    Ref<Image> Icon;
    Ref<Text> NumTxt;
};

/// One card of the comparison.
class EquipReplaceItemUI final : public Component {
public:
    /// `compared` is null for the worn piece.
    void SetData(const EquipClassData& shown, const EquipClassData* compared);

    void Describe(Fields& fields) override;

private:
    Ref<Text> NameTxt, ValueTxt, ValueNameTxt, Title_Txt;
    Ref<Image> Red, ValueImg, TitleImg, EquipBg, Icon;
};
