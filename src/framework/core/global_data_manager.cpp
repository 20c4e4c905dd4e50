/*
 * Maps each setting to one integer in the platform preferences. Getters go through Stored and
 * setters through Store, with no copy held here, so a getter reads the preferences on each call.
 */
#include "framework/core/global_data_manager.h"

#include "engine/core/numbers.h"
#include "engine/platform/platform.h"

REGISTER_COMPONENT(GlobalDataManager);

namespace {

constexpr const char* kBgMusic = "BgMusic";
constexpr const char* kEffectMusic = "EffectMusic";
constexpr const char* kShake = "shake";
constexpr const char* kInterOpen = "InterOpen";
constexpr const char* kShowBanner = "showBanner";

// The fallback is what a player without a saved value gets.
int Stored(const char* key, int fallback)
{
    return ToInt(Platform::Get().preferences->Get(key, fallback));
}

void Store(const char* key, int value)
{
    Platform::Get().preferences->Set(key, value);
}

} // namespace

bool GlobalDataManager::bgMusic() const
{
    // Music is on until switched off, and a stored number other than 1 reads as off.
    return Stored(kBgMusic, 1) == 1;
}

void GlobalDataManager::SetBgMusic(bool isOn)
{
    // The bool becomes 1 or 0, which is what the getter's comparison with 1 relies on.
    Store(kBgMusic, isOn);
}

bool GlobalDataManager::effectMusic() const
{
    return Stored(kEffectMusic, 1) == 1;
}

void GlobalDataManager::SetEffectMusic(bool isOn)
{
    Store(kEffectMusic, isOn);
}

bool GlobalDataManager::shake() const
{
    // Unlike the two sound settings, this one starts off.
    return Stored(kShake, 0) == 1;
}

void GlobalDataManager::SetShake(bool isOn)
{
    Store(kShake, isOn);
}

int GlobalDataManager::interOpen() const
{
    // Handed out as a plain number, not reduced to on or off.
    return Stored(kInterOpen, 0);
}

void GlobalDataManager::SetInterOpen(int value)
{
    Store(kInterOpen, value);
}

int GlobalDataManager::showBanner() const
{
    return Stored(kShowBanner, 0);
}

void GlobalDataManager::SetShowBanner(int value)
{
    Store(kShowBanner, value);
}
