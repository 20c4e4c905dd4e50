/*
 * Starts one load per request and reports when the last is done; the callbacks of all loads share
 * one loader object.
 */
#include "framework/core/resources/multi_asset_loader.h"

#include "framework/core/resources/resource_manager.h"

#include <numeric>

void MultiAssetLoader::Start(const std::vector<AssetRequest>& requests, Callback<> onAllFinish,
                             Callback<float> onTotalProgress)
{
    // No load would ever count down to 0, so the end is reported here.
    if (requests.empty()) {
        onAllFinish();
        return;
    }
    const auto loader = std::make_shared<MultiAssetLoader>();
    loader->progress.resize(requests.size());
    // Set before the first load starts, so an early finish cannot reach 0 while requests remain.
    loader->unfinished = requests.size();
    loader->onAllFinish = std::move(onAllFinish);
    loader->onTotalProgress = std::move(onTotalProgress);

    for (size_t i = 0; i < requests.size(); ++i) {
        const auto finish = [loader, onFinish = requests[i].onFinish](Asset asset) {
            onFinish(asset);
            if (--loader->unfinished == 0)
                loader->onAllFinish();
        };
        const auto report = [loader, i](float share) { loader->Report(i, share); };
        ResourceManager::Instance().LoadAsync({requests[i].path, requests[i].read, finish}, report);
    }
}

void MultiAssetLoader::Report(size_t index, float share)
{
    progress[index] = share;
    // Shares of 1, 0.5, 0 and 0 give 0.375. Start has ruled out an empty list.
    onTotalProgress(std::accumulate(progress.begin(), progress.end(), 0.f) /
                    static_cast<float>(progress.size()));
}
