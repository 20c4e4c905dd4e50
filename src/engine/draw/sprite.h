#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonValue;

inline constexpr float kPixelsPerUnit = 90;

/// Rows of RGBA bytes from the top down; alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// A picture. Lengths are screen pixels at scale 1, from its lower left corner; the pixels behind it may be
/// fewer or more.
struct Sprite {
    std::string name;
    Vector2 size;
    Vector2 pivot;
    /// The margins that keep their size when it is sliced: left and bottom, right and top.
    Vector2 lowBorder, highBorder;

    /// A PNG file; or empty for a picture made at run time, which has its pixels in `bitmap`.
    std::string file;
    Bitmap bitmap;
    /// Raise it after changing `bitmap`.
    uint32_t revision = 0;
    /// Never used twice, so the host can key its textures by it.
    uint32_t id = ++lastId;

    bool HasBorder() const { return lowBorder + highBorder != Vector2{}; }
    /// Around its pivot.
    Rect Bounds() const { return {-pivot, size - pivot}; }

private:
    static inline uint32_t lastId = 0;
};

/// "<atlas>/<sprite>", or null for none.
void Read(JsonValue json, const Sprite*& sprite);
