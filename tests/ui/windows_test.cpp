/*
 * Shows windows through the real UIManager on a test engine, then taps, presses keys and lets time
 * pass to check which window reacts and in what state. Probe and its subclasses record hooks,
 * clicks and back presses, and differ in layer, mask, animation or template. The fixture registers
 * the templates before a test body runs, and the tests then create windows by type. Taps depend on
 * a debounce that all windows share, so tests use Click where successive clicks must count and
 * bare Tap where the debounce itself matters.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/test_engine.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/ui_pool_set.h"
#include "ui/windows/ui_tools.h"
#include "ui/windows/window_opener.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector2 kCenter{540, 960};
// A point clear of the template's button, which lies under kCenter until a test moves it.
constexpr Vector2 kCorner{100, 100};

/// Notes the hooks that reach it.
class Probe : public BaseWindow {
public:
    std::vector<std::string> hooks, clicks;
    int gold = 0, backPresses = 0;

protected:
    // Leaves the default properties in place; subclasses override this to choose a layer, a mask
    // or a longer life.
    void OnInitProperty(UIWindowProperty&) override {}
    void OnInit() override { Note("init"); }
    void OnBeforeShow(const UIWindowContextData&) override { Note("beforeShow"); }
    void OnAfterShow(const UIWindowContextData&) override { Note("afterShow"); }
    void OnBeforeHide(const UIWindowContextData&) override { Note("beforeHide"); }
    void OnHide(const UIWindowContextData&) override { Note("hide"); }
    void OnAfterHide(const UIWindowContextData&) override { Note("afterHide"); }
    void OnClickCollider(Node& button) override { clicks.push_back(button.name); }
    void OnClickBgMask() override { clicks.push_back("mask"); }
    void OnAndroidBackDown() override { ++backPresses; }

    void OnShow(const UIWindowContextData& data) override
    {
        Note("show");
        gold = data.Get<int>("gold");
    }

private:
    // Adds the window's state at the moment of the call, so one list checks both the order of the
    // hooks and when the window is locked or inactive.
    void Note(std::string hook)
    {
        hooks.push_back(hook + (IsLock() ? " locked" : "") + (node->IsActive() ? "" : " inactive"));
    }
};

struct Plain : Probe {
    static constexpr UIResPathAttribute kResPath{"Plain"};
};

// Shares Plain's template but is a type of its own, so the manager keeps a separate window for it.
struct Second : Plain {};

struct Menu : Plain {
    void OnInitProperty(UIWindowProperty& property) override
    {
        property.windowType = UIWindowType::Fixed;
        // Lets the window outlive DestroyAllWindow.
        property.dontDestroy = true;
    }
};

struct Masked : Plain {
    void OnInitProperty(UIWindowProperty& property) override
    {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

struct Springy : Probe {
    static constexpr UIResPathAttribute kResPath{"Springy"};
};
// The template names this component in its JSON, so it must be registered under that name. The
// windows that share Plain.json are not named there.
REGISTER_COMPONENT(Springy);

// Keeps the completion callback instead of animating, so a test decides when an animation ends by
// calling finish. An exit overwrites the callback of the entry.
struct Slow : Plain, IWindowAnimation {
    Callback<> finish;

    void EnterAnimation(const UIWindowContextData&, Callback<> onComplete) override { finish = onComplete; }
    void ExitAnimation(const UIWindowContextData&, Callback<> onComplete) override { finish = onComplete; }
};

// No template is added under this path, so creating the window fails.
struct Lost : Probe {
    static constexpr UIResPathAttribute kResPath{"Nowhere"};
};

struct ListItem : Component, IPoolObject {
    bool isOut = false;

    int PreInitCountInPool() const override { return 1; }
    int IncreaseCountInPool() const override { return 1; }
    // A maximum of 0 does not stop the pool from lending the item or taking it back.
    int MaxCountInPool() const override { return 0; }
    void OnSpawn() override { isOut = true; }
    void OnUnspawn() override { isOut = false; }
    Node* GetNode() const override { return node; }
};
REGISTER_COMPONENT(ListItem);

struct PlainHelper : WindowOpener<Plain> {
    static Plain* Show(int gold) { return Open(Context().Add("gold", gold)); }
};

// The pointer is written only after the await resumes, so the variable it points to must outlive
// the routine.
template<class T>
Task<> PreLoadInto(T** window)
{
    *window = co_await UIManager::Instance().PreLoadWindowAsync<T>();
}

struct WindowsTest : testing::Test, TestEngine {
    // Base classes are constructed before members, so the test engine exists by the time the
    // manager is asked for.
    UIManager& ui = UIManager::Instance();

    WindowsTest()
    {
        // High stands before Low but has the larger order, so a test can tell sorting by order
        // from sorting by place in the tree.
        AddResource("Plain.json", R"({"extends": "UIPrefabs/Kit/Window", "children": [
            {"name": "Buy", "extends": "UIPrefabs/Kit/BlankButton", "components": {"KqGray": {"m_UseGray": false}}},
            {"name": "High", "rect": {}, "components": {"Canvas": {"overrideSorting": true, "order": 5}}},
            {"name": "Low", "rect": {}, "components": {"Canvas": {"overrideSorting": true, "order": 2}}}]})");
        AddResource("Springy.json",
                    R"({"extends": "Plain", "components": {"Springy": {"_showAnimation": "Buy"}}})");
    }

    /// And waits until windows take clicks again.
    void Click(Vector2 point)
    {
        Step();
        Tap(point);
        // Outlasts the shared debounce; without the wait, the next click could be swallowed.
        StepSeconds(0.15f);
    }
};

TEST_F(WindowsTest, HooksRunInOrderAndOnlyWhenTheStateChanges)
{
    EXPECT_EQ(ui.GetWindow<Plain>(), nullptr);
    Plain* window = PlainHelper::Show(5);
    // Showing a window that is already shown returns it without running its hooks again, so the
    // new context is not read and gold stays 5.
    EXPECT_EQ(PlainHelper::Show(9), window);
    EXPECT_EQ(window->gold, 5);

    window->Hide();
    // Hiding a hidden window does nothing, and its callback is dropped rather than called.
    window->Hide(Callback<>([] { ADD_FAILURE() << "a hidden window completed a hide"; }));
    EXPECT_THAT(window->hooks, ElementsAre("init", "beforeShow", "show locked", "afterShow", "beforeHide",
                                           "hide locked", "afterHide inactive"));
    EXPECT_EQ(PlainHelper::Show(9), window);
    EXPECT_EQ(window->gold, 9);
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(WindowsTest, TouchesAndKeysGoToTheLastShownWindowOfTheHighestLayer)
{
    Plain* first = ui.ShowWindow<Plain>();
    Second* second = ui.ShowWindow<Second>();
    Menu* menu = ui.ShowWindow<Menu>();
    EXPECT_EQ(menu->MinPanelDepth, 10);
    // A normal window starts at depth 100 here. Its own canvases are renumbered upwards in the
    // sequence of their orders, 2 becoming 101 and 5 becoming 102, so the next window starts at
    // 103.
    EXPECT_EQ(UITools::FindDeepChild<Canvas>(first->node, "Low")->order, 101);
    EXPECT_EQ(UITools::FindDeepChild<Canvas>(first->node, "High")->order, 102);
    EXPECT_EQ(second->MinPanelDepth, 103);

    // The key is only posted here; the step inside Click lets the manager handle it.
    Input::PostKey(KeyCode::Escape, true);
    Click(kCenter);
    EXPECT_THAT(second->clicks, ElementsAre("Buy"));
    EXPECT_EQ(second->backPresses, 1);
    EXPECT_EQ(first->backPresses + menu->backPresses, 0);

    // Hiding and showing again makes the first window the last shown, which lifts it above the
    // second.
    first->Hide();
    ui.ShowWindow<Plain>();
    Click(kCenter);
    EXPECT_THAT(first->clicks, ElementsAre("Buy"));

    // With false, the Fixed window stays and takes the next click.
    ui.HideAllWindow(false);
    Click(kCenter);
    EXPECT_THAT(menu->clicks, ElementsAre("Buy"));
    EXPECT_THAT(ui.GetAllShownWindows(), ElementsAre(menu));
    // Depths start again at 100 once the other normal windows are hidden.
    EXPECT_EQ(ui.ShowWindow<Second>()->MinPanelDepth, 100);
    EXPECT_EQ(second->clicks.size(), 1u);
}

TEST_F(WindowsTest, OfTwoWindowsAsDeepTheFirstShownIsOnTopUntilADeeperOneComes)
{
    Plain* first = ui.ShowWindow<Plain>();
    Second* second = ui.ShowWindow<Second>();
    // Forces a tie. The window shown earlier wins it, so a later one must be strictly deeper to
    // become the top.
    second->MinPanelDepth = first->MinPanelDepth;
    ui.ShowWindow<Menu>(); // lower, but a show makes the manager look for the top again
    EXPECT_EQ(ui.GetCurrentTopWindow(), first);

    Masked* popup = ui.ShowWindow<Masked>();
    EXPECT_GT(popup->MinPanelDepth, first->MinPanelDepth);
    EXPECT_EQ(ui.GetCurrentTopWindow(), popup);
}

TEST_F(WindowsTest, AllWindowsShareOneDebounceWhichALockedWindowStartsToo)
{
    Plain* below = ui.ShowWindow<Plain>();
    Second* above = ui.ShowWindow<Second>();
    Step();
    above->Lock();
    // The locked window ignores this tap, yet the tap starts the debounce. That is why the next
    // tap, which reaches the window below, is lost as well.
    Tap(kCenter);
    above->UnLock();
    above->Hide();
    Tap(kCenter);
    EXPECT_THAT(above->clicks, IsEmpty());
    EXPECT_THAT(below->clicks, IsEmpty());

    StepSeconds(0.12f);
    Tap(kCenter);
    // Comes at the same moment as the tap before it, so only one click is counted.
    Tap(kCenter);
    EXPECT_THAT(below->clicks, ElementsAre("Buy"));
}

TEST_F(WindowsTest, AMaskKeepsTouchesFromTheWindowsBelowAndIsNotDebounced)
{
    Plain* below = ui.ShowWindow<Plain>();
    below->node->FindChild("Buy")->SetPosition(kCorner);
    // Shows the popup twice, so the checks cover a mask that has been hidden and brought back.
    ui.ShowWindow<Masked>()->Hide();
    Masked* popup = ui.ShowWindow<Masked>();
    Step();
    Tap(kCenter);
    // Follows the button's click without a pause and still counts, since the mask is outside the
    // debounce. The lower window's button lies at this point and must get nothing.
    Tap(kCorner);
    EXPECT_THAT(popup->clicks, ElementsAre("Buy", "mask"));
    EXPECT_THAT(below->clicks, IsEmpty());
    EXPECT_EQ(UIManager::GetOverUI()->name, "_WindowBg");
    EXPECT_TRUE(UIManager::IsPointerOverGameObject());
    Step();
    EXPECT_EQ(UIManager::GetOverUI(), nullptr);
}

TEST_F(WindowsTest, AGrayButtonTakesNoClicks)
{
    Plain* window = ui.ShowWindow<Plain>();
    auto* gray = UITools::FindDeepChild<KqGray>(window->node, "Buy");
    gray->SetUseGray(true);
    Click(kCenter);
    EXPECT_THAT(window->clicks, IsEmpty());
    gray->SetUseGray(false);
    Click(kCenter);
    EXPECT_THAT(window->clicks, ElementsAre("Buy"));
}

TEST_F(WindowsTest, AnAnimatedWindowShrinksBeforeItIsDestroyedOnce)
{
    int destructions = 0;
    ui.onWindowDestroyImmediate.Add([&](BaseWindow*) { ++destructions; });
    // The reference turns false once the window is destroyed, which a plain pointer could not
    // show.
    const Ref<Springy> window = ui.ShowWindow<Springy>();
    const Node* part = window->node->FindChild("Buy");
    EXPECT_EQ(part->LocalScale().x, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(part->LocalScale().x, 1);

    ui.DestroyWindow<Springy>();
    // Comes while the exit animation is running and must not cause a second destruction. The
    // window is still on top after 0.3 s and gone after 0.5 s.
    ui.DestroyWindow<Springy>();
    StepSeconds(0.3f);
    EXPECT_EQ(ui.GetCurrentTopWindow(), window.Get());
    StepSeconds(0.2f);
    EXPECT_FALSE(window);
    EXPECT_EQ(ui.GetCurrentTopWindow(), nullptr);
    EXPECT_EQ(destructions, 1);
}

TEST_F(WindowsTest, DestructionSparesWhatWasNotHiddenOrAsksToStay)
{
    const Ref<Plain> shown = ui.ShowWindow<Plain>();
    const Ref<Second> preloaded = ui.PreLoadWindow<Second>();
    const Ref<Menu> menu = ui.ShowWindow<Menu>();
    ui.HideWindowAndDestroy<Plain>();
    // This window was preloaded but never shown, so there is nothing to hide and it is spared.
    // DestroyAllWindow later removes it.
    ui.HideWindowAndDestroy<Second>();
    Step(2);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(preloaded);

    ui.DestroyAllWindow();
    Click(kCenter);
    EXPECT_FALSE(preloaded);
    EXPECT_THAT(menu->clicks, ElementsAre("Buy"));
}

TEST_F(WindowsTest, AWindowStaysLockedUntilItsOwnAnimationEnds)
{
    Slow* window = ui.ShowWindow<Slow>();
    Click(kCenter);
    // Ignored, because the entry has not finished. Had it begun an exit, the first finish() would
    // have hidden the window, and the node would not be active after Close.
    window->Hide();
    EXPECT_THAT(window->clicks, IsEmpty());
    EXPECT_TRUE(ui.IsWindowShown<Slow>());

    window->finish();
    window->Close(true);
    EXPECT_TRUE(window->node->IsActive());
    window->finish();
    EXPECT_EQ(ui.GetWindow<Slow>(), nullptr);
}

TEST_F(WindowsTest, PreloadingHidesANewWindowAndLeavesAShownOneAlone)
{
    Plain* window = nullptr;
    StartRoutine(nullptr, PreLoadInto(&window));
    Step(3);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->node->IsActive());

    // A negative delay shows the window by the next step.
    ui.ShowWindowDelay<Plain>(-1);
    Step();
    EXPECT_TRUE(window->IsShown());
    StartRoutine(nullptr, PreLoadInto(&window));
    EXPECT_EQ(ui.PreLoadWindow<Plain>(), window);
    EXPECT_TRUE(window->node->IsActive());
}

TEST_F(WindowsTest, AMissingTemplateIsReportedAndTheGameGoesOn)
{
    EXPECT_EQ(ui.ShowWindow<Lost>(), nullptr);
    // A superset match lets other errors be logged beside these two.
    EXPECT_THAT(Log::Errors(),
                testing::IsSupersetOf({"Loaded window prefab is null! window = Lost, prefabPath = Nowhere",
                                       "CreateWindow() failed! window = Lost"}));
    EXPECT_TRUE(ui.ShowWindow<Plain>());
}

TEST_F(WindowsTest, DelayedActionsEndWithTheirWindow)
{
    Plain* window = ui.ShowWindow<Plain>();
    Node* part = window->node->FindChild("Buy");
    std::string done;
    window->MoveTo(part, {0, 0}, {100, 0}, 0.5f, [&] { done += "moved "; });
    StepSeconds(0.25f);
    EXPECT_NEAR(part->LocalPosition().x, 50, 4);
    StepSeconds(0.3f);
    EXPECT_EQ(part->LocalPosition().x, 100);

    // Hide drops the first action, while the second runs at 0.1 s although the window is hidden.
    // The third would be due at 0.5 s, but the window is closed at 0.2 s, so it never runs.
    window->DelayDoAction(0.1f, true, [&] { done += "dependent "; });
    window->DelayDoAction(0.1f, false, true, [&] { done += "independent "; });
    window->DelayDoAction(0.5f, [&] { done += "late "; });
    window->Hide();
    StepSeconds(0.2f);
    window->Close(false);
    StepSeconds(0.5f);
    EXPECT_EQ(done, "moved independent ");
}

TEST_F(WindowsTest, AWindowsPoolReusesItsItems)
{
    AddResource("Item.json", R"({"components": {"ListItem": {}}})");
    UIPoolSet& pools = ui.ShowWindow<Plain>()->PoolSet();
    // The cast is unchecked and relies on the template's pooled component being a ListItem. A null
    // result stays null, so the assertion below still catches it.
    auto* item = static_cast<ListItem*>(pools.TakeOut("Item"));
    ASSERT_TRUE(item && item->isOut);
    EXPECT_TRUE(item->poolContext.putback(item));
    // The item is already back in the pool, so returning it again is refused.
    EXPECT_FALSE(pools.PutBack(item));
    EXPECT_EQ(pools.TakeOut("Item"), item);
    pools.PutBackAll();
    EXPECT_FALSE(item->isOut || item->IsLive());
    // This template has no pooled component, so there is nothing to lend.
    EXPECT_EQ(pools.TakeOut("Plain"), nullptr);
}

TEST_F(WindowsTest, ANotchPushesContentDownByNoMoreThanItsLimit)
{
    RectTransform& rect = *ui.ShowWindow<Plain>()->node->GetRect();
    BaseWindow::OpeniPhoneX(rect, true);
    EXPECT_EQ(rect.WorldRect(), (Rect{{0, 0}, {1080, 1920}}));
    Screen::SetNotch(120);
    BaseWindow::OpeniPhoneX(rect, true);
    // The notch is global to Screen, so it is reset before the check. The rectangle keeps what the
    // last call gave it: an offset of 88 rather than 120.
    Screen::SetNotch(0);
    EXPECT_EQ(rect.WorldRect(), (Rect{{0, 88}, {1080, 1920 - 98}}));
}

} // namespace
