/*
 * Carries a window through the steps its manager triggers, wrapping each virtual hook in the state
 * changes that belong to it. While the lock is set, clicks on buttons and on the background mask
 * go unanswered. Hide and Close do not change the window themselves; they ask the UIManager, if
 * there is one. Clicks also pass a brake shared by all windows.
 */
#include "ui/windows/base_window.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/coroutine_controller.h"
#include "ui/widgets/ui_pool_set.h"
#include "ui/windows/ui_event_listener.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(BaseWindow);

namespace {

constexpr float kScaleSeconds = 0.4f;
constexpr float kFadeSeconds = 0.3f;
/// In real seconds: game time that crawls or stands must not leave every button dead.
constexpr double kLongestTouchDelay = 1;
constexpr float kDeepestNotch = 98;
constexpr float EdidtorSafeAreaY = 88;

EngineLocal<bool> touchQuick;
EngineLocal<double> touchQuickSince;

} // namespace

void BaseWindow::Describe(Fields& fields)
{
    fields("isPhoneXDesign", isPhoneXDesign);
    fields("_showAnimation", _showAnimation);
}

// The canvas is looked up and the properties are filled in before OnInit, so that hook can rely on
// both.
void BaseWindow::Init()
{
    MinPanelDepth = 1;
    CheckComponent();
    OnInitProperty(m_WindowProperty);
    OnInit();
    OnRefreshLanguage();
}

void BaseWindow::Started()
{
    // Buttons are collected before OnStart, so one created in that hook is not connected to
    // OnClickCollider.
    RegisterBaseEvent();
    OnStart();
}

void BaseWindow::BeforeShow(const UIWindowContextData& data)
{
    // The hook runs before the flags change, so on a first show IsShown() is still false inside
    // it.
    OnBeforeShow(data);
    m_IsShown = m_IsLock = true;
    if (_showAnimation)
        OnInitWithAnimation(*_showAnimation, 0, kScaleSeconds);
}

void BaseWindow::AfterShow(const UIWindowContextData& data)
{
    // Unlocks first, so that OnAfterShow may itself hide the window.
    m_IsLock = false;
    OnAfterShow(data);
}

void BaseWindow::BeforeHide(const UIWindowContextData& data)
{
    OnBeforeHide(data);
    m_IsLock = true;
}

void BaseWindow::AfterHide(const UIWindowContextData& data)
{
    m_IsShown = m_IsLock = false;
    OnAfterHide(data);
}

void BaseWindow::Hide(bool animate)
{
    if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->HideWindow(this, animate);
}

void BaseWindow::Hide(Callback<> onComplete)
{
    if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->HideWindow(this, std::move(onComplete), {});
}

void BaseWindow::Close(bool animate)
{
    // Two passes: the animated call hides the window, and the completion callback calls
    // Close(false), which destroys it.
    if (animate)
        Hide(Callback<>(this, [this] { Close(false); }));
    else if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->DestroyWindow(this);
}

void BaseWindow::RegisterBaseEvent()
{
    for (Button* button : node->GetAllInTree<Button>(true))
        button->onClick.Add({this, [this, button] { Clicked(*button->node); }});
}

void BaseWindow::Clicked(Node& button)
{
    // Scheduled for every click, even a dropped one, and not bound to this window. A click that
    // closes the window therefore still gets its release.
    Game::CoroutineController::Instance().DelayDoAction(touchDelay, [] { *touchQuick = false; });
    // With game time stopped the release above doesn't come, so real time takes over: after a
    // click at 10.0 s, one at 10.5 is dropped and one at 11.0 passes.
    if (*touchQuick && Time::RealNow() < *touchQuickSince + kLongestTouchDelay)
        return;
    *touchQuick = true;
    *touchQuickSince = Time::RealNow();
    if (!m_IsLock)
        OnClickCollider(button);
}

void BaseWindow::InputKeyUpdate()
{
    if (Input::WentDown(KeyCode::Escape))
        OnAndroidBackDown();
    OnInputKeyUpdate();
}

void BaseWindow::OnInitWithAnimation(Node& target, float start_scale, float play_time)
{
    // A start_scale of 0 begins at (0, 0.01). OutBack then overshoots 1 slightly before settling
    // there.
    target.SetLocalScale({start_scale, start_scale + 0.01f});
    Tween::Scale(&target, 1, play_time).SetEase(Ease::OutBack).OnComplete(Callback<>(this, [this] {
        _animation();
    }));
}

// Needs _showAnimation to be set. The callback hangs on the scaling alone, which at 0.4 s outlasts
// the 0.3 s fades, so the graphics are already transparent when it runs.
void BaseWindow::OnEndWithAnimation(Callback<> hideCallBack)
{
    Tween::Scale(_showAnimation.Get(), 0, kScaleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(std::move(hideCallBack));
    for (Graphic* graphic : _showAnimation->GetAllInTree<Graphic>()) {
        // InBack first moves away from its goal, which would push an alpha of 1 above 1 without
        // the clamp.
        const auto setAlpha = [graphic](float alpha) { graphic->color.a = Clamp01(alpha); };
        Tween::Float(graphic, graphic->color.a, 0, kFadeSeconds, setAlpha).SetEase(Ease::InBack);
    }
}

void BaseWindow::AfterAddBgMask(Node& mask)
{
    // The previous mask goes first, so a window keeps at most one.
    Destroy(m_BgMaskObj.Get());
    m_BgMaskObj = &mask;
    const auto clicked = [this](Node&, PointerEvent&) {
        if (!m_IsLock)
            OnClickBgMask();
    };
    UIEventListener::Get(&mask)->onClick = {this, clicked};
    OnAddBgMask(mask);
}

Image* BaseWindow::BgAlphaObj() const
{
    return m_BgMaskObj ? m_BgMaskObj->Get<Image>() : nullptr;
}

void BaseWindow::SetWindowAlpha(float alpha)
{
    // Without a mask image this does nothing. With one, its colour is replaced by black, not just
    // its alpha.
    if (Image* veil = BgAlphaObj())
        veil->color = Color::black.WithAlpha(alpha);
}

void BaseWindow::OpeniPhoneX(RectTransform& rect, bool adapterBottom)
{
    const float notch = std::min(Screen::Size().y - Screen::SafeArea().max.y, kDeepestNotch);
    if (notch <= 0)
        return;
    RectTransform::Placement placement = rect.GetPlacement();
    // lowOffset is the lower left corner relative to the anchors, and the upper right becomes (0,
    // -notch). With a notch of 98, adapterBottom and a centred pivot, sizeDelta.y is -98 - 88 =
    // -186 and position.y is 88 - 93 = -5. For stretched anchors that leaves 98 free above and 88
    // below.
    const Vector2 lowOffset = adapterBottom ? Vector2{0, EdidtorSafeAreaY}
                                            : placement.position - placement.sizeDelta * placement.pivot;
    placement.sizeDelta = Vector2{0, -notch} - lowOffset;
    placement.position = lowOffset + placement.sizeDelta * placement.pivot;
    rect.SetPlacement(placement);
}

UIPoolSet& BaseWindow::PoolSet()
{
    // Created on first use, so windows that don't pool anything carry no set.
    if (!_poolSet)
        _poolSet = std::make_shared<UIPoolSet>(*node);
    return *_poolSet;
}
