#pragma once

#include <string>
#include <string_view>

namespace ResourcePath {

/// What follows the last slash.
std::string_view FileName(std::string_view path);
/// With its dot; empty when there is none.
std::string_view Extension(std::string_view path);
/// Removes the extension wherever in the path it occurs.
std::string WithoutExtension(std::string_view path);

} // namespace ResourcePath
