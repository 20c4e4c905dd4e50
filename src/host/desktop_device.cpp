/*
 * Answers the game's questions about the computer through the C library, SDL and libuuid. Vibrate
 * goes through HapticPulse, which keeps the controller open between pulses and looks for another
 * when it is gone.
 */
#include "host/desktop_device.h"

#include "engine/core/math.h"
#include "engine/core/numbers.h"

#include <ctime>
#include <utility>
#include <uuid/uuid.h>

namespace {
constexpr float kVibrationSeconds = 0.25f;
}

DateTime DesktopDevice::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // localtime_r counts years from 1900 and months from 0.
    return DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec);
}

std::string DesktopDevice::Language()
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list ends with an entry without a language, so an empty one is caught here too.
    if (!locales || !locales->language)
        return "en";
    const std::string language = locales->language;
    return locales->country ? language + "-" + locales->country : language;
}

std::string DesktopDevice::NewGuid()
{
    uuid_t guid;
    uuid_generate_random(guid);
    char text[UUID_STR_LEN];
    uuid_unparse_lower(guid, text);
    return text;
}

bool DesktopDevice::HapticPulse(float strength, float seconds)
{
    if (!controllers)
        controllers.emplace(SDL_INIT_GAMECONTROLLER);
    if (controller && !SDL_GameControllerGetAttached(controller))
        SDL_GameControllerClose(std::exchange(controller, nullptr));
    // SDL opens only joysticks that it knows as controllers, so the search goes on past the
    // others.
    for (int index = 0; !controller && index < SDL_NumJoysticks(); ++index)
        controller = SDL_GameControllerOpen(index);

    const auto power = static_cast<Uint16>(ToInt(Clamp01(strength) * SDL_MAX_UINT16));
    // A negative length would wrap to a huge unsigned number.
    const auto milliseconds = static_cast<Uint32>(std::max(0, ToInt(seconds * 1000)));
    return controller && SDL_GameControllerRumble(controller, power, power, milliseconds) == 0;
}

void DesktopDevice::Vibrate()
{
    HapticPulse(1, kVibrationSeconds);
}
