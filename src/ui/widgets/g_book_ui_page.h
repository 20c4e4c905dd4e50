#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "ui/widgets/g_book_ui_container.h"

/// One page of a GBookUIContainer, through whose signals it reports.
class GBookUIPage : public Widget, public IDragHandler {
public:
    /// Right leads to the next page, Left to the previous one.
    enum class Direction { None, Up, Down, Left, Right };

    /// The seconds that a slide takes.
    static constexpr float speed = 0.3f;
    /// In place of another page's order: no slide.
    static constexpr int kNoPage = -1;

    int order = 0;
    /// Of the last show; handed on to the neighbours.
    std::any tempData;
    Ref<GBookUIContainer> gBookUIContainer;
    Ref<Button> btn_Back, btn_Next;
    Ref<GBookUIPage> lastPage, nextPage;

    RectTransform* rectTransform() const { return GetRect(); }

    void InitSet(int index, GBookUIContainer* container, GBookUIPage* last, GBookUIPage* next);
    /// Slides in from the side away from the page `LastGroundPriority`. `callback` is for the end of a slide.
    void Show(std::any data, int LastGroundPriority, bool resetPos, Callback<> callback = nullptr);
    /// Slides out to make room for the page `nextGroundPriority`.
    void Hide(int nextGroundPriority, bool resetPos);
    void DoBack(bool resetPos);
    void DoNext(bool resetPos);
    virtual void ResetGroup();

    void ShowBtn_Next(bool show);
    void HideBtn_Next() { ShowBtn_Next(false); }
    void ShowBtn_Back(bool show);
    void HideBtn_Back() { ShowBtn_Back(false); }
    void SaveData(std::any data) { tempData = std::move(data); }
    void Recycle() { OnRecycle(); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    virtual void OnInit() = 0;
    virtual void OnShow(const std::any& data) = 0;
    virtual void OnHide() = 0;
    virtual void OnRecycle() = 0;
    virtual void AfterShow() {}
    virtual void AfterHide() {}
    // A page may put the turn off, or refuse it, by calling `complete` later or never.
    virtual void OnClickBtn_Back(Callback<> complete) { complete(); }
    virtual void OnClickBtn_Next(Callback<> complete) { complete(); }

private:
    void Wire(Button* button, std::string_view name, Callback<> turn);
    void TurnTo(GBookUIPage& page, bool resetPos);
    void SlideTo(float x, Callback<> then);
    void FinishSlide() { slide.Kill(true); }
    void Close(bool recycle);
    /// The neighbour that the drag pulls in, if any.
    GBookUIPage* PulledPage() const;
    void DragTo(float x);

    float Width() const { return GetRect()->Size().x; }
    float X() const { return GetRect()->AnchoredPosition().x; }
    void SetX(float x) { GetRect()->SetAnchoredPosition({x, GetRect()->AnchoredPosition().y}); }

    Direction direction = Direction::None;
    Tween slide;
};
