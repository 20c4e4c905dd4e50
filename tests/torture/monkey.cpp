#include "torture/monkey.h"

#include "battle/driver/main_game_logic.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/log.h"
#include "engine/platform/foreground.h"
#include "playtest/selector.h"
#include "progression/managers/item_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/level_mgr.h"
#include "torture/hand.h"
#include "ui/windows/base_window.h"
#include "ui/windows/ui_manager.h"

#include <fmt/ranges.h>

namespace {

constexpr int kLongestRunSeconds = 15 * 60;
constexpr int kMostStepsHome = 60;
constexpr int kFramesBetweenPictures = 16;
constexpr size_t kDeedsRemembered = 25;
constexpr std::string_view kOverspent = "数据错误扣除了多余的金币";

/// What a player taps to get out of each window.
constexpr const char* kExits[] = {"btn_Hide", "btn_Close", "SureBtn",  "ChooseBtn",
                                  "Panel",    "ReturnBtn", "BattleTab"};
constexpr const char* kPurchases[] = {"BuyBoxBtn",   "@WeaponBuyItemUI/Btn", "BoxInfoImg",
                                      "WeaponLvBtn", "WeaponStageBtn",       "ChooseBtn",
                                      "UpEnergyBtn"};
constexpr std::string_view kHomeWindows[] = {"Panel_MenuBattle", "Panel_Notice", "Panel_Popup",
                                             "Panel_PopupSet", "Panel_Welcome"};

bool IsRunning()
{
    return MainGameLogic::NowMainGameLogic->isGameRuning();
}

} // namespace

Monkey::Monkey(Playtest& game, uint64_t seed) : game(game), random(seed)
{
    // Gold stops at zero, so only the log tells of a purchase that was not covered.
    Log::SetSink([this](LogType, std::string_view line) { hasOverspent |= line == kOverspent; });
}

Monkey::~Monkey()
{
    Log::SetSink(nullptr);
}

void Monkey::Play(int64_t leastFrames)
{
    while (frames < leastFrames)
        PlayStint();
}

void Monkey::PlayStint()
{
    for (int deeds = random.Int(20, 200); deeds > 0 && !IsRunning(); --deeds)
        Act();
    if (!IsRunning()) {
        FindWayHome();
        StartRun();
    }
    if (OneIn(8))
        Relaunch();
    FinishRun();
    // Fingers are still flying when the result comes up.
    for (int deeds = random.Int(0, 12); deeds > 0; --deeds)
        Act();
    FinishRun();
    FindWayHome();
    CheckHealth();
}

/// Chance alone seldom builds a stack that can win.
void Monkey::Equip()
{
    for (int tries = random.Int(0, 400); tries > 0; --tries) {
        const std::string_view purchase = kPurchases[random.Int(0, std::ssize(kPurchases))];
        const int count = static_cast<int>(Selector(purchase).Matches().size());
        TapIfOpen(fmt::format("{}[{}]", purchase, random.Int(0, count)));
    }
    Pause(0.5f);
    TapIfOpen("ChooseBtn");
    Pause(0.5f);
}

void Monkey::StartRun()
{
    if (OneIn(2) && TapIfOpen("BossTab")) {
        Pause(0.5f);
        if (!TapIfOpen("Panel_MenuBoss/BossBtn"))
            FindWayHome();
        Pause(0.5f);
    }
    Equip();
    if (!TapIfOpen("Panel_MenuBattle/StartBtn") || Shows("Panel_MenuBattle"))
        Fail("no run can be started");
}

void Monkey::FinishRun()
{
    const int64_t deadline = frames + kLongestRunSeconds * game.options.fps;
    while (IsRunning()) {
        if (frames > deadline)
            Fail("the run does not end");
        if (OneIn(4) && TapIfOpen("Panel_GameFail/btn_Close"))
            continue;
        Act();
    }
}

