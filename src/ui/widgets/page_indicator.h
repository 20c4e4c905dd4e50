/*
 * Holds a row of dots, which SetData must fill before SetPage can move the highlighted one.
 */
#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <optional>

/// One dot for each page. A layout group on `trans_pointParent` lines them up.
class PageIndicator final : public Component {
public:
    Ref<RectTransform> prefab_PageIndicator_HightLight, prefab_PageIndicator_Normal;
    Ref<Node> trans_pointParent;

    void Init();
    void SetData(int pageCount);
    // Pages count from 0.
    void SetPage(int page) { pageIndicator_HightLight->node->SetSiblingIndex(page); }

    void Describe(Fields& fields) override;

private:
    // Empty until Init, because the pools are built from the prefabs and parent above.
    std::optional<GObjPool_WithPopList<RectTransform>> pageIndicator_HightLightPool, pageIndicator_NormalPool;
    Ref<RectTransform> pageIndicator_HightLight;
};
