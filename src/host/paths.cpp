#include "host/paths.h"

#include "host/sdl_handle.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path Take(char* path, const char* failure)
{
    if (!path)
        ThrowSdlError(failure);
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    return path;
}

} // namespace

std::string ProgramFolder()
{
    return Take(SDL_GetBasePath(), "cannot find the program's folder");
}

std::string ShippedResourceFolder()
{
    return std::filesystem::path(ProgramFolder() + "../resources").lexically_normal();
}

std::string DefaultDataFolder()
{
    constexpr const char* kName = "Stackwagon";
    // SDL takes XDG_DATA_HOME as it finds it, and an empty one would put the saves at the root of the disk.
    // The rule is to ignore a value that is empty or relative.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && !std::filesystem::path(dataHome).is_absolute() && home && *home)
        return std::filesystem::path(home) / ".local/share" / kName;
    return Take(SDL_GetPrefPath("", kName), "cannot find a folder for saves").parent_path();
}
