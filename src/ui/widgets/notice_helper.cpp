/*
 * Passes short messages to the Panel_Notice window, which is shown through UIManager before it
 * gets the text.
 */
#include "ui/widgets/notice_helper.h"

#include "ui/widgets/panel_notice.h"
#include "ui/windows/ui_manager.h"

Panel_Notice* NoticeHelper::GetWindow()
{
    return UIManager::Instance().ShowWindow<Panel_Notice>();
}

void NoticeHelper::ShowNotcie(std::string_view text, float time)
{
    // If no window comes back, the message is dropped without a sign.
    if (Panel_Notice* window = GetWindow())
        window->__ShowNotice(text, time);
}

void NoticeHelper::ShowNotcieWithPos(std::string_view text, float x, float y, float time)
{
    if (Panel_Notice* window = GetWindow())
        window->__ShowNotiveWithPos(text, x, y, time);
}

void NoticeHelper::ShowAdNotReady()
{
    ShowNotcie("Video not ready");
}
