#pragma once

#include "engine/core/json_value.h"

class Node;

/// Builds the offstage tree that a template describes (docs/content.md). `path` names its root and stands in
/// front of its errors. Throws ContentError.
Node* BuildTemplate(JsonValue json, std::string_view path);
