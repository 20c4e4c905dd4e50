/*
 * Checks that preferences outlive the object that set them, and that a damaged file or something
 * that is no file in their place costs the stored values but not the session. Both tests catch the
 * log's lines through a sink, since the log is where the trouble is told.
 */
#include "host/sqlite_preferences.h"

#include "engine/core/log.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(PreferencesTest, LastAcrossLaunchesAndStartAfreshWithAWordWhenDamaged)
{
    const TempFolder folder;
    // The temporary is gone at the end of the statement, so the file read next has been closed.
    SqlitePreferences(folder.Path()).Set("BgMusic", 0.5);
    std::ifstream stream(folder.Path() + "/preferences.db", std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(stream), {}};
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });
    const bool wasEnabled = Log::IsEnabled();
    Log::SetEnabled(true);
    // The cases are an empty file, a single byte, text, and a real database cut off partway.
    for (const std::string& damaged : {std::string(), std::string("x"),
                                       std::string("This is not a database at all."), good.substr(0, 5000)}) {
        SCOPED_TRACE(damaged.size());
        lines.clear();
        folder.Write("preferences.db", damaged);
        SqlitePreferences preferences(folder.Path());
        EXPECT_EQ(preferences.Get("BgMusic", 1), 1);
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("preferences.db could not be read"),
                                             HasSubstr("was deleted"))));
        preferences.Set("BgMusic", 0.25);
        // A second object reads the value while the first still lives, so Set has already brought
        // it to the disk.
        EXPECT_EQ(SqlitePreferences(folder.Path()).Get("BgMusic", 1), 0.25);
    }
    Log::SetEnabled(wasEnabled);
    // The sink refers to `lines`, so it has to go before that vector does.
    Log::SetSink(nullptr);
}

TEST(PreferencesTest, WhatIsNoFileInTheirPlaceIsNamedAndLeftAlone)
{
    const TempFolder folder;
    std::vector<std::string> lines;
    Log::SetSink([&](LogType, std::string_view line) { lines.emplace_back(line); });
    const bool wasEnabled = Log::IsEnabled();
    Log::SetEnabled(true);
    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-journal"})
        for (const auto& [kind, named, make] : kNoFiles) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", kind, name));
            Empty(folder);
            // A log or journal matters beside a database, so a good one is made first.
            if (name != std::string("preferences.db"))
                SqlitePreferences(folder.Path()).Set("BgMusic", 0.5);
            const std::string path = folder.Path() + "/" + name;
            make(path);
            lines.clear();
            WithoutWaitingOn(path, [&] {
                SqlitePreferences preferences(folder.Path());
                EXPECT_EQ(preferences.Get("BgMusic", 1), 1);
                preferences.Set("BgMusic", 0.25);
                // The value holds for the session although the path still leads to no regular
                // file.
                EXPECT_EQ(preferences.Get("BgMusic", 1), 0.25);
            });
            EXPECT_THAT(lines, ElementsAre(HasSubstr(fmt::format("{} is not a file but {}", path, named))));
            EXPECT_FALSE(fs::is_regular_file(path));
        }
    Log::SetEnabled(wasEnabled);
    Log::SetSink(nullptr);
}
