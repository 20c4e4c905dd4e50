/*
 * Reads the table that maps resource paths to bundles, one entry a line, with path and bundle
 * separated by a bar.
 */
#include "framework/core/resources/asset_config.h"

#include "engine/resources/resources.h"
#include "framework/core/resources/resource_define.h"
#include "framework/core/trim.h"

namespace {

/// Leaves out the empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Without a further separator find returns npos, which min turns into the end of the text.
        end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

} // namespace

std::optional<std::vector<AssetConfig>> AssetConfigTools::LoadAssetBundleConfig()
{
    constexpr std::string_view kPath = ResourceDefine::Path_ConfigFile_InResources;
    if (!Resources::Exists(kPath))
        return std::nullopt;
    // The text is a temporary that lasts until this statement ends; the entries copy their
    // strings, so no view into it remains.
    return Within(kPath, [&] { return ParseConfig(*Resources::Text(kPath)); });
}

std::optional<std::vector<AssetConfig>> AssetConfigTools::ParseConfig(std::string_view config)
{
    if (config.empty())
        return std::nullopt;
    std::vector<AssetConfig> entries;
    for (const std::string_view line : Split(config, '\n')) {
        if (Trimmed(line).empty())
            continue;
        const auto parts = Split(line, '|');
        // "a|" has one part, since Split drops the empty one, and is refused. Parts after the
        // second are ignored.
        if (parts.size() < 2)
            throw ContentError("expected \"path|bundle\": " + std::string(line));
        entries.push_back({std::string(Trimmed(parts[0])), std::string(Trimmed(parts[1]))});
    }
    return entries;
}
