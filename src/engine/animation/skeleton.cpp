/*
 * Samples a timeline's keys at a given time, and finds a skeleton's animations and skins by name,
 * giving null when there is none.
 */
#include "engine/animation/skeleton.h"

#include "engine/tweens/ease.h"

namespace {

float Shaped(Skeleton::Timeline::Shape shape, float t)
{
    using enum Skeleton::Timeline::Shape;
    switch (shape) {
    case Smooth:
        return t * t * (3 - 2 * t);
    case In:
        return Eased(Ease::InQuad, t);
    case Out:
        return Eased(Ease::OutQuad, t);
    case Step:
        return 0;
    default:
        return t;
    }
}

template<class T>
const T* FindByName(const std::vector<T>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// Needs at least one key, sorted by time. The first key's value holds before it, the last key's
// after it. Between two keys the later one's shape eases the way: Smooth, a quarter along, gives
// 0.15625.
Vector2 Skeleton::Timeline::Sample(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return Lerp(last.value, next->value, Shaped(next->shape, (time - last.time) / (next->time - last.time)));
}

const Skeleton::Animation* Skeleton::FindAnimation(std::string_view name) const
{
    return FindByName(animations, name);
}

const Skeleton::Skin* Skeleton::FindSkin(std::string_view name) const
{
    return FindByName(skins, name);
}
