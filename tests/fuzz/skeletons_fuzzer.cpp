/*
 * Reads a skeleton from JSON and, if it loads, plays and draws each of its animations for a frame,
 * so faults that show only in use are found too.
 */
#include "engine/animation/skeleton_animation.h"
#include "fuzz/fuzzer.h"

namespace {

/// A skeleton that loads must be fit to wear.
void PlayAll(const Skeleton& skeleton, TestEngine& engine)
{
    Node* node = Node::Create("Wearer");
    auto* wearer = node->Add<SkeletonAnimation>();
    wearer->skeleton = &skeleton;
    if (!skeleton.skins.empty())
        wearer->SetSkin(skeleton.skins.back().name);
    for (const Skeleton::Animation& animation : skeleton.animations) {
        wearer->Play(0, animation.name, true);
        engine.Step();
        DrawList list;
        list.Begin({1080, 1920});
        wearer->Draw(list, {});
    }
    // The wearer points to a skeleton that dies soon after this returns, while the engine lives
    // on.
    Destroy(node);
    engine.Step();
}

} // namespace

FUZZ_JSON(input)
{
    TestEngine& engine = SharedEngine();
    try {
        PlayAll(Skeleton::FromJson(JsonDocument::Parse(input).Root()), engine);
    } catch (const ContentError&) {
    }
}
