/*
 * Picks one of six faces for a cluster by its first character: the main one if it can, otherwise
 * the Thai one or the CJK one of the wanted style, and the main one again if that lacks it too.
 * Measuring and drawing share this choice, so an advance fits its picture. Kerning asks the main
 * face alone.
 */
#include "host/fonts.h"

#include "engine/text/unicode.h"
#include "host/font_face.h"

#include <fmt/core.h>
#include <stdexcept>
#include <thai/thwbrk.h>

namespace {

constexpr const char* kThaiFile = "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf";
constexpr const char* kHanFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// The face within that collection, by HanStyle.
constexpr int kHanFaces[] = {2, 3, 0, 1};

} // namespace

SystemFonts::SystemFonts(const std::string& mainFile)
    : main(std::make_unique<FontFace>(mainFile, 0, "Latn", U"Aa0")),
      thai(std::make_unique<FontFace>(kThaiFile, 0, "Thai", U"ก"))
{
    for (size_t style = 0; style < han.size(); ++style)
        han[style] = std::make_unique<FontFace>(kHanFile, kHanFaces[style], "Hani", U"中");
    // Has opens the face, so an unreadable main file is found here and not at the first text.
    if (!main->Has('A'))
        throw std::runtime_error(fmt::format("Cannot read the font {}: {}", mainFile, main->Fault()));
}

SystemFonts::~SystemFonts() = default;

bool SystemFonts::HasGlyph(char32_t character)
{
    // The CJK faces have the same characters, so one that is open already can answer for all.
    for (const auto& face : han)
        if (face->IsOpen() && face->Has(character))
            return true;
    return FaceFor(character, HanStyle::Simplified).Has(character);
}

float SystemFonts::Advance(std::u32string_view cluster, HanStyle style)
{
    // The cluster must not be empty.
    return FaceFor(cluster.front(), style).Width(cluster);
}

float SystemFonts::Kerning(char32_t left, char32_t right)
{
    const char32_t pair[] = {left, right};
    // Has also opens the face, which Width does not do itself.
    if (!main->Has(left) || !main->Has(right))
        return 0;
    // A pair 1.10 wide, of letters 0.60 and 0.55 wide alone, gives -0.05.
    return main->Width({pair, 2}) - main->Width({&left, 1}) - main->Width({&right, 1});
}

Coverage SystemFonts::Rasterize(std::u32string_view cluster, HanStyle style, int fontSize)
{
    return FaceFor(cluster.front(), style).Rasterize(cluster, fontSize);
}

std::vector<size_t> SystemFonts::ThaiWordStarts(std::u32string_view run)
{
    if (!thaiDictionary)
        thaiDictionary.reset(th_brk_new(nullptr), [](ThBrk* dictionary) {
            // A shared_ptr calls its deleter for a null pointer too.
            if (dictionary)
                th_brk_delete(dictionary);
        });
    // wchar_t has 32 bits on Linux, so break positions count the same characters as `run`.
    const std::wstring text(run.begin(), run.end());
    std::vector<int> starts(run.size());
    const int count = th_brk_wc_find_breaks(static_cast<ThBrk*>(thaiDictionary.get()), text.c_str(),
                                            starts.data(), starts.size());
    starts.resize(static_cast<size_t>(std::max(count, 0)));
    // A break at the end of the run starts no word.
    std::erase_if(starts, [&](int start) { return start >= std::ssize(run); });
    return {starts.begin(), starts.end()};
}

FontFace& SystemFonts::FaceFor(char32_t character, HanStyle style)
{
    if (main->Has(character))
        return *main;
    FontFace& sister = IsThai(character) ? *thai : *han[static_cast<size_t>(style)];
    return sister.Has(character) ? sister : *main;
}
