/*
 * Tests the scene tree through a running engine: callbacks and handles, updates, parenting,
 * templates read from JSON, drawing order and touch input. A test builds a tree, steps frames or
 * draws one, and compares a short record of what happened with the record expected. A probe
 * component supplies much of that record by logging its callbacks, counting its updates and
 * running whatever a test hands it. Its log is shared by all probes, so the fixture empties it
 * before each test.
 */
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/platform/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "support/test_engine.h"

#include <deque>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe : Component {
    static inline std::string calls;
    // Runs inside Update, where a test may throw, switch nodes off or set other probes resting. An
    // empty one is skipped.
    std::function<void()> onUpdate;
    int number = 0;
    Ref<Node> part;

    void Created() override { calls += "created "; }
    void Enabled() override { calls += "enabled "; }
    void Started() override { calls += "started "; }
    void Disabled() override { calls += "disabled "; }
    void Destroyed() override { calls += "destroyed "; }

    void Update() override
    {
        // Counted before the callback, so an update that throws is counted too.
        ++number;
        if (onUpdate)
            onUpdate();
    }

    // A resting probe gets no Update but keeps its place in the update order, unlike one that is
    // switched off.
    void Rest(bool resting) { SetResting(resting); }

    void Describe(Fields& fields) override
    {
        fields("number", number);
        // When a template is read, this looks below the node for an object named "part", at any
        // depth, and reading fails if there is none. A probe added in code does without.
        fields.Child("part", part);
    }
};
REGISTER_COMPONENT(Probe);

struct SceneTest : testing::Test, TestEngine {
    SceneTest() { Probe::calls.clear(); }
};

TEST_F(SceneTest, CallbacksFollowTheActiveStateAndHandlesDieWithTheFrame)
{
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent not even Created is called. It waits until the node first becomes
    // active.
    const Ref<Probe> probe = Node::Create("child", parent)->Add<Probe>();
    Step();
    EXPECT_EQ(Probe::calls, "");

    parent->SetActive(true);
    Step();
    parent->SetActive(false);
    parent->SetActive(true);
    // The destroyed probe lives on until the frame ends, so its handle still holds here. Switching
    // off and on again before this brings a second "enabled" but no second "started".
    Destroy(parent);
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(Probe::calls, "created enabled started disabled enabled disabled destroyed ");

    // The new probe may take over the old one's slot. The old handle must not point to it: it
    // reads as empty, and using it throws.
    Node::Create("takes the freed slots")->Add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsLive(), std::logic_error);
}

TEST_F(SceneTest, AnInterfaceIsFoundWhereverItLiesInItsClass)
{
    struct Wanted {
        virtual ~Wanted() = default;
    };
    // Here the interface comes before the Component part of the object and in the other class
    // after it, so a plain cast of the component's address would be wrong for at least one of
    // them. Comparing with the pointers that Add gave checks the address itself.
    struct Leading : Wanted, Component {};
    struct Trailing : Probe, Wanted {};

    // The second round is answered from memory.
    for (int round = 0; round < 2; ++round) {
        Node* first = Node::Create("first");
        Node* second = Node::Create("second");
        first->Add<Probe>();
        EXPECT_EQ(first->Get<Wanted>(), nullptr);
        const Wanted* leading = first->Add<Leading>();
        const Wanted* trailing = second->Add<Trailing>();
        EXPECT_EQ(first->Get<Wanted>(), leading);
        EXPECT_EQ(second->Get<Wanted>(), trailing);
    }
}

TEST_F(SceneTest, AnUpdateMayThrowOrSwitchOthersOff)
{
    Probe* probes[3];
    for (Probe*& probe : probes)
        probe = Node::Create("probe")->Add<Probe>();
    // The first probe switches off the second, whose turn has not come, and then throws. The
    // second must miss its update, the third must still get its own, and the message must reach
    // the log.
    probes[0]->onUpdate = [&] {
        probes[1]->node->SetActive(false);
        throw std::runtime_error("oops");
    };
    Step();
    EXPECT_EQ(probes[1]->number, 0);
    EXPECT_EQ(probes[2]->number, 1);
    EXPECT_THAT(Log::Errors(), ElementsAre("oops"));
}

