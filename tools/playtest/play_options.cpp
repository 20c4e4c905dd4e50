/*
 * Turns option texts into typed play options, and lends the script its parsers for counts and ad
 * modes. Each parser either returns a value or throws through Reject, whose message quotes the
 * text and names what was wanted. An option that is not given keeps the default of PlayOptions.
 */
#include "playtest/play_options.h"

#include "data/localization/languages.h"
#include "engine/core/numbers.h"
#include "host/command_line.h"

#include <charconv>
#include <fmt/core.h>

namespace {

constexpr int kLongestSide = 8192;

// Pairs the name typed on the command line with the tag, so the folder english is asked for as
// c_english.
#define LANGUAGE_TAG(folder, column, mark, tag, ...) {"c_" #folder, tag},
constexpr std::pair<std::string_view, const char*> kLanguageTags[] = {FOR_EACH_LANGUAGE(LANGUAGE_TAG)};
#undef LANGUAGE_TAG

[[noreturn]] void Reject(std::string_view text, std::string_view wanted)
{
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

std::string ParseLanguage(std::string_view text)
{
    for (const auto& [name, tag] : kLanguageTags)
        if (name == text)
            return tag;
    Reject(text, "a language such as c_english");
}

uint64_t ParseSeed(std::string_view text)
{
    uint64_t seed = 0;
    // For an unsigned type from_chars takes no sign, and it stops at the first odd character:
    // "12x" ends early and "-1" fails, as does a number too large for 64 bits.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    if (error != std::errc{} || end != text.end())
        Reject(text, "a seed");
    return seed;
}

DateTime ParseDate(std::string_view text)
{
    const auto date = DateTime::Parse(text);
    if (!date)
        Reject(text, "a date such as 2026-01-01T12:00:00");
    return *date;
}

Vector2 ParseSize(std::string_view text)
{
    const size_t x = text.find('x');
    // 0 stands for a side that does not parse and falls to the check for less than 1, as in
    // "1080x". Without an x, the npos test rejects the text whatever was read here.
    const int width = TryParseInt(text.substr(0, x)).value_or(0);
    const int height = TryParseInt(text.substr(x + 1)).value_or(0);
    if (x == std::string_view::npos || std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        Reject(text, "a size such as 1080x1920");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

AdMode ParseAdMode(std::string_view text)
{
    if (text == "ready")
        return AdMode::Ready;
    if (text == "empty")
        return AdMode::Empty;
    if (text == "fail")
        return AdMode::Fail;
    Reject(text, "ready, empty or fail");
}

int ParseCount(std::string_view text)
{
    // -1 stands for text that is no number, so one check refuses it along with negative numbers.
    const int count = TryParseInt(text).value_or(-1);
    if (count < 0)
        Reject(text, "a count");
    return count;
}

PlayOptions PlayOptions::From(const CommandLine& commandLine)
{
    PlayOptions options;
    const auto read = [&](const char* name, auto& value, auto parse) {
        if (const auto text = commandLine.Option(name))
            value = parse(*text);
    };
    options.dataFolder = commandLine.Option("--data-dir").value_or("");
    options.resourceFolder = commandLine.Option("--resources").value_or("");
    read("--seed", options.seed, ParseSeed);
    read("--language", options.language, ParseLanguage);
    read("--now", options.now, ParseDate);
    read("--fps", options.fps, ParseCount);
    read("--size", options.size, ParseSize);
    read("--ads", options.ads, ParseAdMode);
    // ParseCount lets 0 through, which suits a count of frames, but Playtest::Step divides by the
    // frame rate.
    if (options.fps == 0)
        Reject("0", "a frame rate");
    return options;
}
