/*
 * Waits one frame, reads the packed table from the Config resource and hands its texts to
 * LocalizationMgr, row by row and language by language. The device's language is chosen after the
 * rows are in. hasTriedLoading is set before the read, so after a failed load
 * LocalizationMgr::GetString logs a missing key as an error.
 */
#include "data/localization/excel_data_mgr.h"

#include "data/localization/localization_mgr.h"
#include "engine/resources/resources.h"
#include "engine/tasks/routine.h"
#include "framework/core/enum_names.h"
#include "framework/core/quellan_debug.h"

namespace {

void AddRow(const languageDefine& row)
{
    // The names end with an empty one, which stops the loop.
    for (int value = 0; !kEnumNames<LanguageName>[value].empty(); ++value) {
        const auto language = static_cast<LanguageName>(value);
        const std::string* text = row.Column(language);
        if (!text) {
            QuellanDebug::LogError("多语言获取反射字段失败-->" + EnumName(language));
            return;
        }
        LocalizationMgr::AddLanguage(EnumName(language), row.ID, *text);
    }
}

} // namespace

Task<> ExcelDataMgr::InitData()
{
    co_await NextFrame();
    hasTriedLoading = true;
    const std::optional<std::string> bytes = Resources::Text("Config");
    if (!bytes) {
        QuellanDebug::LogWarning("Failed to load Config");
        co_return;
    }
    config = Within("Config.bytes", [&] { return Table::Read(*bytes); });
    if (!config) {
        QuellanDebug::Log("combine file crack!");
        QuellanDebug::LogError("Config.bytes: damaged or from another build; texts show as their keys");
        co_return;
    }
    ProcessLanguage();
}

void ExcelDataMgr::ProcessLanguage() const
{
    QuellanDebug::LogWarning("多语言初始化");
    for (const languageDefine& row : config->language)
        AddRow(row);
    LocalizationMgr::CheckSystemLanguage(false);
}
