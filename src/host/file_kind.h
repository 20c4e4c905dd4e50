#pragma once

#include <optional>
#include <string>

/// What lies at `path` when it is there and no ordinary file ("a folder" or "a special file"), looked at
/// without opening it: reading a pipe would block, and a device or a folder fail in ways that tell nobody
/// anything. A link is followed.
std::optional<std::string> WhatIsNotAFile(const std::string& path);
