#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A program's arguments: `--name value` or `--name=value`, the switches --help and --version, and the rest.
class CommandLine {
public:
    /// Throws std::invalid_argument for an option that is not among `optionNames` or has no value.
    CommandLine(int count, char** arguments, std::initializer_list<std::string_view> optionNames);

    std::optional<std::string> Option(const std::string& name) const;

    std::vector<std::string> operands;
    bool wantsHelp = false;
    bool wantsVersion = false;

private:
    std::map<std::string, std::string> options;
};
