#include "host/bitmap_margin.h"

#include <cstring>

Bitmap FramedBlank(int width, int height, int margin)
{
    Bitmap framed{width + 2 * margin, height + 2 * margin};
    framed.rgba.resize(size_t{4} * framed.width * framed.height);
    return framed;
}

uint8_t* InnerRow(Bitmap& framed, int margin, int row)
{
    return &framed.rgba[size_t{4} * (static_cast<size_t>(framed.width) * (row + margin) + margin)];
}

void RepeatEdges(Bitmap& framed, int margin)
{
    const int innerHeight = framed.height - 2 * margin;
    if (innerHeight <= 0 || framed.width <= 2 * margin)
        return;
    const size_t rowBytes = size_t{4} * framed.width;
    for (int row = 0; row < innerHeight; ++row) {
        uint8_t* first = InnerRow(framed, margin, row);
        uint8_t* last = first + size_t{4} * (framed.width - 2 * margin - 1);
        for (int x = 1; x <= margin; ++x) {
            std::memcpy(first - size_t{4} * x, first, 4);
            std::memcpy(last + size_t{4} * x, last, 4);
        }
    }
    const uint8_t* top = &framed.rgba[rowBytes * margin];
    const uint8_t* bottom = &framed.rgba[rowBytes * (margin + innerHeight - 1)];
    for (int y = 0; y < margin; ++y) {
        std::memcpy(&framed.rgba[rowBytes * y], top, rowBytes);
        std::memcpy(&framed.rgba[rowBytes * (margin + innerHeight + y)], bottom, rowBytes);
    }
}

Bitmap WithMargin(const Bitmap& source, int margin)
{
    Bitmap framed = FramedBlank(source.width, source.height, margin);
    const size_t rowBytes = size_t{4} * source.width;
    for (int row = 0; row < source.height; ++row)
        std::memcpy(InnerRow(framed, margin, row), &source.rgba[rowBytes * row], rowBytes);
    RepeatEdges(framed, margin);
    return framed;
}
