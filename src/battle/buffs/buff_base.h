#pragma once

#include "battle/buffs/buff_interfaces.h"
#include "data/tables/field_map.h"
#include "engine/scene/component.h"
#include "framework/core/timer_stopwatch.h"

struct BuffBaseData {
    int id = 0;
    bool isDuration = false;
    float duration = 0;
    /// By level, from 1.
    cfg::FieldMap<int, cfg::Params> ParamsDic;

    BuffBaseData() = default;
    BuffBaseData(int id, bool isDuration, float duration, cfg::FieldMap<int, cfg::Params> paramsDic)
        : id(id), isDuration(isDuration), duration(duration), ParamsDic(std::move(paramsDic))
    {
    }

    /// From a cfg::BuffData or a cfg::WeaponBuffData.
    template<class Row>
    requires requires(Row row) { row.IsDuration; }
    explicit BuffBaseData(const Row& row) : BuffBaseData(row.Id, row.IsDuration, row.Duration, row.ParamsDic)
    {
    }
};

/// Whether a buff suits an owner; if not, the capability that the owner lacks.
struct BuffFit {
    bool ok = false;
    std::string message;
};

/// A pooled effect that hangs under its owner while it runs.
class BuffBase : public Component {
public:
    int id = 0;
    int nowLevel = 0;
    bool isInit = false;
    bool isRun = false;
    BuffBaseData data;
    bool isDuration = false;
    /// Of the next run.
    float duration = 0;
    Ref<IBuffable> buffOwner;
    Ref<IBuffHandler> buffHandler;
    Timer_Stopwatch stopwatch{0};

    /// Once for each copy.
    void InitSet(BuffBaseData buffBaseData);

    // For whoever applies it; they count for one run.
    void SetCustomLevel(int level);
    void SetCustomDuration(float seconds) { duration = seconds; }
    void SetCustomParams(const cfg::Params& paramsDic);
    /// Back to level 1 and the row's duration.
    void ForgetCustomSettings();

    void ReadParams(const cfg::Params& paramsDic);
    BuffFit TrySetData(IBuffable* ibuff, IBuffHandler* ibuffHandler);
    void Run();
    void Finish() { Recycle(); }
    /// Has its handler stop it and give it back.
    void Recycle();
    void Stop();
    void ResetTimer();

protected:
    virtual void OnAwake() {}
    virtual void OnInit() = 0;
    /// May throw; the failure is logged.
    virtual void OnReadParams(const cfg::Params& paramsDic) = 0;
    virtual void OnReadCustomParams(const cfg::Params&) {}
    virtual BuffFit AdaptedSetData(IBuffable* iBuff) = 0;
    virtual void OnRun() = 0;
    /// The parameters are level 1's again by now: to undo an effect, remember in OnRun what was applied.
    virtual void OnFinish() = 0;
    virtual void UpdateBuff() = 0;

    void Created() override;

private:
    void Update() override;
    void EnterLevel(int level);
};

/// A buff for owners that are a `T`.
template<class T>
class BuffBaseAdapted : public BuffBase {
public:
    Ref<T> customBuffable;

protected:
    virtual void OnSetData(T* ibuff) = 0;

    BuffFit AdaptedSetData(IBuffable* iBuff) override
    {
        T* owner = dynamic_cast<T*>(iBuff);
        if (!owner)
            return {false, TypeName(typeid(T))};
        customBuffable = owner;
        OnSetData(owner);
        return {true, {}};
    }
};