TEST_F(SceneTest, OneThatRestsIsLeftOutAndWakesInItsOwnTurn)
{
    std::string order;
    Probe* probes[4];
    for (int i = 0; i < 4; ++i) {
        probes[i] = Node::Create("probe")->Add<Probe>();
        probes[i]->onUpdate = [&order, i] { order += std::to_string(i); };
    }
    // The second of them sets another resting or awake in its own update.
    const auto secondSets = [&](int other, bool resting) {
        // The target and the state are copied because the parameters are gone when the update
        // runs. The log and the array are locals of the test and outlive its steps.
        probes[1]->onUpdate = [&order, &probes, other, resting] {
            order += "1";
            probes[other]->Rest(resting);
        };
    };
    // Before its first update, so the rest waits for it to be listed.
    probes[2]->Rest(true);
    Step();
    EXPECT_EQ(order, "013");

    // The gap that the first leaves moves the others up; one woken later in the same frame still has its
    // turn.
    probes[0]->node->SetActive(false);
    // The second probe wakes the third, whose turn is still ahead, so it updates in this very
    // frame: "123".
    secondSets(2, false);
    order.clear();
    Step();
    EXPECT_EQ(order, "123");

    // One that comes back is listed last; one that wakes is not.
    probes[0]->node->SetActive(true);
    // The list now runs 1, 2, 3, 0. The second puts the last but one to rest before its turn,
    // which makes this frame "120".
    secondSets(3, true);
    order.clear();
    Step();
    // Woken again, it still comes before the one that was switched back on, so this frame adds
    // "1230".
    secondSets(3, false);
    Step();
    EXPECT_EQ(order, "1201230");
    // It rested through the first of the four frames and updated in the other three.
    EXPECT_EQ(probes[2]->number, 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceOrTheAnchors)
{
    Node* turned = Spawn(R"({"position": [5, 0], "rotation": 90, "scale": 2})");
    Node* guest = Spawn(R"({"position": [5, 4]})");
    // The guest is 4 above its new parent. Undoing the turn of 90 degrees makes that (4, 0), and
    // undoing the scale of 2 makes it (2, 0).
    guest->SetParent(turned);
    EXPECT_NEAR(guest->LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(Distance(guest->Position(), {5, 4}), 0, 1e-5);
    // A node cannot go under its own descendant, which would close the tree into a loop.
    EXPECT_THROW(turned->SetParent(guest), std::logic_error);

    Node* panel = Spawn(R"({"rect": {"pivot": [0, 0], "size": [200, 100]}})");
    const Node* strip =
        Spawn(R"({"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [-20, 30]}})", panel);
    // The strip is anchored along the panel's top edge, so it follows the new size: its width is
    // 400 - 20 = 380, centred from 10 to 390, and its height of 30 hangs down from 300 to 270.
    panel->GetRect()->SetSize({400, 300});
    EXPECT_EQ(strip->GetRect()->WorldRect(), (Rect{{10, 270}, {390, 300}}));
}

