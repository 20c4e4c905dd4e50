/*
 * Turns the command line into play options, runs the script from stdin and writes its answers to
 * stdout. The exit code tells the outcome: success, failure when a command failed, or 2 with the
 * usage on stderr when an argument is wrong.
 */
#include "host/command_line.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

#include <iostream>

namespace {
constexpr const char* kUsage =
    R"(Usage: playtest [--data-dir DIR] [--resources DIR] [--seed N] [--language c_english]
                [--now 2026-01-01T12:00:00] [--fps 60] [--size 1080x1920] [--ads ready|empty|fail]
Plays the game from the commands on stdin; see docs/playtest.md.
)";
}

int main(int count, char** arguments)
{
    try {
        const CommandLine commandLine(
            count, arguments,
            {"--data-dir", "--resources", "--seed", "--language", "--now", "--fps", "--size", "--ads"});
        if (!commandLine.operands.empty())
            throw std::invalid_argument("unexpected argument " + commandLine.operands.front());
        if (commandLine.wantsHelp || commandLine.wantsVersion) {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        // Starts nothing yet: the host is made on first use, so a data folder that cannot be made
        // fails a command instead.
        Playtest game(PlayOptions::From(commandLine));
        return RunScript(game, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << '\n' << kUsage;
        return 2;
    }
}
