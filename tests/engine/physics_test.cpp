/*
 * Runs the physics through a live engine: a test spawns nodes from JSON or builds them in code,
 * advances the frames, then compares positions, velocities and names with values worked out
 * beforehand. Small components sit on the nodes as recorders and write down what a trigger
 * reports, so that the order and number of reports can be checked and not just the end state.
 * Queries and probes, by contrast, answer when they are asked. The fixtures further down set balls
 * against a body so that they barely touch it, and ask contact probes about them before and after
 * the world is changed.
 */
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"
#include "support/test_engine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Pair;
using testing::SizeIs;

// Logs an entry as "+name" and an exit as "-name" in one list, so that their order shows as well.
struct ContactLog : Component {
    std::vector<std::string> lines;
    // May be left empty. It runs inside the report, so a test can use it to change the world while
    // other reports of the same step are still due.
    std::function<void(Collider&)> onEnter;

    void TriggerExited(Collider& other) override { lines.push_back("-" + other.node->name); }

    void TriggerEntered(Collider& other) override
    {
        // Logged before onEnter runs, because the callback may switch `other` off, and the "-name"
        // which that brings about then lands after its "+name".
        lines.push_back("+" + other.node->name);
        if (onEnter)
            onEnter(other);
    }
};

/// Writes what a checked trigger holds, one line a report.
struct CheckLog : Component {
    std::vector<std::string> lines;

    // The node must have its collider by now, since the kind is changed on it. The tests therefore
    // spawn an ordinary trigger from JSON and add this component afterwards.
    void Created() override { node->Get<Collider>()->kind = Collider::Kind::kCheckedTrigger; }

    void TriggerChecked() override
    {
        // Starts empty at each report, so a report with nothing held still adds a line, an empty
        // one. Names are joined without a space, which is enough for names of one letter: "AH" is
        // A and then H.
        std::string line;
        node->Get<Collider>()->ForEachHeld([&](const Collider& other) { line += other.node->name; });
        lines.push_back(line);
    }
};

struct Cart : Component {
    float speed = 2;

    // 0.02 is the length of a fixed step in seconds, so the cart goes 2 * 0.02 = 0.04 units a step
    // and 4 units in two seconds.
    void FixedUpdate() override { node->SetPosition(node->Position() + Vector2{speed * 0.02f, 0}); }
};

struct PhysicsTest : testing::Test, TestEngine {
    // The box has no RigidBody, so it stays where it is put. Its default size is one unit, and the
    // tests count on that: a block at x 3 begins at 2.5.
    Node* Block(std::string name, Vector2 position)
    {
        Node* block = Node::Create(std::move(name));
        block->SetPosition(position);
        block->Add<BoxCollider>();
        return block;
    }

    Node* MakeCart()
    {
        // The crates are children of the cart with their x frozen, so they are carried by their
        // place in the tree, while their height is left to gravity and contact.
        AddResource("Crate.json", R"({"components": {"RigidBody": {"freezeX": true}, "BoxCollider": {}}})");
        Node* cart = Spawn(R"({
            "components": {"RigidBody": {"type": "Kinematic"}, "BoxCollider": {"size": [2, 1]}},
            "children": [{"name": "low", "extends": "Crate", "position": [0, 1]},
                         {"name": "middle", "extends": "Crate", "position": [0, 2]},
                         {"name": "top", "extends": "Crate", "position": [0, 3]},
                         {"name": "bumper", "position": [1.6, 0], "components": {"BoxCollider": {"kind": "trigger"}}}]})");
        cart->Add<Cart>();
        return cart;
    }
};

