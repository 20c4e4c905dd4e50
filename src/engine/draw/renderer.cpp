/*
 * Keeps a registry in which each Sorted knows its own index, so removal needs no search.
 */
#include "engine/draw/renderer.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(Renderer);

namespace {

std::vector<Sorted*> allSorted;

} // namespace

Sorted::Sorted() : indexInAll(allSorted.size())
{
    allSorted.push_back(this);
}

Sorted::~Sorted()
{
    // The last entry fills the gap and takes over this index. If this is the last, both
    // assignments change nothing.
    allSorted.back()->indexInAll = indexInAll;
    allSorted[indexInAll] = allSorted.back();
    allSorted.pop_back();
}

const std::vector<Sorted*>& Sorted::All()
{
    return allSorted;
}

void Sorted::Describe(Fields& fields)
{
    fields("order", order);
}

void Renderer::Describe(Fields& fields)
{
    Sorted::Describe(fields);
    fields("color", color);
}
