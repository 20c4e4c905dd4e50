#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/skeleton.h"
#include "engine/core/signal.h"
#include "engine/draw/renderer.h"

/// Plays a skeleton's animations on tracks that add up, and draws the result at kPixelsPerUnit. Only time
/// moves in a frame that is not drawn; bones are posed when they show.
class SkeletonAnimation final : public Renderer, private Animated {
public:
    static constexpr int kTrackCount = 4;

    const Skeleton* skeleton = nullptr;
    /// Of all tracks.
    float timeScale = 1;
    /// The animation's name and the event's.
    Signal<const std::string&, const std::string&> onEvent;

    /// Starts the animation from its beginning, in place of the track's present one, whose `onComplete` is
    /// dropped. `onComplete` runs at the end of each loop. One that does not loop then holds its last pose.
    /// False, and nothing changes, when the skeleton has no such animation or there is no such track.
    bool Play(int track, std::string_view name, bool loop, Callback<> onComplete = nullptr);
    void SetTrackTimeScale(int track, float scale);
    void ClearTrack(int track);
    void ClearTracks();
    /// Empty when the track is clear.
    std::string_view Playing(int track) const;

    /// In the order of the skeleton's file.
    const std::vector<Skeleton::Skin>& Skins() const { return skeleton->skins; }
    /// False for an unknown name.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin; }

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Describe(Fields& fields) override;

private:
    struct Track {
        const Skeleton::Animation* animation = nullptr;
        float time = 0;
        float timeScale = 1;
        bool loop = false;
        bool isComplete = false;
        /// Tells a listener's new Play from the one being advanced.
        uint32_t serial = 0;
        Callback<> onComplete;
    };

    void Created() override;
    void Enabled() override { StartAdvancing(); }
    void Disabled() override { StopAdvancing(); }
    void Advance(float seconds) override;
    void AdvanceTrack(Track& track, float seconds);
    /// After the track's animation or its end changed.
    void Mark(const Track& track);

    /// The tracks that play and have not ended, by number, so that an advance reads only those tracks.
    uint8_t advancing = 0;
    /// The tracks that hold an animation, playing or ended, so that drawing reads only the tracks that pose.
    uint8_t posed = 0;
    std::string skin;
    /// Looped on track 0 from the start.
    std::string animation;
    std::array<Track, kTrackCount> tracks;
};