TEST_F(PhysicsTest, ACartCarriesItsStackToAWallAndTheStackSettles)
{
    Node* cart = MakeCart();
    const auto* contacts = cart->FindChild("bumper")->Add<ContactLog>();
    // After two seconds the cart stands at x 4 and its bumper reaches 4 + 1.6 + 0.5 = 6.1, just
    // past the wall's near side at 6. The cart's own front is then at 5, so the trigger alone
    // meets the wall.
    Node* wall = Block("wall", {6.5f, 0});
    Node* top = cart->FindChild("top");

    StepSeconds(2);
    EXPECT_NEAR(top->Position().x, 4, 0.05);
    // Compared exactly. If a step wrote even a rounding error back into the local x, a crate would
    // creep along the cart over time.
    EXPECT_EQ(top->LocalPosition().x, 0);
    EXPECT_NEAR(top->Position().y, 3, 0.06);
    EXPECT_THAT(contacts->lines, ElementsAre("+wall"));

    // The exit must be reported from within SetActive, since no step follows before the log is
    // read.
    wall->SetActive(false);
    EXPECT_THAT(contacts->lines, ElementsAre("+wall", "-wall"));

    // The top crate loses its support and falls one unit, from 3 to 2, onto the low one, while the
    // cart keeps moving.
    cart->FindChild("middle")->SetActive(false);
    StepSeconds(2);
    EXPECT_NEAR(top->Position().y, 2, 0.05);
}

// A frame lasts 1/60 s and a fixed step 0.02 s, so one frame in six has no step in it. Position
// alone would stand still in that frame and jump by 0.04 in the others. With DrawLag added it is
// the place drawn, which must advance by 2 / 60 = 0.0333 in every frame.
TEST_F(PhysicsTest, WhatStepsMoveIsDrawnMovingEvenly)
{
    const Node* top = MakeCart()->FindChild("top");
    Step(3);
    // Twelve frames last 0.2 s and hold ten steps, so frames with and without a step are both
    // among them.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = (top->Position() + top->DrawLag()).x;
        Step();
        EXPECT_NEAR((top->Position() + top->DrawLag()).x - before, 2.f / 60, 1e-4);
    }
}

TEST_F(PhysicsTest, AForceLastsOneStepAndDeactivationClearsTheVelocity)
{
    Node* ball =
        Spawn(R"({"components": {"RigidBody": {"mass": 2, "gravityScale": 0}, "CircleCollider": {}}})");
    auto* body = ball->Get<RigidBody>();
    // One step of it gives 500 / 2 * 0.02 = 5. Were the force to stay on for the whole half
    // second, 25 steps, the velocity would come to 125.
    body->AddForce({500, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(body->Velocity().x, 5, 1e-4);

    ball->SetActive(false);
    ball->SetActive(true);
    EXPECT_EQ(body->Velocity(), Vector2{});
}

TEST_F(PhysicsTest, ACallbackMayDisableWhatIsStillToBeReported)
{
    Node* zone = Spawn(R"({"components": {"CircleCollider": {"kind": "trigger", "radius": 3}}})");
    auto* contacts = zone->Add<ContactLog>();
    // Both blocks lie inside the radius of 3, so both entries fall due together. Whichever is
    // reported first switches both off, and the other must then go unreported. As they share a
    // name, the count holds in either order.
    Node* blocks[] = {Block("block", {1, 0}), Block("block", {-1, 0})};
    contacts->onEnter = [&](Collider&) {
        std::ranges::for_each(blocks, [](Node* block) { block->SetActive(false); });
    };
    Step(4);
    EXPECT_EQ(std::ranges::count(contacts->lines, "+block"), 1);
    EXPECT_TRUE(zone->Get<Collider>()->Overlaps().empty());
}

TEST_F(PhysicsTest, LayersBeyondSixteenCollideByTheMatrix)
{
    // Makes 30 layers: Floor, 27 spares, Solid and Ghost. The last two thus lie beyond the sixteen
    // that Box2D's category bits have room for. Solid names Floor while Floor names nothing, so
    // one side's word must be enough for the two to collide.
    std::string layers = R"({"Floor": [])";
    for (int i = 0; i < 27; ++i)
        layers += fmt::format(R"(, "Spare{}": [])", i);
    AddResource("Config/Layers.json", layers + R"(, "Solid": ["Floor"], "Ghost": []})");
    // Has to come after the resource is added and before the names are looked up, so that the
    // engine starts with these layers.
    Restart();
    Block("floor", {})->SetLayer(Layers::Named("Floor"));
    Node* ball = Spawn(
        R"({"layer": "Solid", "position": [0, 2], "components": {"RigidBody": {}, "CircleCollider": {}}})");
    // The floor's top is at 0.5 and the ball's radius is 0.5, so it comes to rest at 1.
    StepSeconds(1.5f);
    EXPECT_NEAR(ball->Position().y, 1, 0.03);

    // A layer's number rides in Box2D's group field, where Box2D's own rule would let equal groups always
    // meet.
    Block("ghost floor", {0, -2})->SetLayer(Layers::Named("Ghost"));
    // The same ball must now fall through both floors: the first, which Ghost does not list, and
    // the one on its own layer, where it would otherwise rest at -1.
    ball->SetLayer(Layers::Named("Ghost"));
    StepSeconds(1);
    EXPECT_LT(ball->Position().y, -3);
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndRaysHitWhatTheyStartIn)
{
    Node* far = Block("far", {50, 0});
    Node* around = Block("around", {});
    // Used again by each query below, which must replace what it holds. If hits were appended, the
    // second ray would leave three instead of two.
    std::vector<RayHit> hits;
    Physics::CastRay({}, {1, 0}, 5, LayerMask::All(), hits);
    EXPECT_EQ(hits.size(), 1);

    // No step follows the move, so the next ray has to find the block at its new place by itself.
    far->SetPosition({3, 0});
    Physics::CastRay({}, {1, 0}, 5, LayerMask::All(), hits);
    ASSERT_EQ(hits.size(), 2);
    // The ray starts in the middle of this box and still counts it, ahead of the farther one,
    // which it meets at 3 - 0.5 = 2.5.
    EXPECT_EQ(hits[0].collider->node, around);
    EXPECT_NEAR(hits[1].point.x, 2.5, 1e-4);

    // The circle covers x from 1.3 to 2.7. That clears the box at the origin, which ends at 0.5,
    // and reaches the other, which begins at 2.5.
    Physics::OverlapCircle({2, 0}, 0.7f, LayerMask::All(), hits);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].collider->node, far);
    EXPECT_EQ(Physics::OverlapPoint({3.4f, 0.4f}), far->Get<Collider>());
    EXPECT_EQ(Physics::OverlapPoint({3.6f, 0}), nullptr);
}

