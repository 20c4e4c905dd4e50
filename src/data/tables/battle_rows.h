#pragma once

#include "data/tables/beans.h"
#include "data/tables/field_map.h"
#include "framework/core/pools/row_template.h"

namespace cfg {

struct MonsterData;
struct NormalRewardData;
struct WaveStrongholdData;

/// One spawner of a wave.
struct MonsterCData : TableBean {
    int MonsterId = 0;
    float Monsterinterval = 0; ///< A rate: monsters a second.

    CFG_BEAN(MonsterCData, CFG_ID(MonsterId, "monsterId", MonsterData),
             CFG_KEY(Monsterinterval, "monsterinterval"));
};

/// One wave, and the stronghold that ends it.
struct SingleMSpawnData : TableBean {
    float WaveChangePoint = 0; ///< Where the stronghold stands, as a share of the road.
    std::vector<MonsterCData> WaveMSpawn;
    float WaveMLifeMul = 0;
    int WaveStrongholdID = 0;
    int WaveStrongLife = 0;
    std::optional<int> WaveReward;

    const NormalRewardData* WaveReward_Ref = nullptr;

    CFG_BEAN(SingleMSpawnData, CFG_KEY(WaveChangePoint, "waveChangePoint"), CFG_KEY(WaveMSpawn, "waveMSpawn"),
             CFG_AMOUNT(WaveMLifeMul, "waveMLifeMul"),
             CFG_ID(WaveStrongholdID, "waveStrongholdID", WaveStrongholdData),
             CFG_AMOUNT(WaveStrongLife, "waveStrongLife"),
             CFG_LINK(WaveReward, "waveReward", WaveReward_Ref));
};

/// A level of both modes. The `Mul` fields scale their stat by (Mul x loop number + 1).
struct LevelData : TableBean {
    int Id = 0;
    std::string Detial;
    std::string PrefabName;
    int LevelDis = 0;                          ///< Length of the road in units.
    FieldMap<int, SingleMSpawnData> ParamsDic; ///< Waves by number, from 1.
    int BossId = 0;
    int BossRewardId = 0;
    float MulLife = 0;
    float MulAttack = 0;
    float MulGold = 0;
    std::string Tile1; ///< Language key of the title.
    std::string Tile2;
    std::string AudioBGM;

    const NormalRewardData* BossRewardId_Ref = nullptr;

    CFG_BEAN(LevelData, CFG_KEY(Id, "id"), CFG_KEY(Detial, "detial"), CFG_KEY(PrefabName, "prefabName"),
             CFG_KEY(LevelDis, "levelDis"), CFG_KEY(ParamsDic, "ParamsDic"),
             CFG_ID(BossId, "BossId", MonsterData), CFG_LINK(BossRewardId, "BossRewardId", BossRewardId_Ref),
             CFG_AMOUNT(MulLife, "mul_Life"), CFG_AMOUNT(MulAttack, "mul_Attack"),
             CFG_AMOUNT(MulGold, "mul_gold"), CFG_KEY(Tile1, "Tile_1"), CFG_KEY(Tile2, "Tile_2"),
             CFG_KEY(AudioBGM, "audio_BGM"));
    static constexpr RowTemplate<LevelData> Template{"Prefabs/Levels/", &LevelData::PrefabName,
                                                     TemplateNeed::Required, "找不到关卡预制体："};
};

/// `Name` names its template below Prefabs/Enemy/.
struct MonsterData : TableBean {
    int Id = 0;
    std::string Name;
    cfg::MonsterMoveType MonsterMoveType{};
    int Life = 0;
    float Speed = 0;
    LB_HurtData LBHurtData;
    std::string AudioAttack;
    AudioSet AudioDead;

    CFG_BEAN(MonsterData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"),
             CFG_KEY(MonsterMoveType, "monsterMoveType"), CFG_AMOUNT(Life, "life"), CFG_KEY(Speed, "speed"),
             CFG_KEY(LBHurtData, "LB_HurtData"), CFG_KEY(AudioAttack, "audio_Attack"),
             CFG_KEY(AudioDead, "audio_Dead"));
    static constexpr RowTemplate<MonsterData> Template{"Prefabs/Enemy/", &MonsterData::Name,
                                                       TemplateNeed::Required};
};

/// `Name` names its template below Prefabs/Enemy/WaveStronghold/.
struct WaveStrongholdData : TableBean {
    int Id = 0;
    std::string Name;
    std::string AudioDead;

    CFG_BEAN(WaveStrongholdData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(AudioDead, "audio_Dead"));
    static constexpr RowTemplate<WaveStrongholdData> Template{
        "Prefabs/Enemy/WaveStronghold/", &WaveStrongholdData::Name, TemplateNeed::Required};
};

/// `Name` names its template below Prefabs/Bullet/.
struct BulletData : TableBean {
    int Id = 0;
    std::string Name;
    std::string Language;
    std::string Detial;
    int CollisionRayDis = 0;
    int SpeedBasic = 0; ///< The force it is fired with.
    bool IsBoom = false;
    bool SelfATKwhenBoom = false; ///< An exploding bullet also hurts what it struck.
    float BoomR = 0;
    float BoomATKPer = 0; ///< The explosion's share of the damage.
    float TimeLiveMax = 0;
    int PenetrationMax = 0;
    LB_HurtData LBHurtData;
    Params ParamsDic;
    std::vector<std::string> ParamsDetial;

