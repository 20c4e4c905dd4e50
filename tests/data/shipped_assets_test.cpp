/*
 * Checks shipped content against its users in both directions: what is referred to must exist, and
 * what exists must be referred to. The Visit helpers share one ContentWalk and feed it names made
 * from table rows and from string literals in the sources; the walk follows references inside
 * documents by itself. Its results are read only after the last helper has run, since a root not
 * yet visited would leave its content looking unused. Two smaller tests load the prefabs and match
 * particle names against the effect templates.
 */
#include "data/content_walk.h"
#include "data/localization/excel_data_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/tasks/routine.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iomanip>

// Walks from the tables and the game's sources to every sprite, skeleton, template, sound and text.

using testing::IsEmpty;

namespace {

const std::string kSounds = "Sounds/Sounds/";

void VisitSpritesOfTables(ContentWalk& walk, const cfg::Tables& tables)
{
    // Names are put together from the row's id: a weapon with Id 7 needs "Main/weapon_7",
    // "Main/weaponup_7" and two more. Visiting a name again changes nothing, so rows may share
    // sprites.
    for (const auto& weapon : tables.LB_WeaponConfig.DataList())
        for (const char* prefix : {"weapon_", "weaponup_", "weaponbgup_", "weaponbuff_"})
            walk.Visit(fmt::format("Main/{}{}", prefix, weapon.Id));
    for (const auto& skill : tables.LB_WeaponSkillConfig.DataList())
        walk.Visit("Weapon/" + skill.SpriteName);
    for (const auto& buff : tables.LB_WeaponBuffConfig.DataList())
        walk.Visit("Weapon/" + buff.SpriteName);
    for (const auto& token : tables.LB_TokeConfig.DataList())
        walk.Visit(fmt::format("Main/token_{}", token.Id));
    for (const auto& box : tables.LB_BoxConfig.DataList())
        walk.Visit(fmt::format("LevelOneBox/LevelOneBox{}", box.Id));
    for (const auto& level : tables.LB_LevelConfig.DataList())
        walk.Visit(fmt::format("Boss/ui_BOSS_BOSSbeijing{}", level.Id));
    for (const auto& item : tables.LB_ItemConfig.DataList()) {
        walk.Visit("Main/" + item.IconPath);
        // Other items may carry any background path; it is not looked up.
        if (item.ItemType == cfg::ItemUpType::WeaponUp)
            walk.Visit("Main/" + item.BgIconPath);
    }
    for (const auto& piece : tables.LB_EquipConfig.DataList()) {
        // The slot's sprite goes by the enumerator's name, while the property and the quality
        // below go by its number.
        walk.Visit("Main/" + cfg::ToString(piece.PlayerEquipType));
        walk.Visit(fmt::format("Equip/ui_zhuangbei_tubiao{}", static_cast<int>(piece.LBProPerty.ProPerty)));
        for (const char* prefix : {"ui_shangcheng_tanchuang_pinzhi", "ui_ty_zhuangbeipinzhi"})
            walk.Visit(fmt::format("Main/{}{}", prefix, static_cast<int>(piece.EquipType)));
    }
}

void VisitSoundsOfTables(ContentWalk& walk, const cfg::Tables& tables)
{
    for (const auto& monster : tables.LB_MonsterConfig.DataList()) {
        // An empty name is not passed over: it is visited as the bare folder "Sounds/Sounds/".
        walk.Visit(kSounds + monster.AudioAttack);
        walk.Visit(kSounds + monster.AudioDead.Name.value());
    }
    for (const auto& weapon : tables.LB_WeaponConfig.DataList()) {
        walk.Visit(kSounds + weapon.AudioShoot.Name.value());
        walk.Visit(kSounds + weapon.AudioSkill.Name.value());
    }
    for (const auto& stronghold : tables.LB_WaveStrongholdConfig.DataList())
        walk.Visit(kSounds + stronghold.AudioDead);
    for (const auto& gun : tables.LB_PlayerWeaponConfig.DataList())
        walk.Visit(kSounds + gun.AudioShoot);
    for (const auto& throwable : tables.LB_ThrowingObjConfig.DataList())
        walk.Visit(kSounds + throwable.Audio);
    walk.Visit(kSounds + tables.LB_GeneralAudioConfig.SoundBackground());
    walk.Visit("Sounds/Musics/" + tables.LB_GeneralAudioConfig.BGMPanelMain());
}

void VisitTextsOfTables(ContentWalk& walk, const cfg::Tables& tables)
{
    // `keys` are pointers to members, and the fold visits each of them on each row: for the levels
    // that is Tile1 and then Tile2 of one row before the next row.
    const auto visit = [&](const auto& table, auto... keys) {
        for (const auto& row : table.DataList())
            (walk.Visit(row.*keys), ...);
    };
    visit(tables.LB_LevelConfig, &cfg::LevelData::Tile1, &cfg::LevelData::Tile2);
    visit(tables.LB_WeaponConfig, &cfg::WeaponData::Name);
    visit(tables.LB_WeaponBuffConfig, &cfg::WeaponBuffData::NameKey, &cfg::WeaponBuffData::Detial);
    visit(tables.LB_TokeConfig, &cfg::TokenData::Name);
    visit(tables.LB_ItemConfig, &cfg::ItemData::Name);
    visit(tables.LB_EquipConfig, &cfg::EquipData::Name, &cfg::EquipData::Info);
    for (const auto& piece : tables.LB_EquipConfig.DataList()) {
        // The names of these enumerators serve as text keys, so renaming one in the tables needs a
        // matching row in the language table.
        walk.Visit(cfg::ToString(piece.EquipType));
        walk.Visit(cfg::ToString(piece.LBProPerty.ProPerty));
    }
}

/// Each row's template where its type declares one; a template that a row may do without need not be there.
void VisitTemplatesOfTables(ContentWalk& walk, const cfg::Tables& tables)
{
    cfg::Tables::ForEachTable(tables, [&](const auto& table, std::string_view) {
        // Passes over tables that have no list of rows. The test for a template is nested because
        // Row can be named only where DataList exists.
        if constexpr (requires { table.DataList(); }) {
            using Row = std::remove_cvref_t<decltype(table.DataList().front())>;
            if constexpr (HasTemplate<Row>) {
                for (const Row& row : table.DataList()) {
                    if (Row::Template.need == TemplateNeed::Required)
                        walk.Visit(Row::Template.Path(row));
                    else
                        walk.VisitIfThere(Row::Template.Path(row));
                }
            }
        }
    });
}

/// `before` is the code that leads up to the literal. It tells whether the literal must name something.
void VisitLiteral(ContentWalk& walk, std::string_view before, const std::string& literal)
{
    // A literal that ends in a slash or underscore, or holds "{}", is only a piece of a name, such
    // as "Main/token_{}", and cannot be looked up as it stands.
    const bool isWhole =
        !literal.ends_with('/') && !literal.ends_with('_') && literal.find("{}") == literal.npos;
    const bool isTemplate = literal.starts_with("Prefabs/") || literal.starts_with("UIPrefabs/");
    // `before` stops just short of the opening quote, so for GetString("MachineGun") it ends with
    // the call and its bracket. Such a literal must exist; a miss is reported.
    if ((isTemplate && isWhole) || before.ends_with("GetString(") ||
        before.ends_with("LocalizationMgr::Format("))
        walk.Visit(literal);
    else if (isWhole && before.ends_with("GetSprite(\"Main\", "))
        walk.Visit("Main/" + literal);
    // Any literal may also be a name that is passed on and completed elsewhere, so it is tried
    // alone and in each folder. A match counts as a use, and a miss is ignored. c_str() keeps the
    // list to one element type.
    for (const std::string folder : {"", "Main/", "Equip/", kSounds.c_str()})
        walk.VisitIfThere(folder + literal);
}

void VisitLiteralsIn(ContentWalk& walk, const std::string& folder)
{
    for (const auto& file : std::filesystem::recursive_directory_iterator(STACKWAGON_ROOT "/" + folder)) {
        std::ifstream source(file.path());
        for (std::string line; file.is_regular_file() && std::getline(source, line);) {
            // Quotes behind the first "//" are ignored. npos is the largest size_t, so a line
            // without "//" sets no limit, and a line with no further quote ends the loop.
            for (size_t at = line.find('"'); at < line.find("//");) {
                std::istringstream rest(line.substr(at));
                std::string literal;
                // std::quoted undoes escapes such as \" and fails if the closing quote is not on
                // this line; the rest of the line is then skipped.
                if (!(rest >> std::quoted(literal)))
                    break;
                VisitLiteral(walk, std::string_view(line).substr(0, at), literal);
                // tellg is the offset just past the closing quote, counted from `at`, so that
                // quote is not taken for the next opening one. In f("a", "b") the first literal
                // starts at 2 and is 3 long; the search goes on from 5 and finds 7.
                at = line.find('"', at + static_cast<size_t>(rest.tellg()));
            }
        }
    }
}

struct ShippedAssets : testing::Test, TestEngine {
    // Runs after each test of the fixture, so an error that is merely logged along the way fails
    // the test too.
    void TearDown() override { EXPECT_THAT(Log::Errors(), IsEmpty()); }

