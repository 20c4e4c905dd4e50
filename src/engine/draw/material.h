#pragma once

#include <string_view>

/// How a renderer's sprites differ from their plain look.
struct Material {
    /// 0..1 towards white.
    float flash = 0;
    bool outline = false;
    bool gray = false;

    /// "_FillPhase" and "_Lerp" are the flash. Other properties are ignored.
    void SetFloat(std::string_view property, float value)
    {
        if (property == "_FillPhase" || property == "_Lerp")
            flash = value;
    }

    /// "_Outline_ON" is the outline. Other keywords are ignored.
    void SetKeyword(std::string_view keyword, bool isOn)
    {
        if (keyword == "_Outline_ON")
            outline = isOn;
    }
};
