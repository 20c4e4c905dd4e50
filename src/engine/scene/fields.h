#pragma once

#include "engine/core/json_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

#include <fmt/core.h>
#include <unordered_map>

/// From each object of a tree to its twin in a copy of that tree.
using Twins = std::unordered_map<const Object*, Object*>;

/// The node that a template's field names, seen from `self`: "." is `self`, a text with a slash is the path
/// of another template, and any other is the nearest node of that name. Throws ContentError.
Node& ResolveNode(Node& self, std::string_view name);

/// `T` is Node, a component class or an interface. Throws ContentError.
template<class T>
T* PartOf(Node& node)
{
    if constexpr (std::is_same_v<T, Node>)
        return &node;
    else if (T* component = node.Get<T>())
        return component;
    else
        throw ContentError("\"" + node.name + "\" has no " + TypeName(typeid(T)));
}

/// How a field of type `T` is read from a template and handed on to a copy.
template<class T>
struct FieldCodec {
    static void Load(JsonValue json, Node&, T& value) { Read(json, value); }
    static void Copy(const T& from, const Twins&, T& to) { to = from; }
};

/// A reference into the copied tree follows to the twin; one that leaves it stays as it is.
template<class T>
struct FieldCodec<Ref<T>> {
    static void Load(JsonValue json, Node& self, Ref<T>& value)
    {
        value = json.IsNull() ? nullptr : PartOf<T>(ResolveNode(self, json.Text()));
    }

    static void Copy(const Ref<T>& from, const Twins& twins, Ref<T>& to)
    {
        const auto twin = twins.find(dynamic_cast<const Object*>(from.Get()));
        to = twin == twins.end() ? from.Get() : dynamic_cast<T*>(twin->second);
    }
};

template<class T>
struct FieldCodec<std::vector<Ref<T>>> {
    static void Load(JsonValue json, Node& self, std::vector<Ref<T>>& values)
    {
        for (const JsonValue item : json.Items())
            FieldCodec<Ref<T>>::Load(item, self, values.emplace_back());
    }

    static void Copy(const std::vector<Ref<T>>& from, const Twins& twins, std::vector<Ref<T>>& to)
    {
        to.clear();
        for (const Ref<T>& value : from)
            FieldCodec<Ref<T>>::Copy(value, twins, to.emplace_back());
    }
};

/// The fields of one component, as its Describe lists them:
///
///     fields("forwardSpeed", forwardSpeed);                     // set by the template, or left as it is
///     fields.Child("boxContainer", boxContainer, "BoxControl"); // found by name, unless the template says
///     fields.Own("m_collider2D", m_collider2D);                 // found on the same node, likewise
class Fields {
public:
    explicit Fields(Component& component) { component.Describe(*this); }

    template<class T>
    void operator()(std::string_view name, T& value)
    {
        list.push_back({name, &value, &Load<T>, &Copy<T>});
    }

    /// The object is named like the field unless `childName` is given. A template without it is an error.
    template<class T>
    void Child(std::string_view name, Ref<T>& value, std::string_view childName = {})
    {
        (*this)(name, value);
        list.back().defaultNode = childName.empty() ? name : childName;
        list.back().bind = [](Node& node, void* field) { *static_cast<Ref<T>*>(field) = PartOf<T>(node); };
    }

    /// Stays null when there is no descendant of that name.
    template<class T>
    void OptionalChild(std::string_view name, Ref<T>& value, std::string_view childName = {})
    {
        Child(name, value, childName);
        list.back().isOptional = true;
    }

    template<class T>
    void Own(std::string_view name, Ref<T>& value)
    {
        Child(name, value, ".");
    }

    /// A number that no template makes negative, such as a drag or a friction.
    template<class T>
    void Amount(std::string_view name, T& value)
    {
        (*this)(name, value);
        list.back().load = &LoadNotBelowZero<T, false>;
    }

    /// A number that no template makes 0 or less, such as a radius.
    template<class T>
    void AboveZero(std::string_view name, T& value)
    {
        (*this)(name, value);
        list.back().load = &LoadNotBelowZero<T, true>;
    }

    /// Throws ContentError.
    void LoadFrom(JsonValue json, Node& self) const;
    /// `original` lists the fields of a component of the same class.
    void CopyFrom(const Fields& original, const Twins& twins) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*load)(JsonValue, Node&, void*);
        void (*copy)(const void*, const Twins&, void*);
        void (*bind)(Node&, void*) = nullptr;
        std::string_view defaultNode = {};
        bool isOptional = false;
    };

    template<class T>
    static void Load(JsonValue json, Node& self, void* value)
    {
        FieldCodec<T>::Load(json, self, *static_cast<T*>(value));
    }

    /// Reads a number that no template makes negative, nor 0 if `isZeroRefused`.
    template<class T, bool isZeroRefused>
    static void LoadNotBelowZero(JsonValue json, Node& self, void* value)
    {
        Load<T>(json, self, value);
        const T number = *static_cast<const T*>(value);
        if (number < 0 || (isZeroRefused && number == 0))
            throw ContentError(fmt::format("{} is {} 0", number, isZeroRefused ? "not above" : "below"));
    }

    template<class T>
    static void Copy(const void* from, const Twins& twins, void* to)
    {
        FieldCodec<T>::Copy(*static_cast<const T*>(from), twins, *static_cast<T*>(to));
    }

    std::vector<Field> list;
};
