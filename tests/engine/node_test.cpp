/*
 * Compares the world placement that a node caches with one worked out afresh from local values,
 * after moves, turns, scalings and changes of parent. IsFromScratch does the comparison, and
 * NodeTest supplies a chain of root, middle and leaf with a separate node, other. MoveCounter
 * covers the second concern, which components are told of a move and how often. Reading a place
 * renews the cache, so the tests read places before a change to give it something to make stale.
 */
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

// Tests compare heard before and after a move, or start from a fresh counter.
struct MoveCounter : Component {
    int heard = 0;

    // Set in the constructor, so the flag is in place by the time Add returns the component.
    MoveCounter() { hearsMoves = true; }

    void Moved() override { ++heard; }
};

/// Worked out from scratch, in the order the cache works it out.
Affine PlaceFromScratch(const Node& node)
{
    const Affine local = Affine::From(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    return node.Parent() ? PlaceFromScratch(*node.Parent()) * local : local;
}

bool IsFromScratch(const Node& node)
{
    const Affine& cached = node.LocalToWorld();
    const Affine fresh = PlaceFromScratch(node);
    // Compared without tolerance. This works because both sides multiply in the same order and so
    // round alike. Changing the order in PlaceFromScratch could fail nodes that are placed
    // correctly.
    return cached.right == fresh.right && cached.up == fresh.up && cached.origin == fresh.origin;
}

struct NodeTest : testing::Test, TestEngine {
    Node* root;
    Node* middle;
    Node* leaf;
    Node* other;

    NodeTest() { Build(); }

    // Points the members at a new set of nodes. Earlier ones are not destroyed here, so they stay
    // beside the new ones.
    void Build()
    {
        root = Spawn(R"({"name": "root", "position": [1, 2], "rotation": 30, "scale": 2, "children": [
                           {"name": "middle", "position": [3, 0], "rotation": 45, "children": [
                             {"name": "leaf", "position": [0, 1], "scale": [1, 0.5]}]}]})");
        middle = root->FindChild("middle");
        leaf = middle->FindChild("leaf");
        other = Spawn(R"({"name": "other", "position": [-4, 1], "rotation": 90})");
    }
};

TEST_F(NodeTest, APlaceBelowFollowsEveryChangeAbove)
{
    // The lambdas capture the fixture and not the nodes, so each one acts on the nodes of the
    // Build that ran just before it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moved",
         [&] {
             root->SetLocalPosition({7, -3});
         }},
        {"root turned", [&] { root->SetLocalRotation(-60); }},
        {"root scaled",
         [&] {
             root->SetLocalScale({3, 1});
         }},
        {"middle placed in the world",
         [&] {
             middle->SetPosition({10, 10});
         }},
        // Both parents have worked out their place as often, so only the move itself can tell the leaf.
        {"leaf given another parent", [&] { leaf->SetParent(other, false); }},
        {"middle given another parent", [&] { middle->SetParent(other); }},
        {"middle made a root", [&] { middle->SetParent(nullptr, false); }},
        {"root moved while middle is off",
         [&] {
             // The move happens while middle and leaf are off, and they must still be in the right
             // place once they are back.
             middle->SetActive(false);
             root->SetLocalPosition({-2, 5});
             middle->SetActive(true);
         }},
        {"middle moved and moved back",
         [&] {
             middle->SetLocalPosition({9, 9});
             middle->SetLocalPosition({3, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Build();
        // These reads fill the caches before the change. Without them the places would be worked
        // out for the first time afterwards, and a stale one could not show.
        EXPECT_TRUE(IsFromScratch(*leaf));
        EXPECT_TRUE(IsFromScratch(*other));
        const Vector2 before = leaf->Position();
        change();
        // The leaf is asked before its parent, so it must bring stale places above it up to date
        // itself and cannot rely on an earlier read of middle.
        EXPECT_TRUE(IsFromScratch(*leaf));
        EXPECT_TRUE(IsFromScratch(*middle));

        // Once the leaf has read its new place, the next change at the top of its tree reaches it too.
        Node* top = leaf;
        while (top->Parent())
            top = top->Parent();
        top->SetLocalRotation(5);
        EXPECT_TRUE(IsFromScratch(*leaf));
        // Compared only after this last turn, because some changes, such as the move there and
        // back, leave the leaf where it was.
        EXPECT_NE(leaf->Position(), before);
    }
}

TEST_F(NodeTest, EachPlaceFollowsAMoveAtAnyDepthAboveIt)
{
    // Deeper than the depths told apart, and with a tree that hung higher when its places were first read.
    std::vector<Node*> chain{other};
    for (int i = 0; i < 20; ++i)
        chain.push_back(Spawn(R"({"position": [1, 0], "rotation": 10})", chain.back()));
    // Read while the leaf is two levels below its root. The next line hangs middle under chain[9],
    // which puts the leaf eleven levels down.
    EXPECT_TRUE(IsFromScratch(*leaf));
    middle->SetParent(chain[9], false);
    chain.push_back(middle);
    chain.push_back(leaf);
    // Middle and leaf branch off at chain[9], so moving a node from chain[10] to chain[20] must
    // leave those two correct as well.
    for (size_t moved = 0; moved < chain.size(); ++moved) {
        SCOPED_TRACE(testing::Message() << "node " << moved << " moved");
        // Renews every place first, so that the single move below is all that can make one stale.
        for (const Node* node : chain)
            node->LocalToWorld();
        chain[moved]->SetLocalPosition(chain[moved]->LocalPosition() + Vector2{0.5f, 0});
        for (const Node* node : chain)
            EXPECT_TRUE(IsFromScratch(*node));
    }
}

TEST_F(NodeTest, AnInterfaceRectFollowsItsGrandparent)
{
    Node* panel = Spawn(R"({"rect": {"pivot": [0, 0], "size": [200, 100]}})");
    Node* strip = Spawn(R"({"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [-20, 30]}})", panel);
    const Node* label = Spawn(R"({"rect": {"pivot": [0, 0], "size": [10, 10]}})", strip);
    const Rect before = label->GetRect()->WorldRect();
    // A move of the panel shifts the label two levels down by the same amount, with its size
    // unchanged.
    panel->SetPosition({50, -5});
    EXPECT_EQ(label->GetRect()->WorldRect(),
              (Rect{before.min + Vector2{50, -5}, before.max + Vector2{50, -5}}));
    // A new size moves what is anchored to the panel without a call on those nodes, and the
    // label's cached place has to follow that too.
    panel->GetRect()->SetSize({400, 300});
    EXPECT_TRUE(IsFromScratch(*label));
}

