#pragma once

#include "engine/core/json_value.h"

#include <string>
#include <vector>

class Atlas;
class Node;
struct Sprite;

/// The resource store: files below the resource folders, found by a path without extension.
///
/// Loading something that is not there logs an error and gives null; ask Exists first where absence is
/// normal. Something that is there but malformed throws ContentError. Templates and atlases are loaded once
/// and stay until shutdown.
namespace Resources {

/// The first folder that has a file wins.
void SetFolders(std::vector<std::string> folders);

/// A bake keeps this file in its folder, holding its complaint, until all it made has passed its checks.
constexpr std::string_view kHalfBaked = ".half-baked";
/// Throws ContentError when the folder holds that file: what lies there no longer matches its sources.
void RefuseHalfBaked(const std::string& folder);

/// Whether a path stays below the folder it is read from: relative, without "..".
bool StaysInside(std::string_view path);
/// The file behind a path. A path that would leave the resource folders has none.
std::optional<std::string> FindFile(std::string_view path);
bool Exists(std::string_view path);
/// The paths of everything in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

/// The file's bytes.
std::optional<std::string> Text(std::string_view path);
std::optional<JsonDocument> Document(std::string_view path);
/// The template's root: a node outside the scene, to hand to Instantiate.
Node* Template(std::string_view path);
/// `path` is "Atlas/" and the atlas's name.
const Atlas* GetAtlas(std::string_view path);
/// `name` is "<atlas>/<sprite>".
const Sprite* GetSprite(std::string_view name);

} // namespace Resources
