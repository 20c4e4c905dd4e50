/*
 * Builds a bar from pooled segments and fills it wave by wave. Init makes the three pools and has
 * to run before SetData, which takes one segment for each wave. UpdateBarValue fills the segment
 * at nowNode and GoNextBar completes it and moves on; both do nothing while there are no segments.
 */
#include "battle/hud/game_progress_bar.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(GameProgressBar);
REGISTER_COMPONENT(GameBossProgressBar);

void GameProgressBar::Describe(Fields& fields)
{
    fields.Child("trans_Parent_Bars", trans_Parent_Bars);
    fields.Child("prefab_SingleBar_Left", left.prefab, "singleBar_Left");
    fields.Child("prefab_SingleBar_Mid", mid.prefab, "singleBar_Mid");
    fields.Child("prefab_SingleBar_Right", right.prefab, "singleBar_Right");
    fields.Child("trans_SingleBar_Left", left.poolParent);
    fields.Child("trans_SingleBar_Mid", mid.poolParent);
    fields.Child("trans_SingleBar_Right", right.poolParent);
}

void GameProgressBar::Init()
{
    for (Shape* shape : {&left, &mid, &right})
        shape->pool.emplace(shape->poolParent.Get(), shape->prefab.Get(), true, 0);
}

void GameProgressBar::SetData(int nodeNum, const std::vector<int>& rewardNode)
{
    // The road needs a left and a right end. The check comes before the recycling, so a refused
    // call leaves the old segments as they were.
    if (nodeNum < 2)
        return Log::Error("节点数小于2，请检查出怪波次");

    for (Shape* shape : {&left, &mid, &right})
        shape->pool->RecycleOutlist();
    bars.clear();
    nowNode = 0;

    for (int wave = 1; wave <= nodeNum; ++wave) {
        // Five waves give left, mid, mid, mid, right.
        Shape& shape = wave == 1 ? left : wave == nodeNum ? right : mid;
        Append(shape, std::find(rewardNode.begin(), rewardNode.end(), wave) != rewardNode.end());
    }

    // On a longer road, chests of full size would hide the bar.
    constexpr float kMostFullSizeMarks = 5;
    // Up to five waves keep chests at full size; ten give 5 / 10, half size.
    for (const Ref<SingleBarLoader>& segment : bars)
        segment->SetEndMarkScale(std::min(1.f, kMostFullSizeMarks / static_cast<float>(nodeNum)));
}

void GameProgressBar::Append(Shape& shape, bool hasChest)
{
    SingleBarLoader* segment = shape.pool->GetObj();
    segment->node->SetParent(trans_Parent_Bars.Get(), false);
    segment->SetEmpty();
    if (hasChest)
        segment->SetBoxShow();
    else
        segment->SetBoxHide();
    bars.push_back(segment);
}

void GameProgressBar::UpdateBarValue(float value)
{
    if (!bars.empty())
        bars[nowNode]->SetValue(value);
}

void GameProgressBar::GoNextBar()
{
    if (bars.empty())
        return;
    bars[nowNode]->SetFull();
    // Stays on the last segment: with five of them, 4 + 1 is held to 4, which keeps bars[nowNode]
    // in range.
    nowNode = std::min(nowNode + 1, bars.size() - 1);
}
