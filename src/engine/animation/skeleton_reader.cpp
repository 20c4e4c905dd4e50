/*
 * Builds skeletons from JSON and keeps each loaded one under its name. Load finds the document,
 * and FromJson first flattens it with everything it extends, then reads bones, slots, skins and
 * animations in that order. Each step turns names into indices in the lists read before it, so the
 * order cannot change. Bad content throws ContentError, so the checks made here are what sampling
 * and playing later rely on.
 */
#include "engine/animation/skeleton.h"
#include "engine/core/engine_local.h"
#include "engine/resources/extends.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Timeline = Skeleton::Timeline;

// Pointers to these skeletons are handed out. A std::map keeps its elements in place as others are
// added, so they stay valid.
EngineLocal<std::map<std::string, Skeleton>> loaded;

std::string PathOf(std::string_view name)
{
    return fmt::format("Skeletons/{}", name);
}

/// The skeleton with everything it extends merged in.
Json Flatten(JsonValue json)
{
    json.AllowOnly({"extends", "bones", "slots", "skins", "animations"});
    // All four parts exist from the start, so FromJson can read them without asking whether the
    // file has them.
    Json flat = {{"bones", Json::array()},
                 {"slots", Json::array()},
                 {"skins", Json::object()},
                 {"animations", Json::object()}};
    if (const auto base = json.Find("extends")) {
        const std::string path = PathOf(base->Text());
        const LoadingGuard guard(path);
        // The base replaces the empty parts, itself already flattened, and this file's own members
        // are then laid over it.
        flat = Flatten(LoadExtended(path).Root());
    }
    for (const auto& [key, value] : json.Members()) {
        // Skins are replaced as a whole, so a file that lists any loses all the inherited ones.
        if (key == "skins") {
            flat[key] = value.Raw();
        } else if (key == "animations") {
            // Animations are replaced one by one: a new "Walk" takes the place of the inherited
            // "Walk" entirely, and the others stay.
            for (const auto& animation : value.Members())
                flat[key][animation.key] = animation.value.Raw();
        } else if (key != "extends") {
            // Bones and slots merge field by field. If the base has an "arm" with a parent and a
            // rotation of 10, an entry with just that name and a rotation of 20 changes the
            // rotation and keeps the parent. A new name goes to the end, after the inherited ones.
            for (const JsonValue entry : value.Items()) {
                if (Json* inherited = FindNamed(flat[key], entry["name"].Text()))
                    inherited->update(entry.Raw());
                else
                    flat[key].push_back(entry.Raw());
            }
        }
    }
    return flat;
}

// The place of the first entry with that name; `kind` serves the error's text.
template<class T>
int IndexOf(const std::vector<T>& list, const std::string& name, std::string_view kind)
{
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end())
        throw ContentError(fmt::format("unknown {} \"{}\"", kind, name));
    return static_cast<int>(found - list.begin());
}

Skeleton::Place ReadPlace(JsonValue json)
{
    Skeleton::Place place;
    json.ReadIfPresent("position", place.position);
    json.ReadIfPresent("rotation", place.rotation);
    json.ReadIfPresent("scale", place.scale);
    return place;
}

Skeleton::Bone ReadBone(JsonValue json, const Skeleton& skeleton)
{
    json.AllowOnly({"name", "parent", "position", "rotation", "scale"});
    const auto parent = json.Find("parent");
    // The skeleton holds just the bones read so far, so a parent that comes later, or the bone
    // itself, is an unknown bone. Chain needs parents to come first.
    return {json["name"].Text(), parent ? IndexOf(skeleton.bones, parent->Text(), "bone") : -1,
            ReadPlace(json)};
}

Skeleton::Slot ReadSlot(JsonValue json, const Skeleton& skeleton)
{
    json.AllowOnly({"name", "bone", "sprite", "position", "rotation", "scale", "color", "hidden"});
    const Skeleton::Place place = ReadPlace(json);
    Skeleton::Slot slot{json["name"].Text(), IndexOf(skeleton.bones, json["bone"].Text(), "bone")};
    slot.place = Affine::From(place.position, place.rotation, place.scale);
    json.ReadIfPresent("sprite", slot.sprite);
    json.ReadIfPresent("color", slot.color);
    json.ReadIfPresent("hidden", slot.hidden);
    return slot;
}

Skeleton::Skin ReadSkin(const std::string& name, JsonValue json, const Skeleton& skeleton)
{
    Skeleton::Skin skin{name};
    // Begins with the slots' own sprites, so a skin names just the slots it changes, and the list
    // has one entry for each slot, as Draw expects.
    for (const Skeleton::Slot& slot : skeleton.slots)
        skin.sprites.push_back(slot.sprite);
    for (const auto& [slot, sprite] : json.Members())
        Read(sprite, skin.sprites[IndexOf(skeleton.slots, slot, "slot")]);
    return skin;
}

