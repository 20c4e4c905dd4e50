/*
 * Sorts a program's arguments into switches, option values and operands in one pass, and stops
 * with an exception at the first one it cannot place.
 */
#include "host/command_line.h"

#include <algorithm>
#include <stdexcept>

CommandLine::CommandLine(int count, char** arguments, std::initializer_list<std::string_view> optionNames)
{
    // Starts after the program's name. An option without '=' also consumes the next argument,
    // whatever it looks like.
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        // Without '=' this is the whole argument. `--a=b=c` splits at the first one, into `--a`
        // and `b=c`.
        const std::string name = argument.substr(0, argument.find('='));
        if (argument == "--help" || argument == "-h")
            wantsHelp = true;
        else if (argument == "--version")
            wantsVersion = true;
        else if (!argument.starts_with("--"))
            operands.push_back(argument);
        else if (std::ranges::find(optionNames, name) == optionNames.end())
            throw std::invalid_argument("unknown option " + name);
        else if (name != argument)
            options[name] = argument.substr(name.size() + 1);
        else if (++i < count)
            options[name] = arguments[i];
        else
            throw std::invalid_argument(name + " needs a value");
    }
}

std::optional<std::string> CommandLine::Option(const std::string& name) const
{
    const auto found = options.find(name);
    return found == options.end() ? std::nullopt : std::optional(found->second);
}
