/*
 * Holds an exclusive flock on the folder itself, through a descriptor that stays open from
 * constructor to destructor.
 */
#include "host/folder_lock.h"

#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // errno fills in only when making the folder reported nothing.
        if (!error)
            error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("The save folder {} cannot be opened: {}.", folder, error.message()));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw std::runtime_error(fmt::format("Another game is already running with the save in {}.", folder));
    }
}

FolderLock::~FolderLock()
{
    close(descriptor);
}
