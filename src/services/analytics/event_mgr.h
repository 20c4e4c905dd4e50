#pragma once

#include "services/analytics/event_dict.h"

/// The analytics events that there are. Main thread only.
namespace EventMgr {

void SendCanWatchVideo(bool can);
void SendWatchVideo();
void SendCanWatchInsert(bool can);
void SendWatchInsert();
void SendAdLoadFailReason(const std::string& adType, const std::string& reason);

void SendVideoTrigger(const std::string& name, int type);
void SendVideoNotReady(const std::string& name, int type);
void SendVideoReward(const std::string& name, int type);
void SendVideoImp(const std::string& name, int type);
void SendInsertTrigger(const std::string& name, int type);
void SendInsertNotReady(const std::string& name, int type);
void SendInsertImp(const std::string& name, int type);

void SendUserClickVideoAd(int type);
void SendUserClickVideoFail(int type);
void SendUserTriggerInsertAd(int type);
void SendUserTriggerInsertFail(int type);

/// An empty name sends nothing.
void SendCommonEvent(const std::string& eventName, const EventDict& dict = {});

/// Reports a paid impression, and the running total whenever that has reached a cent.
void SendTaichiAndARO(const std::string& networkName, const std::string& adUnitId,
                      const std::string& adFormat, double revenue);

} // namespace EventMgr
