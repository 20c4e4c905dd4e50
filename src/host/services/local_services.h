#pragma once

#include "engine/platform/platform.h"
#include "host/services/local_ads.h"
#include "host/services/local_analytics.h"

/// The three outside services, as providers that never leave the machine. They must outlive the engine.
struct LocalServices {
    LocalServices(const std::string& dataFolder, Device& device, AdPace pace)
        : ads(pace), journal(dataFolder, device)
    {
    }

    Platform AddedTo(Platform platform)
    {
        platform.ads = &ads;
        platform.analytics = &analytics;
        platform.attribution = &attribution;
        return platform;
    }

    LocalAds ads;
    EventJournal journal;
    LocalAnalytics analytics{journal};
    LocalAttribution attribution{journal};
};