    CFG_BEAN(BulletData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Language, "Language"),
             CFG_KEY(Detial, "detial"), CFG_KEY(CollisionRayDis, "CollisionRayDis"),
             CFG_KEY(SpeedBasic, "speed_Basic"), CFG_KEY(IsBoom, "isBoom"),
             CFG_KEY(SelfATKwhenBoom, "selfATKwhenBoom"), CFG_KEY(BoomR, "boomR"),
             CFG_AMOUNT(BoomATKPer, "boomATKPer"), CFG_KEY(TimeLiveMax, "time_Live_Max"),
             CFG_KEY(PenetrationMax, "penetrationMax"), CFG_KEY(LBHurtData, "LB_HurtData"),
             CFG_KEY(ParamsDic, "paramsDic"), CFG_KEY(ParamsDetial, "paramsDetial"));
    static constexpr RowTemplate<BulletData> Template{"Prefabs/Bullet/", &BulletData::Name,
                                                      TemplateNeed::Required, "找不到子弹"};
};

/// `Name` names its template below Prefabs/throwingObj/.
struct ThrowingObjData : TableBean {
    int Id = 0;
    std::string Name;
    int Consume = 0;
    float BoomTime = 0;
    float BoomR = 0;
    float ForceX = 0;
    float ForceY = 0;
    float GravityScale = 0;
    float Mass = 0;
    std::string Particle;
    float ParticleScale = 0;
    std::string Audio; ///< The sound that the explosion stops.

    CFG_BEAN(ThrowingObjData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Consume, "consume"),
             CFG_KEY(BoomTime, "boomTime"), CFG_KEY(BoomR, "boomR"), CFG_KEY(ForceX, "forceX"),
             CFG_KEY(ForceY, "forceY"), CFG_KEY(GravityScale, "gravityScale"), CFG_KEY(Mass, "mass"),
             CFG_KEY(Particle, "particle"), CFG_KEY(ParticleScale, "particleScale"), CFG_KEY(Audio, "audio"));
    static constexpr RowTemplate<ThrowingObjData> Template{"Prefabs/throwingObj/", &ThrowingObjData::Name,
                                                           TemplateNeed::Required, "找不到投掷物"};
};

/// The rider's weapon. `Name` names its template below Prefabs/PlayerWeapons/.
struct PlayerWeaponData : TableBean {
    static constexpr int kRidersGun = 1;

    int Id = 0;
    std::string Name;
    int ButtleId = 0;
    float ShootSpeed = 0;
    float ShootDuration = 0;
    float ShootCooldown = 0;
    std::string AudioShoot;

    CFG_BEAN(PlayerWeaponData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"),
             CFG_ID(ButtleId, "buttleId", BulletData), CFG_KEY(ShootSpeed, "shootSpeed"),
             CFG_KEY(ShootDuration, "shootDuration"), CFG_KEY(ShootCooldown, "shootCooldown"),
             CFG_KEY(AudioShoot, "audio_Shoot"));
    static constexpr RowTemplate<PlayerWeaponData> Template{"Prefabs/PlayerWeapons/", &PlayerWeaponData::Name,
                                                            TemplateNeed::Required};
};

/// A box weapon's skill. `Name` names its template below Prefabs/Skill/, if it needs one.
struct WeaponSkillData : TableBean {
    int Id = 0;
    std::string Name;
    std::string SpriteName;
    std::string Detial;
    float Cooldown = 0;
    int AttackBasic = 0;
    float DamageBonusBasicATK = 0;
    float DamageBonusUpATK = 0;
    Params ParamsDic;
    std::vector<std::string> ParamsDetial;

    CFG_BEAN(WeaponSkillData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(SpriteName, "spriteName"),
             CFG_KEY(Detial, "detial"), CFG_KEY(Cooldown, "cooldown"), CFG_KEY(AttackBasic, "attack_Basic"),
             CFG_KEY(DamageBonusBasicATK, "DamageBonus_BasicATK"),
             CFG_KEY(DamageBonusUpATK, "DamageBonus_UpATK"), CFG_KEY(ParamsDic, "paramsDic"),
             CFG_KEY(ParamsDetial, "paramsDetial"));

    // Only a skill that puts an object into the world has a template.
    static constexpr RowTemplate<WeaponSkillData> Template{"Prefabs/Skill/", &WeaponSkillData::Name,
                                                           TemplateNeed::Optional, "没有技能实体，不生成"};
};

/// A buff that monsters can carry.
struct BuffData : TableBean {
    int Id = 0;
    std::string Name;
    std::string PrefabName;
    bool IsDuration = false;
    float Duration = 0;
    FieldMap<int, Params> ParamsDic; ///< By buff level, from 1.
    std::vector<std::string> ParamsDetial;
    std::string AudioCreated;

    CFG_BEAN(BuffData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(PrefabName, "prefabName"),
             CFG_KEY(IsDuration, "isDuration"), CFG_KEY(Duration, "duration"),
             CFG_KEY(ParamsDic, "paramsDic"), CFG_KEY(ParamsDetial, "paramsDetial"),
             CFG_KEY(AudioCreated, "Audio_Created"));
    static constexpr RowTemplate<BuffData> Template{"Prefabs/Buff/", &BuffData::PrefabName,
                                                    TemplateNeed::Required};
};

/// A common effect. Its pool goes by the name of the template at `Path`.
struct ParticleData : TableBean {
    std::string Id;
    std::string Name;
    std::string Path;
    std::string Detial;

    CFG_BEAN(ParticleData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Path, "path"),
             CFG_KEY(Detial, "detial"));

    // The path is whole.
    static constexpr RowTemplate<ParticleData> Template{"", &ParticleData::Path, TemplateNeed::Required,
                                                        "没有此粒子或者没有SimpleParticle脚本"};
};

/// The music and the ambience.
struct GeneralAudioData : TableBean {
    std::string BGMPanelMain;
    std::string SoundBackground;

    CFG_BEAN(GeneralAudioData, CFG_KEY(BGMPanelMain, "BGMPanelMain"),
             CFG_KEY(SoundBackground, "SoundBackground"));
};

} // namespace cfg
