/*
 * Builds a node tree from a template in two stages. Flattening works on JSON alone: Merge lays an
 * object's changes over what it extends, calling itself for children and "set", until one plain
 * tree is left. BuildNode then creates nodes and components from that tree, and ReadFields fills
 * in the components at the very end. Errors gather the names of the objects they pass through on
 * their way up to BuildTemplate.
 */
#include "engine/resources/template_loader.h"

#include "engine/resources/extends.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Flattening turns a template into one that has no "extends" and no "set" left.

Json Flatten(JsonValue object);

Json FlattenFile(JsonValue json, std::string_view path)
{
    Json flat = Flatten(json);
    // Asks the file itself, not the flattened result, which may carry the name of its base:
    // "UI/RedButton" that extends "UI/Button" without a name of its own becomes "RedButton".
    if (!json.Find("name"))
        flat["name"] = path.substr(path.rfind('/') + 1);
    return flat;
}

Json* FindDescendant(Json& object, const std::string& name)
{
    if (!object.contains("children"))
        return nullptr;
    // Direct children go first, then each child's subtree in turn, so a name used twice finds the
    // direct child.
    Json* found = FindNamed(object["children"], name);
    for (auto child = object["children"].begin(); !found && child != object["children"].end(); ++child)
        found = FindDescendant(*child, name);
    return found;
}

void Merge(Json& flat, JsonValue changes);

/// Only inherited children are merged by name, so that siblings of one list may share theirs.
void MergeChildren(Json& children, JsonValue changes)
{
    // Held back until the loop ends, so that FindNamed sees inherited children only. Two new ones
    // called "Dot" thus stay two, and follow the inherited ones.
    Json added = Json::array();
    for (const JsonValue child : changes.Items()) {
        const auto name = child.Find("name");
        Json* inherited = name ? FindNamed(children, name->Text()) : nullptr;
        Within(name ? name->Text() : "child", [&] {
            if (inherited)
                Merge(*inherited, child);
            else
                added.push_back(Flatten(child));
        });
    }
    for (Json& child : added)
        children.push_back(std::move(child));
}

// The order decides who wins: the base comes first, the object's own entries go over it, and "set"
// comes last, so it can also reach children that were only just added.
void Merge(Json& flat, JsonValue changes)
{
    changes.AllowOnly({"name", "extends", "active", "layer", "tag", "position", "rotation", "scale", "rect",
                       "components", "children", "set"});
    if (const auto base = changes.Find("extends")) {
        const std::string& path = base->Text();
        // Lives until the base is flattened with all that it extends in turn, so a circle throws
        // instead of recursing forever.
        const LoadingGuard guard(path);
        const JsonDocument document = LoadExtended(path);
        flat = Within(path + ".json", [&] { return FlattenFile(document.Root(), path); });
    }
    for (const auto& [key, value] : changes.Members()) {
        if (key == "children")
            MergeChildren(flat.emplace(key, Json::array()).first.value(), value);
        else if (key != "extends" && key != "set")
            flat[key].merge_patch(value.Raw());
    }
    if (const auto set = changes.Find("set")) {
        for (const auto& member : set->Members()) {
            Json* descendant = FindDescendant(flat, member.key);
            if (!descendant)
                throw ContentError(fmt::format("set: no object named \"{}\"", member.key));
            Within(member.key, [&] { Merge(*descendant, member.value); });
        }
    }
}

Json Flatten(JsonValue object)
{
    Json flat = Json::object();
    Merge(flat, object);
    return flat;
}

/// Fields are read once the whole tree stands, since they may name any object of it.
struct UnreadComponent {
    // Already attached to its node, but with its fields still unset.
    Component* component;
    JsonValue fields;
};

void ReadPlace(JsonValue json, Node& node)
{
    // These defaults are applied even when the template names no place.
    Vector2 position;
    Vector2 scale{1, 1};
    float rotation = 0;
    json.ReadIfPresent("position", position);
    json.ReadIfPresent("scale", scale);
    json.ReadIfPresent("rotation", rotation);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    node.SetLocalRotation(rotation);

    std::optional<RectTransform::Placement> placement;
    json.ReadIfPresent("rect", placement);
    if (placement)
        node.Add<RectTransform>()->SetPlacement(*placement);
}

void AddComponents(JsonValue json, Node& node, std::vector<UnreadComponent>& unread)
{
    for (const auto& [className, fields] : json.Members()) {
        const ComponentClass* type = ComponentClass::Find(className);
        // A class that is known but has no `create` cannot be built from a template either.
        if (!type || !type->create)
            throw ContentError(fmt::format("unknown component \"{}\"", className));
        unread.push_back({node.Add(type->create()), fields});
    }
}

void BuildNode(JsonValue json, Node& node, std::vector<UnreadComponent>& unread)
{
    // Read ahead of the rest, so that errors from inside can name the node.
    json.ReadIfPresent("name", node.name);
    Within(node.name, [&] {
        json.ReadIfPresent("tag", node.tag);
        if (const auto layer = json.Find("layer"))
            node.SetLayer(Layers::Named(layer->Text()));
        if (const auto active = json.Find("active"))
            node.SetActive(active->Bool());
        ReadPlace(json, node);
        if (const auto components = json.Find("components"))
            AddComponents(*components, node, unread);
        if (const auto children = json.Find("children"))
            for (const JsonValue child : children->Items())
                BuildNode(child, *Node::Create("", &node), unread);
    });
}

void ReadFields(const UnreadComponent& unread)
{
    Component& component = *unread.component;
    Within(fmt::format("{}: {}", component.node->name, TypeName(typeid(component))), [&] {
        Fields(component).LoadFrom(unread.fields, *component.node);
        // Comes after the fields, so the component is switched on or off with its values in place.
        if (const auto enabled = unread.fields.Find("enabled"))
            component.SetEnabled(enabled->Bool());
    });
}

} // namespace

Node* BuildTemplate(JsonValue json, std::string_view path)
{
    // Starts without a name; FlattenFile makes sure that the JSON supplies one.
    Node* root = Scene::Get().CreateOffstage("");
    try {
        // Also spans the reading of fields: if one leads back to building this template, that
        // throws, as the store does not hold the template yet.
        const LoadingGuard guard(path);
        const Json flat = FlattenFile(json, path);
        std::vector<UnreadComponent> unread;
        BuildNode(flat, *root, unread);
        std::ranges::for_each(unread, ReadFields);
        return root;
    } catch (const ContentError& error) {
        // The half-built tree goes away, and the error travels on with the file's name in front.
        Destroy(root);
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
}
