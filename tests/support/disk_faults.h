#pragma once

#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/// While it lives, no file grows beyond `bytes`.
struct FullDisk {
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before;
};

/// Permissions do not bind root.
struct OrdinaryUser {
    OrdinaryUser() { EXPECT_TRUE(!wasRoot || seteuid(65534) == 0); }
    ~OrdinaryUser() { EXPECT_TRUE(!wasRoot || seteuid(0) == 0); }

    bool wasRoot = geteuid() == 0;
};

/// What a hostile user may put where the game keeps a file, and what the game calls it: reading or writing
/// the first two would block.
struct NoFile {
    const char* kind;
    const char* named;
    void (*make)(const std::string& path);
};
inline const NoFile kNoFiles[] = {
    {"a pipe", "a special file", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a link to a device", "a special file",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"a folder", "a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
};

inline void Empty(const TempFolder& folder)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove_all(entry.path());
}

/// Runs `run`, and ends the tests if it still waits on `path` after a while: nothing can wake it.
inline void WithoutWaitingOn(const std::string& path, const std::function<void()>& run)
{
    auto running = std::async(std::launch::async, run);
    if (running.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
        return running.get();
    std::fprintf(stderr, "blocked on %s\n", path.c_str());
    std::_Exit(1);
}
