/*
 * Passes a run's gold and a close callback through a named data bag: MakeShowData packs them, and
 * OnBeforeShow unpacks them under the same keys when the window is about to open.
 */
#include "battle/hud/result_window.h"

#include "engine/ui/text.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(ResultWindow);

namespace {
constexpr const char* kBagName = "ShowData";
}

UIWindowContextData ResultWindow::MakeShowData(int goldNum, Callback<> onClose)
{
    return UIWindowContextData(kBagName).Add("gold", goldNum).Add("onClose", std::move(onClose));
}

void ResultWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("txt_Gold", txt_Gold);
}

void ResultWindow::OnBeforeShow(const UIWindowContextData& data)
{
    if (data.name != kBagName)
        return;
    gold = data.Get<int>("gold");
    txt_Gold->SetText(KqTool::NumToStringK(gold));
    onClickCloseCallback = data.Get<Callback<>>("onClose");
}

void ResultWindow::Finish()
{
    // Emptied before it runs, so a second Finish, even from inside the callback, finds nothing to
    // run.
    std::exchange(onClickCloseCallback, nullptr)();
    Hide();
}
