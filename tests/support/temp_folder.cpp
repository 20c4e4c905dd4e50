/*
 * Makes a uniquely named folder for a test and removes it afterwards.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "stackwagon-test-XXXXXX")
{
    // mkdtemp writes the final name over the X's in path itself.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view relativePath, std::string_view bytes) const
{
    const fs::path file = fs::path(path) / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
