#pragma once

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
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
