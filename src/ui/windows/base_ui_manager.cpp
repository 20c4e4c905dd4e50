/*
 * Creates, shows, hides and destroys windows, keeping one map of all windows and one of those
 * shown. Showing finds or creates the window, gives it a depth and a mask, then runs its callbacks
 * in a fixed order around the optional animation. Hiding mirrors this, and destroying takes the
 * window out of both maps before its node goes. Whatever changes the shown windows must call
 * MarkTopWindowDirty, as the top window, which receives the keys, is cached.
 */
#include "engine/resources/load_async.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_tools.h"

namespace {

std::string_view GetPrefabPath(const WindowClass& windowClass)
{
    if (!UIResourceDefine::usePathAttribute)
        return {};
    // An empty path is only logged here; creation goes on and fails later for want of a prefab.
    if (windowClass.path.empty())
        QuellanDebug::LogErrorFormat("can't get windowPrefabPath from Attribute! windowId = {0}",
                                     TypeName(windowClass.type));
    return windowClass.path;
}

void LogCreationFailed(const WindowClass& windowClass)
{
    QuellanDebug::LogErrorFormat("CreateWindow() failed! window = {0}", TypeName(windowClass.type));
}

IWindowAnimation* AnimationOf(BaseWindow* window, bool animate)
{
    // Null when no animation is wanted or the window has none; callers then finish at once.
    return animate ? dynamic_cast<IWindowAnimation*>(window) : nullptr;
}

} // namespace

BaseWindow* WindowMap::Find(WindowId id) const
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    // The entry may outlast its window, so callers have to expect null for a known id too.
    return found == entries.end() ? nullptr : found->window.Get();
}

void WindowMap::Set(WindowId id, BaseWindow* window)
{
    // Keeps one entry per id; a window that is set again moves to the end.
    Remove(id);
    entries.push_back({id, window});
}

