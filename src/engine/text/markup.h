#pragma once

#include "engine/core/color.h"

#include <vector>

/// A text's characters, each with the colour that markup gives it, if any.
struct ColoredText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    /// Colour tags nest. Whatever is not one of them is text.
    static ColoredText Parse(std::string_view source, bool readTags);
};
