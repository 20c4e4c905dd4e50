#include "host/paths.h"

#include "host/sdl_handle.h"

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
    return Take(SDL_GetPrefPath("", "Stackwagon"), "cannot find a folder for saves").parent_path();
}