TEST_F(PhysicsTest, ACheckedTriggerReportsOnceAStepInTurnWithTheOthers)
{
    const auto zone = [&](const char* name) {
        Node* node = Spawn(R"({"components": {"CircleCollider": {"kind": "trigger", "radius": 3}}})");
        node->name = name;
        return node;
    };
    // The plain trigger's report, which comes first, takes a block away before the checked one hears of it.
    auto* plain = zone("plain")->Add<ContactLog>();
    auto* checked = zone("checked")->Add<CheckLog>();
    Node* doomed = Block("A", {1, 0});
    Block("B", {-1, 0});
    plain->onEnter = [&](Collider& other) {
        if (other.node == doomed)
            doomed->SetActive(false);
    };
    // Three frames last 0.05 s, enough for two fixed steps, hence more than one report. A must be
    // absent even from the first line, although it was inside when that step ended.
    Step(3);
    EXPECT_THAT(checked->lines, AllOf(SizeIs(Gt(1)), Each("B")));
    EXPECT_TRUE(checked->node->Get<Collider>()->Overlaps().empty()) << "no entries are kept for it";

    const size_t reports = checked->lines.size();
    checked->node->SetActive(false);
    Step();
    EXPECT_EQ(checked->lines.size(), reports);
}

TEST_F(PhysicsTest, ACheckedTriggerHoldsWhatTheStepLeftWhateverEarlierReportsMove)
{
    Node* plain = Spawn(R"({"components": {"CircleCollider": {"kind": "trigger", "radius": 3}}})");
    Node* checked = Spawn(R"({"components": {"CircleCollider": {"kind": "trigger", "radius": 3}}})");
    auto* log = checked->Add<CheckLog>();
    Node* leaving = Block("A", {1, 0});
    Node* hidden = Block("H", {-1, 0});
    Node* coming = Block("B", {10, 0});
    // The plain trigger reports first, and queries see what it changes at once.
    plain->Add<ContactLog>()->onEnter = [&](Collider& other) {
        // B and C enter later and are reported here too. Without this check they would repeat the
        // changes and make another C.
        if (other.node != leaving)
            return;
        // One block leaves, one hides on a layer the trigger does not see, one comes in and one is
        // newly made. The checked trigger's first line must still name A and H, as the step left
        // them, and its second B and C.
        leaving->SetPosition({20, 0});
        hidden->SetLayer(Layers::kUI);
        coming->SetPosition({0, -1});
        Block("C", {0, 1});
        std::vector<RayHit> hits;
        // Asked for its side effect: it makes Box2D take in the moves in the middle of the
        // reports. The hits are not used.
        Physics::OverlapCircle({}, 3, LayerMask::All(), hits);
    };
    // Ends at the second report, or after ten frames if none comes. A frame is shorter than a
    // fixed step, so one frame cannot bring two reports and overshoot the count.
    for (int frame = 0; frame < 10 && log->lines.size() < 2; ++frame)
        Step();
    ASSERT_THAT(log->lines, SizeIs(2));
    EXPECT_THAT(log->lines[0], AnyOf("AH", "HA"));
    EXPECT_THAT(log->lines[1], AnyOf("BC", "CB"));
}

