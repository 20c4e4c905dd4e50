#pragma once

#include "engine/draw/sprite.h"

#include <future>
#include <map>
#include <optional>

/// Pictures decoded on threads of their own until the sprite cache takes them, so that the first frame need
/// not wait for them: most of that frame's work is the loading screen's backdrop, which can be decoded while
/// the window opens.
class PicturesAhead {
public:
    PicturesAhead() = default;
    /// Framed by `margin` pixels of their edge, as LoadPng frames them.
    PicturesAhead(const std::vector<std::string>& files, int margin);

    /// The picture, if it was decoded ahead and with the same margin; throws what its decoding threw. A
    /// picture is taken once.
    std::optional<Bitmap> Take(const std::string& file, int margin);

private:
    int margin = 0;
    std::map<std::string, std::future<Bitmap>> decoding;
};