TEST_F(SceneTest, TemplatesExtendEachOtherAndCopiesPointAtTheirOwnParts)
{
    AddResource("Base.json", R"({"components": {"Probe": {"number": 1}, "Camera": {}},
        "children": [{"name": "arm", "children": [{"name": "part", "position": [1, 0]}]}]})");
    // Three kinds of change to what is inherited: a field is overridden, null removes a component,
    // and "set" reaches a descendant by name. The added child is a Base of its own and is not
    // touched by them.
    AddResource("Derived.json", R"({"extends": "Base", "components": {"Probe": {"number": 2}, "Camera": null},
        "set": {"part": {"position": [7, 0]}}, "children": [{"extends": "Base"}]})");
    const Node* original = Resources::Template("Derived");
    // Reading a template runs no callbacks. They belong to copies that live in the scene.
    EXPECT_EQ(Probe::calls, "");

    const Node* copy = Instantiate(original);
    EXPECT_EQ(copy->name, "Derived(Clone)");
    EXPECT_EQ(copy->Get<Camera>(), nullptr);
    EXPECT_EQ(copy->Get<Probe>()->number, 2);
    EXPECT_TRUE(copy->Get<Probe>()->part->IsWithin(copy));
    // Two objects named "part" lie within the copy. The 7 shows that this handle leads to the
    // copy's own one, and the 1 below that the nested Base kept its own.
    EXPECT_EQ(copy->Get<Probe>()->part->Position().x, 7);
    EXPECT_EQ(copy->FindChild("Base")->Get<Probe>()->part->Position().x, 1);
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileAndItsFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [)", "parse error"},
        {R"({"postion": [0, 0]})", R"(unknown key "postion")"},
        {R"({"layer": "Moon"})", R"(unknown layer "Moon")"},
        {R"({"components": {"Nope": {}}})", R"(unknown component "Nope")"},
        {R"({"components": {"Camera": {"zoom": 2}}})", R"(Camera: unknown field "zoom")"},
        {R"({"components": {"Camera": {"depth": "2"}}})", "depth: expected a whole number"},
        {R"({"components": {"RigidBody": {"drag": -1}}})", "RigidBody: drag: -1 is below 0"},
        {R"({"components": {"RigidBody": {"angularDrag": -0.5}}})",
         "RigidBody: angularDrag: -0.5 is below 0"},
        {R"({"components": {"CircleCollider": {"friction": -1}}})",
         "CircleCollider: friction: -1 is below 0"},
        {R"({"components": {"CircleCollider": {"radius": 0}}})", "CircleCollider: radius: 0 is not above 0"},
        {R"({"rect": {}, "components": {"Text": {"fontSize": 0}}})", "Text: fontSize: 0 is not above 0"},
        {R"({"rect": {}, "components": {"Text": {"lineSpacing": -1}}})",
         "Text: lineSpacing: -1 is not above 0"},
        {R"({"components": {"Probe": {}}})", R"(no object named "part")"},
        {R"({"components": {"SpriteRenderer": {"sprite": "Main/nope"}}})", R"(unknown sprite "Main/nope")"},
        {R"({"children": [{"extends": "Bad"}]})", "depends on itself"},
        {R"({"extends": "../resources/Config/Layers"})", "no such resource"},
        {R"({"components": {"SpriteRenderer": {"sprite": "Escape/../../wheel"}}})",
         R"(Atlas/Escape.json: the sprite "../../wheel" names a file outside its atlas)"},
    };
    AddResource("Atlas/Escape.json",
                R"({"../../wheel": {"size": [1, 1], "pivot": [0, 0], "border": [0, 0, 0, 0]}})");
    for (const auto& [json, fault] : cases) {
        // Every case replaces the same file, so a failed reading must leave nothing behind that
        // would answer for the next one.
        AddResource("Bad.json", json);
        EXPECT_THAT([] { Resources::Template("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr(fault))));
    }
    Step();
    // Trees that were partly built when the fault was met must be gone as well.
    EXPECT_EQ(Scene::Get().NodesAlive(), 0);
}

TEST_F(SceneTest, CamerasDrawTheirLayersByOrderAndGroupsAsOne)
{
    Spawn(R"({"components": {"Camera": {"cullingMask": "Default"}}})");
    // The group as a whole has order 1 and so comes before "c" with 5. The orders 9 and 99 count
    // just inside it, giving a, b, then c.
    const Node* root = Spawn(R"({"children": [
        {"name": "c", "components": {"SpriteRenderer": {"order": 5}}},
        {"components": {"SortingGroup": {"order": 1}}, "children": [
            {"name": "b", "components": {"SpriteRenderer": {"order": 99}}},
            {"name": "a", "components": {"SpriteRenderer": {"order": 9}}}]},
        {"name": "culled", "layer": "UI", "components": {"SpriteRenderer": {}}},
        {"name": "far", "position": [7, 0], "components": {"SpriteRenderer": {}}}]})");
    std::map<std::string, Sprite> sprites;
    std::string seen;
    // Each sprite bears its node's name, so the quads drawn can be read back as names. A map keeps
    // its elements in place as it grows, which the pointers rely on.
    for (SpriteRenderer* renderer : root->GetAllInTree<SpriteRenderer>())
        renderer->sprite = &(sprites[renderer->node->name] = Sprite{renderer->node->name, {10, 10}});
    Node* far = root->FindChild("far");
    far->Get<SpriteRenderer>()->WatchVisibility([&](bool visible) { seen += visible ? '+' : '-'; });

    std::string drawn;
    for (const Quad& quad : Draw().Quads())
        drawn += quad.sprite->name;
    EXPECT_EQ(drawn, "abc");

    // Out of view at 7, seen by the time it is at 4, and gone at -9. Staying in view or out of it
    // reports nothing, so one "+" and one "-" are all there is.
    for (const float x : {7.f, 5.f, 4.f, -9.f}) {
        far->SetPosition({x, 0});
        Step();
    }
    EXPECT_EQ(seen, "+-");
}

