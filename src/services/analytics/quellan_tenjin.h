#pragma once

#include "framework/core/vessa_singleton.h"

class AttributionInstance;

/// The keys must never reach a log.
struct QuellanTenjinSetting {
    static constexpr std::string_view kPath = "QuellanTenjinSetting";

    std::string instanTenjinID_Android;
    std::string instanTenjinID_Ios;

    static QuellanTenjinSetting From(JsonValue json);
};

/// Connects the attribution service at start-up, and whenever the game comes back to the foreground.
class QuellanTenjin final : public QuellanSdk::VessaSingleton<QuellanTenjin> {
public:
    void TenjinConnect();

private:
    void OnInit() override;
    void OnPauseChanged(bool isPaused);

    std::string instanceID;
    /// The attribution service's instance for that key, from the first connect on.
    AttributionInstance* instance = nullptr;
};
