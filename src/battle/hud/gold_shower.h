/*
 * Declares a counter that remembers the last number set, so that a caller can compare a new total
 * with it.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Text;

/// The run's gold counter.
class GoldShower final : public Component {
public:
    int GetNum() const { return shown; }
    void SetNum(int num);
    void DoScaleAnime();
    /// Where flying coins land.
    Vector2 GetGoldImgPos() const;

    void Describe(Fields& fields) override;

private:
    Ref<Node> trans_Gold;
    Ref<Text> txt_GoldNum;
    // Seconds from 0.9 back to full size.
    float scaleAniTime = 0.5f;
    int shown = 0;
};