TEST_F(NodeTest, AListenerFarBelowHearsEachMoveAboveIt)
{
    Node* deep = Spawn(R"({"name": "deep"})", leaf);
    const auto* listener = deep->Add<MoveCounter>();
    // Four of these moves are above the listener and one, on other, is not. No place is read in
    // between, so each move must be heard even though the cache is already stale from the one
    // before.
    root->SetLocalPosition({5, 5});
    root->SetLocalRotation(10);
    middle->SetLocalScale({2, 2});
    leaf->SetPosition({0, 0});
    other->SetLocalPosition({1, 1});
    EXPECT_EQ(listener->heard, 4);
    EXPECT_TRUE(IsFromScratch(*deep));
}

TEST_F(NodeTest, ListenersAreFoundWhereverTheyGoAndOnlyWhileLive)
{
    auto* onLeaf = leaf->Add<MoveCounter>();
    // Counts just the move it makes, so whatever a change of parent or state adds to heard in
    // between does not matter.
    const auto heardAfter = [&](Node* moved) {
        const int before = onLeaf->heard;
        moved->SetLocalPosition(moved->LocalPosition() + Vector2{1, 0});
        return onLeaf->heard - before;
    };
    EXPECT_EQ(heardAfter(root), 1);

    leaf->SetParent(other);
    EXPECT_EQ(heardAfter(root), 0);
    EXPECT_EQ(heardAfter(other), 1);

    // Being switched off works at two levels, the component here and its whole node below. Either
    // one silences the listener, and switching it back on restores it.
    onLeaf->SetEnabled(false);
    EXPECT_EQ(heardAfter(other), 0);
    onLeaf->SetEnabled(true);
    EXPECT_EQ(heardAfter(other), 1);

    leaf->SetActive(false);
    EXPECT_EQ(heardAfter(other), 0);
    leaf->SetActive(true);
    EXPECT_EQ(heardAfter(other), 1);

    // Gone with its node, it leaves no count behind that would hide a newcomer.
    Destroy(leaf);
    // From here on onLeaf points to a component that is gone and must not be used.
    Step();
    Node* newcomer = Spawn("{}", other);
    const auto* onNewcomer = newcomer->Add<MoveCounter>();
    other->SetLocalPosition({0, 0});
    EXPECT_EQ(onNewcomer->heard, 1);
}

TEST_F(NodeTest, AmongManyComponentsEachListenerHearsAsOthersComeAndGo)
{
    // Listeners and others in turn, more of them than a node marks by place.
    std::vector<Component*> all;
    std::vector<MoveCounter*> counters;
    // Every third component listens, at 1, 4, 7 and so on up to 19, which makes seven counters
    // among 22.
    for (int i = 0; i < 22; ++i) {
        if (i % 3 == 1)
            all.push_back(counters.emplace_back(leaf->Add<MoveCounter>()));
        else
            all.push_back(leaf->Add<Component>());
    }
    // Moves the root once and returns one digit per counter, in the order of the vector: 1 for a
    // listener that heard it, 0 for one that did not.
    const auto heardOnce = [&] {
        std::vector<int> before;
        for (const MoveCounter* counter : counters)
            before.push_back(counter->heard);
        root->SetLocalPosition(root->LocalPosition() + Vector2{1, 0});
        std::string heard;
        for (size_t i = 0; i < counters.size(); ++i)
            heard += std::to_string(counters[i]->heard - before[i]);
        return heard;
    };
    EXPECT_EQ(heardOnce(), "1111111");

    counters[1]->SetEnabled(false);
    counters[6]->SetEnabled(false);
    EXPECT_EQ(heardOnce(), "1011110");

    // Those behind a component that is gone move up, across the place where marking stops.
    Destroy(all[0]);
    Destroy(all[5]);
    Destroy(counters[2]);
    Step();
    // The destroyed counter has to leave the vector, because heardOnce reads through each pointer.
    // The later ones move down by one, so the counter switched off as number 6 is now number 5.
    counters.erase(counters.begin() + 2);
    EXPECT_EQ(heardOnce(), "101110");
    counters[1]->SetEnabled(true);
    counters[5]->SetEnabled(true);
    counters[4]->SetEnabled(false);
    // A listener added after the removals must be heard as well. It gives the last digit, behind
    // the 0 of the counter just switched off and the 1 of the one switched back on.
    auto* late = leaf->Add<MoveCounter>();
    counters.push_back(late);
    EXPECT_EQ(heardOnce(), "1111011");
}

} // namespace
