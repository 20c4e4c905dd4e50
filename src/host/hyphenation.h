#pragma once

#include "engine/platform/hyphenation.h"

#include <future>
#include <map>
#include <memory>
#include <string>

/// The system's hyphenation patterns, one file a language, as word processors use them. A language without
/// one breaks no word. A file is read on a thread of its own from when its language is prepared, since the
/// largest, German with its list of compounds, takes seconds.
class SystemHyphenation final : public Hyphenation {
public:
    explicit SystemHyphenation(std::string folder = "/usr/share/hyphen");
    ~SystemHyphenation() override;

    void Prepare(std::string_view language) override;
    std::vector<size_t> Points(std::u32string_view word, std::string_view language) override;

private:
    struct Patterns;

    /// Null when the language has none. Waits for the file if it is still being read.
    Patterns* PatternsOf(std::string_view language);

    std::string folder;
    std::map<std::string, std::shared_future<std::shared_ptr<Patterns>>, std::less<>> languages;
};