void Monkey::FindWayHome()
{
    for (int step = 0; step < kMostStepsHome; ++step) {
        Pause(0.3f);
        if (IsHome())
            return;
        std::ranges::any_of(kExits, [this](const char* exit) { return TapIfOpen(exit); });
    }
    Fail("no touch leads back to the preparation screen");
}

bool Monkey::IsHome()
{
    const auto belongs = [](const std::string& name) { return std::ranges::count(kHomeWindows, name) > 0; };
    return !Foreground::CurrentCover() && !IsRunning() && std::ranges::all_of(shownWindows, belongs) &&
           Hand::PointOn("Panel_MenuBattle/StartBtn", random) && Hand::PointOn("ShopTab", random);
}

void Monkey::Relaunch()
{
    for (int deeds = random.Int(0, 60); deeds > 0; --deeds)
        Act();
    Note("relaunch");
    game.Quit();
    game.options.now = game.options.now.AddSeconds(random.Int(-3600, 2 * 86400));
    game.options.seed = random.Bits();
    game.Boot();
    ++reached["(relaunch)"];
}

void Monkey::Act()
{
    const int roll = random.Int(0, 100);
    if (roll < 50) {
        TapButton(1);
    } else if (roll < 62) {
        TapButton(random.Int(2, 5));
    } else if (roll < 70) {
        TapTwoButtons();
    } else if (roll < 80) {
        Note("tap anywhere");
        Tap(Hand::AnyPoint(random));
    } else if (roll < 95) {
        Drag();
    } else {
        Disturb();
    }
    if (!OneIn(3))
        Pause(random.Float(0, IsRunning() ? 1.f : 0.3f));
    CheckHealth();
}

void Monkey::TapButton(int taps)
{
    const auto button = Hand::AnyButton(random);
    // A run takes a minute, and the settings cover everything: either would starve the other windows.
    if (!button || ((button->name == "StartBtn" || button->name == "SetBtn") && !OneIn(6)))
        return Step();
    Note(fmt::format("tap {} x{}", button->name, taps));
    while (taps-- > 0)
        Tap(button->point);
}

/// The fingers lift in one frame, or a few apart.
void Monkey::TapTwoButtons()
{
    const auto first = Hand::AnyButton(random), second = Hand::AnyButton(random);
    if (!first || !second)
        return Step();
    Note(fmt::format("tap {} and {}", first->name, second->name));
    Input::PostTouch(0, TouchPhase::Began, first->point);
    Input::PostTouch(1, TouchPhase::Began, second->point);
    Step();
    Input::PostTouch(0, TouchPhase::Ended, first->point);
    if (OneIn(2))
        Pause(random.Float(0, 0.4f));
    Input::PostTouch(1, TouchPhase::Ended, second->point);
    Step();
}

/// Often of a box, and then often into the bin.
void Monkey::Drag()
{
    const auto boxes = game.Find("@BoxScene/BoxObj");
    const bool takesBox = !boxes.empty() && OneIn(2);
    const Vector2 from = takesBox ? boxes[random.Int(0, std::ssize(boxes))].screen : Hand::AnyPoint(random);
    Note(takesBox ? "drag a box" : "drag");
    Input::PostTouch(2, TouchPhase::Began, from);
    Step();

    const auto bins = game.Find("Panel_BoxRecycle/Recycle");
    const Vector2 to = !bins.empty() && OneIn(4) ? bins.front().screen : Hand::AnyPoint(random);
    const int steps = random.Int(1, 20);
    for (int step = 1; step <= steps; ++step) {
        Input::PostTouch(2, TouchPhase::Moved,
                         Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        OneIn(40) ? TapButton(1) : Step();
    }
    Input::PostTouch(2, OneIn(10) ? TouchPhase::Canceled : TouchPhase::Ended, to);
    Step();
}

void Monkey::Disturb()
{
    const int roll = random.Int(0, 6);
    Note(fmt::format("disturbance {}", roll));
    if (roll < 3) {
        constexpr AdMode kModes[] = {AdMode::Ready, AdMode::Ready, AdMode::Empty, AdMode::Fail};
        game.SetAds(kModes[random.Int(0, std::ssize(kModes))]);
    } else if (roll == 3) {
        Input::PostHover(Hand::AnyPoint(random));
        Input::PostWheel(random.Float(-10, 10));
    } else if (roll == 4) {
        Input::PostKey(KeyCode::Escape, true);
        Input::PostKey(KeyCode::Escape, false);
    } else {
        Foreground::SetHidden(true);
        Foreground::SetHidden(false);
    }
    Step();
}

bool Monkey::TapIfOpen(std::string_view selector)
{
    const auto point = Hand::PointOn(selector, random);
    if (point) {
        Note(fmt::format("go for {}", selector));
        Tap(*point);
    }
    return point.has_value();
}

void Monkey::Tap(Vector2 point)
{
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::PostTouch(0, phase, point);
        Step();
    }
}

