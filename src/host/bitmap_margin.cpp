/*
 * Copies RGBA pictures into larger bitmaps whose borders repeat the edge pixels, and tests
 * pictures for full alpha. WithMargin shows the order that the steps need: FramedBlank makes the
 * room, the rows go in through InnerRow, and RepeatEdges comes last because it reads them.
 */
#include "host/bitmap_margin.h"

#include <array>
#include <cstring>

Bitmap FramedBlank(int width, int height, int margin)
{
    Bitmap framed{width + 2 * margin, height + 2 * margin};
    // Starting with size_t keeps the product out of int. A 2 x 1 picture with margin 1 takes 4 * 4
    // * 3 = 48 bytes.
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
    // Whole rows, sides included, so the corners are filled too; this needs the loop above to have
    // run.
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

// Eight bytes at a time, which the compiler can widen: the loading screen's backdrop has two million pixels.
bool IsOpaque(const Bitmap& bitmap)
{
    const uint8_t* bytes = bitmap.rgba.data();
    const size_t size = bitmap.rgba.size(), whole = size / 8 * 8;
    // All ones, which AND leaves unchanged; an empty bitmap thus counts as opaque.
    uint64_t common = ~uint64_t{0};
    for (size_t i = 0; i < whole; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        common &= word;
    }
    // Each word holds two pixels, with alpha in bytes 3 and 7; one alpha below 255 clears a bit
    // there for good.
    std::array<uint8_t, 8> both;
    std::memcpy(both.data(), &common, 8);
    bool isOpaque = both[3] == 255 && both[7] == 255;
    // An odd pixel count leaves one over: of 12 bytes, `whole` is 8 and the last alpha is byte 11.
    for (size_t alpha = whole + 3; alpha < size; alpha += 4)
        isOpaque &= bytes[alpha] == 255;
    return isOpaque;
}
