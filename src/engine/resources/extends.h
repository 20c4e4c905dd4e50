#pragma once

#include "engine/core/json_value.h"

/// Marks a document as being loaded, for as long as it lives. Throws ContentError when the document is
/// reached again from within itself.
class LoadingGuard {
public:
    explicit LoadingGuard(std::string_view path);
    LoadingGuard(const LoadingGuard&) = delete;
    ~LoadingGuard();
};

/// The resource that an "extends" names. Throws ContentError.
JsonDocument LoadExtended(std::string_view path);

/// The entry with that "name" in an array of objects, or null.
nlohmann::ordered_json* FindNamed(nlohmann::ordered_json& entries, const nlohmann::ordered_json& name);
