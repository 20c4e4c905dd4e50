/*
 * Converts text to numbers and back. The throwing parsers only wrap the optional ones, so both
 * accept the same texts.
 */
#include "engine/core/numbers.h"

#include <charconv>
#include <fmt/core.h>
#include <stdexcept>

namespace {

template<class T>
std::optional<T> TryParse(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    // For all-blank text the search yields npos, which min turns into the full length. The next
    // line's npos + 1 wraps to 0, so from_chars gets empty text and fails.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template<class T>
T Parse(std::string_view text)
{
    if (const auto value = TryParse<T>(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

} // namespace

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParse<float>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::string FloatText(float value)
{
    return fmt::format("{}", value);
}
