#pragma once

#include "engine/draw/sprite.h"

#include <SDL.h>

#include <optional>

// These throw std::runtime_error, but for PngSize.
/// With `margin` pixels all round that repeat the picture's edge (see bitmap_margin.h), decoded in place.
Bitmap LoadPng(const std::string& file, int margin = 0);
/// Refuses, naming the file, a picture whose header claims more than `width` x `height`, before any of it is
/// decoded. A file that is not a PNG is left to LoadPng.
void RefuseLargerThan(const std::string& file, int width, int height);
/// What the header of a PNG file claims, in pixels; none for a file that is not a PNG or cannot be read.
std::optional<SDL_Point> PngSize(const std::string& file);
void SavePng(const Bitmap& bitmap, const std::string& file);
