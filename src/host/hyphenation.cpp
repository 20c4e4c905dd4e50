#include "host/hyphenation.h"

#include "engine/text/unicode.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <hyphen.h>
#include <iconv.h>

namespace {

/// What the patterns leave at either end of a word, at least.
constexpr int kLeastPiece = 2;

/// The patterns know only small letters. The game's alphabets are these.
char32_t Lower(char32_t letter)
{
    const bool latin =
        (letter >= 'A' && letter <= 'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7);
    if (latin || (letter >= 0x410 && letter <= 0x42F))
        return letter + 0x20;
    if (letter >= 0x400 && letter <= 0x40F)
        return letter + 0x50;
    const bool pairs = (letter >= 0x100 && letter <= 0x137) || (letter >= 0x14A && letter <= 0x177);
    return pairs ? letter | 1 : letter;
}

/// The first file that there is for the tag: its region's, the language's own, then any of its regions'.
std::string FileFor(const std::filesystem::path& folder, std::string_view tag)
{
    const std::string language(tag.substr(0, tag.find('-')));
    std::vector<std::string> names;
    if (const size_t dash = tag.find('-'); dash != tag.npos) {
        std::string region(tag.substr(dash + 1));
        std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
        names.push_back("hyph_" + language + "_" + region + ".dic");
    }
    names.push_back("hyph_" + language + ".dic");
    std::error_code error;
    std::vector<std::string> regions;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (const std::string name = entry.path().filename().string();
            name.starts_with("hyph_" + language + "_"))
            regions.push_back(name);
    std::ranges::sort(regions);
    names.insert(names.end(), regions.begin(), regions.end());
    for (const std::string& name : names)
        if (std::filesystem::exists(folder / name, error))
            return (folder / name).string();
    return {};
}

} // namespace

struct SystemHyphenation::Patterns {
    HyphenDict* dictionary;
    /// From UTF-8 into the file's encoding; none for a file in UTF-8.
    iconv_t convert = reinterpret_cast<iconv_t>(-1);

    explicit Patterns(HyphenDict* dictionary) : dictionary(dictionary)
    {
        if (!dictionary->utf8)
            convert = iconv_open(dictionary->cset, "UTF-8");
    }

    ~Patterns()
    {
        if (convert != reinterpret_cast<iconv_t>(-1))
            iconv_close(convert);
        hnj_hyphen_free(dictionary);
    }

    /// Empty when a letter has no place in the encoding. A UTF-8 file counts its points in characters, and
    /// any other has a byte to the character.
    std::string Encoded(const std::string& utf8)
    {
        if (dictionary->utf8)
            return utf8;
        if (convert == reinterpret_cast<iconv_t>(-1))
            return {};
        std::string out(utf8.size(), '\0');
        char* in = const_cast<char*>(utf8.data());
        char* to = out.data();
        size_t inLeft = utf8.size(), outLeft = out.size();
        iconv(convert, nullptr, nullptr, nullptr, nullptr);
        if (iconv(convert, &in, &inLeft, &to, &outLeft) == static_cast<size_t>(-1))
            return {};
        out.resize(out.size() - outLeft);
        return out;
    }
};

SystemHyphenation::SystemHyphenation(std::string folder) : folder(std::move(folder)) {}

SystemHyphenation::~SystemHyphenation() = default;

std::vector<size_t> SystemHyphenation::Points(std::u32string_view word, std::string_view language)
{
    Patterns* patterns = PatternsOf(language);
    if (!patterns || word.size() < 2 * kLeastPiece)
        return {};
    std::u32string lower(word);
    std::ranges::transform(lower, lower.begin(), Lower);
    const std::string bytes = patterns->Encoded(EncodeUtf8(lower));
    if (bytes.empty())
        return {};

    std::vector<char> hyphens(bytes.size() + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    hnj_hyphen_hyphenate3(patterns->dictionary, bytes.data(), static_cast<int>(bytes.size()), hyphens.data(),
                          nullptr, &replacements, &positions, &cuts, kLeastPiece, kLeastPiece, kLeastPiece,
                          kLeastPiece);
    std::vector<size_t> points;
    for (size_t i = 0; i + 1 < word.size(); ++i)
        // A point that changes the letters around it, as in old German spelling, is not one that a hyphen
        // alone can show.
        if (hyphens[i] & 1 && !(replacements && replacements[i]))
            points.push_back(i + 1);
    if (replacements) {
        for (size_t i = 0; i < bytes.size(); ++i)
            std::free(replacements[i]);
        std::free(replacements);
    }
    std::free(positions);
    std::free(cuts);
    return points;
}

void SystemHyphenation::Prepare(std::string_view language)
{
    if (languages.contains(language))
        return;
    const std::string file = FileFor(folder, language);
    languages.emplace(language, std::async(std::launch::async, [file] {
                                    HyphenDict* dictionary =
                                        file.empty() ? nullptr : hnj_hyphen_load(file.c_str());
                                    return dictionary ? std::make_shared<Patterns>(dictionary) : nullptr;
                                }).share());
}

SystemHyphenation::Patterns* SystemHyphenation::PatternsOf(std::string_view language)
{
    Prepare(language);
    return languages.find(language)->second.get().get();
}