TEST_F(SceneTest, RenderersDrawInTreeOrderAmongEqualsWhereverTheyHide)
{
    Spawn(R"({"components": {"Camera": {"cullingMask": "Default"}}})");
    const Node* root = Spawn(R"({"children": [
        {"children": [{"children": [{"children": [{"name": "a", "components": {"SpriteRenderer": {}}}]}]}]},
        {"children": [{}, {"children": [{}]}]},
        {"name": "x", "active": false, "components": {"SpriteRenderer": {}},
         "children": [{"name": "y", "components": {"SpriteRenderer": {}}}]},
        {"name": "b", "children": [{"name": "c", "components": {"SpriteRenderer": {}}}]},
        {"components": {"SortingGroup": {}}, "children": [
            {"name": "e", "components": {"SpriteRenderer": {}}},
            {"name": "d", "components": {"SpriteRenderer": {"order": -1}}}]},
        {"name": "z", "components": {"SpriteRenderer": {"enabled": false}}},
        {"name": "f", "components": {"SpriteRenderer": {}}}]})");
    // Made after its child's, so that the child's is met first.
    root->FindDescendant("b")->Add<SpriteRenderer>();
    // Enough renderers to outgrow what the painter first sets aside for them.
    Node* crowd = Node::Create("crowd");
    // Every renderer hangs under a walker of its own, and orders 0, 1 and 2 take turns, so drawing
    // them needs both the sort by order and the tree order among equals.
    for (int i = 0; i < 1500; ++i)
        Node::Create(fmt::format("{}", i), Node::Create("walker", crowd))->Add<SpriteRenderer>()->order =
            i % 3;
    // A deque, because the renderers keep pointers to its elements while more are added.
    std::deque<Sprite> sprites;
    for (const Node* tree : {root, static_cast<const Node*>(crowd)})
        for (SpriteRenderer* renderer : tree->GetAllInTree<SpriteRenderer>(true))
            renderer->sprite = &sprites.emplace_back(Sprite{renderer->node->name, {10, 10}});

    std::vector<std::string> expected{"a", "b", "c", "d", "e", "f"};
    // Order 0 gives 0, 3, 6 and so on, order 1 then 1, 4, 7, and order 2 the rest. The named ones
    // above also have order 0 and stand earlier in the scene.
    for (int order = 0; order < 3; ++order)
        for (int i = order; i < 1500; i += 3)
            expected.push_back(fmt::format("{}", i));
    std::vector<std::string> drawn;
    for (const Quad& quad : Draw().Quads())
        drawn.push_back(quad.sprite->name);
    EXPECT_EQ(drawn, expected);
}

TEST_F(SceneTest, APressAndItsReleaseGetAFrameEach)
{
    // Both are posted before any frame runs. Handed over together, the press could go unseen, so
    // each phase must get a frame.
    Input::PostTouch(0, TouchPhase::Began, {1, 1});
    Input::PostTouch(0, TouchPhase::Ended, {1, 1});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(SceneTest, ATapAfterABurstOfClicksIsAnsweredWithinAFewFrames)
{
    for (const int clicks : {2, 1200, 100000}) {
        SCOPED_TRACE(clicks);
        // Finger 1 is held down through the burst, and its release must come through.
        Input::PostTouch(1, TouchPhase::Began, {5, 5});
        Step();
        // With a frame for every press and release, 1200 clicks would take 2400 frames, 40 seconds
        // at 60 frames a second. Most of a long burst must therefore be dropped.
        for (int click = 0; click < clicks; ++click) {
            Input::PostTouch(0, TouchPhase::Began, {1, 1});
            Input::PostTouch(0, TouchPhase::Moved, {2, 1});
            Input::PostTouch(0, TouchPhase::Ended, {2, 1});
        }
        Input::PostTouch(1, TouchPhase::Ended, {5, 5});
        Input::PostTouch(0, TouchPhase::Began, {9, 9});
        Input::PostTouch(0, TouchPhase::Ended, {9, 9});

        int frames = 0, burstClicks = 0;
        bool isReleased = false, isAnswered = false;
        // `frames` is also raised after the step that brings the answer, so it ends as the number
        // of steps taken. The limit of 20 stops the loop if no answer comes.
        for (; frames < 20 && !isAnswered; ++frames) {
            Step();
            for (const Touch& touch : Input::Touches()) {
                // The places tell the clicks apart: the burst presses at {1, 1} and the final tap
                // at {9, 9}.
                burstClicks += touch.phase == TouchPhase::Began && touch.position == Vector2{1, 1};
                isReleased |= touch.fingerId == 1 && touch.phase == TouchPhase::Ended;
                isAnswered |= touch.phase == TouchPhase::Began && touch.position == Vector2{9, 9};
            }
        }
        EXPECT_TRUE(isAnswered);
        EXPECT_LE(frames, 8);
        // A double tap is kept whole.
        EXPECT_GE(burstClicks, 2);
        EXPECT_TRUE(isReleased);
        // Lets the tap's own release through. Nothing of the burst may follow it, and the next
        // round starts with no touches.
        Step(2);
        EXPECT_TRUE(Input::Touches().empty());
    }
}

} // namespace
