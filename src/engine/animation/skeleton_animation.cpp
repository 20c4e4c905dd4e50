/*
 * Moves the tracks of a skeleton's animations through time and draws the skeleton in the pose they
 * add up to. Advance touches just the tracks marked in `advancing`, moving their clocks and firing
 * the events and completions they pass. Draw rebuilds the shared pose from the tracks' times: the
 * rest pose, then each track marked in `posed`, then the chain of bones, then the slots' sprites.
 * Whatever changes a track's animation or its end must call Mark, or the two bit sets no longer
 * match the tracks.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

REGISTER_COMPONENT(SkeletonAnimation);

namespace {

/// No part of a skeleton strays farther from its origin, in its own pixels.
constexpr float kFarthestReach = 900;

// Scratch space for one Draw. Rest must come first, as it sizes the lists that Apply indexes, and
// Chain last, as it turns the finished bones into screen transforms.
struct Pose {
    struct Slot {
        float alpha;
        bool isShown;
    };

    std::vector<Skeleton::Place> bones;
    std::vector<Affine> bonesToScreen;
    std::vector<Slot> slots;

    void Rest(const Skeleton& skeleton)
    {
        bones.clear();
        slots.clear();
        for (const Skeleton::Bone& bone : skeleton.bones)
            bones.push_back(bone.rest);
        for (const Skeleton::Slot& slot : skeleton.slots)
            slots.push_back({slot.color.a, !slot.hidden});
    }

    void Apply(const Skeleton::Timeline& timeline, float time)
    {
        using enum Skeleton::Timeline::Property;
        // Moves and turns add to what is there, and scale and alpha multiply it, so the order of
        // tracks does not matter much for them. Show replaces, so the highest track that keys it
        // wins.
        const Vector2 value = timeline.Sample(time);
        switch (timeline.property) {
        case Move:
            bones[timeline.target].position += value;
            break;
        case Rotate:
            bones[timeline.target].rotation += value.x;
            break;
        case Scale:
            bones[timeline.target].scale = bones[timeline.target].scale * value;
            break;
        case Alpha:
            slots[timeline.target].alpha *= value.x;
            break;
        case Show:
            slots[timeline.target].isShown = value.x != 0;
            break;
        }
    }

    void Chain(const Skeleton& skeleton, const Affine& toScreen)
    {
        bonesToScreen.clear();
        for (size_t i = 0; i < bones.size(); ++i) {
            // A parent stands earlier in the list, so its transform is already there. A bone
            // without one hangs from the skeleton's origin.
            const int parent = skeleton.bones[i].parent;
            const Affine local = Affine::From(bones[i].position, bones[i].rotation, bones[i].scale);
            bonesToScreen.push_back((parent < 0 ? toScreen : bonesToScreen[parent]) * local);
        }
    }
};

/// A pose is needed only while its skeleton draws, so all share one.
Pose pose;

} // namespace

bool SkeletonAnimation::Play(int track, std::string_view name, bool loop, Callback<> onComplete)
{
    const Skeleton::Animation* found = skeleton ? skeleton->FindAnimation(name) : nullptr;
    if (!found || track < 0 || track >= kTrackCount)
        return false;
    // Also puts the track's time scale back to 1, so SetTrackTimeScale has to follow Play to have
    // an effect.
    ClearTrack(track);
    tracks[track].animation = found;
    tracks[track].loop = loop;
    tracks[track].onComplete = std::move(onComplete);
    Mark(tracks[track]);
    return true;
}

void SkeletonAnimation::SetTrackTimeScale(int track, float scale)
{
    tracks.at(track).timeScale = scale;
}

void SkeletonAnimation::ClearTrack(int track)
{
    // Everything but the serial returns to its default. The new serial tells an AdvanceTrack still
    // running on this track to stop.
    tracks.at(track) = {.serial = tracks.at(track).serial + 1};
    Mark(tracks[track]);
}

void SkeletonAnimation::ClearTracks()
{
    for (int track = 0; track < kTrackCount; ++track)
        ClearTrack(track);
}

std::string_view SkeletonAnimation::Playing(int track) const
{
    return tracks.at(track).animation ? tracks[track].animation->name : std::string_view{};
}

bool SkeletonAnimation::SetSkin(std::string_view name)
{
    if (!skeleton || !skeleton->FindSkin(name))
        return false;
    skin = name;
    return true;
}

void SkeletonAnimation::Created()
{
    // An animation that other code has already put on track 0 is kept.
    if (!animation.empty() && !tracks[0].animation && !Play(0, animation, true))
        Log::Error(fmt::format("{}: unknown animation \"{}\"", node->name, animation));
    if (!skin.empty() && !SetSkin(skin))
        Log::Error(fmt::format("{}: unknown skin \"{}\"", node->name, skin));
}

void SkeletonAnimation::Advance(float seconds)
{
    // Read again for each track: one advanced may start or stop another.
    for (int track = 0; track < kTrackCount; ++track)
        if (advancing & 1 << track)
            AdvanceTrack(tracks[track], seconds * timeScale * tracks[track].timeScale);
}

void SkeletonAnimation::Mark(const Track& track)
{
    // The track must be an element of `tracks`, since its place there gives the bit: track 2 has
    // bit 4.
    const int bit = 1 << (&track - tracks.data());
    advancing = track.animation && !track.isComplete ? advancing | bit : advancing & ~bit;
    posed = track.animation ? posed | bit : posed & ~bit;
}

void SkeletonAnimation::AdvanceTrack(Track& track, float seconds)
{
    const Skeleton::Animation& playing = *track.animation;
    const uint32_t serial = track.serial;
    // Asked before each callback, since the one before may have replaced or cleared the track or
    // ended the component.
    const auto goesOn = [&] { return track.serial == serial && IsLive(); };

    // One long frame can pass several ends. With a duration of 1, a time of 0.75 and 1.5 seconds
    // to go, a loop ends twice, with 1.25 and then 0.25 seconds left, and stands at 0.25. A time
    // scale of 0 or below leaves the track still.
    while (seconds > 0 && !track.isComplete && goesOn()) {
        const float from = track.time;
        const bool reachesEnd = from + seconds >= playing.duration;
        const float to = reachesEnd ? playing.duration : from + seconds;
        seconds = reachesEnd ? seconds - (to - from) : 0;
        // The track is brought up to date before any callback, so that a listener sees the new
        // state and its own Play is not overwritten.
        track.time = reachesEnd && track.loop ? 0 : to;
        track.isComplete = reachesEnd && !track.loop;
        Mark(track);

        // An event exactly at `to` waits for the next step, which starts there, so it fires once.
        // At the end there is no such step, so the last events fire now.
        for (const Skeleton::Event& event : playing.events)
            if (event.time >= from && (event.time < to || reachesEnd) && goesOn())
                onEvent(playing.name, event.name);
        // Called on a copy: the callback may well replace itself.
        if (reachesEnd && track.onComplete && goesOn())
            Callback<>{track.onComplete}();
    }
}

void SkeletonAnimation::Draw(DrawList& list, const Affine& worldToScreen)
{
    const Affine toScreen =
        worldToScreen * node->LocalToWorld() * Affine::From({}, 0, Vector2{1, 1} / kPixelsPerUnit);
    // Tested before posing, so a skeleton out of view costs no sampling.
    if (!skeleton || !list.IsInView(toScreen.Bounds(Rect::Around({}, Vector2{2, 2} * kFarthestReach))))
        return;

    pose.Rest(*skeleton);
    for (int track = 0; track < kTrackCount; ++track)
        if (posed & 1 << track)
            for (const Skeleton::Timeline& timeline : tracks[track].animation->timelines)
                pose.Apply(timeline, tracks[track].time);
    pose.Chain(*skeleton, toScreen);

    // A name the skeleton does not have falls back to its first skin, and a skeleton without skins
    // shows the slots' own sprites.
    const Skeleton::Skin* worn = skeleton->FindSkin(skin);
    if (!worn && !skeleton->skins.empty())
        worn = &skeleton->skins.front();
    for (size_t i = 0; i < skeleton->slots.size(); ++i) {
        const Skeleton::Slot& slot = skeleton->slots[i];
        const Sprite* sprite = worn ? worn->sprites[i] : slot.sprite;
        // Slots are added in the skeleton's order. The pose's alpha began as the slot colour's
        // own, so that is already counted in.
        if (sprite && pose.slots[i].isShown)
            list.AddRect(*sprite, sprite->Bounds(), pose.bonesToScreen[slot.bone] * slot.place,
                         color * slot.color.WithAlpha(pose.slots[i].alpha), material);
    }
}

void SkeletonAnimation::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("skeleton", skeleton);
    fields("skin", skin);
    fields("animation", animation);
    fields("timeScale", timeScale);
}