void WindowMap::Remove(WindowId id)
{
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

// Creation

template<class T>
Node* BaseUIManager<T>::LoadPrefab(std::string_view prefabPath)
{
    return ResourceManager::Instance().Load<Node>(prefabPath);
}

template<class T>
BaseWindow* BaseUIManager<T>::CreateWindow(const WindowClass& windowClass)
{
    return CreateWindowFrom(LoadPrefab(GetPrefabPath(windowClass)), windowClass);
}

// The class is taken by value, since a reference could dangle by the time the load finishes.
template<class T>
Task<BaseWindow*> BaseUIManager<T>::CreateWindowAsync(WindowClass windowClass)
{
    // A copy of the path, held by the coroutine itself across the wait.
    const std::string path(GetPrefabPath(windowClass));
    const Node* prefab = nullptr;
    if (!path.empty())
        prefab = co_await Resources::TemplateAsync(path);
    // Someone may have shown the window during the load.
    if (BaseWindow* window = Base_GetWindow(windowClass.type))
        co_return window;
    co_return CreateWindowFrom(prefab, windowClass);
}

template<class T>
BaseWindow* BaseUIManager<T>::CreateWindowFrom(const Node* prefab, const WindowClass& windowClass)
{
    if (!prefab) {
        QuellanDebug::LogErrorFormat("Loaded window prefab is null! window = {0}, prefabPath = {1}",
                                     TypeName(windowClass.type), windowClass.path);
        return nullptr;
    }
    // The script is taken from the new node or bound to it, so the prefab need not carry one.
    BaseWindow* window = windowClass.GetOrBindScript(*Instantiate(prefab));
    BeginInitWindow(*window);
    EndInitWindow(*window, false);
    return window;
}

template<class T>
void BaseUIManager<T>::EndInitWindow(BaseWindow& window, bool isExistOnInit)
{
    Node* layerRoot = GetTargetWindowRoot(window.WindowProperty().windowType);
    UITools::AddChildToTarget(layerRoot, window.node, !isExistOnInit, false);
    // Registered before the init callbacks run, so that they can already find the window through
    // the manager.
    AddWindow(window);
    window.InitEnd();
    for (IWindowInit* listener : window.node->GetAllInTree<IWindowInit>())
        listener->OnWindowInitEnd();
}

template<class T>
BaseWindow* BaseUIManager<T>::Base_PreLoadWindow(const WindowClass& windowClass)
{
    BaseWindow* window = nullptr;
    // A window that is already shown or locked makes the preparation fail and is therefore not
    // deactivated.
    if (PrepareToShowWindow(windowClass, window))
        window->node->SetActive(false);
    return window;
}

template<class T>
Task<BaseWindow*> BaseUIManager<T>::Base_PreLoadWindowAsync(WindowClass windowClass)
{
    BaseWindow* window = co_await PrepareToLoadWindowAsync(windowClass);
    // The window may already have been shown, before the call or during the load, and must then
    // stay visible.
    if (window && !_IsWindowShown(windowClass.type))
        window->node->SetActive(false);
    co_return window;
}

// Gives the window, null if it could not be created, or null if it is locked while hidden. The
// synchronous preload differs in that it still returns a locked window.
template<class T>
Task<BaseWindow*> BaseUIManager<T>::PrepareToLoadWindowAsync(WindowClass windowClass)
{
    BaseWindow* window = Base_GetWindow(windowClass.type);
    if (!window)
        window = co_await CreateWindowAsync(windowClass);
    if (!window) {
        LogCreationFailed(windowClass);
        co_return nullptr;
    }
    // Tested after the wait, as the window may have been shown meanwhile; a new depth would then
    // lift it above its neighbours.
    if (_IsWindowShown(windowClass.type))
        co_return window;
    if (window->IsLock())
        co_return nullptr;
    ApplyWindowShowProperty(*window);
    co_return window;
}

// Showing

template<class T>
bool BaseUIManager<T>::PrepareToShowWindow(const WindowClass& windowClass, BaseWindow*& window)
{
    window = Base_GetWindow(windowClass.type);
    // `window` stays set on this failure, so Base_ShowWindow can still return it; after a failed
    // creation it is null.
    if (window && (_IsWindowShown(windowClass.type) || window->IsLock()))
        return false;
    if (!window)
        window = CreateWindow(windowClass);
    if (!window) {
        LogCreationFailed(windowClass);
        return false;
    }
    ApplyWindowShowProperty(*window);
    return true;
}

template<class T>
void BaseUIManager<T>::ApplyWindowShowProperty(BaseWindow& window)
{
    AdjustWindowDepth(window);
    AddColliderBgForWindow(window);
}

/// Puts the window above everything that is active on its layer.
template<class T>
void BaseUIManager<T>::AdjustWindowDepth(BaseWindow& window)
{
    const UIWindowType layer = window.WindowProperty().windowType;
    const Node* layerRoot = GetTargetWindowRoot(layer);
    if (!layerRoot)
        return;
    // With a layer base of 100 and 130 as the highest active depth, the window gets 131; if
    // nothing active reaches the base, it gets 100.
    const int minDepth =
        std::max(UITools::GetTargetMaxPanelDepth(layerRoot, false) + 1, GetTargetWindowBaseDepth(layer));
    // Renumbering the window's tree is skipped when the depth is unchanged.
    if (std::exchange(window.MinPanelDepth, minDepth) != minDepth)
        UITools::SetTargetMinPanelDepth(window.node, minDepth);
}

template<class T>
void BaseUIManager<T>::AddColliderBgForWindow(BaseWindow& window)
{
    const UIWindowProperty& property = window.WindowProperty();
    // A window may be prepared many times but needs only one mask.
    if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None)
        return;
    // Only Normal asks for a transparent mask; other modes that get here use a visible one with
    // bgMaskAlpha.
    const bool isTransparent = property.bgMaskMode == UIWindowBgMaskMode::Normal;
    bool isNew = false;
    if (Node* mask = UITools::AddBgColliderToTarget(window.node, isTransparent, isNew, property.bgMaskAlpha))
        window.AfterAddBgMask(*mask);
    else
        QuellanDebug::LogErrorFormat("AddColliderBgForWindow() failed! window = {0}",
                                     TypeName(typeid(window)));
}

