#pragma once

#include "engine/draw/sprite.h"

/// A picture on a texture page is framed by copies of its edge, so that filtering never reaches a neighbour.

/// Room for a `width` x `height` picture and `margin` pixels all round; the picture's first row starts at
/// `InnerRow(framed, margin, 0)`.
Bitmap FramedBlank(int width, int height, int margin);
uint8_t* InnerRow(Bitmap& framed, int margin, int row);
/// Fills the frame from the picture's edge, once the picture is in place.
void RepeatEdges(Bitmap& framed, int margin);
Bitmap WithMargin(const Bitmap& source, int margin);

/// Whether every pixel has full alpha.
bool IsOpaque(const Bitmap& bitmap);
