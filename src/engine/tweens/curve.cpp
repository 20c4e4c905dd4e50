/*
 * Evaluates a smooth curve through keys that rise in time, and reads such keys from JSON. Before
 * the first key and after the last the value stays level.
 */
#include "engine/tweens/curve.h"

#include "engine/core/json_value.h"

namespace {

float SlopeAt(const std::vector<Curve::Key>& keys, size_t index)
{
    // At either end the key stands in for its missing neighbour; in between, keys (0, 0), (1, 2)
    // and (2, 6) give the middle one a slope of 3.
    const Curve::Key& before = keys[index > 0 ? index - 1 : 0];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return keys[index].slope.value_or((after.value - before.value) / (after.time - before.time));
}

} // namespace

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().value : keys.back().value;

    // A cubic Hermite piece.
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    // The blend makes the curve leave `a` with its slope and reach `b` with its own.
    const float bend = (1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next);
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void Read(JsonValue json, Curve& curve)
{
    curve.keys.clear();
    for (const JsonValue item : json.Items()) {
        const bool hasSlope = item.Items().size() == 3;
        const std::vector<float> numbers = item.Floats(hasSlope ? 3 : 2);
        // The search in Evaluate needs sorted times, and strictly rising ones keep SlopeAt from
        // dividing by 0.
        if (!curve.keys.empty() && numbers[0] <= curve.keys.back().time)
            throw ContentError("the keys' times must rise");
        curve.keys.push_back({numbers[0], numbers[1], hasSlope ? std::optional(numbers[2]) : std::nullopt});
    }
}
