#pragma once

#include "battle/monsters/monster_base.h"
#include "engine/animation/skeleton_animation.h"

#include <map>

/// A monster with a skeleton: its animations, skins, hit flash, key-frame events and voice.
class MonsterBase_Vrk : public MonsterBase {
public:
    Ref<SkeletonAnimation> mSkeletonAnimation;
    /// The skeleton's time scale from the first "move" on.
    float aniSpeed = 2.5f;
    float _FlashStrength = 0.3f;

    /// A name that the skeleton lacks is ignored. A track that does not loop is cleared at its end.
    void PlayAnime(std::string_view animName, bool isLoop, int inedx, Callback<> onComplete) override;
    /// In place of everything that plays.
    void PlayAnime(std::string_view animName, bool isLoop) override;
    void StopAnime() override { mSkeletonAnimation->ClearTracks(); }

    void DoHurtFlash();
    void SetHurtState(float value) { mSkeletonAnimation->material.SetFloat("_FillPhase", value); }

    /// `key` is the animation's name followed by the event's.
    void AddStartEventHandler(const std::string& key, Callback<> handler);
    void HandleEvent(const std::string& animation, const std::string& event);
    void Clear() { keyFrameEventDict.clear(); }

    void PlayeAttackAudio();
    void PlayeDeadAudio();
    void StopAttackAudio();
    void StopDeadAudio();

    void Describe(Fields& fields) override;

protected:
    void OnFind(Fields& fields) override;
    void OnDead() override { PlayeDeadAudio(); }
    void Created() override;
    void Destroyed() override { Clear(); }

    void WearRandomSkin();

private:
    void CompleteTrack(int track, bool isLoop);

    /// By track.
    std::array<Callback<>, SkeletonAnimation::kTrackCount> mSkeletonActionEnd;
    Tween hurtAnim;
    std::map<std::string, Signal<>> keyFrameEventDict;
};
