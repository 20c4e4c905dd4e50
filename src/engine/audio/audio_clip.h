#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonValue;

/// A sound file. Its samples are the host's business.
struct AudioClip {
    /// The last part of its path.
    std::string name;
    std::string file;

    /// Null, and an error in the log, when there is none at that path. A clip stays until shutdown.
    static const AudioClip* Load(std::string_view path);
    /// Every clip in a folder and below it.
    static std::vector<const AudioClip*> LoadAll(std::string_view folder);
};

/// A resource path, or null for none.
void Read(JsonValue json, const AudioClip*& clip);
