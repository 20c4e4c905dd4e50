/*
 * Finds the nodes that template fields name, and fills or copies a component's fields through the
 * function pointers in each Field.
 */
#include "engine/scene/fields.h"

#include "engine/resources/resources.h"

#include <fmt/core.h>

Node& ResolveNode(Node& self, std::string_view name)
{
    if (name == ".")
        return self;
    if (name.find('/') != std::string_view::npos) {
        if (Node* root = Resources::Template(name))
            return *root;
        throw ContentError(fmt::format("no template \"{}\"", name));
    }
    // Each scope's descendants are tried before the scope itself, then the search moves up to the
    // parent, so a match below self wins.
    for (Node* scope = &self; scope; scope = scope->Parent()) {
        if (Node* found = scope->FindDescendant(name))
            return *found;
        if (scope->name == name)
            return *scope;
    }
    throw ContentError(fmt::format("no object named \"{}\"", name));
}

void Fields::LoadFrom(JsonValue json, Node& self) const
{
    // Unknown keys throw before any field is written; "enabled" passes without being listed as a
    // field.
    for (const auto& member : json.Members())
        if (member.key != "enabled" && std::ranges::find(list, member.key, &Field::name) == list.end())
            throw ContentError(fmt::format("unknown field \"{}\"", member.key));

    for (const Field& field : list) {
        Within(field.name, [&] {
            if (const auto given = json.Find(field.name))
                field.load(*given, self, field.value);
            else if (field.bind && (!field.isOptional || self.FindDescendant(field.defaultNode)))
                field.bind(ResolveNode(self, field.defaultNode), field.value);
        });
    }
}

void Fields::CopyFrom(const Fields& original, const Twins& twins) const
{
    // Fields pair up by position, so both lists must come from the same Describe, in the same
    // order.
    for (size_t i = 0; i < list.size(); ++i)
        list[i].copy(original.list[i].value, twins, list[i].value);
}
