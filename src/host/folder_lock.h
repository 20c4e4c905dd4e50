#pragma once

#include <string>

/// Keeps other games out of a folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a message for the player.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};
