#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/ui_helper.h"

/// For the buttons that change their sprite, and gray only their caption, while there is nothing to do.
namespace ButtonLook {

constexpr std::string_view kBlue = "ui_ty_anniu1";
constexpr std::string_view kGreen = "ui_ty_anniu3";
constexpr std::string_view kGray = "ui_ty_anniu6";

inline void SetUsable(Button& button, KqGray& caption, std::string_view usableLook, bool usable)
{
    button.interactable = usable;
    button.node->Get<Image>()->sprite = UIHelper::GetSprite("Main", usable ? usableLook : kGray);
    caption.SetUseGray(!usable);
}

} // namespace ButtonLook
