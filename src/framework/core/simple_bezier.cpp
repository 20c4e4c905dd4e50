/*
 * Evaluates a Bézier curve over node positions, its degree set by the number of points, and
 * samples it.
 */
#include "framework/core/simple_bezier.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(SimpleBezier);

Vector2 SimpleBezier::GetVector(float t) const
{
    std::vector<Vector2> places;
    for (const Ref<Node>& point : points)
        places.push_back(point->Position());
    // De Casteljau's scheme: each pass blends neighbours and shortens the list by one. At t = 0.5,
    // 0, 10, 20 become 5, 15 and then 10.
    for (; places.size() > 1; places.pop_back())
        for (size_t i = 0; i + 1 < places.size(); ++i)
            places[i] = Lerp(places[i], places[i + 1], t);
    return places.empty() ? node->Position() : places.front();
}

std::vector<Vector2> SimpleBezier::Samples() const
{
    constexpr float kStep = 1.f / 50;
    std::vector<Vector2> samples;
    // The step is fixed, so the count sets how far the samples reach: 50 end at t = 0.98.
    for (int i = 0; i < drawGizmosSampling; ++i)
        samples.push_back(GetVector(static_cast<float>(i) * kStep));
    return samples;
}

void SimpleBezier::Describe(Fields& fields)
{
    fields("points", points);
    fields("drawGizmosSampling", drawGizmosSampling);
    fields("isAutoForeachChilds", isAutoForeachChilds);
}

void SimpleBezier::Update()
{
    if (isAutoForeachChilds)
        points.assign(node->Children().begin(), node->Children().end());
}
