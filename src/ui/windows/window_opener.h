#pragma once

#include "ui/windows/ui_manager.h"

/// The base of a window's static helper, which only has to say what goes into the bag:
///
///     struct GameWinHelper : WindowOpener<Panel_GameWin> {
///         static void Show(int gold) { Open(Context().Add("gold", gold)); }
///     };
template<class T>
class WindowOpener {
public:
    static T* Show() { return Open(Context()); }
    static void Hide() { UIManager::Instance().HideWindow<T>(); }
    static bool IsShown() { return UIManager::Instance().IsWindowShown<T>(); }
    /// Null until the window has been shown or preloaded.
    static T* Window() { return UIManager::Instance().GetWindow<T>(); }

protected:
    /// One bag for each window class, kept between shows.
    static UIWindowContextData& Context() { return *context; }
    static T* Open(const UIWindowContextData& data) { return UIManager::Instance().ShowWindow<T>(data); }

private:
    static inline EngineLocal<UIWindowContextData> context;
};
