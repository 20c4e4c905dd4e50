#pragma once

#include "battle/core/game_mono.h"
#include "engine/core/engine_local.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <memory>
#include <optional>

class BoxClassData;
class BoxBubble;
class BoxScene;
class RectTransform;

namespace cfg {
struct DiscreteData;
}

/// The stack of boxes on the car.
class BoxContainer final : public GameMono {
public:
    /// From one box to the next.
    static constexpr float offsetY = 1.56f;

    /// Its `Data1` holds the price of a box and the most boxes on the car.
    static const cfg::DiscreteData& boxDiscreteData();

    /// Puts a box on top, and its bubble below `BoxBubbleParent`.
    void CreateBox(std::shared_ptr<BoxClassData> boxClassData, RectTransform* BoxBubbleParent);
    /// Sells it.
    void RemoveBox(BoxScene* boxScene);
    /// Takes the boxes off the car and leaves their data alone.
    void Clear();
    void RefreshBoxPos();
    Vector2 GetTopPos() const;

    /// A drag begins, with what the box would sell for, and it ends. The recycle popup follows them.
    static inline EngineLocal<Signal<int>> onStartBoxMove;
    static inline EngineLocal<Signal<>> onEndBoxMove;

    // A drag of `moveBoxTarget`, whose `boxObj` the caller moves.
    void StartBoxMove();
    void MoveBox();
    void EndBoxMove();

    void Describe(Fields& fields) override;

    /// From the bottom up. A dead box stays listed.
    std::vector<Ref<BoxScene>> boxScenes;
    Ref<BoxScene> moveBoxTarget;

private:
    void OnInit() override;
    void OnRefresh() override;
    void OnRun() override;
    void OnStop() override;

    static Vector2 Slot(size_t index) { return {0, static_cast<float>(index) * offsetY}; }
    void MoveUmbrella();
    void Release(BoxScene& box);
    void DropDraggedBox();

    std::string boxLoadPath = "Prefabs/Box/Box";
    std::optional<GObjPool_WithPopList<BoxScene>> gObjPool_WithPopList;
    Ref<BoxBubble> boxItemUIPrefab;
    /// The order that the drag last settled on.
    std::vector<Ref<BoxScene>> boxScenesSort;
};
