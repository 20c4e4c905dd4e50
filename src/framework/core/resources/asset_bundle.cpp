/*
 * Opens a folder by reading its manifest, and later resolves asset names against that list.
 */
#include "framework/core/resources/asset_bundle.h"

#include "engine/resources/resources.h"
#include "framework/core/resources/resource_path.h"

std::optional<AssetBundle> AssetBundle::Open(const std::string& folder)
{
    const std::string path = folder + "/manifest";
    const auto manifest = Resources::Document(path);
    if (!manifest)
        return std::nullopt;
    AssetBundle bundle;
    bundle.folder = folder;
    Within(path, [&] { Read(manifest->Root(), bundle.fileNames); });
    return bundle;
}

Asset AssetBundle::LoadAsset(std::string_view name, Asset::Reader read) const
{
    for (const std::string& fileName : fileNames) {
        const std::string bareName = ResourcePath::WithoutExtension(fileName);
        // In folder "b", both "Box.png" and "Box" match the entry "Box.png" and read "b/Box"; the
        // first match in manifest order wins.
        if (name == fileName || name == bareName)
            return read(folder + "/" + bareName);
    }
    return {};
}
