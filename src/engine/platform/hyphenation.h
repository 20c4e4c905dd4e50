#pragma once

#include <string_view>
#include <vector>

/// Where each language lets a word be broken across two lines.
class Hyphenation {
public:
    virtual ~Hyphenation() = default;

    /// The language that words will be asked about in, so that its rules may be read ahead.
    virtual void Prepare(std::string_view /*language*/) {}

    /// The indices in `word`, a run of letters as written, before which a hyphen may end a line. None in a
    /// language that it has no rules for. `language` is a tag such as "de" or "pt".
    virtual std::vector<size_t> Points(std::u32string_view word, std::string_view language) = 0;
};
