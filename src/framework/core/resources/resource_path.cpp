/*
 * Cuts file name and extension out of a path as views into the caller's text, and builds a new
 * string for the stripped path.
 */
#include "framework/core/resources/resource_path.h"

std::string_view ResourcePath::FileName(std::string_view path)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

std::string_view ResourcePath::Extension(std::string_view path)
{
    const std::string_view name = FileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot + 1 == name.size() ? std::string_view() : name.substr(dot);
}

std::string ResourcePath::WithoutExtension(std::string_view path)
{
    const std::string_view extension = Extension(path);
    std::string result(path);
    // "a.b/c.b" becomes "a/c".
    if (!extension.empty())
        for (size_t at = result.find(extension); at != std::string::npos; at = result.find(extension, at))
            result.erase(at, extension.size());
    return result;
}
