/*
 * Judges a path by its file type alone; one that does not exist gives nothing, as an ordinary file
 * does.
 */
#include "host/file_kind.h"

#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> WhatIsNotAFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status) || fs::is_regular_file(status))
        return std::nullopt;
    return fs::is_directory(status) ? "a folder" : "a special file";
}