/// Checks that what a checked trigger finds is what a query of its shape alone finds, in the same order.
struct SearchAgainstQuery : Component {
    std::vector<std::string> found;

    void Created() override { node->Get<Collider>()->kind = Collider::Kind::kCheckedTrigger; }

    void TriggerChecked() override
    {
        Collider& trigger = *node->Get<Collider>();
        std::vector<Collider*> queried;
        trigger.FindOverlaps(queried);
        std::string expected, held;
        // The space keeps names of several digits apart: without it 1 and 12 would read the same
        // as 11 and 2. As whole strings are compared, a different order fails too.
        for (const Collider* other : queried)
            expected += other->node->name + " ";
        trigger.ForEachHeld([&](const Collider& other) { held += other.node->name + " "; });
        EXPECT_EQ(held, expected) << node->name;
        // Kept so that the test can tell that reports came and that the first held something.
        // Otherwise a trigger that found nothing, or was not called, would pass.
        found.push_back(held);
    }
};

TEST_F(PhysicsTest, CheckedTriggersFindWhatAQueryOfEachAloneFindsInTheSameOrder)
{
    // A crowd scattered over the ground, circles and boxes, some on bodies and some turned, on two layers.
    for (int i = 0; i < 60; ++i) {
        // Scatters the crowd the same way in every run, with x from -11 to 11 and y from -5 to
        // 6.2. Number 1, for instance, stands at (37 % 23 - 11, 2 * 0.7 - 5) = (3, -3.6).
        const Vector2 at{static_cast<float>((i * 37) % 23) - 11,
                         static_cast<float>((i * 53) % 17) * 0.7f - 5};
        // Remainders mix the traits: number 1 is a circle with a body on Default, turned by 17
        // degrees, while number 12 is a box without a body on UI, turned by 34.
        Node* node = Spawn(fmt::format(
            R"({{"position": [{}, {}], "rotation": {}, "layer": "{}", "components": {{
            {}"{}": {{}}}}}})",
            at.x, at.y, (i % 5) * 17, i % 3 ? "Default" : "UI",
            i % 4 ? R"("RigidBody": {"gravityScale": 0}, )" : "", i % 2 ? "CircleCollider" : "BoxCollider"));
        node->name = std::to_string(i);
    }
    // Ranges near and apart, wide and narrow, one that sees only one layer and one that rides on a body.
    const std::tuple<const char*, Vector2, const char*> ranges[] = {
        {"wide", {0, 0}, R"("BoxCollider": {"kind": "trigger", "size": [18, 6]})"},
        {"left", {-8, 2}, R"("CircleCollider": {"kind": "trigger", "radius": 2.5})"},
        {"right", {9, -3}, R"("BoxCollider": {"kind": "trigger", "size": [3, 2]})"},
        {"turned", {2, 1}, R"("BoxCollider": {"kind": "trigger", "size": [7, 1]})"},
        {"layer", {-3, -2}, R"("CircleCollider": {"kind": "trigger", "radius": 4, "sees": ["UI"]})"},
        {"carried", {0, 0}, R"("BoxCollider": {"kind": "trigger", "size": [5, 5]})"},
    };
    Node* carrier = Spawn(R"({"position": [4, 3],
        "components": {"RigidBody": {"type": "Kinematic"}, "CircleCollider": {"radius": 1}}})");
    std::vector<SearchAgainstQuery*> checks;
    for (const auto& [name, at, components] : ranges) {
        const std::string json =
            fmt::format(R"({{"position": [{}, {}], "rotation": {}, "components": {{{}}}}})", at.x, at.y,
                        name == std::string("turned") ? 30 : 0, components);
        // Under the carrier the position {0, 0} is a local one, so this range is centred on (4, 3)
        // and rides on a kinematic body.
        Node* node = name == std::string("carried") ? Spawn(json, carrier) : Spawn(json);
        node->name = name;
        checks.push_back(node->Add<SearchAgainstQuery>());
    }
    Step(3);
    for (const SearchAgainstQuery* check : checks) {
        EXPECT_THAT(check->found, SizeIs(Gt(1))) << check->node->name;
        EXPECT_NE(check->found.front(), "") << check->node->name;
    }
}

