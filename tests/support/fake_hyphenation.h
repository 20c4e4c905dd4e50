#pragma once

#include "engine/platform/hyphenation.h"
#include "engine/text/unicode.h"

#include <map>
#include <string>

/// Knows the words that it is told, written with their points as in "ab|cd|ef", in one language.
struct FakeHyphenation : Hyphenation {
    std::string language = "xx";
    std::map<std::u32string, std::vector<size_t>> words;

    void Learn(std::string_view written)
    {
        std::u32string word;
        std::vector<size_t> points;
        for (const char32_t character : DecodeUtf8(written))
            if (character == '|')
                points.push_back(word.size());
            else
                word += character;
        words[word] = points;
    }

    std::vector<size_t> Points(std::u32string_view word, std::string_view asked) override
    {
        const auto known = words.find(std::u32string(word));
        return asked == language && known != words.end() ? known->second : std::vector<size_t>{};
    }
};
