/*
 * Starts one decoding task per distinct file and hands each result over once, waiting if it is not
 * finished.
 */
#include "host/pictures_ahead.h"

#include "host/png.h"

PicturesAhead::PicturesAhead(const std::vector<std::string>& files, int margin) : margin(margin)
{
    for (const std::string& file : files)
        decoding.try_emplace(
            file, std::async(std::launch::async, [file, margin] { return LoadPng(file, margin); }));
}

std::optional<Bitmap> PicturesAhead::Take(const std::string& file, int margin)
{
    const auto found = decoding.find(file);
    if (found == decoding.end() || margin != this->margin)
        return std::nullopt;
    // Removed from the map before get, so a picture whose decoding threw is gone as well.
    std::future<Bitmap> picture = std::move(found->second);
    decoding.erase(found);
    return picture.get();
}
