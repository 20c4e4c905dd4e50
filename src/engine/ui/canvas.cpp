/*
 * Draws a tree of nodes, parents before children, and keeps root canvases fitted to the screen.
 * Draw starts only at canvases that sort themselves; DrawTree then carries transform and alpha
 * downwards and stops at nodes that LeavesOut names, so that no canvas is drawn twice. Live
 * canvases register in a shared list, in which the raycaster also finds them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine_local.h"
#include "engine/draw/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_clip.h"

REGISTER_COMPONENT(Canvas);

namespace {

/// How far a layout group's member may draw outside its rectangle and still be sure to show.
constexpr Vector2 kOverhang{200, 200};

EngineLocal<std::vector<Canvas*>> liveCanvases;

/// What is in or near view, in the group's own space, where testing a member takes no transform.
Rect NearView(const Node& group, const DrawList& list, const Affine& worldToScreen)
{
    const Rect view = (worldToScreen * group.LocalToWorld()).Inverse().Bounds(list.View());
    return {view.min - kOverhang, view.max + kOverhang};
}

bool Touches(const Node& member, const Rect& area)
{
    const RectTransform* rect = member.GetRect();
    const Vector2 place = member.LocalPosition();
    // The area is shifted into the member's space: for a member at y 500, an area from 0 to 400
    // becomes -500 to -100. Without a rectangle nothing can be ruled out, so the member is walked.
    return !rect || rect->LocalRect().Overlaps({area.min - place, area.max - place});
}

Affine ScaledAround(Vector2 center, float scale)
{
    // Keeps the center in place: 100 scaled by 0.93 is 93, and the offset adds the missing 7.
    return Affine::From(center * (1 - scale), 0, {scale, scale});
}

// The transform and alpha are passed by value, so what a node changes reaches its subtree but not
// its siblings.
void DrawTree(const Node& node, DrawList& list, Affine worldToScreen, float alpha)
{
    if (const auto* group = FindLive<CanvasGroup>(node))
        alpha *= Clamp01(group->alpha);
    if (alpha <= 0)
        return;
    if (const auto* button = FindLive<Button>(node); button && button->DrawnScale() != 1)
        worldToScreen =
            worldToScreen * ScaledAround(button->GetRect()->WorldRect().Center(), button->DrawnScale());
    if (const auto* graphic = FindLive<Graphic>(node))
        graphic->Draw(list, worldToScreen * node.LocalToWorld(),
                      graphic->color.WithAlpha(graphic->color.a * alpha));
    if (node.Children().empty())
        return;

    // Pushed after the node's own graphic, so it clips only what is below. The return for
    // childless nodes comes earlier, which keeps each push paired with a pop.
    const auto* clip = FindLive<RectClip>(node);
    if (clip)
        list.PushClip(worldToScreen.Bounds(clip->GetRect()->WorldRect()));
    // Long lists are layout groups, whose members out of view are not worth walking.
    const bool culls = FindLive<LayoutGroup>(node);
    const Rect nearView = culls ? NearView(node, list, worldToScreen) : Rect{};
    for (const Node* child : node.Children())
        if ((!culls || Touches(*child, nearView)) && !Canvas::LeavesOut(*child))
            DrawTree(*child, list, worldToScreen, alpha);
    if (clip)
        list.PopClip();
}

} // namespace

const std::vector<Canvas*>& Canvas::All()
{
    return *liveCanvases;
}

void Canvas::FitRootsToScreen()
{
    // Goes by index and reads the list afresh, so it stands if fitting brings another canvas to
    // life.
    for (size_t i = 0; i < All().size(); ++i)
        All()[i]->FitToScreen();
}

bool Canvas::LeavesOut(const Node& node)
{
    if (!node.IsActive())
        return true;
    const auto* canvas = node.Get<Canvas>();
    // A live nested canvas that does not override sorting is drawn as an ordinary node of the one
    // above.
    return canvas && (canvas->overrideSorting || !canvas->IsLive());
}

bool Canvas::IsRoot() const
{
    // Looks from the parent upwards, as the canvas would otherwise find itself.
    return !node->Parent() || !node->Parent()->GetInParents<Canvas>();
}

Canvas* Canvas::RootCanvas()
{
    return IsRoot() ? this : node->Parent()->GetInParents<Canvas>()->RootCanvas();
}

const Camera* Canvas::FindCamera() const
{
    const Camera* topmost = nullptr;
    for (const Camera* camera : Camera::All())
        if (camera->cullingMask.Contains(node->Layer()))
            topmost = camera;
    return topmost;
}

void Canvas::Draw(DrawList& list, const Affine& worldToScreen)
{
    // The effect is taken from the parent, because DrawTree applies the node's own group. Starting
    // at the node would count an alpha of 0.5 twice, as 0.25.
    if (SortsItself())
        DrawTree(*node, list, worldToScreen, CanvasGroup::EffectOn(node->Parent()).alpha);
}

void Canvas::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("overrideSorting", overrideSorting);
    fields("worldSpace", worldSpace);
}

void Canvas::Enabled()
{
    liveCanvases->push_back(this);
    Reparented();
}

void Canvas::Disabled()
{
    std::erase(*liveCanvases, this);
}

void Canvas::Reparented()
{
    // Kept for FitRootsToScreen, so it must be worked out again whenever the parent changes.
    fillsScreen = !worldSpace && IsRoot();
    // One that is made to be nested may be on its way there, and must arrive with its own placement.
    if (!overrideSorting)
        FitToScreen();
}

void Canvas::FitToScreen()
{
    if (!fillsScreen)
        return;
    RectTransform* rect = node->GetRect() ? node->GetRect() : node->Add<RectTransform>();
    if (rect->Size() != Screen::Size())
        rect->SetSize(Screen::Size());
    // Places the pivot: on a screen 1000 wide, pivot 0.5 puts the node at 500, and the rectangle
    // spans 0 to 1000.
    node->SetPosition(Screen::Size() * rect->Pivot());
}
