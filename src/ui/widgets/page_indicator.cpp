/*
 * Builds a row of page dots from two pools and marks a page by the highlighted dot's place among
 * its siblings.
 */
#include "ui/widgets/page_indicator.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(PageIndicator);

void PageIndicator::Init()
{
    pageIndicator_HightLightPool.emplace(trans_pointParent.Get(), prefab_PageIndicator_HightLight.Get(), 0);
    pageIndicator_NormalPool.emplace(trans_pointParent.Get(), prefab_PageIndicator_Normal.Get(), 0);
}

void PageIndicator::SetData(int pageCount)
{
    if (!pageIndicator_NormalPool)
        Init();
    pageIndicator_HightLightPool->RecycleOutlist();
    pageIndicator_NormalPool->RecycleOutlist();
    pageIndicator_HightLight = pageIndicator_HightLightPool->GetObj();
    // The highlighted dot stands for one page, so 5 pages need 4 plain ones. Putting them first
    // keeps idle siblings behind, so that sibling index equals page.
    for (int page = 1; page < pageCount; ++page)
        pageIndicator_NormalPool->GetObj()->node->SetAsFirstSibling();
    SetPage(0);
}

void PageIndicator::Describe(Fields& fields)
{
    fields.Child("prefab_PageIndicator_HightLight", prefab_PageIndicator_HightLight);
    fields.Child("prefab_PageIndicator_Normal", prefab_PageIndicator_Normal);
    fields.Own("trans_pointParent", trans_pointParent);
}
