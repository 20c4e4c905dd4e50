/*
 * Shows one toast at a time on a single reused node. A call places the node, sets its text and
 * starts two tweens, one raising it for the whole time and one fading it at the end, after which
 * the node is switched off.
 */
#include "ui/widgets/panel_notice.h"

#include "data/localization/localization_mgr.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(Panel_Notice);

namespace {

constexpr float MoveYValue = 100;
// The fade takes the last fifth: a toast of 2 seconds waits 1.6 and fades for 0.4.
constexpr float kFadingShare = 0.2f;

} // namespace

void Panel_Notice::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("textCanvasGroup", textCanvasGroup);
    fields.Child("lb_notice", lb_notice);
    fields.Child("pos_notice", pos_notice);
}

void Panel_Notice::__ShowNotice(std::string_view text, float time)
{
    const Vector2 anchor = pos_notice->Position();
    __ShowNotiveWithPos(text, anchor.x, anchor.y, time);
}

void Panel_Notice::__ShowNotiveWithPos(std::string_view text, float x, float y, float time)
{
    // An empty text leaves a running toast as it is.
    if (text.empty())
        return;
    Node* toast = textCanvasGroup->node;
    toast->SetActive(true);
    // The last toast's tweens would otherwise keep moving and fading this one, and hide it early.
    Tween::KillAllOf(toast);
    toast->SetPosition({x, y});
    textCanvasGroup->alpha = 1;
    // Most callers have translated the text already, which does not make it a missing key.
    lb_notice->SetText(LocalizationMgr::HasKey(text) ? LocalizationMgr::GetString(text) : std::string(text));
    HideNoticeImg(time);
}

void Panel_Notice::HideNoticeImg(float time)
{
    Node* toast = textCanvasGroup->node;
    // The goal is measured from where the toast stands now, so it must be placed before this.
    Tween::LocalMove(toast, toast->LocalPosition() + Vector2{0, MoveYValue}, time);
    Tween::Float(toast, 1, 0, time * kFadingShare, [this](float alpha) { textCanvasGroup->alpha = alpha; })
        .SetDelay(time * (1 - kFadingShare))
        .OnComplete([this] { __HideNotice(); });
}

void Panel_Notice::__HideNotice()
{
    textCanvasGroup->node->SetActive(false);
}
