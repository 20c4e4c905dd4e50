/*
 * A fixture that loads the main scene and plays runs by calling the game's own objects. Open comes
 * first, since it sets `logic`, which the other helpers dereference. AddBoxes then fills the
 * stack, and Start closes the menu windows and begins the run.
 */
#pragma once

#include "battle/car/box_container.h"
#include "battle/car/box_hurt.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "battle/driver/main_game_logic.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/hud/panel_popup.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_creater.h"
#include "battle/monsters/wave_stronghold.h"
#include "engine/resources/resources.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "menus/panel_menu_battle.h"
#include "menus/panel_welcome.h"
#include "support/saved_game.h"

/// The whole game, with runs started straight through the battle driver. No test may log an error.
struct BattleRun : SavedGame {
    // The weapons are ids in the weapon table; kNoWeapon is sorted out before the lookup and
    // leaves the box bare.
    static constexpr int kNoWeapon = 0, kMachineGun = 1, kFlamethrower = 2;

    Ref<MainGameLogic> logic;

    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }

    void Open(LevelEnum mode = LevelEnum::Common)
    {
        Restart();
        Instantiate(Resources::Template("Scenes/Main"));
        Step(2);
        // Loading is over when the start screen's node is gone. A device failure also ends the
        // wait and is thrown below, so a broken start does not loop forever.
        while (Scene::FindNamed("StartBg") && device.failure.empty())
            Step();
        if (!device.failure.empty())
            throw std::runtime_error(device.failure);
        logic = MainGameLogic::NowMainGameLogic;
        // Hidden first, so that the menu opens afresh with the wanted mode.
        MenuBattleHelper::Hide();
        MenuBattleHelper::Show(mode);
    }

    void AddBoxes(std::initializer_list<int> weaponIds)
    {
        LevelClassData& level = *logic->GetLevelClassData();
        for (const int id : weaponIds) {
            const auto box = level.CreateBox();
            Stack().CreateBox(box, nullptr);
            if (id == kNoWeapon)
                continue;
            const cfg::WeaponData& weapon = DesignTables().LB_WeaponConfig.Get(id);
            // Sets the gold to the exact price instead of adding to it, so each weapon can be paid
            // for and earlier boxes leave no surplus. The test of the dragged box compares the
            // gold with a refund alone.
            level.SetGold(weapon.Price);
            box->BuyBoxWeapon(weapon);
        }
    }

    // Can be called again after ForceReset to play another run in the same scene.
    void Start()
    {
        StepSeconds(0.3f);
        MenuBattleHelper::Hide();
        WelcomeHelper::Hide();
        PanelMainGameLevelHelper::Show();
        if (logic->levelEnum == LevelEnum::Boss)
            PopupHelper::Show(logic->levelEnum);
        logic->LoadData();
        logic->GameStart();
    }

    void FellStronghold() { logic->monsterCreater->nowWaveStronghold->Kill(); }

    void FellAllStrongholds()
    {
        // No frame is stepped here, so the loop counts on each Kill moving on to the next
        // stronghold at once, and on the last one ending the run.
        while (logic->isGameRuning())
            FellStronghold();
    }

    /// Lets windows settle first.
    void TapOn(std::string_view name)
    {
        StepSeconds(0.5f);
        Tap(Find(name)->GetRect()->WorldRect().Center());
    }

    BoxContainer& Stack() { return *logic->car->boxContainer; }
    // The index is the slot as it is now: after a swap it names another box. A slot that does not
    // exist throws.
    BoxScene& Box(size_t index) { return *Stack().boxScenes.at(index); }

    static Damage Hit(int amount) { return {amount, 0, nullptr}; }
    static Ref<Node> Find(std::string_view name) { return Scene::FindNamed(name); }
    static std::string TextOf(std::string_view name) { return Find(name)->Get<Text>()->GetText(); }
};
