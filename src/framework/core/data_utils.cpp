/*
 * Reads whole files as bytes or JSON, and shrinks and recolours RGBA pictures in memory.
 * ReadJsonData goes through GetBytesFromPath, so an unreadable file fails before any parsing
 * starts. GetBlitRenderTexture picks the source pixels and AppendShaded appends each one, so the
 * output fills in row order.
 */
#include "framework/core/data_utils.h"

#include "engine/core/numbers.h"
#include "framework/core/resources/file_helper.h"

namespace {

constexpr size_t kRgbaBytes = 4;

void AppendShaded(std::vector<uint8_t>& rgba, const uint8_t* pixel, const Material& material)
{
    const float brightness = 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
    for (int channel = 0; channel < 3; ++channel) {
        const float plain = material.gray ? brightness : pixel[channel];
        // Moves the channel toward white: flash 0 keeps it, 1 gives 255, and 0.5 takes 100 to
        // 177.5 before ToInt. The clamp keeps the result within a byte.
        rgba.push_back(static_cast<uint8_t>(ToInt(Lerp(plain, 255.f, Clamp01(material.flash)))));
    }
    rgba.push_back(pixel[3]);
}

} // namespace

JsonDocument Utils::ReadJsonData(const std::string& jsonPath)
{
    const std::vector<uint8_t> bytes = GetBytesFromPath(jsonPath);
    return Within(jsonPath, [&] { return JsonDocument::Parse(std::string(bytes.begin(), bytes.end())); });
}

std::vector<uint8_t> Utils::GetBytesFromPath(const std::string& path)
{
    auto bytes = FileHelper::ReadBytes(path, FileHelper::LoadType::IO);
    if (!bytes)
        throw ContentError(path + ": cannot be read");
    return std::move(*bytes);
}

Bitmap Utils::GetBlitRenderTexture(const Bitmap& texture2D, const Material& material, int accuracy)
{
    if (accuracy == 0)
        return {};
    // Integer division drops leftover columns and rows: a width of 11 at accuracy 2 gives 5.
    Bitmap result{texture2D.width / accuracy, texture2D.height / accuracy};
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // Takes one pixel per block, without averaging. At width 10 and accuracy 2, x 3 and y
            // 1 give (10 + 3) * 2 = 26, which is column 6 of row 2.
            const size_t source = (static_cast<size_t>(y) * texture2D.width + x) * accuracy;
            AppendShaded(result.rgba, &texture2D.rgba[source * kRgbaBytes], material);
        }
    }
    return result;
}

RgbBitmap Utils::RenderTexture2Texture2D(const Bitmap& rTex)
{
    RgbBitmap result{rTex.width, rTex.height};
    for (size_t i = 0; i < rTex.rgba.size(); ++i)
        if (i % kRgbaBytes != kRgbaBytes - 1)
            result.rgb.push_back(rTex.rgba[i]);
    return result;
}