template<class T>
BaseWindow* BaseUIManager<T>::Base_ShowWindow(const WindowClass& windowClass, bool animate,
                                              Callback<BaseWindow*> onComplete, const Data& showData)
{
    BaseWindow* window = nullptr;
    // A shown or locked window is returned as it is, without callbacks; onComplete is not run, nor
    // is it after a failed creation.
    if (!PrepareToShowWindow(windowClass, window))
        return window;

    // BeforeShow comes before activation, so the window can fill itself in before it is made
    // visible.
    window->BeforeShow(showData);
    window->node->SetActive(true);
    window->_Internal_OnShow(showData);
    IWindowAnimation* animation = AnimationOf(window, animate);
    if (animation) {
        // Captures copies, since showData is a reference that may be gone when the animation ends.
        const auto done = [window, showData, onComplete] {
            window->AfterShow(showData);
            onComplete(window);
        };
        animation->EnterAnimation(showData, {window, done});
    } else {
        window->AfterShow(showData);
    }
    // The window counts as shown from here on, even if its enter animation is still running.
    AddShownWindow(*window);
    MarkTopWindowDirty();
    // Without an animation the callback waits until the window is registered, so it can already
    // query or hide it.
    if (!animation)
        onComplete(window);
    onWindowShowImmediate(window);
    return window;
}

// Hiding

template<class T>
bool BaseUIManager<T>::PrepareToHideWindow(const std::type_info& type, BaseWindow*& window) const
{
    window = Base_GetWindow(type);
    // Hiding an unknown, hidden or locked window does nothing, and Base_HideWindow then drops
    // onComplete too.
    return window && _IsWindowShown(type) && !window->IsLock();
}

// The window's hide handler runs while the node is still active, AfterHide once it is inactive.
template<class T>
void BaseUIManager<T>::FinishHide(BaseWindow& window, const Data& hideData)
{
    window._Internal_OnHide(hideData);
    window.node->SetActive(false);
    window.AfterHide(hideData);
}

template<class T>
void BaseUIManager<T>::Base_HideWindow(const std::type_info& type, bool animate, Callback<> onComplete,
                                       const Data& hideData)
{
    BaseWindow* window = nullptr;
    if (!PrepareToHideWindow(type, window))
        return;

    window->BeforeHide(hideData);
    IWindowAnimation* animation = AnimationOf(window, animate);
    if (animation) {
        const auto done = [window, hideData, onComplete] {
            FinishHide(*window, hideData);
            onComplete();
        };
        animation->ExitAnimation(hideData, {window, done});
    } else {
        FinishHide(*window, hideData);
    }
    // Removed without waiting for the animation: the window counts as hidden while its node stays
    // active until FinishHide.
    m_ShownWindowsDic.Remove(type);
    MarkTopWindowDirty();
    if (!animation)
        onComplete();
    onWindowHideImmediate(window);
}

// Hides at once with empty data; neither exit animations nor locks are considered. Fixed windows
// stay unless includeFixed is set.
template<class T>
void BaseUIManager<T>::Base_HideAllWindow(bool includeFixed)
{
    for (const auto& [id, window] : m_ShownWindowsDic.Entries()) {
        // An entry that no longer counts as shown is just dropped from the map, without callbacks.
        if (_IsWindowShown(id)) {
            if (!includeFixed && window->WindowProperty().windowType == UIWindowType::Fixed)
                continue;
            window->BeforeHide({});
            FinishHide(*window, {});
        }
        m_ShownWindowsDic.Remove(id);
    }
    MarkTopWindowDirty();
}

// Destruction

