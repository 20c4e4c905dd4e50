#pragma once

#include "engine/core/engine_local.h"
#include "engine/scene/fields.h"
#include "ui/windows/base_ui_tween.h"
#include "ui/windows/ui_window_context_data.h"
#include "ui/windows/ui_window_property.h"

class BaseView;
class Image;
class UIPoolSet;

/// A screen, popup or overlay. A subclass names its template in `kResPath`, binds its parts in Describe and
/// overrides the hooks it needs; UIManager makes, shows and hides it.
class BaseWindow : public BaseUITween {
public:
    /// Game seconds after a click during which no window takes another.
    static constexpr float touchDelay = 0.1f;

    /// The sorting order of its lowest canvas.
    int MinPanelDepth = 1;

    const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
    bool IsShown() const { return m_IsShown; }
    /// A locked window is neither shown nor hidden, and ignores clicks.
    bool IsLock() const { return m_IsLock; }
    void Lock() { m_IsLock = true; }
    void UnLock() { m_IsLock = false; }

    void Hide(bool animate = true);
    void Hide(Callback<> onComplete);
    /// Destroys the window; with `animate` after hiding it.
    void Close(bool animate);
    void ResetWindow() { OnResetWindow(); }
    void RefreshLanguage() { OnRefreshLanguage(); }

    bool HasColliderBg() const { return static_cast<bool>(m_BgMaskObj); }
    Image* BgAlphaObj() const;
    void SetWindowAlpha(float alpha);
    /// Keeps `rect` clear of the screen's notch, and with `adapterBottom` of its home bar.
    static void OpeniPhoneX(RectTransform& rect, bool adapterBottom);
    UIPoolSet& PoolSet();

    void Describe(Fields& fields) override;

protected:
    // Once, in this order, followed by OnRefreshLanguage before OnInitEnd.
    virtual void OnInitProperty(UIWindowProperty& property) = 0;
    virtual void OnInit() {}
    virtual void OnInitEnd() {}

    /// Scales `target` in.
    virtual void OnInitWithAnimation(Node& target, float start_scale, float play_time);
    virtual void OnAddBgMask(Node&) {}

    // The window is locked during OnShow and OnHide, and its node is active in both.
    virtual void OnBeforeShow(const UIWindowContextData&) {}
    virtual void OnShow(const UIWindowContextData&) {}
    virtual void OnAfterShow(const UIWindowContextData&) {}
    virtual void OnBeforeHide(const UIWindowContextData&) {}
    virtual void OnHide(const UIWindowContextData&) {}
    virtual void OnAfterHide(const UIWindowContextData&) {}

    /// For every button that was below the window at its first frame. Tell them apart by name.
    virtual void OnClickCollider(Node& /*button*/) {}
    virtual void OnClickBgMask() {}
    virtual void OnResetWindow() {}
    virtual void OnRefreshLanguage() {}
    // For the top window only.
    virtual void OnInputKeyUpdate() {}
    virtual void OnAndroidBackDown() {}

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyWindow() {}

    /// Runs when the scale-in ends.
    Callback<> _animation;
    std::vector<Ref<BaseView>> m_ViewList;

private:
    template<class>
    friend class BaseUIManager;

    void Created() final { OnAwake(); }
    void Started() final;
    void Update() final { OnUpdate(); }
    void LateUpdate() final { OnLateUpdate(); }
    void Destroyed() final { OnDestroyWindow(); }

    void Init();
    void InitEnd() { OnInitEnd(); }
    void BeforeShow(const UIWindowContextData& data);
    void _Internal_OnShow(const UIWindowContextData& data) { OnShow(data); }
    void AfterShow(const UIWindowContextData& data);
    void BeforeHide(const UIWindowContextData& data);
    void _Internal_OnHide(const UIWindowContextData& data) { OnHide(data); }
    void AfterHide(const UIWindowContextData& data);
    void InputKeyUpdate();
    bool IsShowAnimation() const { return static_cast<bool>(_showAnimation); }
    void OnEndWithAnimation(Callback<> hideCallBack);
    void AfterAddBgMask(Node& mask);

    void RegisterBaseEvent();
    void Clicked(Node& button);

    bool isPhoneXDesign = false;
    UIWindowProperty m_WindowProperty;
    /// The part that scales in at each show, and shrinks before the window is destroyed.
    Ref<Node> _showAnimation;
    bool m_IsShown = false;
    bool m_IsLock = false;
    Ref<Node> m_BgMaskObj;
    std::shared_ptr<UIPoolSet> _poolSet;
};

/// For a window whose animated show and hide take time. It stays locked until it calls `onComplete`.
class IWindowAnimation {
public:
    virtual void EnterAnimation(const UIWindowContextData& showData, Callback<> onComplete) = 0;
    virtual void ExitAnimation(const UIWindowContextData& hideData, Callback<> onComplete) = 0;

protected:
    ~IWindowAnimation() = default;
};

/// For a component below a window that wants to know when the window has been made and registered.
class IWindowInit {
public:
    virtual void OnWindowInitEnd() = 0;

protected:
    ~IWindowInit() = default;
};
