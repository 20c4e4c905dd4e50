/*
 * Checks text layout with test fonts whose measures are regular enough to work out sizes and line
 * breaks by hand: a glyph is half as wide as the font size. Breaking is tested on a bare Paragraph
 * through Broken. Fitting, markup, glyph reports and balancing go through a Text on the test
 * canvas and, where needed, the quads that Draw returns. The hyphenation rules sit in one shared
 * Hyphenator, so the fixture selects its language and teaches it words before each test.
 */
#include "engine/text/hyphenator.h"
#include "engine/text/markup.h"
#include "engine/text/paragraph.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "support/test_canvas.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::HasSubstr;

struct TextTest : testing::Test, TestCanvas {
    Text& label =
        *Show(R"({"rect": {"size": [200, 50]}, "components": {"Text": {"outline": false}}})")->Get<Text>();

    TextTest()
    {
        Hyphenator::Get().SetLanguage(hyphenation.language);
        for (const char* word : {"ab|cd|efg", "бро|не|пла|сти|ны"})
            hyphenation.Learn(word);
    }

    /// The text with a bar between its lines, when `clusters` fit into one.
    static std::string Broken(std::string_view text, float clusters)
    {
        // At half an em for each cluster, room for 5 of them is a width of 2.5.
        const Paragraph paragraph(ColoredText::Parse(text, true));
        std::u32string joined;
        for (const Paragraph::Line& line : paragraph.BreakLines(clusters / 2, true)) {
            // An empty line adds its bar and no characters, so "a\n\nb" comes out as "a||b".
            joined += line.first > 0 ? U"|" : U"";
            for (size_t i = line.first; i < line.end; ++i)
                joined += paragraph.Items()[i].character;
            joined += line.hyphen ? U"-" : U"";
        }
        return EncodeUtf8(joined);
    }
};

TEST_F(TextTest, LinesBreakAsEachScriptAsks)
{
    // An added hyphen takes room too: "abcd-" and "x ab-" both fill five clusters. A word without
    // a known break point, such as "cdefgh", stays whole and runs over, while digits split
    // anywhere. A closing mark pulls the character before it down to the next line. In the last
    // case the Thai marks take no width, so 15 code points make five clusters, shown by their base
    // letters.
    const std::pair<const char*, const char*> cases[] = {
        {"ab cd efg", "ab cd|efg"},
        {"a\n\nb", "a||b"},
        {"abcdefg", "abcd-|efg"},
        {"x abcdefg", "x ab-|cdefg"},
        {"бронепластины", "бро-|не-|пла-|стины"},
        {"ab-cdefgh", "ab-|cdefgh"},
        {"abcdefgh ij", "abcdefgh|ij"},
        {"1234567", "12345|67"},
        {"x1234567", "x1234|567"},
        {"ab cd !", "ab|cd !"},
        {"一二三四五六", "一二三四五|六"},
        {"一二三四五。", "一二三四|五。"},
        {"一二三四（五）", "一二三四|（五）"},
        {"가나다 라마바", "가나다|라마바"},
        {"กขคงจฉ", "กขค|งจฉ"},
        {"กี่ขี่คี่งี่จี่", "กขคงจ"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Broken(text, 5), lines);
}

TEST_F(TextTest, ShrinksToFitAndOverflowsOnlyBeyondItsLeastSize)
{
    label.SetText(std::string(10, 'x'));
    EXPECT_EQ(label.FittedFontSize(), 40);
    label.SetText(std::string(12, 'x'));
    // 12 * 16.5 is 198, while size 34 would need 204.
    EXPECT_EQ(label.FittedFontSize(), 33);
    EXPECT_FALSE(label.Overflows());
    label.SetText(std::string(15, 'x'));
    // 28 is the least size, and 15 * 14 is 210, too wide for 200. With 300 units the text fits
    // even at 40, as 15 * 20.
    EXPECT_EQ(label.FittedFontSize(), 28);
    EXPECT_TRUE(label.Overflows());
    label.GetRect()->SetSize({300, 50});
    EXPECT_FALSE(label.Overflows());
    // Fitting needs measures only, so no glyph has been rasterized yet.
    EXPECT_EQ(fonts.rasterized, 0);
}

TEST_F(TextTest, MarkupColoursPartsAndLeavesAnythingElseAsText)
{
    // Colours nest: closing the inner tag goes back to red, not to white.
    label.SetText("a<color=#ff0000>b<color=blue>c</color>d</color>e");
    std::vector<Color> colors;
    for (const Quad& quad : Draw().Quads())
        colors.push_back(quad.color);
    EXPECT_THAT(colors, ElementsAre(Color::white, Color::red, Color::blue, Color::red, Color::white));
    EXPECT_EQ(label.PlainText(), "abcde");

    // An unknown colour and a tag that never ends both stay in the text as typed.
    label.SetText("1<2 <color=x></color><color=#ff");
    EXPECT_EQ(label.PlainText(), label.GetText());
    // Two bytes of a three-byte character become a single replacement character.
    label.SetText("a\xE4\xB8");
    EXPECT_EQ(label.PlainText(), "a\uFFFD");
}

TEST_F(TextTest, AMissingGlyphIsReportedOnceWithoutDrawing)
{
    fonts.missing = std::u32string{U'☃'};
    label.SetText("é☃☃");
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("U+2603")));
}

