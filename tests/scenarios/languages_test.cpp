/*
 * Takes one late save through the menus, windows and level titles in every language, gathering
 * each text and window on show, and lists at the end what overflowed and what was never seen.
 * LanguageTour seeds the save in SetUp; its Visit methods bring up the screens and call Look,
 * which fills three sets that outlast all visits. MenuWords boots once per language and compares a
 * few composed texts. A new text or window fails the tour until some visit shows it.
 */
#include "battle/driver/main_game_logic.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/hud/panel_game_win.h"
#include "battle/hud/panel_popup.h"
#include "data/localization/excel_data_mgr.h"
#include "data/localization/localization_mgr.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/panel_equip_replace.h"
#include "menus/panel_equip_up.h"
#include "menus/panel_gm.h"
#include "menus/panel_weapon_skill_select.h"
#include "menus/skill_cells.h"
#include "playtest/selector.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/level_mgr.h"
#include "scenarios/menu_scenario.h"
#include "support/shipped_tables.h"
#include "ui/widgets/notice_helper.h"

#include <algorithm>
#include <set>

// Tours every window in every language, with the real fonts and a late save. A missing key or glyph is
// among the errors that fail any scenario.

namespace {

constexpr int kLateLevel = 20;
constexpr int kFortune = 888'888'888;
/// As many rewards as a boss's win shows at most.
constexpr size_t kBossGrid = 16;

class LanguageTour : public MenuScenario, public testing::WithParamInterface<const char*> {
protected:
    // Language, records and the altered table have to be in place before Boot; the items are added
    // afterwards, through the running reward manager.
    void SetUp() override
    {
        options.language = GetParam();
        options.fps = 30;
        // The first box is due for a stage-up, which VisitPreparation opens, and the last has no
        // weapon, so an unarmed box is toured too.
        const auto boxes = nlohmann::json::parse(R"([
            {"lv": 10, "weaponSaveData": {"id": 1, "stage": 5, "lv": 5}},
            {"lv": 9, "weaponSaveData": {"id": 4, "stage": 5, "lv": 4}},
            {"lv": 9, "weaponSaveData": {"id": 6, "stage": 4, "lv": 5}},
            {"lv": 9}])");
        Put("levelDataCommon",
            nlohmann::json{{"levelId", kLateLevel}, {"gold", kFortune}, {"boxSaveDatas", boxes}}.dump());
        Put("levelDataBoss", nlohmann::json{{"levelId", kLateLevel - 1}, {"levelEnum", 1}}.dump());
        Put("playerData", R"({"levelProcess_Boss": {"damage": 888888}})");
        Put("tokenData", Seeded::Holdings({{kCrowns, kFortune}, {kGems, kFortune}}));
        Put("equipData", Seeded::MixedBag(32));
        // The gold video's rest never exceeds its cooldown: one of days lets it take each of its forms.
        nlohmann::json constants = ShippedTable("lb_discreteconfig");
        // Only the cooldown's own entry is changed, to three days or 259,200 seconds; the rest of
        // the table stays as shipped.
        for (nlohmann::json& row : constants)
            if (row["id"] == cfg::discrete::kGoldVideoCooldown.row)
                row["data1"][cfg::discrete::kGoldVideoCooldown.index] = 3 * DateTime::kSecondsPerDay;
        AddResource("Config/output_json/lb_discreteconfig.json", constants.dump());
        Boot();
        for (const cfg::ItemData& item : DesignTables().LB_ItemConfig.DataList())
            RewardMgr::Instance().Add(static_cast<int>(cfg::ItemType::Item), item.Id, 88'888);
    }

    static LevelClassData& Level(LevelEnum mode = LevelEnum::Common)
    {
        return LevelMgr::Instance().GetLevelClassData(mode);
    }

    /// Checks every text on show.
    void Look()
    {
        // A frame passes first, so that whatever the caller has just changed is laid out before it
        // is measured.
        Step();
        for (const Node* node : Selector("@Text").Matches()) {
            const auto& label = *node->Get<::Text>();
            const std::string text = label.PlainText();
            shownTexts.insert(text);
            // Nothing fails here. The overflows are collected with the node's name, so one tour
            // reports all of them at the end.
            if (label.Overflows())
                overflowing.insert(node->name + ": " + text);
        }
        for (const SeenObject& window : Find("@BaseWindow"))
            shownWindows.insert(window.name);
    }

