#pragma once

#include "data/localization/languages.h"
#include "engine/core/engine_local.h"
#include "engine/core/signal.h"

#include <fmt/core.h>
#include <stdexcept>

#define LANGUAGE_NAME(folder, ...) c_##folder,
enum class LanguageName { FOR_EACH_LANGUAGE(LANGUAGE_NAME) };
#undef LANGUAGE_NAME

/// Every text that the player reads, by key and language.
class LocalizationMgr {
public:
    /// For whoever changes the language to raise.
    static inline EngineLocal<Signal<>> OnLocalLize;

    /// The text in the current language. A missing key is logged and shown as it is.
    static std::string GetString(std::string_view key);
    static bool HasKey(std::string_view key);

    /// The text with its {0}, {1}... filled in. One that cannot be filled in is logged and shown as it is.
    template<class... Args>
    static std::string Format(std::string_view key, const Args&... args)
    {
        const std::string text = GetString(key);
        try {
            return fmt::vformat(text, fmt::make_format_args(args...));
        } catch (const std::runtime_error& error) { // fmt::format_error
            return Unformatted(key, text, error.what());
        }
    }

    /// The first text of a key stays.
    static void AddLanguage(const std::string& LanguageType, const std::string& key, std::string value);
    /// In every language, `targetKey` becomes the text of `originalKey` with `targetvalue` for its {0}.
    static void DynamicAddKeyToAllLauguage(const std::string& originalKey, const std::string& targetKey,
                                           const std::string& targetvalue);
    static bool IsInit();
    static std::string Unformatted(std::string_view key, const std::string& text, std::string_view fault);
    static void Clear();

    /// Chooses the language by the device's.
    static void CheckSystemLanguage(bool isFirst);
    static void ChangeLanguage(LanguageName name);
    static const std::string& GetCurrentLanguageName();
    static LanguageName GetCurrentLanguageType();
    static bool IsJapanese() { return GetCurrentLanguageType() == LanguageName::c_japanese; }
    static bool IsKorea() { return GetCurrentLanguageType() == LanguageName::c_korean; }
};
