#pragma once

#include "framework/core/resources/asset.h"

#include <optional>

/// A folder of resources whose manifest lists their file names.
class AssetBundle {
public:
    /// None, and an error in the log, when the folder has no manifest.
    static std::optional<AssetBundle> Open(const std::string& folder);

    /// The name may leave out the extension. Nothing when the manifest does not list it.
    Asset LoadAsset(std::string_view name, Asset::Reader read) const;

private:
    std::string folder;
    std::vector<std::string> fileNames;
};
