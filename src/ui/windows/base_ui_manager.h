/*
 * Keeps the records and declares the shared operations on which a singleton window manager is
 * built. Windows are filed by class in two maps, one for those that exist and one for those shown,
 * so a lookup needs no more than a type. The subclass supplies the parent node and base depth for
 * each window type. The current top window is cached next to a flag, and initialising a window is
 * split into a begin and an end step.
 */
#pragma once

#include "engine/tasks/task.h"
#include "framework/core/vessa_singleton.h"
#include "ui/windows/base_window.h"
#include "ui/windows/window_class.h"

/// Windows by the id of their class, in the order they were added. An entry may outlive its window.
class WindowMap {
public:
    struct Entry {
        WindowId id;
        // Test this before use while walking Entries(): a hook may have destroyed the window after
        // the copy was taken, and the copy still lists it.
        Ref<BaseWindow> window;
    };

    BaseWindow* Find(WindowId id) const;
    void Set(WindowId id, BaseWindow* window);
    void Remove(WindowId id);
    void Clear() { entries.clear(); }
    /// A copy, since the hooks called while walking it may show and destroy windows.
    std::vector<Entry> Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// Keeps at most one window of each class and takes it through its life. The subclass supplies the layers.
template<class T>
class BaseUIManager : public Game::VessaSingleton<T> {
public:
    Signal<BaseWindow*> onWindowShowImmediate;
    /// Not raised by hiding all windows.
    Signal<BaseWindow*> onWindowHideImmediate;
    Signal<BaseWindow*> onWindowDestroyImmediate;

    const WindowMap& AllWindowsDic() const { return m_AllWindowsDic; }
    // std::type_info converts to a WindowId implicitly, which is why typeid(X) can be passed
    // wherever an id is expected.
    static WindowId GenerateWindowId(const std::type_info& windowClass) { return windowClass; }

    virtual Node* GetTargetWindowRoot(UIWindowType type) = 0;
    virtual int GetTargetWindowBaseDepth(UIWindowType type) = 0;

protected:
    using Data = UIWindowContextData;

    virtual Node* LoadPrefab(std::string_view prefabPath);
    void Destroyed() override;

    BaseWindow* Base_GetWindow(const std::type_info& type) const { return m_AllWindowsDic.Find(type); }
    // Asks the shown map only, so false does not mean that the window doesn't exist.
    bool _IsWindowShown(WindowId id) const { return m_ShownWindowsDic.Find(id); }
    std::vector<BaseWindow*> Base_GetAllShownWindows() const;
    BaseWindow* Base_GetCurrentTopWindow();
    BaseWindow* Base_GetCurrentFocusWindow() { return Base_GetCurrentTopWindow(); }

    BaseWindow* Base_ShowWindow(const WindowClass& windowClass, bool animate,
                                Callback<BaseWindow*> onComplete, const Data& showData);
    void Base_HideWindow(const std::type_info& type, bool animate, Callback<> onComplete,
                         const Data& hideData);
    void Base_HideAllWindow(bool includeFixed);
    void Base_DestroyWindow(const std::type_info& type);
    void Base_DestroyAllWindow();
    void Base_ResetWindow(const std::type_info& type);
    BaseWindow* Base_PreLoadWindow(const WindowClass& windowClass);
    // Takes the class by value, unlike Base_PreLoadWindow, because the task can outlast the
    // caller's argument.
    Task<BaseWindow*> Base_PreLoadWindowAsync(WindowClass windowClass);

    // Runs the hooks up to OnRefreshLanguage. OnInitEnd is not among them, as InitEnd is a
    // separate call on the window.
    void BeginInitWindow(BaseWindow& window) { window.Init(); }
    void EndInitWindow(BaseWindow& window, bool isExistOnInit);
    void ApplyWindowShowProperty(BaseWindow& window);

private:
    void Update() override;

    bool PrepareToShowWindow(const WindowClass& windowClass, BaseWindow*& window);
    bool PrepareToHideWindow(const std::type_info& type, BaseWindow*& window) const;
    Task<BaseWindow*> PrepareToLoadWindowAsync(WindowClass windowClass);
    BaseWindow* CreateWindow(const WindowClass& windowClass);
    Task<BaseWindow*> CreateWindowAsync(WindowClass windowClass);
    BaseWindow* CreateWindowFrom(const Node* prefab, const WindowClass& windowClass);
    void AdjustWindowDepth(BaseWindow& window);
    static void AddColliderBgForWindow(BaseWindow& window);
    static void FinishHide(BaseWindow& window, const Data& hideData);

    // BaseWindow is polymorphic, so typeid of the reference yields the class of the actual object.
    // A ShopWindow passed as BaseWindow& is filed under ShopWindow, where a lookup by
    // typeid(ShopWindow) finds it.
    void AddWindow(BaseWindow& window) { m_AllWindowsDic.Set(typeid(window), &window); }
    void AddShownWindow(BaseWindow& window) { m_ShownWindowsDic.Set(typeid(window), &window); }
    void Unregister(WindowId id);
    void Dispose(BaseWindow& window);
    void MarkTopWindowDirty();

    WindowMap m_AllWindowsDic;
    WindowMap m_ShownWindowsDic;
    // Starts true because the cache below holds nothing yet.
    bool m_CheckTopWindowFlag = true;
    Ref<BaseWindow> m_TopWindowCache;
};
