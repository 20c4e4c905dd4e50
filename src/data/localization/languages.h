#pragma once

/// Every language the game speaks, one a line. A line gives the language's folder below content/languages/,
/// its column in the packed table (after the key's; English, the reference, is the first), the mark it writes
/// between whole and fraction, the tag that playtest hands the device for it, and the starts of the device
/// tags that choose it, each ending in '-'. The order of the lines is that of `LanguageName`.
/// tools/bake/languages.py and the tests read this list too, so keep one language to a line.
#define FOR_EACH_LANGUAGE(X)                                                                                 \
    X(english, 1, '.', "en")                                                                                 \
    X(chs, 2, '.', "zh-CN", "zh-")                                                                           \
    X(cht, 3, '.', "zh-TW", "zh-hant-", "zh-tw-", "zh-hk-", "zh-mo-")                                        \
    X(japanese, 4, '.', "ja", "ja-")                                                                         \
    X(korean, 5, '.', "ko", "ko-")                                                                           \
    X(thai, 9, '.', "th", "th-")                                                                             \
    X(vietnamese, 10, ',', "vi", "vi-")                                                                      \
    X(indonesia, 11, ',', "id", "id-")                                                                       \
    X(spanish, 8, ',', "es", "es-")                                                                          \
    X(portuguese, 6, ',', "pt", "pt-")                                                                       \
    X(french, 12, ',', "fr", "fr-")                                                                          \
    X(russian, 7, ',', "ru", "ru-")                                                                          \
    X(german, 13, ',', "de", "de-")

#define LANGUAGE_COUNT_ONE(...) +1
inline constexpr int kLanguageCount = 0 FOR_EACH_LANGUAGE(LANGUAGE_COUNT_ONE);
#undef LANGUAGE_COUNT_ONE
