#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "host/services/ad_mode.h"

class CommandLine;

struct PlayOptions {
    /// Empty for a temporary folder.
    std::string dataFolder;
    /// Searched before the shipped resources.
    std::string resourceFolder;
    uint64_t seed = 1;
    /// A language tag.
    std::string language = "en";
    DateTime now = DateTime::From(2026, 1, 1, 12);
    int fps = 60;
    Vector2 size{1080, 1920};
    AdMode ads = AdMode::Ready;

    static PlayOptions From(const CommandLine& commandLine);
};

// These throw std::invalid_argument.
AdMode ParseAdMode(std::string_view text);
int ParseCount(std::string_view text);
