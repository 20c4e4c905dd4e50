/*
 * Prepares one icon template and a node to hold flights, then hands each flight to a shared
 * StraightLineContainer. OnInit must have run before either flight method, as it creates that
 * container. The methods here choose the number of icons and wrap the callbacks; the container
 * does the flying.
 */
#include "ui/widgets/item_flight_ani_manager.h"

#include "engine/scene/rect_transform.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/sound/sound_manager.h"
#include "ui/widgets/straight_line_container.h"

REGISTER_COMPONENT(ItemFlightAniManager);

namespace {

constexpr std::string_view kIconPath = "Prefabs/Other/Item_Img_Token";
constexpr std::string_view kCoinSound = "金币特效剪切前端";
constexpr int kIconLimit = 4;

} // namespace

void ItemFlightAniManager::OnInit()
{
    auto* icon = ResourceManager::Instance().LoadComponent<Item_Img_Token>(kIconPath);
    if (!icon)
        throw ContentError(fmt::format("{}.json: missing, or without an Item_Img_Token", kIconPath));
    parent_UI = Node::Create("ItemFlightAniManager_parent_UI", node);
    straightLineContainer_Token = std::make_shared<GAnimationContainer::StraightLineContainer>();
    straightLineContainer_Token->InitSet(*parent_UI->Add<RectTransform>(), *icon);
}

void ItemFlightAniManager::DdTokenFlightAni(int num, float time, Vector2 start, Vector2 end, Node* cusParent,
                                            bool isNumLimit, const Sprite* sprite, Callback<> onEnd_Single,
                                            Callback<> onEnd_All, bool)
{
    // Neither callback runs in this case.
    if (num <= 0)
        return;
    // The limit applies to `num`, before halving: with it, 5 gives 4 icons but 4 gives 2. Without
    // it, 10 gives 5, and 1 still gives one.
    const int icons = isNumLimit && num > kIconLimit ? kIconLimit : std::max(1, num / 2);
    straightLineContainer_Token->DoTokenFlightAni(icons, {time, start, end, cusParent, sprite},
                                                  std::move(onEnd_Single), std::move(onEnd_All));
}

void ItemFlightAniManager::DoFlightAni(int num, float time, Vector2 start, Vector2 end, Node* cusParent,
                                       const Sprite* sprite, Callback<> onEnd_All)
{
    // The caller's callback runs before the sound is played.
    straightLineContainer_Token->DoFlightAni(num, {time, start, end, cusParent, sprite}, [onEnd_All] {
        onEnd_All();
        SoundManager::Instance().PlaySound2D(kCoinSound);
    });
}
