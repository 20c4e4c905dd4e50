#include "battle/hud/panel_game_fail.h"

#include "engine/core/numbers.h"
#include "framework/core/quellan_debug.h"
#include "framework/widgets/notice_helper.h"

REGISTER_COMPONENT(Panel_GameFail);

void Panel_GameFail::OnClickCollider(Node& button)
{
    if (button.name == "btn_Close") {
        Bank(gold);
    } else if (button.name == "ADBtn") {
        NoticeHelper::ShowAdNotReady();
    }
}

void Panel_GameFail::OnVideoEnd(bool isWatched)
{
    if (!isWatched)
        return QuellanDebug::Log("观看视频失败!");
    // A last grenade may have won the run, and taken this window away, while the video played.
    if (IsShown())
        Bank(SaturatingMultiply(gold, 2));
    QuellanDebug::Log("观看视频成功!");
}

void Panel_GameFail::Bank(int)
{
    Finish();
}
