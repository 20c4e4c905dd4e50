#pragma once

#include "engine/core/engine_local.h"
#include "engine/scene/node.h"
#include "ui/windows/ui_window_property.h"

#include <typeindex>

class BaseWindow;

using WindowId = std::type_index;

namespace UIResourceDefine {

/// False, and no window class has a template.
inline bool usePathAttribute = true;
/// A canvas with one of these tags is never taken for the interface's root.
inline EngineLocal<std::vector<std::string>> excludeTagsForUIRoot;
inline constexpr std::string_view uiRootPrefabPath = "UIPrefabs/UI Root";

} // namespace UIResourceDefine

namespace UIAttributeTools {

template<class T>
concept IPathAttribute = requires(T attribute)
{
    std::string_view(attribute.path);
};

/// Empty for a class without a path.
template<class Class>
constexpr std::string_view GetResourcePathFromAttribute()
{
    if constexpr (requires { requires IPathAttribute<decltype(Class::kResPath)>; })
        return Class::kResPath.path;
    else
        return {};
}

} // namespace UIAttributeTools

/// A window class as a value: all that the manager needs to make its window.
struct WindowClass {
    const std::type_info& type;
    std::string_view path;
    /// The node's component of this class, added when missing.
    BaseWindow* (*GetOrBindScript)(Node&);

    template<class T>
    static const WindowClass& Of()
    {
        static const WindowClass windowClass{typeid(T), UIAttributeTools::GetResourcePathFromAttribute<T>(),
                                             [](Node& node) -> BaseWindow* { return node.GetOrAdd<T>(); }};
        return windowClass;
    }
};
