#pragma once

#include <string>
#include <string_view>

/// Paths of the resource store.
namespace ResourceDefine {

inline constexpr std::string_view UIAtlasFolderPath = "UI/Arts/Atlas";
inline constexpr std::string_view SpriteAtlasPathInResources = "art/SpriteAtlas";
inline constexpr std::string_view Path_ConfigFileFolder_InResources = "Config";
inline constexpr std::string_view Path_ConfigFile_InResources = "Config/build_info_temp";

inline std::string StreamingAssetsPath()
{
    return "StreamingAssets/";
}
/// The manifest of all bundles is named after their folder.
inline std::string ManifestBundleName()
{
    return "AssetBundles";
}
inline std::string AssetBundleDataPath()
{
    return StreamingAssetsPath() + ManifestBundleName() + "/";
}
inline std::string MakeStreamingAssetsPathForWWW(const std::string& path)
{
    return "file://" + path;
}

} // namespace ResourceDefine
