#pragma once

#include "battle/hud/single_bar_loader.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <optional>

/// The road of a common level: one segment for each wave.
class GameProgressBar final : public Component {
public:
    void Init();
    /// `rewardNode` lists the waves, from 1, that end in a chest.
    void SetData(int nodeNum, const std::vector<int>& rewardNode);
    /// Of the current segment.
    void UpdateBarValue(float value);
    void GoNextBar();

    void Describe(Fields& fields) override;

private:
    /// The supply of one shape of segment.
    struct Shape {
        Ref<SingleBarLoader> prefab;
        Ref<Node> poolParent;
        std::optional<GObjPool_WithPopList<SingleBarLoader>> pool;
    };

    void Append(Shape& shape, bool hasChest);

    Ref<Node> trans_Parent_Bars;
    Shape left, mid, right;
    std::vector<Ref<SingleBarLoader>> bars;
    size_t nowNode = 0;
};

/// Marks the boss's bar, which Panel_Popup fills.
class GameBossProgressBar final : public Component {};
