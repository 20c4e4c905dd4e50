#pragma once

#include "framework/core/resources/asset_load_info.h"

/// Loads several paths at once. The loads keep it alive until the last has finished.
class MultiAssetLoader {
public:
    static void Start(const std::vector<AssetRequest>& requests, Callback<> onAllFinish,
                      Callback<float> onTotalProgress);

private:
    void Report(size_t index, float share);

    std::vector<float> progress;
    size_t unfinished = 0;
    Callback<> onAllFinish;
    Callback<float> onTotalProgress;
};
