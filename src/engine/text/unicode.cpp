/*
 * Converts between UTF-8 and code points and sorts code points by what line breaking, clustering
 * and hyphenation need. Malformed input does not stop the decoder: it puts in U+FFFD and goes on.
 * Most tests judge a single character by its range, while MayBreakBetween looks at a pair.
 */
#include "engine/text/unicode.h"

#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}’”»…‥、。々〉》」』】〕〜・ー！％），．：；？］｝～"
                                            U"ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view kNeverLast = U"([{‘“«〈《「『【〔（［｛";

bool InRange(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

/// Han, kana and their punctuation. Korean has blanks, and breaks at those.
bool IsIdeographic(char32_t character)
{
    return InRange(character, 0x2E80, 0x30FF) || InRange(character, 0x3400, 0x9FFF) ||
           InRange(character, 0xF900, 0xFAFF) || InRange(character, 0xFF00, 0xFF9F);
}

// Takes at least one byte, even on an error, on which the loop in DecodeUtf8 rests. `text` must
// not be empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length; a single one marks a continuation byte, which
    // cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // Keeps the lead's payload: for C3 A9 it is 3, and 3 << 6 | 0x29 makes U+00E9.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the bytes after the lead: U+00E9 has one, so it becomes 0xC0 | 3 and 0x80 | 0x29.
        int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[tail] | character >> 6 * tail);
        while (tail-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return bytes;
}

bool IsThai(char32_t character)
{
    return InRange(character, 0xE00, 0xE7F);
}

bool JoinsCluster(char32_t character)
{
    return InRange(character, 0x300, 0x36F) || character == 0xE31 || InRange(character, 0xE33, 0xE3A) ||
           InRange(character, 0xE47, 0xE4E) || InRange(character, 0x3099, 0x309A);
}

bool IsBreakingSpace(char32_t character)
{
    return character == ' ' || character == 0x200B || character == 0x3000;
}

bool IsBlank(char32_t character)
{
    return character <= ' ' || InRange(character, 0x7F, 0xA0) || character == 0xAD || character == 0x1680 ||
           InRange(character, 0x2000, 0x200F) || InRange(character, 0x2028, 0x202F) ||
           InRange(character, 0x205F, 0x206F) || character == 0x3000 || InRange(character, 0xFE00, 0xFE0F) ||
           character == 0xFEFF;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // These bans come first, so they also hold between ideographs. A space is kept with the line
    // before it, where it can be trimmed.
    if (IsBreakingSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos)
        return false;
    // A hyphen before a digit may be a minus, so "-5" stays whole while "well-known" may break.
    const bool followsHyphen = before == '-' && !InRange(after, '0', '9');
    return IsBreakingSpace(before) || followsHyphen || IsIdeographic(before) || IsIdeographic(after);
}

bool IsHyphenatedLetter(char32_t character)
{
    // Setting bit 0x20 folds capitals onto small letters; 0xD7 and 0xF7 are the signs × and ÷.
    const bool latin = InRange(character | 0x20, 'a', 'z') ||
                       (InRange(character, 0xC0, 0x24F) && character != 0xD7 && character != 0xF7) ||
                       InRange(character, 0x1E00, 0x1EFF);
    return latin || InRange(character, 0x370, 0x3FF) || InRange(character, 0x400, 0x52F);
}