void Monkey::Pause(float seconds)
{
    for (float left = seconds * static_cast<float>(game.options.fps); left > 0; --left)
        Step();
}

void Monkey::Step()
{
    Log::SetEnabled(true);
    game.Step();
    if (++frames % kFramesBetweenPictures == 0)
        game.Draw(picture);
    NoteWindows();
}

bool Monkey::Shows(std::string_view selector) const
{
    return !Selector(selector).Matches().empty();
}

void Monkey::Note(std::string deed)
{
    if (lastDeeds.size() == kDeedsRemembered)
        lastDeeds.pop_front();
    lastDeeds.push_back(fmt::format("{}: {}", frames, deed));
}

void Monkey::NoteWindows()
{
    std::vector<std::string> shown;
    for (const BaseWindow* window : UIManager::Instance().GetAllShownWindows())
        shown.emplace_back(PlainName(*window->node));
    if (Foreground::CurrentCover())
        shown.emplace_back("(video)");
    for (const std::string& name : shown)
        if (std::ranges::count(shownWindows, name) == 0)
            ++reached[name];
    shownWindows = std::move(shown);

    if (IsRunning() && !wasRunning)
        ++reached[MainGameLogic::NowMainGameLogic->levelEnum == LevelEnum::Boss ? "(boss run)"
                                                                                : "(common run)"];
    wasRunning = IsRunning();
}

void Monkey::CheckHealth()
{
    if (const auto errors = game.Stats().errors; !errors.empty())
        Fail(errors.front());
    if (hasOverspent)
        Fail("more gold was spent than there was");

    const auto requireCovered = [this](std::string_view what, int id, int balance) {
        if (balance < 0)
            Fail(fmt::format("{} {} stands at {}", what, id, balance));
    };
    for (const auto& [mode, level] : LevelMgr::Instance().levelClassDatas)
        requireCovered("the gold of mode", static_cast<int>(mode), level.GetGold());
    for (const cfg::TokenData& row : DesignTables().LB_TokeConfig.DataList())
        requireCovered("token", row.Id, TokenMgr::Instance().GetTokenNum(row.Id));
    for (const cfg::ItemData& row : DesignTables().LB_ItemConfig.DataList())
        requireCovered("item", row.Id, ItemMgr::Instance().GetItemNum(row.Id));
    const MainGameLogic& run = *MainGameLogic::NowMainGameLogic;
    requireCovered("the run's gold in mode", static_cast<int>(run.levelEnum), run.gold);
    requireCovered("the run's energy in mode", static_cast<int>(run.levelEnum), run.energy);
}

void Monkey::Fail(const std::string& fault) const
{
    if (const char* file = std::getenv("TORTURE_SHOT"))
        game.Shot(file);
    throw std::runtime_error(fmt::format("frame {}: {}\nshown: {}\n{}", frames, fault,
                                         fmt::join(shownWindows, " "), fmt::join(lastDeeds, "\n")));
}
