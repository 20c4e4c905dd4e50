#pragma once

#include <string_view>

/// A window's layer. The value is the depth at which the layer starts.
enum class UIWindowType {
    Bottom = 2,
    Fixed = 10,
    Normal = 100,
    Normal2 = 200,
    Popup = 300,
    Popup2 = 400,
    Top = 600,
    Top2 = 800,
};

/// What lies behind a window: nothing, an invisible catcher of clicks, or a black veil.
enum class UIWindowBgMaskMode { None, Normal, Black };

struct UIWindowProperty {
    UIWindowType windowType = UIWindowType::Normal;
    UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
    float bgMaskAlpha = 0.6f;
    /// Survives DestroyAllWindow.
    bool dontDestroy = false;
};

/// Where a window's template lies. Each window class has one as its `static constexpr` member `kResPath`.
struct UIResPathAttribute {
    std::string_view path;
};
