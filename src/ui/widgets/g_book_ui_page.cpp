#include "ui/widgets/g_book_ui_page.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(GBookUIPage);

namespace {
/// A drag of no more than this share of the width springs back.
constexpr float kTurningShare = 1.f / 15;
} // namespace

void GBookUIPage::InitSet(int index, GBookUIContainer* container, GBookUIPage* last, GBookUIPage* next)
{
    order = index;
    gBookUIContainer = container;
    lastPage = last;
    nextPage = next;
    Wire(btn_Back.Get(), "btn_Back", {this, [this] { DoBack(true); }});
    Wire(btn_Next.Get(), "btn_Next", {this, [this] { DoNext(true); }});
    OnInit();
}

void GBookUIPage::Show(std::any data, int LastGroundPriority, bool resetPos, Callback<> callback)
{
    FinishSlide();
    tempData = data;
    node->SetActive(true);
    if (resetPos)
        GetRect()->SetAnchoredPosition({});
    if (LastGroundPriority != kNoPage && LastGroundPriority != order) {
        gBookUIContainer->onPageChange(order);
        if (resetPos)
            SetX(LastGroundPriority < order ? Width() : -Width());
        SlideTo(0, [this, callback] {
            callback();
            gBookUIContainer->afterPageChange(order);
            AfterShow();
        });
    }
    OnShow(data);
}

void GBookUIPage::Hide(int nextGroundPriority, bool resetPos)
{
    FinishSlide();
    if (resetPos)
        GetRect()->SetAnchoredPosition({});
    if (nextGroundPriority == kNoPage) {
        node->SetActive(false);
        OnRecycle();
        OnHide();
        AfterHide();
        return;
    }
    if (nextGroundPriority < order)
        SlideTo(Width(), [this] { Close(true); });
    else if (nextGroundPriority > order)
        SlideTo(-Width(), [this] { Close(false); });
    else
        node->SetActive(false);
    OnHide();
}

void GBookUIPage::DoBack(bool resetPos)
{
    const auto turn = [this, resetPos] {
        if (lastPage)
            return TurnTo(*lastPage, resetPos);
        Hide(order, resetPos);
        gBookUIContainer->onPageEnd_Head(tempData);
        QuellanDebug::Log("没有上一个page");
    };
    OnClickBtn_Back({this, turn});
}

void GBookUIPage::DoNext(bool resetPos)
{
    const auto turn = [this, resetPos] {
        if (nextPage)
            return TurnTo(*nextPage, resetPos);
        Hide(order, true);
        gBookUIContainer->onPageEnd_End(tempData);
        QuellanDebug::Log("没有下一个page");
    };
    OnClickBtn_Next({this, turn});
}

void GBookUIPage::ResetGroup()
{
    GetRect()->SetAnchoredPosition({});
    node->SetActive(false);
}

void GBookUIPage::ShowBtn_Next(bool show)
{
    if (btn_Next)
        btn_Next->node->SetActive(show);
}

void GBookUIPage::ShowBtn_Back(bool show)
{
    if (btn_Back)
        btn_Back->node->SetActive(show);
}

void GBookUIPage::OnBeginDrag(PointerEvent& event)
{
    direction = event.delta.x < 0 && nextPage   ? Direction::Right
                : event.delta.x > 0 && lastPage ? Direction::Left
                                                : Direction::None;
    if (GBookUIPage* pulled = PulledPage()) {
        FinishSlide();
        pulled->Show(tempData, kNoPage, true);
        DragTo(X());
    }
}

void GBookUIPage::OnDrag(PointerEvent& event)
{
    if (PulledPage())
        DragTo(X() + event.delta.x);
}

void GBookUIPage::OnEndDrag(PointerEvent&)
{
    GBookUIPage* pulled = PulledPage();
    direction = Direction::None;
    if (!pulled)
        return;
    if (std::abs(X()) <= Width() * kTurningShare) {
        gBookUIContainer->ShowMask(true);
        SlideTo(0, [this] { gBookUIContainer->ShowMask(false); });
        pulled->Hide(order, false);
    } else if (pulled == nextPage) {
        DoNext(false);
    } else {
        DoBack(false);
    }
}

void GBookUIPage::Describe(Fields& fields)
{
    fields.OptionalChild("btn_Back", btn_Back);
    fields.OptionalChild("btn_Next", btn_Next);
}

void GBookUIPage::Wire(Button* button, std::string_view name, Callback<> turn)
{
    if (button)
        button->onClick.Add(std::move(turn));
    else
        QuellanDebug::LogWarningFormat("这个界面没有{}：{}", name, node->name);
}

void GBookUIPage::TurnTo(GBookUIPage& page, bool resetPos)
{
    // A slide that is cut short takes the mask down, so that must come first.
    FinishSlide();
    page.FinishSlide();
    gBookUIContainer->ShowMask(true);
    page.Show(tempData, order, resetPos, {this, [this] { gBookUIContainer->ShowMask(false); }});
    Hide(page.order, resetPos);
}

void GBookUIPage::SlideTo(float x, Callback<> then)
{
    slide = Tween::Float(this, X(), x, speed, [this](float now) { SetX(now); }).OnComplete(std::move(then));
}

void GBookUIPage::Close(bool recycle)
{
    node->SetActive(false);
    if (recycle)
        OnRecycle();
    AfterHide();
}

GBookUIPage* GBookUIPage::PulledPage() const
{
    return direction == Direction::Right  ? nextPage.Get()
           : direction == Direction::Left ? lastPage.Get()
                                          : nullptr;
}

void GBookUIPage::DragTo(float x)
{
    const float side = direction == Direction::Right ? Width() : -Width();
    SetX(std::clamp(x, std::min(-side, 0.f), std::max(-side, 0.f)));
    PulledPage()->SetX(X() + side);
}
