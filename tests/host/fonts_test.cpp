/*
 * Checks the host's fonts by what they draw: glyphs for each script, shapes by language, Thai
 * clusters and word starts, and the refusal of an unusable main font. Shapes are measured in
 * pixels with loose margins, so no exact outline is expected.
 */
#include "host/fonts.h"

#include "engine/core/log.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(SystemFontsTest, EveryScriptOfTheGameHasGlyphsThatStandOnTheBaseline)
{
    SystemFonts fonts;
    for (const char32_t character : std::u32string_view(U"AßẪЖ中體あ한ก")) {
        SCOPED_TRACE(static_cast<int>(character));
        EXPECT_TRUE(fonts.HasGlyph(character));
        const Coverage shape = fonts.Rasterize({&character, 1}, HanStyle::Simplified, 100);
        EXPECT_GT(shape.height, 50);
        // At size 100 the lowest row may lie from 12 below the baseline to 2 above it, which
        // leaves room for descenders.
        EXPECT_NEAR(shape.bottom, -5, 7);
        // The shape's middle must be near the middle of its advance, which is in units of the font
        // size: 100 / 2 = 50.
        EXPECT_NEAR(shape.left + shape.width / 2, 50 * fonts.Advance({&character, 1}, HanStyle::Simplified),
                    6);
    }
    // A private-use character, to show that HasGlyph can also say no.
    EXPECT_FALSE(fonts.HasGlyph(0x10FFFD));
    EXPECT_LT(fonts.Kerning('A', 'V'), -0.02f);
}

TEST(SystemFontsTest, SharedCharactersAreDrawnInTheLanguagesStyle)
{
    SystemFonts fonts;
    // One code point, two regional shapes, so only the language style can make the pixels differ.
    EXPECT_NE(fonts.Rasterize(U"直", HanStyle::Simplified, 40).alpha,
              fonts.Rasterize(U"直", HanStyle::Japanese, 40).alpha);
}

TEST(SystemFontsTest, ThaiMarksStackAndWordsAreFound)
{
    SystemFonts fonts;
    const auto heightOf = [&](std::u32string_view cluster) {
        return fonts.Rasterize(cluster, HanStyle::Simplified, 100).height;
    };
    // The first cluster has a tone mark above the vowel; drawn over each other, the two would be
    // no taller than one.
    EXPECT_GT(heightOf(U"ที่"), heightOf(U"ที") + 10);
    // Words of 4, 3 and 4 characters; the start at 0 is not listed.
    EXPECT_EQ(fonts.ThaiWordStarts(U"ภาษาไทยง่าย"), (std::vector<size_t>{4, 7}));
}

TEST(SystemFontsTest, AMainFontThatCannotBeReadOrDrawsBlankIsRefusedAtTheStart)
{
    std::ifstream in(SystemFonts::kMainFile, std::ios::binary);
    const std::string font(std::istreambuf_iterator<char>(in), {});
    const TempFolder folder;
    // A font cut short opens and measures, but draws every glyph blank.
    for (const size_t size : {size_t{100}, font.size() / 2, font.size() * 3 / 4}) {
        SCOPED_TRACE(size);
        const std::string file = folder.Path() + "/" + std::to_string(size) + ".ttf";
        folder.Write(std::to_string(size) + ".ttf", std::string_view(font).substr(0, size));
        Log::ClearErrors();
        try {
            SystemFonts fonts(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Cannot read the font " + file + ": "));
        }
        // The failure is both thrown and logged, and logged just once.
        EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("Cannot read the font " + file)));
    }
}
