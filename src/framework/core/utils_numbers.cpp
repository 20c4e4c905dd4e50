/*
 * Draws random values, does small arithmetic, shortens numbers for display and converts times to
 * and from seconds since 1970. The draws end in the ranged GetRandom overloads and so share the
 * game's generator. The whole-number chances all go through LuckDraw_WithPos, which makes no roll
 * when the outcome is certain.
 */
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/utils.h"

#include <set>
#include <utility>

namespace {

DateTime Epoch()
{
    return DateTime::From(1970, 1, 1);
}

/// Halves round away from zero, where a plain format would round them to even.
std::string OneDecimal(double value)
{
    return fmt::format("{:.1f}", std::round(value * 10) / 10);
}

} // namespace

int Utils::GetRandom(int max)
{
    return GetRandom(0, max);
}

float Utils::GetRandom(float max)
{
    return GetRandom(0.f, max);
}

int Utils::GetRandom(int min, int max)
{
    return Random::Game().Int(min, max);
}

float Utils::GetRandom(float min, float max)
{
    return Random::Game().Float(min, max);
}

Vector2 Utils::GetRandom(Vector2 min, Vector2 max)
{
    return {GetRandom(min.x, max.x), GetRandom(min.y, max.y)};
}

std::optional<std::vector<std::string>>
Utils::GetRandomDistinctElements(const std::vector<std::string>& inputList, int count)
{
    // Counting the different texts first guarantees that the loop below ends; with too few it
    // would draw for ever.
    if (count <= 0 || std::ssize(std::set<std::string_view>(inputList.begin(), inputList.end())) < count) {
        QuellanDebug::LogError("输入参数无效");
        return std::nullopt;
    }
    std::vector<std::string> result;
    while (std::ssize(result) < count) {
        const std::string& drawn = inputList[GetRandom(static_cast<int>(inputList.size()))];
        // A repeat is thrown away and drawn again. A text listed several times is more likely to
        // be picked, but still appears once in the result.
        if (std::ranges::find(result, drawn) == result.end())
            result.push_back(drawn);
    }
    return result;
}

bool Utils::LuckDraw(int probability)
{
    return LuckDraw(probability, 100);
}

bool Utils::LuckDraw(float probability)
{
    // Without the test against 0, a roll of exactly 0 would win at a chance of 0.
    return probability >= 1 || (probability > 0 && probability >= GetRandom(1.f));
}

bool Utils::LuckDraw(int numerator, int denominator)
{
    return LuckDraw_WithPos(numerator, denominator).second;
}

std::pair<int, bool> Utils::LuckDraw_WithPos(int numerator, int denominator)
{
    if (numerator >= denominator || numerator <= 0)
        return {-1, numerator >= denominator};
    // The draw excludes its upper end, so adding 1 gives 1 to `denominator`: 3 in 10 wins on 1, 2
    // and 3.
    const int roll = GetRandom(denominator) + 1;
    return {roll, numerator >= roll};
}

bool Utils::DrawACard(float moleculem, float denominator)
{
    return GetRandom(denominator) < moleculem;
}

float Utils::GetMax(float a, float b)
{
    return std::max(a, b);
}

int Utils::Gcd(int m, int n)
{
    // From 12 and 18 the pair (m, n) goes to (6, 12) and then (0, 6), which gives 6. The 64-bit
    // remainder keeps the lowest int divided by -1 from overflowing.
    while (m != 0)
        n = std::exchange(m, static_cast<int>(int64_t{n} % m));
    return n;
}

int Utils::SumArithmeticSeries(int num)
{
    // Multiplied in 64 bits, since the product for 65,536 is already too large for an int.
    return num < 1 ? 0 : Saturate(num * (num + int64_t{1}) / 2);
}

std::vector<int> Utils::SplitNumber(int number)
{
    std::vector<int> digits;
    for (; number > 0; number /= 10)
        digits.insert(digits.begin(), number % 10);
    return digits;
}

float Utils::Normalize(float val, float minVal, float maxVal)
{
    // The bounds must differ. The result is not clamped: 15 between 0 and 10 gives 1.5.
    return (val - minVal) / (maxVal - minVal);
}

float Utils::ProportionCalculate(float molecule, float denominator, float v)
{
    return molecule / denominator * v;
}

std::string Utils::FormatNumber(double number)
{
    constexpr std::string_view kSuffixes = "KMBT";
    // A hair under a tenth, since 4.1 - 4 is.
    constexpr double kLeastShownFraction = 0.1 - 1e-9;

    const auto shown = [](double n) { return std::round(n * 10) / 10; };

    // The unit follows the shown value, so that 999,999 reads 1M rather than 1000.0K.
    size_t divisions = 0;
    // The loop stops after T, so larger values grow in front of it: 5e15 reads 5000T.
    for (; shown(number) >= 1000 && divisions < kSuffixes.size(); ++divisions)
        number /= 1000;
    if (divisions == 0)
        return OneDecimal(number);
    const char suffix = kSuffixes[divisions - 1];
    if (shown(number) == std::floor(shown(number)))
        return fmt::format("{:.0f}{}", shown(number), suffix);
    const double whole = std::floor(number);
    // Less than a tenth over the whole is dropped even where rounding would show it: 1,060 reads
    // 1K, not 1.1K, while 1,100 reads 1.1K.
    return number - whole < kLeastShownFraction ? fmt::format("{:.0f}{}", whole, suffix)
                                                : OneDecimal(number) + suffix;
}

DateTime Utils::ConvertLongtoDataTime(int64_t timeStamp)
{
    return Epoch().AddSeconds(timeStamp);
}

int64_t Utils::GetTimestampFromDateTime(DateTime dateTime)
{
    return dateTime - Epoch();
}

int64_t Utils::GetCurrentTimestamp()
{
    return GetTimestampFromDateTime(Platform::Get().device->Now());
}
