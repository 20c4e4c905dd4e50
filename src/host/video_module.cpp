#include "host/video_module.h"

#include "host/paths.h"
#include "host/sdl_handle.h"

std::unique_ptr<VideoFile> VideoModule::Open(const std::string& path)
{
    if (!open) {
        // It is never unloaded: the files that it opens, and the errors that it throws, run its code.
        void* module = SDL_LoadObject((ProgramFolder() + "stackwagon_video.so").c_str());
        open = reinterpret_cast<decltype(open)>(module ? SDL_LoadFunction(module, "OpenVideoFile") : nullptr);
        if (!open)
            ThrowSdlError("cannot load the video module");
    }
    return std::unique_ptr<VideoFile>(open(path.c_str()));
}
