#include "engine/text/unicode.h"
#include "host/hyphenation.h"

#include <gtest/gtest.h>

namespace {

/// The word with a bar at each of its points.
std::string Marked(SystemHyphenation& hyphenation, std::string_view word, std::string_view language)
{
    const std::u32string letters = DecodeUtf8(word);
    std::u32string marked;
    size_t written = 0;
    for (const size_t point : hyphenation.Points(letters, language)) {
        marked += letters.substr(written, point - written) + U"|";
        written = point;
    }
    return EncodeUtf8(marked + letters.substr(written));
}

} // namespace

// Files in UTF-8, Latin-1 and KOI8-R, words with capitals, a tag with its region, and languages without
// patterns.
TEST(SystemHyphenationTest, EachLanguageBreaksItsWordsAtItsOwnJoints)
{
    const struct {
        const char *language, *word, *marked;
    } cases[] = {
        {"de", "Flammenwerfer", "Flam|men|wer|fer"},
        {"de", "Kettensäge", "Ket|ten|sä|ge"},
        {"en", "Blueprint", "Blue|print"},
        {"en-US", "Chainsaw", "Chain|saw"},
        {"fr", "Tronçonneuse", "Tron|çon|neuse"},
        {"es", "Lanzacohetes", "Lan|za|cohe|tes"},
        {"pt", "Metralhadora", "Me|tra|lha|do|ra"},
        {"ru", "Бензопила", "Бен|зопи|ла"},
        {"id", "Peluncur", "Pe|lun|cur"},
        {"vi", "Flammenwerfer", "Flammenwerfer"},
        {"zh-CN", "Flammenwerfer", "Flammenwerfer"},
    };
    SystemHyphenation hyphenation;
    for (const auto& [language, word, marked] : cases)
        EXPECT_EQ(Marked(hyphenation, word, language), marked) << language;
}
