/*
 * Carries a pooled buff through its runs. InitSet prepares a copy once; each run then needs a
 * successful TrySetData and any custom settings before Run. Update drives the stopwatch, whose end
 * leads through Finish and Recycle to the handler, and Stop resets the settings for the next run.
 */
#include "battle/buffs/buff_base.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(BuffBase);

void BuffBase::Created()
{
    stopwatch.onFinish = {this, &BuffBase::Finish};
    OnAwake();
}

void BuffBase::InitSet(BuffBaseData buffBaseData)
{
    isInit = true;
    data = std::move(buffBaseData);
    id = data.id;
    isDuration = data.isDuration;
    stopwatch.time = data.duration;
    ForgetCustomSettings();
    OnInit();
}

void BuffBase::SetCustomLevel(int level)
{
    // An unknown level is logged and leaves the current level and its parameters as they were.
    if (data.ParamsDic.contains(level))
        EnterLevel(level);
    else
        QuellanDebug::LogErrorFormat("等级越界{}|{}|{}", id, level, node->name);
}

void BuffBase::ForgetCustomSettings()
{
    duration = data.duration;
    EnterLevel(1);
}

void BuffBase::EnterLevel(int level)
{
    nowLevel = level;
    // Without a row for this level the number still changes, but the old parameters stay.
    if (const cfg::Params* params = data.ParamsDic.GetOrDefault(level))
        ReadParams(*params);
}

void BuffBase::ReadParams(const cfg::Params& paramsDic)
{
    // A bad row must not stop the caller: the failure is logged, and whatever was read before the
    // throw stays in force.
    try {
        OnReadParams(paramsDic);
    } catch (const std::exception& failure) {
        QuellanDebug::LogErrorFormat("buff{}读取数据出错:{}", id, failure.what());
    }
}

void BuffBase::SetCustomParams(const cfg::Params& paramsDic)
{
    try {
        OnReadCustomParams(paramsDic);
    } catch (const std::exception& failure) {
        QuellanDebug::LogErrorFormat("buff{}读取自定义数据出错:{}", id, failure.what());
    }
}

BuffFit BuffBase::TrySetData(IBuffable* ibuff, IBuffHandler* ibuffHandler)
{
    BuffFit fit = AdaptedSetData(ibuff);
    // A misfit leaves the previous owner and handler untouched.
    if (fit.ok) {
        buffOwner = ibuff;
        buffHandler = ibuffHandler;
    }
    return fit;
}

void BuffBase::Run()
{
    isRun = true;
    // Takes over a custom duration, so SetCustomDuration has no effect on the countdown once Run
    // has been called.
    stopwatch.time = duration;
    ResetTimer();
    OnRun();
}

void BuffBase::ResetTimer()
{
    if (isDuration)
        stopwatch.Restart();
}

void BuffBase::Update()
{
    if (isRun && isDuration)
        stopwatch.Update();
    // That tick may have been its end.
    if (isRun)
        UpdateBuff();
}

void BuffBase::Recycle()
{
    // Needs the handler from an earlier successful TrySetData.
    buffHandler->RemoveBuff(this);
}

void BuffBase::Stop()
{
    // Clearing the flag first makes a second Stop, even one from within OnFinish, return at once,
    // so an effect is undone once per run.
    if (!std::exchange(isRun, false))
        return;
    stopwatch.Stop();
    ForgetCustomSettings();
    OnFinish();
}
