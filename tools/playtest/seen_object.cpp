/*
 * Takes a snapshot of a scene node: its name, its place in the world and on screen, and what its
 * components show. The constructor works out the position through the node's canvas or camera,
 * then the Note helpers look for the components they know and fill in the matching fields. What no
 * component answers for stays unset. Texts and names are copied, so a snapshot may outlive its
 * node.
 */
#include "playtest/seen_object.h"

#include "battle/core/hurt_mono.h"
#include "battle/monsters/monster_base.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "playtest/selector.h"

namespace {

/// Through the topmost camera that sees the object, or the canvas that draws it.
Affine WorldToScreen(const Node& node)
{
    Canvas* canvas = node.GetInParents<Canvas>();
    // Inside a canvas the canvas's layer decides, not the node's own.
    const int layer = canvas ? canvas->node->Layer() : node.Layer();
    Affine toScreen;
    // Runs to the end on purpose: each camera that fits replaces the one before, so the last in
    // the list counts. If none fits, the default Affine stays.
    for (const Camera* camera : Camera::All())
        if (camera->cullingMask.Contains(layer))
            toScreen = camera->WorldToScreen();
    return toScreen;
}

Vector2 LocalCenter(const Node& node)
{
    if (const RectTransform* rect = node.GetRect())
        return rect->LocalRect().Center();
    // A flipped sprite mirrors around the node's origin: a centre at (20, 5) counts as (-20, 5)
    // before the division turns pixels into units. A renderer with a size of its own falls through
    // to the origin.
    if (const auto* renderer = node.Get<SpriteRenderer>(); renderer && renderer->sprite && !renderer->size)
        return renderer->sprite->Bounds().Center() * Vector2{renderer->flipX ? -1.f : 1.f, 1} /
               kPixelsPerUnit;
    return {};
}

void NoteText(const Node& node, SeenObject& seen)
{
    // The first of the three that is found gives the text, and only Text can tell whether it
    // overflows.
    if (const auto* text = node.Get<Text>()) {
        seen.text = text->PlainText();
        seen.overflows = text->Overflows();
    } else if (const auto* worldText = node.Get<WorldText>()) {
        seen.text = worldText->PlainText();
    } else if (const auto* field = node.Get<InputField>()) {
        seen.text = field->GetText();
    }
}

void NoteLook(const Node& node, SeenObject& seen)
{
    const Sprite* sprite = nullptr;
    if (const auto* renderer = node.Get<SpriteRenderer>()) {
        sprite = renderer->sprite;
        seen.gray = renderer->material.gray;
    }
    // Comes after the sprite renderer, so a graphic on the same node has the last word on gray, as
    // the image below has on the sprite.
    if (const auto* graphic = node.Get<Graphic>())
        seen.gray = graphic->material.gray;
    if (const auto* image = node.Get<Image>()) {
        sprite = image->sprite;
        // An image that does not use its fill leaves the field unset rather than reporting an
        // amount without effect.
        if (image->fill != Image::Fill::None)
            seen.fill = Clamp01(image->fillAmount);
    }
    if (sprite)
        seen.sprite = sprite->name;
}

// Serves any component type that has life and maxLife. If a node had both types asked for below,
// the later call would win.
template<class Mortal>
void NoteLife(const Node& node, SeenObject& seen)
{
    if (const auto* mortal = node.Get<Mortal>()) {
        seen.life = mortal->life;
        seen.maxLife = mortal->maxLife;
    }
}

} // namespace

SeenObject::SeenObject(const Node& node) : name(PlainName(node)), world(node.Position())
{
    // The right-hand side applies first: from the node's own space to the world, then to the
    // screen.
    const Affine toScreen = WorldToScreen(node) * node.LocalToWorld();
    screen = toScreen.Point(LocalCenter(node));
    if (const RectTransform* transform = node.GetRect())
        rect = toScreen.Bounds(transform->LocalRect());
    NoteText(node, *this);
    NoteLook(node, *this);
    NoteLife<HurtMono>(node, *this);
    NoteLife<MonsterBase>(node, *this);
}