TEST_F(PhysicsTest, AProbeFindsWhatIsThereNowAndCanStopAtTheFirstWanted)
{
    Node* probe = Spawn(R"({"components": {"CircleCollider": {"kind": "probe", "radius": 2}}})");
    const auto* trigger = probe->Get<Collider>();
    Block("near", {1, 0});
    Block("far", {-1, 0});
    Block("outside", {5, 0});

    std::vector<Collider*> found;
    trigger->FindOverlaps(found);
    EXPECT_EQ(found.size(), 2) << "a probe looks when asked, not after a step";

    std::vector<std::string> asked;
    // The name is copied into the predicate because the parameter is gone by the time the
    // predicate runs. The log is shared, so questions add up over several searches.
    const auto isNamed = [&](std::string name) {
        return [&asked, name](const Collider& collider) {
            asked.push_back(collider.node->name);
            return collider.node->name == name;
        };
    };
    EXPECT_TRUE(trigger->OverlapsAny(isNamed("near")));
    // Both searches meet the two blocks in the same order, so one of them ends after one question
    // and the other after two, whichever block comes first.
    EXPECT_TRUE(trigger->OverlapsAny(isNamed("far")));
    EXPECT_EQ(asked.size(), 3) << "the search ends at the first that is wanted";
    asked.clear();
    EXPECT_FALSE(trigger->OverlapsAny(isNamed("outside")));
    EXPECT_EQ(asked.size(), 2);
}

struct ContactProbeCase {
    const char* name;
    // A piece of JSON for the body's collider, set beside its RigidBody when the node is spawned.
    const char* body;
    float degrees;
};

struct ContactProbeTest : PhysicsTest, testing::WithParamInterface<ContactProbeCase> {};

std::vector<std::string> NamesFound(const Collider& probe)
{
    std::vector<Collider*> found;
    probe.FindOverlaps(found);
    std::vector<std::string> names;
    for (const Collider* other : found)
        names.push_back(other->node->name);
    return names;
}

