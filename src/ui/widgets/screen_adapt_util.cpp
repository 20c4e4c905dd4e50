/*
 * Scales a length by how far the screen's aspect falls short of the design's, with a factor of at
 * least 1.
 */
#include "ui/widgets/screen_adapt_util.h"

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"

namespace ScreenAdaptUtil {

float LengthFromHeight(float length)
{
    const float aspect = Screen::Size().x / Screen::Size().y;
    // On 1440 x 1080 the factor is 4/3, so 300 becomes 400.
    return length * std::max(1.f, width_designed / height_designed / aspect);
}

float LengthFromWidth(float length)
{
    const float aspect = Screen::Size().y / Screen::Size().x;
    // On 2160 x 1080 the factor is 1.125, so 800 becomes 900.
    return length * std::max(1.f, height_designed / width_designed / aspect);
}

int LengthFromHeight(int length)
{
    return ToInt(std::nearbyint(LengthFromHeight(static_cast<float>(length))));
}

int LengthFromWidth(int length)
{
    return ToInt(std::nearbyint(LengthFromWidth(static_cast<float>(length))));
}

} // namespace ScreenAdaptUtil
