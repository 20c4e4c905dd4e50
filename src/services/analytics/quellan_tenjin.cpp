/*
 * Reads the attribution key and keeps the game connected to the attribution service. OnInit loads
 * the key, listens for pauses and connects; each return to the foreground runs TenjinConnect again
 * with the same key.
 */
#include "services/analytics/quellan_tenjin.h"

#include "engine/platform/attribution_service.h"
#include "engine/platform/foreground.h"
#include "engine/platform/platform.h"
#include "services/settings_asset.h"

REGISTER_COMPONENT(QuellanTenjin);

QuellanTenjinSetting QuellanTenjinSetting::From(JsonValue json)
{
    json.AllowOnly({"instanTenjinID_Android", "instanTenjinID_Ios"});
    QuellanTenjinSetting setting;
    json.ReadIfPresent("instanTenjinID_Android", setting.instanTenjinID_Android);
    json.ReadIfPresent("instanTenjinID_Ios", setting.instanTenjinID_Ios);
    return setting;
}

void QuellanTenjin::TenjinConnect()
{
    instance = &Platform::Get().attribution->InstanceFor(instanceID);
    // The store is set before Connect, so that it is known when the connection is made.
    instance->SetAppStore(AppStore::Android);
    instance->Connect();
    instance->SubscribeToAdImpressions();
}

void QuellanTenjin::OnInit()
{
    // Has to come before TenjinConnect, which picks the instance by this key.
    instanceID = LoadSettingsAsset<QuellanTenjinSetting>().instanTenjinID_Android;
    Foreground::OnPauseChanged().Add({this, &QuellanTenjin::OnPauseChanged});
    TenjinConnect();
}

void QuellanTenjin::OnPauseChanged(bool isPaused)
{
    if (!isPaused)
        TenjinConnect();
}
