/*
 * The width stays fixed and the height follows the window's shape within limits; the result is
 * scaled evenly to fit, and centred.
 */
#include "host/letterbox.h"

#include "engine/platform/screen.h"

Letterbox::Letterbox(Vector2 windowSize)
{
    // A side of 0 would lead to a division by zero.
    windowSize = {std::max(windowSize.x, 1.f), std::max(windowSize.y, 1.f)};
    const float fullHeight = std::round(Screen::kWidth * windowSize.y / windowSize.x);
    screenSize = {Screen::kWidth, std::clamp(fullHeight, Screen::kLeastHeight, Screen::kMostHeight)};
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    area = Rect::Around(windowSize / 2, screenSize * scale);
}

Vector2 Letterbox::ToScreen(Vector2 windowPoint) const
{
    // Window y runs down, screen y up.
    return Vector2{windowPoint.x - area.min.x, area.max.y - windowPoint.y} * (screenSize.x / area.Width());
}
