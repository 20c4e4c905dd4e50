#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    /// Makes the folders on the way.
    void Write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::string path;
};
