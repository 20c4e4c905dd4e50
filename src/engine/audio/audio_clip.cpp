/*
 * Finds sounds by path and keeps one AudioClip for each path found. Load, LoadAll and Read share
 * that cache through Find and differ in how they treat a miss: logged, skipped or thrown.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>
#include <map>

namespace {

// Callers hold pointers to these clips, which a std::map keeps in place as it grows.
EngineLocal<std::map<std::string, AudioClip, std::less<>>> clips;

const AudioClip* Find(std::string_view path)
{
    if (const auto found = clips->find(path); found != clips->end())
        return &found->second;
    const auto file = Resources::FindFile(path);
    // A miss is not remembered, so the next request looks for the file again.
    if (!file || !(file->ends_with(".wav") || file->ends_with(".ogg")))
        return nullptr;
    // "Steps/Wood" gives "Wood". Without a slash, npos + 1 is 0 and the whole path is the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    return &clips->emplace(path, AudioClip{name, *file}).first->second;
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view path)
{
    const AudioClip* clip = Find(path);
    if (!clip)
        Log::Error(fmt::format("missing sound \"{}\"", path));
    return clip;
}

std::vector<const AudioClip*> AudioClip::LoadAll(std::string_view folder)
{
    std::vector<const AudioClip*> all;
    for (const std::string& path : Resources::List(folder))
        if (const AudioClip* clip = Find(path))
            all.push_back(clip);
    return all;
}

void Read(JsonValue json, const AudioClip*& clip)
{
    // A JSON null is a valid way to say no sound.
    clip = json.IsNull() ? nullptr : Find(json.Text());
    if (!clip && !json.IsNull())
        throw ContentError(fmt::format("missing sound \"{}\"", json.Text()));
}
