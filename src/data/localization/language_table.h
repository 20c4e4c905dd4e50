#pragma once

#include "data/localization/languages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LanguageName;

/// A text key and its text in each language.
struct languageDefine {
    std::string ID;
#define LANGUAGE_COLUMN(folder, ...) std::string c_##folder;
    FOR_EACH_LANGUAGE(LANGUAGE_COLUMN)
#undef LANGUAGE_COLUMN

    /// Null for a language without a column.
    const std::string* Column(LanguageName name) const;
};

/// The packed language table; docs/content.md has its layout.
struct Table {
    std::vector<languageDefine> language;

    /// Names the layout. tools/bake/languages.py writes the same id.
    static constexpr std::string_view GetBuildID() { return "7c1e5a90d3b84f26a6e0c94b51f8d237"; }

    /// None when the magic, version, build id or digest is wrong. A malformed body throws ContentError.
    static std::optional<Table> Read(std::string_view bytes);
};
