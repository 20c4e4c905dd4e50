#pragma once

#include "ui/windows/base_ui_manager.h"

class Camera;
class EventSystem;
class UIManager;

extern template class BaseUIManager<UIManager>;

/// The front door to all windows, which are addressed by class; and the root, camera and layers they share.
class UIManager final : public BaseUIManager<UIManager> {
public:
    Ref<Node> uiRootTrans;
    Ref<GraphicRaycaster> graphicRaycaster;

    // A window that is shown or locked is returned as it is. Null when it cannot be made.

    template<class T>
    T* ShowWindow(const Data& showData = {})
    {
        return ShowWindow<T>(true, showData);
    }

    template<class T>
    T* ShowWindow(bool animate, const Data& showData)
    {
        return static_cast<T*>(Base_ShowWindow(WindowClass::Of<T>(), animate, {}, showData));
    }

    template<class T>
    T* ShowWindow(Callback<BaseWindow*> onComplete, const Data& showData)
    {
        return static_cast<T*>(Base_ShowWindow(WindowClass::Of<T>(), true, std::move(onComplete), showData));
    }

    BaseWindow* ShowWindow(const WindowClass* windowClass);

    template<class T>
    void ShowWindowDelay(float delay, Data showData = {})
    {
        After(delay, [this, showData = std::move(showData)] { ShowWindow<T>(showData); });
    }

    // Hiding a window that is locked or not shown does nothing, and never completes.

    template<class T>
    void HideWindow(bool animate = true, const Data& hideData = {})
    {
        Base_HideWindow(typeid(T), animate, {}, hideData);
    }

    template<class T>
    void HideWindow(Callback<> onComplete, const Data& hideData)
    {
        Base_HideWindow(typeid(T), true, std::move(onComplete), hideData);
    }

    void HideWindow(BaseWindow* window, bool animate = true, const Data& hideData = {});
    void HideWindow(BaseWindow* window, Callback<> onComplete, const Data& hideData);
    void HideAllWindow(bool includeFixed) { Base_HideAllWindow(includeFixed); }

    template<class T>
    void HideWindowAndDestroy()
    {
        Base_HideWindow(typeid(T), true, [this] { After(0, [this] { DestroyWindow<T>(); }); }, {});
    }

    template<class T>
    void DestroyWindow()
    {
        Base_DestroyWindow(typeid(T));
    }

    void DestroyWindow(BaseWindow* window);
    void DestroyAllWindow() { Base_DestroyAllWindow(); }

    template<class T>
    void ResetWindow()
    {
        Base_ResetWindow(typeid(T));
    }

    /// Creating a window also shows it.
    template<class T>
    T* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false)
    {
        T* window = static_cast<T*>(Base_GetWindow(typeid(T)));
        return (window ? autoShowIfNotShown : autoCreateIfNotExist) ? ShowWindow<T>() : window;
    }

    template<class T>
    bool IsWindowShown() const
    {
        return _IsWindowShown(typeid(T));
    }

    /// Makes the window and leaves it hidden.
    template<class T>
    T* PreLoadWindow()
    {
        return static_cast<T*>(Base_PreLoadWindow(WindowClass::Of<T>()));
    }

    template<class T>
    Task<T*> PreLoadWindowAsync()
    {
        co_return static_cast<T*>(co_await Base_PreLoadWindowAsync(WindowClass::Of<T>()));
    }

    std::vector<BaseWindow*> GetAllShownWindows() const { return Base_GetAllShownWindows(); }
    BaseWindow* GetCurrentTopWindow() { return Base_GetCurrentTopWindow(); }
    void RefreshAllWindowsLanguage();

    Canvas* Root() const { return m_uiRootCanvas.Get(); }
    Camera* uiCamera() const { return m_uiCamera.Get(); }
    Camera* GameCamera();
    EventSystem* uiEventSystem() const { return m_uiEventSystem.Get(); }
    Node* GetTargetWindowRoot(UIWindowType type) override;
    int GetTargetWindowBaseDepth(UIWindowType type) override;

    /// Where a point of the game's world appears, as a local position below `rect`.
    static Vector2 ConvertWorldPosToUIPos(Vector2 worldPoint, const Node* rect);
    /// The topmost interface object under the finger, or null.
    static Node* GetOverUI();
    static bool IsPointerOverGameObject();
    bool IsLeft(Vector2 worldPoint);
    /// From the game's world to the interface's.
    Vector2 TranslatePoint(Vector2 worldPoint);

private:
    struct WindowRootInfo {
        /// Made when the layer is first used.
        Ref<Node> root;
        int startDepth = 1;
    };

    void OnInit() override;
    void Destroyed() override;
    void InitUIRoot();
    Node* FindOrMakeUIRoot();
    void InitUICamera();
    void InitWindowRoot();
    void InitExistWindows();
    /// In game time, and never in this frame.
    void After(float seconds, Callback<> action);

    Ref<Canvas> m_uiRootCanvas;
    Ref<Camera> m_uiCamera;
    Ref<Camera> m_gameCamera;
    Ref<EventSystem> m_uiEventSystem;
    std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};
