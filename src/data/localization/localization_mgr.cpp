/*
 * Keeps the texts of all languages in one engine-local store and looks keys up in the current
 * language. AddLanguage fills the store, CheckSystemLanguage turns the device's tag into a
 * LanguageName, and ChangeLanguage records that choice for the lookups and the hyphenator.
 * ChangeLanguage does not raise OnLocalLize, so labels already on screen keep their text until the
 * caller raises it.
 */
#include "data/localization/localization_mgr.h"

#include "data/localization/excel_data_mgr.h"
#include "engine/platform/platform.h"
#include "engine/text/hyphenator.h"
#include "framework/core/enum_names.h"
#include "framework/core/quellan_debug.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// currentLanguage and currentLanguageName hold the same choice and have to change together. The
// name is the key into m_AllLanguage, so it must be spelled as EnumName spells it, which is also
// what the table loader passes to AddLanguage.
struct Store {
    std::map<std::string, Texts> m_AllLanguage;
    LanguageName currentLanguage = LanguageName::c_english;
    std::string currentLanguageName = "c_english";
    std::string currentSysLanguage;
};

EngineLocal<Store> store;

/// The longest start that a tag begins with decides, so a script outranks the region after it.
LanguageName LanguageOfTag(std::string tag)
{
    // Brings tags such as "zh_TW" to the form of the listed starts, "zh-tw-". The closing '-' lets
    // a bare "ja" match "ja-" and keeps a longer code from matching a shorter one.
    for (char& letter : tag)
        letter = letter == '_' || letter == '.'
                     ? '-'
                     : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    tag += '-';
    LanguageName chosen = LanguageName::c_english;
    size_t longest = 0;
    const auto consider = [&](LanguageName language, std::initializer_list<std::string_view> starts) {
        // For "zh-hant-cn-", "zh-" matches first with length 3 and chooses chs, then "zh-hant-"
        // with length 8 replaces it with cht. English lists no starts, so it is what remains when
        // nothing matches.
        for (const std::string_view start : starts)
            if (start.size() > longest && tag.starts_with(start))
                std::tie(chosen, longest) = std::pair(language, start.size());
    };
#define LANGUAGE_TAGS(folder, column, mark, playtestTag, ...)                                                \
    consider(LanguageName::c_##folder, {__VA_ARGS__});
    FOR_EACH_LANGUAGE(LANGUAGE_TAGS)
#undef LANGUAGE_TAGS
    return chosen;
}

} // namespace

std::string LocalizationMgr::GetString(std::string_view key)
{
    const auto language = store->m_AllLanguage.find(store->currentLanguageName);
    if (language != store->m_AllLanguage.end())
        if (const auto text = language->second.find(key); text != language->second.end())
            return text->second;

    // The loading screen asks for its texts before the table is read; later, a missing key is a fault.
    const bool isFault = IsInit() || ExcelDataMgr::Instance().HasTriedLoading();
    Log::Write(isFault ? LogType::Error : LogType::Info,
               fmt::format("<color=#{}>{} 当前语言没有配置</color>", Color::red.Hex(), key));
    return std::string(key);
}

std::string LocalizationMgr::Unformatted(std::string_view key, const std::string& text,
                                         std::string_view fault)
{
    Log::Error(fmt::format("the text of \"{}\", \"{}\", cannot be filled in: {}", key, text, fault));
    return text;
}

bool LocalizationMgr::HasKey(std::string_view key)
{
    const auto language = store->m_AllLanguage.find(store->currentLanguageName);
    return language != store->m_AllLanguage.end() && language->second.contains(key);
}

void LocalizationMgr::AddLanguage(const std::string& LanguageType, const std::string& key, std::string value)
{
    // Both try_emplace calls leave an existing entry alone, so loading the same table again
    // changes no text.
    const auto [language, isNew] = store->m_AllLanguage.try_emplace(LanguageType);
    if (isNew)
        QuellanDebug::Log("获取配置表语言类型" + LanguageType);
    language->second.try_emplace(key, std::move(value));
}

void LocalizationMgr::DynamicAddKeyToAllLauguage(const std::string& originalKey, const std::string& targetKey,
                                                 const std::string& targetvalue)
{
    // One catch serves the whole loop: a language without originalKey makes at() throw, and the
    // languages after it in name order do not get the key.
    try {
        for (auto& [name, texts] : store->m_AllLanguage) {
            if (texts.contains(targetKey))
                QuellanDebug::Log("动态添加多语言:重复添加了语言key值-->key:" + targetKey);
            else
                texts.emplace(targetKey, fmt::format(fmt::runtime(texts.at(originalKey)), targetvalue));
        }
    } catch (const std::exception&) {
        QuellanDebug::LogErrorFormat("动态添加多语言出错originalKey: {},targetKey:{},targetvalue:{}",
                                     originalKey, targetKey, targetvalue);
    }
}

bool LocalizationMgr::IsInit()
{
    // True from the first AddLanguage on. ProcessLanguage adds the rows and chooses the language
    // with no co_await between, so a routine waiting on this resumes after both.
    return !store->m_AllLanguage.empty();
}

void LocalizationMgr::Clear()
{
    // The chosen language stays; only the texts go, and IsInit is false until rows are added
    // again.
    store->m_AllLanguage.clear();
}

void LocalizationMgr::CheckSystemLanguage(bool)
{
    store->currentSysLanguage = Platform::Get().device->Language();
    QuellanDebug::Log("检测到当前的系统语言是" + store->currentSysLanguage);
    ChangeLanguage(LanguageOfTag(store->currentSysLanguage));
}

void LocalizationMgr::ChangeLanguage(LanguageName name)
{
    store->currentLanguage = name;
    store->currentLanguageName = EnumName(name);
#define LANGUAGE_TAG(folder, column, mark, tag, ...) tag,
    // In the order of LanguageName, so the value is the index: c_thai is 5 and gives "th".
    constexpr const char* kTags[] = {FOR_EACH_LANGUAGE(LANGUAGE_TAG)};
#undef LANGUAGE_TAG
    // Words break by the rules of the language that they are written in, whatever the device speaks.
    Hyphenator::Get().SetLanguage(kTags[static_cast<size_t>(name)]);
}

const std::string& LocalizationMgr::GetCurrentLanguageName()
{
    return store->currentLanguageName;
}

LanguageName LocalizationMgr::GetCurrentLanguageType()
{
    return store->currentLanguage;
}
