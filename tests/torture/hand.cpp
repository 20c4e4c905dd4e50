#include "torture/hand.h"

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/send_event.h"
#include "playtest/seen_object.h"
#include "playtest/selector.h"

#include <map>

namespace {

constexpr int kPointsTried = 8;
constexpr int kButtonsTried = 30;

Vector2 PointIn(const Rect& rect, Random& random)
{
    return {random.Float(rect.min.x, rect.max.x), random.Float(rect.min.y, rect.max.y)};
}

bool Reaches(Vector2 point, Node& button)
{
    if (!EventSystem::Current() || !Rect{{}, Screen::Size()}.Contains(point))
        return false;
    const std::vector<Node*> hits = EventSystem::Current()->RaycastAll(point);
    return !hits.empty() && FindHandler<IPointerDownHandler, IPointerClickHandler>(hits.front()) == &button;
}

/// The middle of a backdrop lies under its dialog, so other points are tried too.
std::optional<Vector2> OpenPointOf(Node& button, Random& random)
{
    if (const auto* control = button.Get<Control>(); control && !control->IsInteractable())
        return std::nullopt;
    const SeenObject seen(button);
    for (int attempt = 0; seen.rect && attempt < kPointsTried; ++attempt)
        if (const Vector2 point = attempt == 0 ? seen.screen : PointIn(*seen.rect, random);
            Reaches(point, button))
            return point;
    return std::nullopt;
}

} // namespace

Vector2 Hand::AnyPoint(Random& random)
{
    return PointIn({{}, Screen::Size()}, random);
}

std::optional<Vector2> Hand::PointOn(std::string_view selector, Random& random)
{
    for (Node* node : Selector(selector).Matches())
        if (const auto point = OpenPointOf(*node, random))
            return point;
    return std::nullopt;
}

std::optional<Hand::Target> Hand::AnyButton(Random& random)
{
    std::map<std::string_view, std::vector<Node*>> byName;
    for (Node* node : Selector("@Widget").Matches())
        if (Node* button = FindHandler<IPointerDownHandler, IPointerClickHandler>(node))
            byName[PlainName(*button)].push_back(button);

    for (int attempt = 0; !byName.empty() && attempt < kButtonsTried; ++attempt) {
        const auto& [name, buttons] = *std::next(byName.begin(), random.Int(0, std::ssize(byName)));
        if (const auto point = OpenPointOf(*buttons[random.Int(0, std::ssize(buttons))], random))
            return Target{std::string(name), *point};
    }
    return std::nullopt;
}
