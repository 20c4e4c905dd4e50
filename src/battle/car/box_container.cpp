/*
 * Stacks boxes in evenly spaced slots, lets a drag reorder or sell them, and keeps the umbrella
 * one slot above the top. The place of a box in `boxScenes` decides its slot, so a change to the
 * list is followed by new slot positions. A drag runs from StartBoxMove through repeated MoveBox
 * calls to EndBoxMove, and the caller must set `moveBoxTarget` before the first. Box objects come
 * from a pool made in OnInit and go back to it through Release.
 */
#include "battle/car/box_container.h"

#include "battle/car/box_bubble.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "data/tables/table_config_ctr.h"
#include "engine/draw/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "framework/core/resources/resource_manager.h"
#include "progression/models/level_class_data.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(BoxContainer);

const cfg::DiscreteData& BoxContainer::boxDiscreteData()
{
    return DesignTables().LB_DiscreteConfig.Get(cfg::discrete::kBoxPrice.row);
}

void BoxContainer::Describe(Fields& fields)
{
    GameMono::Describe(fields);
    fields("boxLoadPath", boxLoadPath);
    fields("boxItemUIPrefab", boxItemUIPrefab);
}

void BoxContainer::OnInit()
{
    const Ref<BoxScene> prefab = ResourceManager::Instance().LoadComponent<BoxScene>(boxLoadPath);
    gObjPool_WithPopList.emplace(node, &*prefab, boxDiscreteData().Read(cfg::discrete::kMostBoxes));
}

void BoxContainer::OnRefresh()
{
    for (const Ref<BoxScene>& box : boxScenes) {
        box->ResetTransPos();
        box->Refresh();
    }
    MoveUmbrella();
}

void BoxContainer::OnRun()
{
    for (const Ref<BoxScene>& box : boxScenes)
        box->Run();
}

void BoxContainer::OnStop()
{
    for (const Ref<BoxScene>& box : boxScenes)
        box->Stop();
}

void BoxContainer::CreateBox(std::shared_ptr<BoxClassData> boxClassData, RectTransform* BoxBubbleParent)
{
    // Without a parent there is no bubble, which BoxScene accepts.
    BoxBubble* bubble = BoxBubbleParent ? Instantiate(&*boxItemUIPrefab, BoxBubbleParent->node) : nullptr;
    BoxScene* box = gObjPool_WithPopList->GetObj();
    // The size before the push is the index of the new top slot: with two boxes already there, the
    // third stands at y = 3.12.
    box->SetTransPos(Slot(boxScenes.size()));
    box->SetData(std::move(boxClassData), bubble);
    box->ResetBoxPos();
    boxScenes.push_back(box);
    MoveUmbrella();
}

void BoxContainer::RemoveBox(BoxScene* boxScene)
{
    // A box no longer listed is ignored, so it can't be sold or recycled twice.
    if (std::erase(boxScenes, boxScene) == 0)
        return;
    // Held here because Release makes the box drop its own pointer, and the level still needs the
    // data afterwards.
    const std::shared_ptr<BoxClassData> data = boxScene->boxClassData;
    Release(*boxScene);
    data->levelClassData->RemoveBox(*data);
}

void BoxContainer::Clear()
{
    // The list is emptied before the boxes are released, so nothing called meanwhile finds a
    // released box in it.
    for (const Ref<BoxScene>& box : std::exchange(boxScenes, {}))
        Release(*box);
    moveBoxTarget = nullptr;
    MoveUmbrella();
}

void BoxContainer::Release(BoxScene& box)
{
    box.KqOnDesotry();
    gObjPool_WithPopList->RecycleObj(&box);
}

void BoxContainer::RefreshBoxPos()
{
    for (size_t i = 0; i < boxScenes.size(); ++i) {
        boxScenes[i]->SetTransPos(Slot(i));
        boxScenes[i]->ResetBoxPos();
    }
    MoveUmbrella();
}

void BoxContainer::MoveUmbrella()
{
    Car::CarInstance->SetumbrellaTrans(Slot(boxScenes.size()));
}

Vector2 BoxContainer::GetTopPos() const
{
    if (boxScenes.empty())
        return node->Position();
    const auto isLower = [](const Ref<BoxScene>& a, const Ref<BoxScene>& b) {
        return a->node->Position().y < b->node->Position().y;
    };
    const BoxScene* highest = std::max_element(boxScenes.begin(), boxScenes.end(), isLower)->Get();
    // Half a box is added to get from its centre to its top edge. The front box alone is measured,
    // so the boxes must share one height.
    return highest->node->Position() + Vector2{0, boxScenes.front()->GetSize().y / 2};
}

void BoxContainer::StartBoxMove()
{
    boxScenesSort = boxScenes;
    moveBoxTarget->BeginDrag();
    Car::CarInstance->BoxCamera->node->SetActive(true);
    (*onStartBoxMove)(moveBoxTarget->boxClassData->GetGold());
}

void BoxContainer::MoveBox()
{
    // Resting boxes are compared by their slots and the dragged one by where the finger holds it.
    // Lift the bottom box of three above the second and the order becomes second, first, third.
    // The stable sort keeps equal heights from swapping back and forth.
    std::stable_sort(boxScenes.begin(), boxScenes.end(), [](const Ref<BoxScene>& a, const Ref<BoxScene>& b) {
        return a->boxObj->Position().y < b->boxObj->Position().y;
    });
    // Slots, indices and the level's order are touched only when two boxes have really changed
    // places.
    if (boxScenes == boxScenesSort)
        return;

    QuellanDebug::Log("箱子位置发生变化");
    boxScenesSort = boxScenes;
    for (size_t i = 0; i < boxScenes.size(); ++i) {
        BoxScene* box = boxScenes[i].Get();
        // The dragged box takes its new slot too, but its body must not jump away from the finger.
        if (box == moveBoxTarget)
            box->SetTransPosSort(Slot(i));
        else
            box->SetTransPos(Slot(i));
        box->boxClassData->index = static_cast<int>(i);
    }
    MoveUmbrella();
    moveBoxTarget->boxClassData->levelClassData->SortBox();
}

void BoxContainer::EndBoxMove()
{
    boxScenesSort.clear();
    // Layers and drawing order are restored first, because the drop below may send the box back to
    // the pool.
    moveBoxTarget->EndDrag();
    Car::CarInstance->BoxCamera->node->SetActive(false);
    DropDraggedBox();
    // Closes the gap that a sold box leaves, or brings a body that was let go elsewhere back to
    // its slot.
    RefreshBoxPos();
    (*onEndBoxMove)();
    moveBoxTarget = nullptr;
}

void BoxContainer::DropDraggedBox()
{
    const Node* underFinger = UIManager::GetOverUI();
    if (!underFinger)
        return QuellanDebug::Log("箱子归位2");
    // The drop target is known by its node name alone, so renaming that node in the UI would stop
    // sales.
    if (underFinger->name != "Recycle")
        return QuellanDebug::Log("箱子归位1");
    QuellanDebug::Log("箱子回收");
    RemoveBox(moveBoxTarget.Get());
}
