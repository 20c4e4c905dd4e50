/*
 * Reads and writes whole files. Both read calls go through ReadFor, which picks the resource store
 * or the disk and logs a failed disk read. WriteText wraps WriteFile and turns its exception into
 * a warning and false.
 */
#include "framework/core/resources/file_helper.h"

#include "engine/resources/resources.h"
#include "framework/core/quellan_debug.h"

#include <cerrno>
#include <fstream>

namespace {

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::string bytes;
    // A short last read fails but still has bytes to count: 5000 bytes come as 4096 and then 904,
    // and the next read gets none.
    for (char chunk[4096]; stream.read(chunk, sizeof chunk) || stream.gcount() > 0;)
        bytes.append(chunk, stream.gcount());
    // An empty file reaches its end and gives an empty string; a file that did not open never sets
    // eof and gives none.
    return stream.eof() ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> ReadFor(std::string_view operation, const std::string& path,
                                   FileHelper::LoadType loadType)
{
    if (path.empty())
        return std::nullopt;
    if (loadType == FileHelper::LoadType::Resource)
        return Resources::Exists(path) ? Resources::Text(path) : std::nullopt;
    auto bytes = ReadFile(path);
    if (!bytes)
        QuellanDebug::LogWarningFormat("FileLoader : {}() failed! filePath = {}, loadType = IO", operation,
                                       path);
    return bytes;
}

} // namespace

std::optional<std::vector<uint8_t>> FileHelper::ReadBytes(const std::string& filePath, LoadType loadType)
{
    if (const auto bytes = ReadFor("ReadBytes", filePath, loadType))
        return std::vector<uint8_t>(bytes->begin(), bytes->end());
    return std::nullopt;
}

std::optional<std::string> FileHelper::ReadText(const std::string& filePath, LoadType loadType)
{
    return ReadFor("ReadText", filePath, loadType);
}

bool FileHelper::WriteText(std::string_view text, const std::string& path)
{
    if (text.empty() || path.empty())
        return false;
    try {
        WriteFile(path, text);
        return true;
    } catch (const std::system_error&) {
        QuellanDebug::LogWarningFormat("FileLoader : WriteText() failed! filePath = {0}", path);
        return false;
    }
}

void FileHelper::WriteFile(const std::string& path, std::string_view bytes)
{
    // The flush pushes buffered bytes out before the stream is tested; without it a failed write
    // could pass unnoticed in the destructor.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::system_error(errno, std::generic_category(), path);
}
