#pragma once

#include <map>
#include <string>
#include <vector>

/// Remembers where the platform lets the words of the texts' language break.
class Hyphenator {
public:
    /// That of the running engine.
    static Hyphenator& Get();

    /// A tag such as "de". Until one is set, no word breaks.
    void SetLanguage(std::string tag);
    /// The indices in `word` before which a hyphen may end a line, in increasing order.
    const std::vector<size_t>& Points(std::u32string_view word);

private:
    std::string language;
    std::map<std::u32string, std::vector<size_t>, std::less<>> points;
};