TEST_F(TextTest, ALetterDrawnBlankIsReportedButBlanksAreNot)
{
    fonts.blank = std::u32string{U'b'};
    label.SetText("a b\u00a0\u3000b\u200bc");
    Draw();
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("\"b\"")));
}

TEST_F(TextTest, ChangingNumbersRasterizeEachDigitOnce)
{
    for (int number = 0; number < 300; ++number) {
        label.SetText(std::to_string(number));
        Draw();
    }
    EXPECT_EQ(fonts.rasterized, 10);
    EXPECT_EQ(fonts.measured, 10);
}

TEST_F(TextTest, ABalancedTextLeavesNoShortLastLine)
{
    // Glyph counts per line, from the rows that the glyphs stand in.
    const auto rows = [this](bool balance) {
        Text& text = *Show(fmt::format(R"({{"rect": {{"size": [200, 110]}},
            "components": {{"Text": {{"outline": false, "wrap": true, "balance": {}}}}}}})",
                                       balance))
                          ->Get<Text>();
        text.SetText("一二三四五六七八九十一二");
        std::map<float, int> perRow;
        // y grows upwards, so the negated key sorts the top row first.
        for (const Quad& quad : Draw().Quads())
            ++perRow[-quad.corners[0].y];
        // Hidden again, so that the next call counts only its own glyphs.
        text.node->SetActive(false);
        std::vector<int> counts;
        for (const auto& [row, count] : perRow)
            counts.push_back(count);
        return counts;
    };
    EXPECT_THAT(rows(false), ElementsAre(10, 2));
    EXPECT_THAT(rows(true), ElementsAre(6, 6));
}

TEST_F(TextTest, WordsBreakOnlyByTheRulesOfTheTextsLanguage)
{
    Hyphenator::Get().SetLanguage("yy");
    EXPECT_EQ(Broken("abcdefg", 5), "abcdefg");
    Hyphenator::Get().SetLanguage(hyphenation.language);
    EXPECT_EQ(Broken("abcdefg", 5), "abcd-|efg");
}

TEST_F(TextTest, AWordShrinksBeforeItBreaksAndThenBreaksAtTheLargestSizeThatFits)
{
    Text& text =
        *Show(R"({"rect": {"size": [100, 80]}, "components": {"Text": {"outline": false, "wrap": true}}})")
             ->Get<Text>();
    text.SetText("abcdefg");
    // On one line, 7 * 14 is 98 of the 100 units, so no hyphen is needed.
    EXPECT_EQ(text.FittedFontSize(), 28);
    EXPECT_EQ(Draw().Quads().size(), 7);

    hyphenation.Learn("abcde|fghij");
    text.SetText("abcdefghij");
    // Whole, the word would need 140 units at the least size, so it breaks. "abcde-" is then the
    // widest line: 6 * 16.5 is 99, and size 34 would need 102. The hyphen is the eleventh quad.
    EXPECT_EQ(text.FittedFontSize(), 33);
    EXPECT_EQ(Draw().Quads().size(), 11);
    EXPECT_FALSE(text.Overflows());

    text.SetText("abcdefghik");
    // No break point is known for this spelling, so it stays whole at the least size and
    // overflows.
    EXPECT_EQ(text.FittedFontSize(), 28);
    EXPECT_TRUE(text.Overflows());
}
