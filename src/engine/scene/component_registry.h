#pragma once

#include "engine/core/cached_cast.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>

/// What templates, copies and selectors need to know about a component class.
struct ComponentClass {
    /// Null for an abstract class.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*matches)(const Component&) = nullptr;

    static const ComponentClass* Find(std::string_view name);
    static const ComponentClass* Find(const std::type_info& type);

    template<class T>
    static bool Register(std::string_view name)
    {
        ComponentClass entry;
        if constexpr (std::is_default_constructible_v<T>)
            entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        entry.matches = [](const Component& component) { return CachedCast<const T>(component) != nullptr; };
        Add(name, typeid(T), entry);
        return true;
    }

private:
    static void Add(std::string_view name, const std::type_info& type, ComponentClass entry);
};

/// Once for each component class, abstract ones too, in its source file.
#define REGISTER_COMPONENT(Class)                                                                            \
    [[maybe_unused]] static const bool is##Class##Registered = ComponentClass::Register<Class>(#Class)