TEST_P(ContactProbeTest, FindsWhatTouchesItsBodyThereAndNothingMerelyNear)
{
    // Balls without gravity around a body, all turned as it is: three touch it, at its front, back and
    // bottom; one waits a hair above it, closer than the margin by which the solver pairs bodies.
    const std::string shape = GetParam().body;
    const float degrees = GetParam().degrees;
    // Turns a place about the middle body, so that front and below mean the body's own sides and
    // the same expectations hold at any angle.
    const auto turned = [degrees](Vector2 v) { return Affine::From({}, degrees).Point(v); };
    const auto at = [](Vector2 v) { return fmt::format("[{}, {}]", v.x, v.y); };
    const auto place = [&](std::string name, const std::string& components, Vector2 position) {
        Node* node = Spawn(fmt::format(R"({{"position": {}, "rotation": {}, "components": {{
            "RigidBody": {{"gravityScale": 0, "freezeRotation": true}}, {}}}}})",
                                       at(turned(position)), degrees, components));
        node->name = std::move(name);
        return node;
    };
    Node* middle = place("middle", shape, {});
    // The shapes reach half a unit from their centres, so at 0.999 two of them overlap by 0.001
    // and touch, while at 1.05 a gap of 0.05 is left.
    for (const auto& [name, position] : {std::pair{"front", Vector2{-0.999f, 0}},
                                         {"back", {0.999f, 0}},
                                         {"below", {0, -0.999f}},
                                         {"above", {0, 1.05f}}})
        place(name, R"("CircleCollider": {})", position);

    // Under a scaled node, as a monster's are.
    Node* probes = Spawn(R"({"position": [0, 0.01], "scale": 2})", middle);
    const auto probe = [&](Vector2 offset, Vector2 size) {
        return Spawn(
                   fmt::format(
                       R"({{"components": {{"BoxCollider": {{"kind": "contactProbe", "size": {}, "offset": {}}}}}}})",
                       at(size), at(offset)),
                   probes)
            ->Get<Collider>();
    };
    // The parent's scale of 2 and shift of 0.01 put this probe at (-0.25 * 2, -0.005 * 2 + 0.01) =
    // (-0.5, 0), right where the front ball touches the body.
    const Collider* front = probe({-0.25f, -0.005f}, {0.1f, 0.2f});
    const Collider* back = probe({0.25f, -0.005f}, {0.1f, 0.2f});
    const Collider* below = probe({0, -0.255f}, {0.2f, 0.1f});
    // Covers heights from 0.4 to 0.6, and the ball above begins at 0.55. Its shape does reach into
    // the probe, so finding nothing shows that contact is what counts, not overlap.
    const Collider* above = probe({0, 0.245f}, {0.2f, 0.1f});
    StepSeconds(0.1f);

    EXPECT_THAT(NamesFound(*front), ElementsAre("front"));
    EXPECT_THAT(NamesFound(*back), ElementsAre("back"));
    EXPECT_THAT(NamesFound(*below), ElementsAre("below"));
    EXPECT_THAT(NamesFound(*above), ElementsAre()) << "near is not touching";
    EXPECT_FALSE(front->OverlapsAny([](const Collider& other) { return other.node->name == "back"; }));

    // A probe keeps its place on its body while enabled, and takes a new one when enabled again.
    front->node->SetActive(false);
    // Moves the probe from -0.5 to (-0.25 + 0.5) * 2 = 0.5 in the body's space, onto the ball at
    // the back.
    front->node->SetLocalPosition({0.5f, 0});
    front->node->SetActive(true);
    EXPECT_THAT(NamesFound(*front), ElementsAre("back"));
}

INSTANTIATE_TEST_SUITE_P(Bodies, ContactProbeTest,
                         testing::Values(ContactProbeCase{"Circle", R"("CircleCollider": {})", 0},
                                         ContactProbeCase{"Box", R"("BoxCollider": {})", 0},
                                         ContactProbeCase{"TurnedCircle", R"("CircleCollider": {})", 30},
                                         ContactProbeCase{"TurnedBox", R"("BoxCollider": {})", -150}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A body without gravity, its probes on each side, and a ball touching it at front, back and bottom.
struct TouchingBallsTest : PhysicsTest {
    Node* middle = nullptr;
    std::map<std::string, Node*> balls;
    std::map<std::string, const Collider*> probes;

    TouchingBallsTest()
    {
        // Walkers meet each other and Aside meets nothing, so moving a ball to Aside is enough to
        // end its contact.
        AddResource("Config/Layers.json", R"({"Walker": ["Walker"], "Aside": []})");
        Restart();
        const auto place = [&](Vector2 position, const char* shape) {
            return Spawn(fmt::format(R"({{"layer": "Walker", "position": [{}, {}], "components": {{
                "RigidBody": {{"gravityScale": 0, "freezeRotation": true}}, "{}": {{}}}}}})",
                                     position.x, position.y, shape));
        };
        (middle = place({}, "CircleCollider"))->name = "middle";
        for (const auto& [name, position] :
             {std::pair{"front", Vector2{-0.999f, 0}}, {"back", {0.999f, 0}}, {"below", {0, -0.999f}}})
            (balls[name] = place(position, "CircleCollider"))->name = name;
        // The first four lie on the sides of the body, and "all" spans 0.6 each way, which takes
        // in every point of touch at 0.5. No ball stands above, so that probe starts out empty.
        for (const auto& [name, offset, size] : {std::tuple{"front", Vector2{-0.5f, 0}, Vector2{0.2f, 0.4f}},
                                                 {"back", {0.5f, 0}, {0.2f, 0.4f}},
                                                 {"below", {0, -0.5f}, {0.4f, 0.2f}},
                                                 {"above", {0, 0.5f}, {0.4f, 0.2f}},
                                                 {"all", {}, {1.2f, 1.2f}}})
            probes[name] =
                Spawn(
                    fmt::format(
                        R"({{"layer": "Walker", "components": {{"BoxCollider": {{"kind": "contactProbe", "size": [{}, {}], "offset": [{}, {}]}}}}}})",
                        size.x, size.y, offset.x, offset.y),
                    middle)
                    ->Get<Collider>();
        // Lets the engine step so that the contacts exist before a test asks about them.
        StepSeconds(0.1f);
    }

    /// A query brings Box2D up to date with what the game moved, as any caller's might.
    static void Sync() { Physics::OverlapPoint({100, 100}, LayerMask::All()); }
};