    void LookAfter(std::string_view button)
    {
        Tap(button);
        Look();
    }

    /// Opens it anew, so that it shows what has changed behind its back.
    void LookAtTab(const std::string& name)
    {
        OpenTab("Battle");
        OpenTab(name);
        Look();
    }

    void VisitPreparation()
    {
        Look();
        // The look falls between Began and Ended to catch what is on show while a box is held.
        Touch(TouchPhase::Began, Get("@BoxItemUI").screen);
        Look();
        Touch(TouchPhase::Ended, Get("@BoxItemUI").screen);
        LookAfter("SetBtn");
        Tap("btn_Hide");

        // The gold video's rest, in each of its forms.
        LevelClassData& level = Level();
        // Seconds, minutes, hours and days: 200,000 seconds are over two days and still below the
        // cooldown of three.
        for (const int left : {59, 179, 7200, 200'000}) {
            // The last claim is moved back by the cooldown less the rest wanted: for 59 seconds
            // left of 259,200 it lies 259,141 seconds in the past.
            level.goldADTime =
                Platform::Get().device->Now().AddSeconds(left - level.goldADDiscreteData.Data1.at(1));
            Step(70);
            Look();
        }
        // Puts the video back to its unclaimed state, so that the later visits do not run into the
        // rest set here.
        level.goldADTime = LevelSaveData::kNeverClaimed;

        LookAfter("WeaponStageBtn");
        const auto offers = Selector("@SkillChooseBtn").Matches();
        // The first offer is refilled with every buff of the table in turn, to show them all in
        // one cell. The second keeps its real offer and is the one tapped at the end.
        SkillChooseBtn& offer = *offers.at(0)->Get<SkillChooseBtn>();
        for (const cfg::WeaponBuffData& buff : DesignTables().LB_WeaponBuffConfig.DataList()) {
            offer.SetData(nullptr, buff);
            Look();
        }
        // Only a choice closes the window for good.
        Tap(offers.at(1)->name + "/ChooseBtn");
    }

    void VisitEquipment()
    {
        LookAtTab("Equip");
        LookAfter("SortBtn");
        EquipMgr& equipment = EquipMgr::Instance();
        // The loop walks a copy, because Replace below changes the bag that the list comes from.
        for (const EquipMgr::Piece& piece : std::vector(equipment.GetEquipList())) {
            EquipReplaceUpHelper::ShowEquipUp(piece);
            Look();
            EquipReplaceUpHelper::Hide();

            PlayerEquipClassData& slot = equipment.GetPlayerEquipClassData(piece->equipData->PlayerEquipType);
            // Worn only after its card has been looked at, so the card still sets the piece
            // against another one.
            equipment.Replace(piece);
            // Stops one level below the top. With levels 1, 2 and 3, where 3 has no next, it
            // raises 1 to 2 and ends, as the row after 2 is the last. IsMaxLv comes first, so the
            // top level's missing next row is not looked up.
            while (!slot.IsMaxLv() &&
                   DesignTables().LB_PlayerEquipConfig[slot.playerEquipData->Nextlv].Nextlv != 0)
                slot.Up(1);
            EquipUpHelper::ShowEquipUp(slot);
            Look();
            EquipUpHelper::Hide();
        }
        Tap("GunSlot");
        // The gun slot was left one level short, so this tap takes it to the top and shows the
        // card in that state.
        LookAfter("UpLvBtn");
        EquipUpHelper::Hide();
        LookAfter("ResolveBtn");
        LookAfter("Panel_ResolveConfirm/ConfirmBtn");
        // Closes the reward window, so that the look after it sees the tab as the dismantling left
        // it.
        Tap("Panel_Reward/Panel");
        Look();
    }

    void VisitArmory()
    {
        // The armory is looked at as on level 2 first, for the texts of an early game; then the
        // late level is set again for the visits that follow.
        Level().SetLevelId(2);
        LookAtTab("Weapon");
        Level().SetLevelId(kLateLevel);

        // Raises each weapon until its next level is the last. Refresh has to run between the
        // steps, because it renews nextWeaponMainData from the changed save and the loop's end
        // hangs on that.
        for (WeaponMainClassData* weapon : WeaponMgr::Instance().GetList())
            for (; weapon->nextWeaponMainData->NextLevel != 0; weapon->Refresh())
                ++weapon->weaponMainSaveNum.lv;
        LookAtTab("Weapon");
        // The one step still missing to the top goes through the manager, and the tab is looked at
        // before and after it.
        for (const WeaponMainClassData* weapon : WeaponMgr::Instance().GetList())
            WeaponMgr::Instance().UpWeapon(weapon->GetId());
        LookAtTab("Weapon");
    }

    void VisitShop()
    {
        LookAtTab("Shop");
        LookAfter("Summon/TenBtn");
        Tap("Panel_SummonReward/Panel");
        LookAfter("TipsBtn");
        Tap("Panel_SummonTips/Panel");
    }

    void VisitBoss()
    {
        LookAtTab("Boss");
        // The boss tab is seen with its level behind the common one and level with it, then set
        // back, so that a boss is open again for BossBtn.
        Level(LevelEnum::Boss).SetLevelId(kLateLevel);
        LookAtTab("Boss");
        Level(LevelEnum::Boss).SetLevelId(kLateLevel - 1);
        const std::vector<ItemStruct> rewards = EveryReward();
        // Shows the rewards in portions of sixteen: forty of them would make 16, 16 and 8, with
        // min keeping the last portion inside the list.
        for (size_t first = 0; first < rewards.size(); first += kBossGrid) {
            const auto end =
                rewards.begin() + static_cast<ptrdiff_t>(std::min(first + kBossGrid, rewards.size()));
            RewardMgr::Instance().Present({rewards.begin() + static_cast<ptrdiff_t>(first), end});
            Look();
            Step(30);
            Tap("Panel_Reward/Panel");
        }
        LookAtTab("Boss");
        LookAfter("BossBtn");
        Tap("ReturnBtn");
    }

    /// Whatever a boss may pay, each thing once, so that every name is seen in a cell of the boss's grid.
    static std::vector<ItemStruct> EveryReward()
    {
        const RewardMgr& rewards = RewardMgr::Instance();
        std::vector<ItemStruct> all;
        for (const cfg::TokenData& token : DesignTables().LB_TokeConfig.DataList())
            all.push_back(rewards.GetItemStruct(static_cast<int>(cfg::ItemType::Token), token.Id, 888'888));
        for (const cfg::ItemData& item : DesignTables().LB_ItemConfig.DataList())
            all.push_back(rewards.GetItemStruct(static_cast<int>(cfg::ItemType::Item), item.Id, 88));
        for (const cfg::EquipData& piece : DesignTables().LB_EquipConfig.DataList())
            all.push_back(rewards.GetItemStruct(static_cast<int>(cfg::ItemType::Equip), piece.Id, 1));
        return all;
    }

    void VisitTestersWindow()
    {
        UIManager::Instance().ShowWindow<Panel_GM>();
        Step(30);
        // The grid shows some of its entries at a time, so it is scrolled through in steps of less than a
        // cell.
        const RecyclingGrid& grid =
            *Selector("Panel_GM/@RecyclingGrid").Matches().at(0)->Get<RecyclingGrid>();
        ScrollView& scroll = *Selector("Panel_GM/@ScrollView").Matches().at(0)->Get<ScrollView>();
        std::set<int> chosen;
        // Runs from the top, position 1, to the bottom, 0. With 20 entries that makes 21 stops,
        // each 0.05 further down.
        for (int place = grid.ItemCount(); place >= 0; --place) {
            scroll.SetNormalizedPosition(
                {0, static_cast<float>(place) / static_cast<float>(grid.ItemCount())});
            Step(2);
            for (int index = 0; index < grid.ItemCount(); ++index) {
                const Node* cell = grid.ShownCell(index);
                // Skips entries that have no cell at this position and those already clicked, so
                // each is chosen once although neighbouring stops show many of the same cells.
                if (!cell || !chosen.insert(index).second)
                    continue;
                // A click, which a touch could not give a cell at the edge of the view.
                cell->Get<Button>()->onClick();
                Look();
                Step(10);
            }
        }
        // Fails if an entry never got a cell, as its text would then have gone unseen.
        EXPECT_EQ(std::ssize(chosen), grid.ItemCount());
        LookAfter("AddSpeed");
        Tap("btn_Hide");
    }

    void VisitAds()
    {
        for (const char* key : {"Video not ready", "Ad not ready!"}) {
            // The notice is raised directly by its key, so both texts appear without an
            // advertisement having to fail.
            NoticeHelper::ShowNotcie(key);
            Look();
        }
        for (const char* path : {"Ads/AdVideo", "Ads/AdInterstitial", "Ads/AdBanner"}) {
            Node* card = Instantiate(Resources::Template(path));
            Look();
            // Hidden again, so that the next card is looked at without this one behind it.
            card->SetActive(false);
        }
    }

    void VisitRun()
    {
        OpenTab("Battle");
        LookAfter("StartBtn");
        // Goes through every row of the level table in both modes, as each title is made from the
        // mode and the row. The common mode comes last, so the fail and win windows below are
        // shown in it.
        for (const LevelEnum mode : {LevelEnum::Boss, LevelEnum::Common}) {
            for (const cfg::LevelData& row : DesignTables().LB_LevelConfig.DataList()) {
                Level(mode).SetLevelId(kLateLevel + row.Id);
                // Set after SetLevelId, so that the title is made from the row under inspection
                // whatever row belongs to that id.
                Level(mode).levelData = &row;
                // As the preparation screen does: the driver takes the mode, and the title shows the
                // driver's.
                MainGameLogic& driver = *MainGameLogic::NowMainGameLogic;
                driver.SetData(mode);
                // Hidden before it is shown again, so that the window opens anew with the title of
                // this row.
                PopupHelper::Hide();
                PopupHelper::Show(driver.levelEnum);
                Look();
            }
        }
        Panel_GameFailHelper::Show(kFortune, true, nullptr);
        Look();
        Panel_GameFailHelper::Hide();
        Panel_GameWinHelper::Show(kFortune, nullptr);
        Look();
        ExpectParagraphsApart("Panel_GameWin/Hint", "Panel_GameWin/NextTxt");
    }

    /// Two paragraphs read as two when half a line of the upper one's size lies between their lines as set.
    static void ExpectParagraphsApart(const std::string& upper, const std::string& lower)
    {
        struct Set {
            float top, bottom, fontSize;
        };
        const auto set = [](const std::string& path) {
            const Node& node = *Selector(path).Matches().at(0);
            const auto& text = *node.Get<::Text>();
            const Rect area = *SeenObject(node).rect;
            // Turns the text's own units into those of the screen: an area 120 high on screen for
            // a rectangle of 60 gives a scale of 2.
            const float scale = area.Height() / text.GetRect()->Size().y;
            // The height the lines really take, at most that of the area. It is laid evenly around
            // the area's middle, so text set 40 high reaches 20 up and 20 down.
            const float height = std::min(text.PreferredLength(Axis::Vertical) * scale, area.Height());
            return Set{area.Center().y + height / 2, area.Center().y - height / 2,
                       text.FittedFontSize() * scale};
        };
        const Set above = set(upper), below = set(lower);
        // Heights grow upwards, so the gap is the upper text's bottom less the lower one's top.
        // Upper letters of size 30 ask for at least 15.
        EXPECT_GE(above.bottom - below.top, above.fontSize / 2) << upper << " and " << lower;
    }

    /// The longest stretch of a text between its {0}, {1}...
    static std::string LongestPiece(const std::string& text)
    {
        std::string longest;
        // Cuts the text at each pair of braces: "Lv.{0} of {1}" gives "Lv.", " of " and an empty
        // rest, and " of " is returned. The start may equal the size, which lets the empty rest
        // and an empty text through; the missing brace then ends the loop.
        for (size_t start = 0; start <= text.size();) {
            const size_t hole = text.find('{', start), close = text.find('}', hole);
            const std::string piece = text.substr(start, hole == text.npos ? text.npos : hole - start);
            if (piece.size() > longest.size())
                longest = piece;
            if (close == text.npos)
                break;
            start = close + 1;
        }
        return longest;
    }

    /// What the tour has missed, and so cannot vouch for.
    std::vector<std::string> KeysNeverShown() const
    {
        std::vector<std::string> keys;
        for (const languageDefine& row : ExcelDataMgr::Instance().Config()->language) {
            // Shown texts have their holes filled in, so only a stretch between holes can be
            // looked for. Being found inside a longer text is enough, and a text made of holes
            // alone leaves an empty piece, which any shown text contains.
            const std::string text = LongestPiece(LocalizationMgr::GetString(row.ID));
            if (std::ranges::none_of(shownTexts, [&](auto& shown) { return shown.find(text) != shown.npos; }))
                keys.push_back(row.ID);
        }
        return keys;
    }

    static std::vector<std::string> AllWindows()
    {
        std::vector<std::string> names;
        // Takes the last part of each path and keeps the names that begin with Panel_; these are
        // compared with the names Look has gathered.
        for (const std::string& path : Resources::List("UIPrefabs"))
            if (const std::string name = path.substr(path.rfind('/') + 1); name.starts_with("Panel_"))
                names.push_back(name);
        return names;
    }

    std::set<std::string> shownTexts, shownWindows, overflowing;
};

TEST_P(LanguageTour, EveryTextIsShownAndFits)
{
    // The visits share one running game, and each starts from the state the last one left.
    // VisitRun has to come last, since it leaves the menu for a battle.
    VisitPreparation();
    VisitEquipment();
    VisitArmory();
    VisitShop();
    VisitBoss();
    VisitTestersWindow();
    VisitAds();
    VisitRun();

    // Catches a tag that falls back to English, or an English tour in another language, where all
    // other checks could pass on the wrong texts.
    EXPECT_EQ(LocalizationMgr::GetCurrentLanguageType() == LanguageName::c_english, options.language == "en");
    EXPECT_THAT(overflowing, testing::IsEmpty());
    EXPECT_THAT(KeysNeverShown(), testing::IsEmpty());
    // Compared both ways: a window prefab that no visit opened fails, and so does a shown window
    // that is not in the list.
    EXPECT_THAT(shownWindows, testing::UnorderedElementsAreArray(AllWindows()));
}

struct MenuWords : MenuScenario {
    /// The energy's pace, the gold video's rest, a box's level, the version, the summon level and the boss's
    /// title.
    std::vector<std::string> Read(const char* language)
    {
        options.language = language;
        Put("levelDataCommon", R"({"levelId": 2, "boxSaveDatas": [{"lv": 3}]})");
        Boot();
        // A claim made right now starts the video's rest, so its time is on show to be read.
        LevelMgr::Instance().GetLevelClassData(LevelEnum::Common).goldADTime = Platform::Get().device->Now();
        Step(70);
        std::vector<std::string> words = {Text("UpEnergyInfoTxt"), Text("GoldADTimeTxt"), Text("BoxLvTxt")};
        Tap("SetBtn");
        words.push_back(Text("Version_Txt"));
        Tap("btn_Hide");
        OpenTab("Shop");
        words.push_back(Text("Summon/Lv_Txt"));
        OpenTab("Boss");
        words.push_back(Text("BossTitle_Txt"));
        // Ends this game so that Read can be called again with another language. The words come
        // back in a fixed order, and the tests compare them by index.
        Quit();
        return words;
    }
};

TEST_F(MenuWords, NoneIsLeftInEnglish)
{
    const std::vector<std::string> english = Read("en");
    for (const char* language : {"zh_CN", "ru"}) {
        const std::vector<std::string> words = Read(language);
        // The loop reads both lists by the same index, so their lengths have to agree first.
        ASSERT_EQ(words.size(), english.size());
        for (size_t i = 0; i < words.size(); ++i)
            EXPECT_NE(words[i], english[i]) << language;
    }
}

TEST_F(MenuWords, TheEnergysPaceTakesTheDecimalMarkOfTheLanguage)
{
    const std::string english = Read("en").at(0);
    // Without a point in the English text the replacement would change nothing, and the comparison
    // would say nothing about the mark.
    ASSERT_NE(english.find('.'), english.npos);
    std::string comma = english;
    std::ranges::replace(comma, '.', ',');
    // The whole text is compared, so the German one may differ from the English in nothing but the
    // mark: 1.5 becomes 1,5.
    EXPECT_EQ(Read("de").at(0), comma);
    EXPECT_EQ(Read("ja").at(0).find(','), std::string::npos);
}

// Picks the tag out of each row of the language list, so a language added there joins the tour by
// itself.
#define LANGUAGE_TAG(folder, column, mark, tag, ...) tag,
constexpr const char* kDeviceTags[] = {FOR_EACH_LANGUAGE(LANGUAGE_TAG)};
#undef LANGUAGE_TAG

INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(kDeviceTags), [](const auto& language) {
    std::string name = language.param;
    // GoogleTest accepts only letters, digits and underscores in such names, so a tag like a-b
    // becomes a_b.
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