    const cfg::Tables& tables = DesignTables();
};

TEST_F(ShippedAssets, NothingIsMissingAndNothingUnused)
{
    // The language table must be loaded before the walk is constructed, because the constructor
    // takes the text keys from it.
    StartRoutine(nullptr, ExcelDataMgr::Instance().InitData());
    Step(10);
    ContentWalk walk;
    VisitSpritesOfTables(walk, tables);
    VisitSoundsOfTables(walk, tables);
    VisitTextsOfTables(walk, tables);
    VisitTemplatesOfTables(walk, tables);
    VisitLiteralsIn(walk, "src");
    // The gallery shows the widgets that no window of the game has.
    VisitLiteralsIn(walk, "tests/ui/gallery");
    // A developer's scene, opened by hand.
    walk.Visit("Scenes/QuellanTestScene");

    EXPECT_THAT(walk.Missing(), IsEmpty());
    EXPECT_THAT(walk.Unused(), IsEmpty());
}

TEST_F(ShippedAssets, EveryPrefabLoads)
{
    // A prefab that loads but logs an error is caught by TearDown.
    for (const std::string& path : Resources::List("Prefabs"))
        EXPECT_TRUE(Resources::Template(path)) << path;
}

TEST_F(ShippedAssets, Effects)
{
    // Throwables and bullets name their particle by the name of the template's root node, not by
    // its path, so the names have to be read from the loaded templates. A template that does not
    // load adds none.
    std::set<std::string> names;
    for (const auto& particle : tables.LB_ParticleConfig.DataList())
        if (const Node* root = Resources::Template(particle.Path))
            names.insert(root->name);

    EXPECT_THAT(names, testing::IsSupersetOf({"小怪死亡烟雾", "车破坏烟雾", "CityBoom"}));
    for (const auto& throwable : tables.LB_ThrowingObjConfig.DataList())
        EXPECT_THAT(names, testing::Contains(throwable.Particle));
    for (const auto& bullet : tables.LB_BulletConfig.DataList()) {
        // The parameter is optional; a bullet without it needs no effect.
        if (const std::string* particle = bullet.ParamsDic.GetOrDefault("particle")) {
            EXPECT_THAT(names, testing::Contains(*particle));
        }
    }
}

} // namespace