Timeline::Key ReadKey(JsonValue json, Timeline::Property property)
{
    using enum Timeline::Property;
    const std::vector<JsonValue> items = json.Items();
    // A move key is [0.5, 10, 4] or [0.5, 10, 4, "out"], with two values; a rotate key is [0.5,
    // 30] or [0.5, 30, "out"], with one.
    const size_t values = property == Move || property == Scale ? 2 : 1;
    if (items.size() != values + 1 && items.size() != values + 2)
        throw ContentError(fmt::format("a key holds a time, {} value(s) and perhaps an ease", values));
    // Shown is 1 and hidden 0. Step holds each value until the next key's time, so nothing is
    // blended in between.
    if (property == Show)
        return {items[0].Float(), {items[1].Bool() ? 1.f : 0.f, 0}, Timeline::Shape::Step};

    // With one value, items[values] is items[1] again, so x and y are the same; with two it is the
    // second value.
    Timeline::Key key{items[0].Float(), {items[1].Float(), items[values].Float()}};
    // The names stand in the order of the Shape enumerators, and the two lists must change
    // together.
    if (items.size() == values + 2)
        ReadEnum(items.back(), key.shape, {"smooth", "linear", "in", "out", "step"});
    return key;
}

// The given timeline comes with its property and target set and its keys empty. A property that
// the file leaves out adds no timeline.
void ReadTimeline(JsonValue json, const char* name, Timeline timeline, Skeleton::Animation& animation)
{
    const auto keys = json.Find(name);
    if (!keys)
        return;
    for (const JsonValue key : keys->Items())
        timeline.keys.push_back(Within(name, [&] { return ReadKey(key, timeline.property); }));
    // Sample reads a key without asking whether there is one, and searches by time. Two keys at
    // the same time are allowed and make a jump.
    if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time))
        throw ContentError(fmt::format("{}: needs keys, in order of time", name));
    animation.timelines.push_back(std::move(timeline));
}

Skeleton::Animation ReadAnimation(const std::string& name, JsonValue json, const Skeleton& skeleton)
{
    using enum Timeline::Property;
    json.AllowOnly({"duration", "bones", "slots", "events"});
    // A monster's blows and steps keep time with its animations.
    const float duration = json["duration"].Float();
    // Written as a negation so that NaN fails too. At a duration of 0 a looping track would reach
    // its end forever without using up any time.
    if (!(duration > 0))
        throw ContentError(fmt::format("duration: {} is not above 0", duration));
    Skeleton::Animation animation{name, duration};
    if (const auto bones = json.Find("bones")) {
        for (const auto& [boneName, timelines] : bones->Members()) {
            const int bone = IndexOf(skeleton.bones, boneName, "bone");
            timelines.AllowOnly({"move", "rotate", "scale"});
            ReadTimeline(timelines, "move", {Move, bone}, animation);
            ReadTimeline(timelines, "rotate", {Rotate, bone}, animation);
            ReadTimeline(timelines, "scale", {Scale, bone}, animation);
        }
    }
    if (const auto slots = json.Find("slots")) {
        for (const auto& [slotName, timelines] : slots->Members()) {
            const int slot = IndexOf(skeleton.slots, slotName, "slot");
            timelines.AllowOnly({"alpha", "show"});
            ReadTimeline(timelines, "alpha", {Alpha, slot}, animation);
            ReadTimeline(timelines, "show", {Show, slot}, animation);
        }
    }
    if (const auto events = json.Find("events")) {
        for (const JsonValue event : events->Items()) {
            const std::vector<JsonValue> items = event.Items();
            if (items.size() != 2)
                throw ContentError("an event holds a time and a name");
            const float time = items[0].Float();
            // One outside its animation never happens.
            if (!(time >= 0 && time <= duration))
                throw ContentError(fmt::format("the event \"{}\" at {} lies outside 0 to {}", items[1].Text(),
                                               time, duration));
            // Kept in the file's order, which is also the order in which events passed in one step
            // fire.
            animation.events.push_back({time, items[1].Text()});
        }
    }
    return animation;
}

} // namespace

Skeleton Skeleton::FromJson(JsonValue source)
{
    const Json flat = Flatten(source);
    const JsonValue json = flat;
    Skeleton skeleton;
    // Each bone is added before the next is read, so that the next can name it as its parent.
    for (const JsonValue bone : json["bones"].Items())
        Within(bone["name"].Text(), [&] { skeleton.bones.push_back(ReadBone(bone, skeleton)); });
    for (const JsonValue slot : json["slots"].Items())
        Within(slot["name"].Text(), [&] { skeleton.slots.push_back(ReadSlot(slot, skeleton)); });
    for (const auto& skin : json["skins"].Members())
        Within(skin.key, [&] { skeleton.skins.push_back(ReadSkin(skin.key, skin.value, skeleton)); });
    for (const auto& animation : json["animations"].Members())
        Within(animation.key, [&] {
            skeleton.animations.push_back(ReadAnimation(animation.key, animation.value, skeleton));
        });
    return skeleton;
}

const Skeleton& Skeleton::Load(const std::string& name)
{
    if (const auto found = loaded->find(name); found != loaded->end())
        return found->second;
    const std::string path = PathOf(name);
    const auto document = Resources::Document(path);
    if (!document)
        throw ContentError(fmt::format("unknown skeleton \"{}\"", name));
    // The right side is evaluated before the map is touched, so a skeleton that fails to read
    // leaves no empty entry behind.
    return (*loaded)[name] = Within(path + ".json", [&] { return FromJson(document->Root()); });
}

void Read(JsonValue json, const Skeleton*& skeleton)
{
    skeleton = &Skeleton::Load(json.Text());
}
