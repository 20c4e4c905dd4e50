#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FileHelper {

enum class LoadType { Resource, IO };

// None for an empty path, an absent resource or an unreadable file.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& filePath, LoadType loadType);
std::optional<std::string> ReadText(const std::string& filePath, LoadType loadType);

/// Replaces the file. False when either is empty or the write fails.
bool WriteText(std::string_view text, const std::string& path);
/// Replaces the file, or throws std::system_error.
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace FileHelper
