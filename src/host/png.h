#pragma once

#include "engine/draw/sprite.h"

// Both throw std::runtime_error.
Bitmap LoadPng(const std::string& file);
void SavePng(const Bitmap& bitmap, const std::string& file);
