/*
 * Spreads template loads over frames: one call in eight, counted over all callers and cached paths
 * alike, first awaits NextFrame.
 */
#include "engine/resources/load_async.h"

#include "engine/core/engine_local.h"
#include "engine/resources/resources.h"
#include "engine/tasks/routine.h"

namespace {

constexpr int kLoadsPerFrame = 8;
EngineLocal<int> loads;

} // namespace

Task<Node*> Resources::TemplateAsync(std::string path)
{
    if ((*loads)++ % kLoadsPerFrame == 0)
        co_await NextFrame();
    co_return Template(path);
}
