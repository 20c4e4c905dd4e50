#pragma once

#include <string_view>

class Panel_Notice;

/// The toast. A text that is a language key is translated; a new toast cuts the running one short.
namespace NoticeHelper {

void ShowNotcie(std::string_view text, float time = 2);
/// `x` and `y` are screen pixels.
void ShowNotcieWithPos(std::string_view text, float x, float y, float time = 2);
void ShowAdNotReady();
/// Made and shown on first use.
Panel_Notice* GetWindow();

} // namespace NoticeHelper
