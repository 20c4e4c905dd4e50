/*
 * Loads a settings struct from a JSON document; the struct itself supplies the path and a static
 * From that parses the root.
 */
#pragma once

#include "engine/resources/resources.h"

/// Reads the asset named `Settings::kPath`. Throws ContentError.
template<class Settings>
Settings LoadSettingsAsset()
{
    return Within(Settings::kPath, [] {
        const std::optional<JsonDocument> document = Resources::Document(Settings::kPath);
        if (!document)
            throw ContentError("missing");
        return Settings::From(document->Root());
    });
}