struct WorldChange {
    const char* name;
    std::function<void(TouchingBallsTest&)> change;
    // What is expected after the change, by the probe's name. Probes left out are not asked.
    std::map<std::string, std::vector<std::string>> found;
};

// GoogleTest calls this to print the parameter, so a failure shows the name of the change.
void PrintTo(const WorldChange& change, std::ostream* out)
{
    *out << change.name;
}

struct ProbeAfterChangeTest : TouchingBallsTest, testing::WithParamInterface<WorldChange> {};

TEST_P(ProbeAfterChangeTest, AProbeAfterAChangeFindsWhatAWalkOfTheNewWorldFinds)
{
    // Asked before the change, as a walker asks one probe before the next, so nothing read then may linger.
    ASSERT_THAT(NamesFound(*probes["front"]), ElementsAre("front"));
    ASSERT_THAT(NamesFound(*probes["all"]), SizeIs(3));
    GetParam().change(*this);
    for (const auto& [probe, names] : GetParam().found)
        EXPECT_THAT(NamesFound(*probes[probe]), testing::ElementsAreArray(names)) << probe;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ProbeAfterChangeTest,
    testing::Values(
        WorldChange{"Nothing", [](TouchingBallsTest&) {}, {{"front", {"front"}}, {"above", {}}}},
        // The contacts stand until the next step; where they meet moves with the bodies.
        WorldChange{"ANeighbourTeleported",
                    [](TouchingBallsTest& test) {
                        // The ball now touches the body at (0, 0.5) instead of (-0.5, 0), so the
                        // probe above must find it, and the one in front must not, with no step in
                        // between.
                        test.balls["front"]->SetPosition({0, 0.999f});
                        TouchingBallsTest::Sync();
                    },
                    {{"front", {}}, {"above", {"front"}}}},
        WorldChange{"ItsBodyTeleportedPastANeighbour",
                    [](TouchingBallsTest& test) {
                        // The body and its probes jump to the far side of the front ball, which is
                        // now 0.999 to their right and so at the back.
                        test.middle->SetPosition({-1.998f, 0});
                        TouchingBallsTest::Sync();
                    },
                    {{"front", {}}, {"back", {"front"}}, {"below", {}}}},
        WorldChange{"ANeighbourSwitchedOff",
                    [](TouchingBallsTest& test) { test.balls["front"]->Get<Collider>()->SetEnabled(false); },
                    {{"front", {}}, {"back", {"back"}}}},
        WorldChange{"ANeighboursBodySwitchedOff",
                    [](TouchingBallsTest& test) { test.balls["front"]->Get<RigidBody>()->SetEnabled(false); },
                    {{"front", {}}, {"back", {"back"}}}},
        WorldChange{"ItsOwnColliderSwitchedOff",
                    [](TouchingBallsTest& test) { test.middle->Get<Collider>()->SetEnabled(false); },
                    {{"front", {}}, {"all", {}}}},
        WorldChange{
            "ANeighbourMadeStatic",
            [](TouchingBallsTest& test) { test.balls["front"]->Get<RigidBody>()->SetType(BodyType::Static); },
            {{"front", {}}, {"back", {"back"}}}},
        WorldChange{"ANeighbourOnALayerNotSeen",
                    [](TouchingBallsTest& test) { test.balls["front"]->SetLayer(Layers::Named("Aside")); },
                    {{"front", {}}, {"back", {"back"}}}},
        WorldChange{"AStepParted",
                    [](TouchingBallsTest& test) {
                        // At 100 units a second the ball moves two units in a step of 0.02 s, well
                        // clear of the body.
                        test.balls["front"]->Get<RigidBody>()->SetVelocity({-100, 0});
                        test.StepSeconds(0.05f);
                    },
                    {{"front", {}}, {"back", {"back"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