template<class T>
void BaseUIManager<T>::Base_DestroyWindow(const std::type_info& type)
{
    BaseWindow* window = Base_GetWindow(type);
    if (!window) {
        QuellanDebug::LogFormat("the window is not exist, can't destroy it! window = {0}", TypeName(type));
        return;
    }
    // Holding `type` by reference suits a delayed call, because the objects that typeid yields
    // last as long as the program.
    const auto destroy = [this, window, &type] {
        // By the end of an animation the window may have been destroyed or replaced by another
        // call. The pointer is compared before it is used, so nothing is disposed of twice.
        if (Base_GetWindow(type) == window) {
            Unregister(type);
            Dispose(*window);
        }
    };
    // A running animation is allowed to finish first; until then the window stays registered.
    if (window->IsShowAnimation())
        window->OnEndWithAnimation({this, destroy});
    else
        destroy();
}

template<class T>
void BaseUIManager<T>::Base_DestroyAllWindow()
{
    // Gathered first and disposed of afterwards, so that listeners to the destruction no longer
    // find any of these windows registered.
    std::vector<BaseWindow*> doomed;
    for (const auto& [id, window] : m_AllWindowsDic.Entries()) {
        if (window && window->WindowProperty().dontDestroy)
            continue;
        // Entries whose window is already gone are cleared out as well.
        Unregister(id);
        if (window)
            doomed.push_back(window.Get());
    }
    for (BaseWindow* window : doomed)
        Dispose(*window);
}

template<class T>
void BaseUIManager<T>::Unregister(WindowId id)
{
    m_ShownWindowsDic.Remove(id);
    m_AllWindowsDic.Remove(id);
    MarkTopWindowDirty();
}

template<class T>
void BaseUIManager<T>::Dispose(BaseWindow& window)
{
    // Listeners are told while the window is still in its layer.
    onWindowDestroyImmediate(&window);
    // It lasts until the end of the frame, but no longer counts for the depth of its layer.
    window.node->SetParent(nullptr);
    Destroy(window.node);
}

template<class T>
void BaseUIManager<T>::Destroyed()
{
    Game::VessaSingleton<T>::Destroyed();
    m_AllWindowsDic.Clear();
    m_ShownWindowsDic.Clear();
}

// Queries and keys

template<class T>
void BaseUIManager<T>::Base_ResetWindow(const std::type_info& type)
{
    if (BaseWindow* window = Base_GetWindow(type))
        window->ResetWindow();
    else
        QuellanDebug::LogFormat("the window is not exist, can't reset it! window = {0}", TypeName(type));
}

template<class T>
std::vector<BaseWindow*> BaseUIManager<T>::Base_GetAllShownWindows() const
{
    std::vector<BaseWindow*> windows;
    for (const WindowMap::Entry& entry : m_ShownWindowsDic.Entries())
        if (entry.window)
            windows.push_back(entry.window.Get());
    return windows;
}

template<class T>
BaseWindow* BaseUIManager<T>::Base_GetCurrentTopWindow()
{
    // Computed at most once per change. An empty result is kept as well, so having no windows does
    // not cause a search in every frame.
    if (std::exchange(m_CheckTopWindowFlag, false)) {
        const std::vector<BaseWindow*> shown = Base_GetAllShownWindows();
        // Among equal depths the first in the map wins.
        const auto top = std::ranges::max_element(shown, {}, &BaseWindow::MinPanelDepth);
        m_TopWindowCache = top == shown.end() ? nullptr : *top;
    }
    return m_TopWindowCache.Get();
}

template<class T>
void BaseUIManager<T>::MarkTopWindowDirty()
{
    // Dropped at once, so the cache cannot keep naming a window that was just hidden or destroyed.
    m_TopWindowCache = nullptr;
    m_CheckTopWindowFlag = true;
}

template<class T>
void BaseUIManager<T>::Update()
{
    // Keys reach the topmost shown window only.
    if (BaseWindow* top = Base_GetCurrentTopWindow())
        top->InputKeyUpdate();
}

// The member templates are defined in this source file, so a manager of another type needs its own
// instantiation here.
template class BaseUIManager<UIManager>;
