/*
 * Loads an asset with the engine call that fits its type. Texts and documents come back by value,
 * so Keep stores them and hands out a pointer; the other kinds are held as the engine returns
 * them.
 */
#include "framework/core/resources/asset.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/engine_local.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

#include <deque>

namespace {

/// Gives an asset that the engine does not keep a home until shutdown.
template<class T>
const T* Keep(std::optional<T> asset)
{
    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid; a vector could move them.
    static EngineLocal<std::deque<T>> kept;
    return asset ? &kept->emplace_back(std::move(*asset)) : nullptr;
}

std::optional<TextAsset> ReadTextAsset(std::string_view path)
{
    auto text = Resources::Text(path);
    return text ? std::optional(TextAsset{std::move(*text)}) : std::nullopt;
}

} // namespace

template<class T>
Asset Asset::Read(std::string_view path)
{
    Asset asset;
    if constexpr (std::is_same_v<T, Node>)
        asset.value = Ref(Resources::Template(path));
    else if constexpr (std::is_same_v<T, Atlas>)
        asset.value = Resources::GetAtlas(path);
    else if constexpr (std::is_same_v<T, AudioClip>)
        asset.value = AudioClip::Load(path);
    else if constexpr (std::is_same_v<T, TextAsset>)
        asset.value = Keep(ReadTextAsset(path));
    else
        asset.value = Keep(Resources::Document(path));
    return asset;
}

// The template's body is in this source file, so a kind needs its instantiation here for other
// files to link.
template Asset Asset::Read<Node>(std::string_view);
template Asset Asset::Read<Atlas>(std::string_view);
template Asset Asset::Read<AudioClip>(std::string_view);
template Asset Asset::Read<TextAsset>(std::string_view);
template Asset Asset::Read<JsonDocument>(std::string_view);

Asset::operator bool() const
{
    return std::visit([](const auto& held) { return static_cast<bool>(held); }, value);
}
