/*
 * Finds where a word may be broken in the current language and remembers the answer. Points asks
 * the platform's rules only about words it does not know yet, and SetLanguage forgets them all, as
 * they hold for one language only.
 */
#include "engine/text/hyphenator.h"

#include "engine/core/engine_local.h"
#include "engine/platform/hyphenation.h"
#include "engine/platform/platform.h"

#include <algorithm>

namespace {

EngineLocal<Hyphenator> hyphenator;

} // namespace

Hyphenator& Hyphenator::Get()
{
    return *hyphenator;
}

void Hyphenator::SetLanguage(std::string tag)
{
    if (tag == language)
        return;
    points.clear();
    language = std::move(tag);
    if (Hyphenation* rules = Platform::Get().hyphenation; rules && !language.empty())
        rules->Prepare(language);
}

const std::vector<size_t>& Hyphenator::Points(std::u32string_view word)
{
    if (const auto known = points.find(word); known != points.end())
        return known->second;
    // Without rules or a language the word gets no points, and that is remembered too.
    std::vector<size_t> found;
    if (Hyphenation* rules = Platform::Get().hyphenation; rules && !language.empty())
        found = rules->Points(word, language);
    // A point at either end would break nothing.
    std::erase_if(found, [&](size_t point) { return point == 0 || point >= word.size(); });
    std::ranges::sort(found);
    return points.emplace(word, std::move(found)).first->second;
}
