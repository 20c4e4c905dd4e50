/*
 * Switches a button off for an interval and on again, timing all rests in one frame update.
 */
#include "ui/widgets/kq_btn_control.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(Kq_BtnControl);

void Kq_BtnControl::AddClickInterval(Button* button, float interval)
{
    if (!button)
        return;
    button->interactable = false;
    // The old entry goes first, or its earlier end would wake the button in the middle of the new
    // rest.
    std::erase_if(m_btnList, [button](const BtnItem& item) { return item.btn == button; });
    m_btnList.push_back({button, interval});
}

void Kq_BtnControl::Update()
{
    for (BtnItem& item : m_btnList) {
        item.timer += Time::Delta();
        if (item.timer >= item.interval && item.btn)
            item.btn->interactable = true;
    }
    std::erase_if(m_btnList, [](const BtnItem& item) { return item.timer >= item.interval; });
}
