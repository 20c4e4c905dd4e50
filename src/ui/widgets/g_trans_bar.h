#pragma once

#include "engine/scene/component.h"
#include "framework/core/timer_stopwatch.h"

/// A health bar. The value drops at once; a white bar behind it follows, to show how much a hit took.
class GTransBar final : public Component {
public:
    static constexpr float stayTime = 0.25f;
    static constexpr float whiteLifeReduceTime = 0.25f;

    bool isAutoFullHide = true;
    Ref<Node> allBarParent;
    Ref<Node> bg;
    Ref<Node> tempBar;
    Ref<Node> bar;

    void Init();
    /// Life as a share of its maximum.
    void SetValue(float value);
    void IsBarHide();

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void Update() override;
    void Follow();

    bool isInit = false;
    Timer_Stopwatch stopWatch{stayTime};
};
