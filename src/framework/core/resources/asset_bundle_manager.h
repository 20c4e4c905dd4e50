#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/task.h"
#include "framework/core/resources/asset_bundle.h"
#include "framework/core/resources/asset_config.h"
#include "framework/core/vessa_singleton.h"

#include <map>

namespace Game {

/// Knows which bundle serves a path, and loads bundles (docs/content.md).
class AssetBundleManager : public VessaSingleton<AssetBundleManager> {
public:
    using Names = std::vector<std::string>;

    /// A path without extension matches an entry with any.
    bool TryGetAssetBundleName(std::string_view pathInResources, std::string& bundleName) const;
    /// Null unless it is loaded.
    const AssetBundle* GetAssetBundle(std::string_view assetBundleName) const;

    void LoadAllAssetBundles(Callback<> onFinish);
    /// One bundle a frame.
    void LoadAssetBundles(const Names& assetBundleNames, bool includeDepends, Callback<> onFinish);

    // These know nothing until a load has read the manifest.
    const Names& GetAllBundleNames() const { return m_AllBundleNames; }
    Names GetDependencies(std::string_view bundleName) const;
    /// The bundles and all that they need, once each.
    Names GetAllDependenciesDeep(const Names& bundleNames) const;

    static std::string GetPath(const std::string& bundleName);

protected:
    void OnInit() override;

private:
    void InitAssetConfig();
    void LoadManifest();
    void InitDependencies();
    Task<> LoadBundlesFromDisk(Names bundleNames, Callback<> onFinish);

    std::optional<JsonDocument> m_ManifestBundle;
    Names m_AllBundleNames;
    std::map<std::string, Names, std::less<>> m_DependenciesDic;
    std::map<std::string, AssetBundle, std::less<>> m_AssetBundlesDic;
    std::vector<AssetConfig> m_AssetConfigList;
    std::map<std::string, AssetConfig, std::less<>> m_AssetConfigDic;
};

} // namespace Game

using Game::AssetBundleManager;
