#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which bundle serves a resource path.
struct AssetConfig {
    std::string pathInResources;
    std::string bundleName;
};

namespace AssetConfigTools {

/// None when the game ships no mapping.
std::optional<std::vector<AssetConfig>> LoadAssetBundleConfig();
/// Reads lines of "path|bundle"; none for an empty text. A line without both throws ContentError.
std::optional<std::vector<AssetConfig>> ParseConfig(std::string_view config);

} // namespace AssetConfigTools
