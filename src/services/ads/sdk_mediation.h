/*
 * Sets the contracts between the layers of the ad code. Calls go down from the facade through
 * ISDKMediation to one interface per kind of ad, and results come back up through
 * ISDKMediatonCallBack. The callback travels as a plain pointer, so its object has to outlive the
 * placements' use of it.
 */
#pragma once

#include "engine/core/signal.h"

// The settings give these by name, in a list that has to keep the same order.
enum class BannerAlign { Bottom, Top };

/// Hears, on the main thread, how an ad ended.
class ISDKMediatonCallBack {
public:
    virtual ~ISDKMediatonCallBack() = default;

    virtual void OnVideoFinished(bool success) = 0;
    virtual void OnInterstitialFinished(bool success) = 0;
    virtual void OnBannerClosed() = 0;
};

/// What the facade needs of the layer below it.
class ISDKMediation {
public:
    virtual ~ISDKMediation() = default;

    virtual void Initialize(Callback<bool> onComplete) = 0;
    virtual bool IsCanShowInterstitialAD() = 0;
    // True means that the request was taken, not that an ad appeared; the result comes through the
    // callback.
    virtual bool ShowInterstitialAD() = 0;
    virtual bool ShowOrHideBanner(bool show) = 0;
    virtual bool IsCanPlayVideo() = 0;
    virtual bool ShowVideo() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

// InitConfig names the unit and starts the first load, so it has to precede the other calls that
// concern an ad.
class IVideoImp {
public:
    virtual ~IVideoImp() = default;

    virtual void InitConfig(const std::string& adUnit) = 0;
    virtual bool IsReady() = 0;
    virtual bool ShowVideo() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

class IInterstitialImp {
public:
    virtual ~IInterstitialImp() = default;

    virtual void InitConfig(const std::string& adUnit) = 0;
    virtual bool IsReady() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

// Unlike the full-screen kinds, a banner has no readiness to ask for, and its Show and Hide return
// nothing.
class IBannerImp {
public:
    virtual ~IBannerImp() = default;

    virtual void InitConfig(const std::string& adUnit, BannerAlign align) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};
