/*
 * Tells how dark the nearest shade below a given depth is. Enabled backdrops register in a shared
 * list, and ShadeBelow searches it for the topmost shown window under that depth.
 */
#include "ui/windows/backdrop.h"

#include "engine/core/engine_local.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/windows/base_window.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(Backdrop);

namespace {

// Holds bare pointers, so Disabled has to remove what Enabled added.
EngineLocal<std::vector<Backdrop*>> live;

} // namespace

float Backdrop::ShadeBelow(int depth)
{
    int topmost = -1;
    float shade = 0;
    for (const Backdrop* backdrop : *live) {
        const BaseWindow* window = backdrop->node->GetInParents<BaseWindow>();
        const Image* image = backdrop->node->Get<Image>();
        // The depth itself is excluded. With alpha 0.5 at depth 10 and 0.7 at 20, asking for 20
        // gives 0.5 and asking for 21 gives 0.7; shades are not added up.
        if (window && image && window->IsShown() && window->MinPanelDepth < depth &&
            window->MinPanelDepth > topmost) {
            topmost = window->MinPanelDepth;
            shade = image->color.a;
        }
    }
    return shade;
}

void Backdrop::Enabled()
{
    live->push_back(this);
}

void Backdrop::Disabled()
{
    std::erase(*live, this);
}
