/*
 * Maps resource paths to bundle names, and loads bundles by name. OnInit fills the path tables
 * from the config; bundle names and dependencies come from the manifest, which a load reads first.
 * Both load methods end in LoadBundlesFromDisk, a routine that stores the opened bundles for
 * GetAssetBundle and then calls onFinish.
 */
#include "framework/core/resources/asset_bundle_manager.h"

#include "engine/resources/resources.h"
#include "engine/tasks/routine.h"
#include "framework/core/resources/resource_define.h"
#include "framework/core/resources/resource_path.h"

REGISTER_COMPONENT(AssetBundleManager);

void AssetBundleManager::OnInit()
{
    DontDes = true;
    InitAssetConfig();
}

void AssetBundleManager::InitAssetConfig()
{
    for (const AssetConfig& entry :
         AssetConfigTools::LoadAssetBundleConfig().value_or(std::vector<AssetConfig>())) {
        m_AssetConfigList.push_back(entry);
        // emplace keeps the first entry of a repeated path, which is also the one a scan of the
        // list finds.
        m_AssetConfigDic.emplace(entry.pathInResources, entry);
    }
}

bool AssetBundleManager::TryGetAssetBundleName(std::string_view pathInResources,
                                               std::string& bundleName) const
{
    bundleName.clear();
    if (pathInResources.empty())
        return false;
    // With an extension the path is looked up exactly; without one, a scan in config order lets
    // "UI/Box" find "UI/Box.prefab".
    if (!ResourcePath::Extension(pathInResources).empty()) {
        const auto found = m_AssetConfigDic.find(pathInResources);
        if (found == m_AssetConfigDic.end())
            return false;
        bundleName = found->second.bundleName;
        return true;
    }
    for (const AssetConfig& entry : m_AssetConfigList) {
        if (ResourcePath::WithoutExtension(entry.pathInResources) == pathInResources) {
            bundleName = entry.bundleName;
            return true;
        }
    }
    return false;
}

const AssetBundle* AssetBundleManager::GetAssetBundle(std::string_view assetBundleName) const
{
    const auto found = m_AssetBundlesDic.find(assetBundleName);
    return found == m_AssetBundlesDic.end() ? nullptr : &found->second;
}

void AssetBundleManager::LoadAllAssetBundles(Callback<> onFinish)
{
    // Has to come first, as it fills m_AllBundleNames.
    LoadManifest();
    LoadAssetBundles(m_AllBundleNames, false, std::move(onFinish));
}

void AssetBundleManager::LoadAssetBundles(const Names& assetBundleNames, bool includeDepends,
                                          Callback<> onFinish)
{
    LoadManifest();
    Names wanted = includeDepends ? GetAllDependenciesDeep(assetBundleNames) : assetBundleNames;
    StartRoutine(this, LoadBundlesFromDisk(std::move(wanted), std::move(onFinish)));
}

AssetBundleManager::Names AssetBundleManager::GetDependencies(std::string_view bundleName) const
{
    const auto found = m_DependenciesDic.find(bundleName);
    return found == m_DependenciesDic.end() ? Names() : found->second;
}

AssetBundleManager::Names AssetBundleManager::GetAllDependenciesDeep(const Names& bundleNames) const
{
    Names all;
    const auto include = [&all](const Names& names) {
        for (const std::string& name : names)
            if (std::ranges::find(all, name) == all.end())
                all.push_back(name);
    };
    include(bundleNames);
    // The list grows while it is walked, hence the index. If A needs B and B needs A, [A] becomes
    // [A, B] and the walk ends, since a name is added once.
    for (size_t i = 0; i < all.size(); ++i)
        include(GetDependencies(all[i]));
    return all;
}

std::string AssetBundleManager::GetPath(const std::string& bundleName)
{
    return ResourceDefine::AssetBundleDataPath() + bundleName;
}

void AssetBundleManager::LoadManifest()
{
    // Running InitDependencies twice would append the bundle names again. A manifest that was not
    // found is tried again at the next load.
    if (m_ManifestBundle)
        return;
    const std::string path = GetPath(ResourceDefine::ManifestBundleName());
    m_ManifestBundle = Resources::Document(path);
    if (m_ManifestBundle)
        Within(path, [this] { InitDependencies(); });
}

void AssetBundleManager::InitDependencies()
{
    for (const auto& [name, dependencies] : m_ManifestBundle->Root().Members()) {
        m_AllBundleNames.push_back(name);
        ::Read(dependencies, m_DependenciesDic[name]);
    }
}

// The parameters are taken by value because the routine goes on after the call that started it has
// returned.
Task<> AssetBundleManager::LoadBundlesFromDisk(Names bundleNames, Callback<> onFinish)
{
    for (const std::string& name : bundleNames) {
        if (GetAssetBundle(name))
            continue;
        co_await NextFrame();
        // A bundle that does not open is skipped, and onFinish still runs. If another load stored
        // the same name during the wait, emplace keeps that one, so pointers from GetAssetBundle
        // stay valid.
        if (auto bundle = AssetBundle::Open(GetPath(name)))
            m_AssetBundlesDic.emplace(name, std::move(*bundle));
    }
    onFinish();
}
