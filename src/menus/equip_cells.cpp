/*
 * Draws equipment pieces, worn slots and held materials in their cells, and opens the matching
 * window when a slot or bag piece is pressed. The free functions at the top give a piece the same
 * frame, slot icon, stat label and quality colour in the cells and in the windows that call them.
 * A worn slot keeps a raw pointer to its data, while a bag cell shares ownership of its piece and
 * passes that share on to the comparison window.
 */
#include "menus/equip_cells.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel_equip_replace.h"
#include "menus/panel_equip_up.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/item_struct.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(PlayerEquipItemUI);
REGISTER_COMPONENT(EquipItemUI);
REGISTER_COMPONENT(EquipMaterialsUI);
REGISTER_COMPONENT(EquipReplaceItemUI);

namespace {

int QualityOf(const EquipClassData& piece)
{
    // The quality's enum value picks both the frame sprite and the text colour, so the two agree.
    return static_cast<int>(piece.equipData->EquipType);
}

const Sprite* EquipSprite(std::string_view name)
{
    return UIHelper::GetSprite("Equip", name);
}

} // namespace

void ShowPiece(const EquipClassData& piece, Image& frame, Image& icon)
{
    frame.sprite = KqTool::GetCommonSprite(QualityOf(piece));
    // The icon comes from the slot type, so two pieces for the same slot can differ here only in
    // their frame.
    icon.SetNativeSprite(UIHelper::GetSprite("Main", cfg::ToString(piece.equipData->PlayerEquipType)));
}

void ShowStat(const EquipClassData& piece, Image& icon, Text& name)
{
    const cfg::PlayerProPerty stat = piece.equipData->LBProPerty.ProPerty;
    // The sprite name ends in the stat's number: a stat with the value 2 asks for
    // ui_zhuangbei_tubiao2. Renumbering the enum would therefore change the icons.
    icon.sprite = EquipSprite(fmt::format("ui_zhuangbei_tubiao{}", static_cast<int>(stat)));
    name.SetText(LocalizationMgr::GetString(cfg::ToString(stat)));
}

std::string InQualityColor(const EquipClassData& piece, std::string_view text)
{
    return fmt::format("<color=#{}>{}</color>", KqTool::GetCommonColorStr(QualityOf(piece)), text);
}

void PlayerEquipItemUI::Describe(Fields& fields)
{
    fields("playerEquipType", playerEquipType);
    fields.Child("LvTxt", LvTxt);
    fields.Child("Can", Can);
    fields.Own("ClickBtn", ClickBtn);
    fields.Child("Bg", Bg);
    fields.Child("Icon", Icon);
}

void PlayerEquipItemUI::SetData(PlayerEquipClassData* slot)
{
    // SetData may run again for each redraw. The exchange returns the old flag, so the handler is
    // added on the first call only; added each time, it would run several times for one press.
    if (!std::exchange(IsInit, true))
        ClickBtn->onClick.Add({this, &PlayerEquipItemUI::OpenUpgrade});
    // Stored before the null check, so a press on a slot without data does nothing. The labels and
    // images then keep their last look.
    playerEquipClassData = slot;
    if (!slot)
        return;
    LvTxt->SetText(LocalizationMgr::Format("level_short", slot->GetLv()));
    Can->SetActive(EquipMgr::Instance().IsUp(*slot));
    ShowPiece(*slot->equipClassData, *Bg, *Icon);
}

void PlayerEquipItemUI::OpenUpgrade()
{
    if (playerEquipClassData)
        EquipUpHelper::ShowEquipUp(*playerEquipClassData);
}

void EquipItemUI::Describe(Fields& fields)
{
    fields.Child("Light", Light);
    fields.Child("Bg", Bg);
    fields.Child("Icon", Icon);
    fields.Own("Btn", Btn);
}

void EquipItemUI::Started()
{
    // The lambda reads the field when the button is pressed, so a cell that was given another
    // piece opens the one it shows now.
    Btn->onClick.Add({this, [this] { EquipReplaceUpHelper::ShowEquipUp(equipClassData); }});
}

void EquipItemUI::SetData(std::shared_ptr<EquipClassData> piece)
{
    equipClassData = std::move(piece);
    ShowPiece(*equipClassData, *Bg, *Icon);
    Light->SetActive(EquipMgr::Instance().IsCurHigh(*equipClassData));
}

void EquipMaterialsUI::Describe(Fields& fields)
{
    fields.Child("Icon", Icon);
    fields.Child("NumTxt", NumTxt);
}

void EquipMaterialsUI::SetData(const ItemStruct& material)
{
    Icon->SetNativeSprite(material.icon);
    NumTxt->SetText(KqTool::NumToStringK(material.numStore));
    node->SetActive(material.numStore > 0);
}

void EquipReplaceItemUI::Describe(Fields& fields)
{
    fields.Child("NameTxt", NameTxt);
    fields.Child("ValueTxt", ValueTxt);
    fields.Child("Red", Red);
    fields.Child("ValueImg", ValueImg);
    fields.Child("ValueNameTxt", ValueNameTxt);
    fields.Child("TitleImg", TitleImg);
    fields.Child("Title_Txt", Title_Txt);
    fields.Child("EquipBg", EquipBg);
    fields.Child("Icon", Icon);
}

void EquipReplaceItemUI::SetData(const EquipClassData& shown, const EquipClassData* compared)
{
    ShowPiece(shown, *EquipBg, *Icon);
    ShowStat(shown, *ValueImg, *ValueNameTxt);
    NameTxt->SetText(InQualityColor(shown, " " + shown.GetName()));
    ValueTxt->SetText(KqTool::NumToStringK(shown.GetValue()));
    Title_Txt->SetText(LocalizationMgr::GetString(compared ? "NEW" : "Current equipment"));
    TitleImg->sprite = EquipSprite(compared ? "ui_tanchuang_qiehuanzhuangbei_biaoti"
                                            : "ui_tanchuang_qiehuanzhuangbei_biaoti1");

    // Equal values show no mark, and neither does the worn piece, which has nothing to be compared
    // with. Against a worn value of 100, a piece of 120 gets ui_zhuangbei_shengji and one of 80
    // gets the other sprite.
    const bool differs = compared && shown.GetValue() != compared->GetValue();
    Red->node->SetActive(differs);
    if (differs)
        Red->sprite =
            EquipSprite(shown.GetValue() > compared->GetValue() ? "ui_zhuangbei_shengji"
                                                                : "ui_tanchuang_qiehuanzhuangbei_tubiao");
}
