#pragma once

#include "framework/core/resources/asset_load_info.h"
#include "framework/core/vessa_singleton.h"

#include <map>

namespace Game {

/// Loads assets by path, each once. `T` is Node (a template), Atlas, AudioClip, TextAsset or JsonDocument.
class ResourceManager : public VessaSingleton<ResourceManager> {
public:
    /// Null for an empty path, for a missing asset (an error in the log), and for one that was loaded as
    /// another kind.
    template<class T>
    Asset::Pointer<T> Load(std::string_view path)
    {
        return Load(path, Asset::Read<T>).template As<T>();
    }

    /// The component on a template's root.
    template<std::derived_from<Component> T>
    T* LoadComponent(std::string_view path)
    {
        const Node* root = Load<Node>(path);
        return root ? root->Get<T>() : nullptr;
    }

    template<class T>
    Asset::Pointer<T> GetFromAssetBundle(std::string_view pathInResources)
    {
        return GetFromAssetBundle(pathInResources, Asset::Read<T>).template As<T>();
    }

    /// A cached asset is reported before this returns.
    template<class T>
    void LoadAsync(std::string path, Callback<Asset::Pointer<T>> onFinish,
                   Callback<float> onProgress = nullptr)
    {
        LoadAsync({std::move(path), Asset::Read<T>, [onFinish](Asset asset) { onFinish(asset.As<T>()); }},
                  std::move(onProgress));
    }

    void LoadAsync(const AssetRequest& request, Callback<float> onProgress);
    /// The total progress is the mean over the paths.
    void LoadMultiAsync(const std::vector<AssetRequest>& loadInfo, Callback<> onAllFinish,
                        Callback<float> onTotalProgress = nullptr);
    /// Aborts the loads in progress and forgets what was loaded.
    void Clear();

protected:
    void OnInit() override { DontDes = true; }

private:
    Asset Load(std::string_view path, Asset::Reader read);
    Asset GetCached(std::string_view path);
    static Asset GetFromAssetBundle(std::string_view pathInResources, Asset::Reader read);
    Task<> RunLoad(std::string path, Asset::Reader read);

    std::map<std::string, Asset, std::less<>> m_AssetsDic;
    std::map<std::string, AssetLoadInfo, std::less<>> m_LoadingAssetDic;
};

} // namespace Game

using Game::ResourceManager;
