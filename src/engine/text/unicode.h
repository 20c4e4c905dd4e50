#pragma once

#include <string>
#include <string_view>

/// A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

bool IsThai(char32_t character);
/// Whether it is drawn together with the character before it, as an accent or a Thai vowel or tone is.
bool JoinsCluster(char32_t character);
/// A space at which a line may end, and that takes no room there.
bool IsBreakingSpace(char32_t character);
/// A space, a control or a character of no width: one that leaves no ink.
bool IsBlank(char32_t character);
/// Knows nothing of Thai words, which take a dictionary.
bool MayBreakBetween(char32_t before, char32_t after);
/// A letter of a script that marks a word broken across lines with a hyphen.
bool IsHyphenatedLetter(char32_t character);
