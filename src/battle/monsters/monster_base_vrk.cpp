/*
 * Puts a skeleton behind the monster: animations on tracks, key-frame events, skins, flash and
 * sounds. A PlayAnime with a completion stores it under its track, and CompleteTrack runs it when
 * the skeleton reports the end. Events arrive through HandleEvent, which finds handlers by
 * animation and event name together.
 */
#include "battle/monsters/monster_base_vrk.h"

#include "battle/core/hurt_flash.h"
#include "data/tables/battle_rows.h"
#include "engine/scene/fields.h"
#include "framework/core/utils.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(MonsterBase_Vrk);

void MonsterBase_Vrk::Describe(Fields& fields)
{
    MonsterBase::Describe(fields);
    fields("aniSpeed", aniSpeed);
    fields("_FlashStrength", _FlashStrength);
}

void MonsterBase_Vrk::OnFind(Fields& fields)
{
    fields.Child("mSkeletonAnimation", mSkeletonAnimation, "skeleton");
}

void MonsterBase_Vrk::Created()
{
    mSkeletonAnimation->onEvent.Add({this, &MonsterBase_Vrk::HandleEvent});
}

void MonsterBase_Vrk::PlayAnime(std::string_view animName, bool isLoop, int inedx, Callback<> onComplete)
{
    // An inactive monster plays nothing, and onComplete is dropped without being run.
    if (!node->IsActive())
        return;
    const auto complete = [this, inedx, isLoop] { CompleteTrack(inedx, isLoop); };
    if (!mSkeletonAnimation->Play(inedx, animName, isLoop, {this, complete})) {
        // Whatever waits for its end would wait for ever.
        const std::string_view monster = std::string_view(node->name).substr(0, node->name.find('('));
        // A node named "Bat(Clone)" is logged as "Bat"; without a parenthesis find gives npos and
        // the whole name is kept.
        Log::Error(fmt::format("{} has no animation \"{}\"", monster, animName));
        return;
    }
    // Stored only after Play has taken the name, so a refused one leaves the track's earlier
    // callback in place.
    mSkeletonActionEnd[inedx] = std::move(onComplete);
    if (animName == "move")
        mSkeletonAnimation->timeScale = aniSpeed;
}

void MonsterBase_Vrk::CompleteTrack(int track, bool isLoop)
{
    // Taken out before it runs, so a looping animation calls it at its first end only. A callback
    // that follows a one-shot has to start its next animation on another track, since this one is
    // cleared straight afterwards.
    std::exchange(mSkeletonActionEnd[track], nullptr)();
    if (!isLoop)
        mSkeletonAnimation->ClearTrack(track);
}

void MonsterBase_Vrk::PlayAnime(std::string_view animName, bool isLoop)
{
    if (!node->IsActive())
        return;
    StopAnime();
    mSkeletonAnimation->Play(0, animName, isLoop);
}

void MonsterBase_Vrk::WearRandomSkin()
{
    const auto& bodySkins = mSkeletonAnimation->Skins();
    if (!bodySkins.empty())
        mSkeletonAnimation->SetSkin(bodySkins[Utils::GetRandom(0, static_cast<int>(bodySkins.size()))].name);
}

void MonsterBase_Vrk::DoHurtFlash()
{
    PlayHurtFlash(hurtAnim, this, _FlashStrength, [this](float value) { SetHurtState(value); });
}

void MonsterBase_Vrk::AddStartEventHandler(const std::string& key, Callback<> handler)
{
    keyFrameEventDict[key].Add(std::move(handler));
}

void MonsterBase_Vrk::HandleEvent(const std::string& animation, const std::string& event)
{
    // "attack" and "Start" are looked up as "attackStart". Unlike operator[], find adds no entry
    // for events that nobody listens to.
    if (const auto listeners = keyFrameEventDict.find(animation + event);
        listeners != keyFrameEventDict.end())
        listeners->second();
}

void MonsterBase_Vrk::PlayeAttackAudio()
{
    SoundManager::Instance().PlaySound2D(monsterData->AudioAttack, 1);
}

void MonsterBase_Vrk::PlayeDeadAudio()
{
    if (const cfg::AudioSet& sound = monsterData->AudioDead; sound.Name)
        SoundManager::Instance().PlaySound2D(*sound.Name, sound.Value);
}

void MonsterBase_Vrk::StopAttackAudio()
{
    SoundManager::Instance().StopSound(monsterData->AudioAttack, false);
}

void MonsterBase_Vrk::StopDeadAudio()
{
    if (const cfg::AudioSet& sound = monsterData->AudioDead; sound.Name)
        SoundManager::Instance().StopSound(*sound.Name, false);
}
