/*
 * Checks where the data folder goes for different values of XDG_DATA_HOME: an absolute path is
 * used, while an empty or relative one falls back to .local/share under HOME. Both variables point
 * to temporary folders or test values and are put back afterwards.
 */
#include "host/paths.h"

#include "support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

/// Sets a variable of the environment while it lives.
struct Variable {
    Variable(const char* name, const char* value) : name(name)
    {
        // Copied at once, because the text getenv points to may change with the setenv below.
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value, 1);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before;
};

} // namespace

TEST(PathsTest, AnEmptyOrRelativeDataHomeIsIgnored)
{
    const TempFolder home, dataHome;
    const Variable homeVariable("HOME", home.Path().c_str());
    const std::pair<std::string, std::string> cases[] = {
        {"", home.Path() + "/.local/share/Stackwagon"},
        {"relative/share", home.Path() + "/.local/share/Stackwagon"},
        {dataHome.Path(), dataHome.Path() + "/Stackwagon"},
    };
    for (const auto& [value, folder] : cases) {
        SCOPED_TRACE(value);
        // Lives for one turn of the loop, so each case starts from the original value.
        const Variable dataHomeVariable("XDG_DATA_HOME", value.c_str());
        EXPECT_EQ(DefaultDataFolder(), folder);
    }
}
