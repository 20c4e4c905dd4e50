/*
 * Looks an asset up in a cache keyed by path, then in an asset bundle, then through the reader of
 * its kind, and caches what it found. Asynchronous loads run the same search after waiting a
 * frame, and requests for one path share a routine while it waits. Clearing stops those routines
 * and empties both maps.
 */
#include "framework/core/resources/resource_manager.h"

#include "engine/core/log.h"
#include "framework/core/resources/asset_bundle_manager.h"
#include "framework/core/resources/multi_asset_loader.h"
#include "framework/core/resources/resource_path.h"

REGISTER_COMPONENT(ResourceManager);

Asset ResourceManager::Load(std::string_view path, Asset::Reader read)
{
    if (path.empty())
        return {};
    if (const Asset cached = GetCached(path))
        return cached;
    Asset asset = GetFromAssetBundle(path, read);
    // The bundle is asked for the file name with its extension, the reader for the path without
    // it. The cache key is the path as given, so "a" and "a.png" are separate entries.
    if (!asset)
        asset = read(ResourcePath::WithoutExtension(path));
    // A failed load is not stored, so the next call tries again.
    if (asset)
        m_AssetsDic.emplace(path, asset);
    return asset;
}

Asset ResourceManager::GetCached(std::string_view path)
{
    const auto found = m_AssetsDic.find(path);
    if (found == m_AssetsDic.end())
        return {};
    if (found->second)
        return found->second;
    // An entry whose asset has become null must go, because emplace does not overwrite and would
    // leave the dead entry in place.
    m_AssetsDic.erase(found);
    return {};
}

Asset ResourceManager::GetFromAssetBundle(std::string_view pathInResources, Asset::Reader read)
{
    const AssetBundleManager& bundles = AssetBundleManager::Instance();
    std::string bundleName;
    if (!bundles.TryGetAssetBundleName(pathInResources, bundleName))
        return {};
    const AssetBundle* bundle = bundles.GetAssetBundle(bundleName);
    return bundle ? bundle->LoadAsset(ResourcePath::FileName(pathInResources), read) : Asset();
}

void ResourceManager::LoadAsync(const AssetRequest& request, Callback<float> onProgress)
{
    if (const Asset cached = GetCached(request.path)) {
        onProgress(1);
        request.onFinish(cached);
        return;
    }
    // A second request for a path still waiting finds the same entry and adds its callbacks there.
    AssetLoadInfo& info = m_LoadingAssetDic[request.path];
    info.onFinish.Add(request.onFinish);
    info.onProgress.Add(onProgress);
    if (!info.routine.IsRunning())
        info.routine = StartRoutine(this, RunLoad(request.path, request.read));
    onProgress(0);
}

Task<> ResourceManager::RunLoad(std::string path, Asset::Reader read)
{
    co_await NextFrame();
    // The entry leaves the map before loading, so that a callback may request the same path again
    // under a fresh one.
    const AssetLoadInfo info = std::move(m_LoadingAssetDic.extract(path).mapped());
    // A malformed asset is reported as none, so that nobody waits for it for ever.
    Asset asset;
    Guarded([&] { asset = Load(path, read); });
    info.onProgress(1);
    info.onFinish(asset);
}

void ResourceManager::LoadMultiAsync(const std::vector<AssetRequest>& loadInfo, Callback<> onAllFinish,
                                     Callback<float> onTotalProgress)
{
    MultiAssetLoader::Start(loadInfo, std::move(onAllFinish), std::move(onTotalProgress));
}

void ResourceManager::Clear()
{
    // A routine that resumed after the map was emptied would find no entry to extract.
    for (auto& [path, info] : m_LoadingAssetDic)
        info.routine.Stop();
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}
