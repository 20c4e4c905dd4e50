#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/routine.h"
#include "framework/core/resources/asset.h"

/// A load in progress, shared by everyone who asked for its path.
struct AssetLoadInfo {
    Signal<Asset> onFinish;
    Signal<float> onProgress;
    Routine routine;
};

/// One path of a load of several: `{"Prefabs/Box/Box", Asset::Read<Node>, onLoaded}`.
struct AssetRequest {
    std::string path;
    Asset::Reader read;
    Callback<Asset> onFinish;
};
