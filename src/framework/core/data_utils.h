#pragma once

#include "engine/core/json_value.h"
#include "engine/core/object.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "framework/core/enum_names.h"
#include "framework/core/quellan_debug.h"

/// Rows of RGB bytes from the top down.
struct RgbBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

namespace Utils {

/// Throws std::invalid_argument for a name that the enumeration does not have.
template<class Enum>
Enum StringToEnum(std::string_view state)
{
    const auto found = std::ranges::find(kEnumNames<Enum>, state);
    if (state.empty() || found == kEnumNames<Enum>.end())
        throw std::invalid_argument(fmt::format("{} has no \"{}\"", TypeName(typeid(Enum)), state));
    return static_cast<Enum>(found - kEnumNames<Enum>.begin());
}

template<class Enum>
Enum ToEnum(std::string_view str)
{
    QuellanDebug::Log(str);
    return StringToEnum<Enum>(str);
}

/// For a type with JSON conversions; the caller includes <nlohmann/json.hpp>.
template<class T, class Json = nlohmann::json>
T DeepCopyByBinary(const T& obj)
{
    return Json::from_cbor(Json::to_cbor(Json(obj))).template get<T>();
}

// These two throw ContentError.
JsonDocument ReadJsonData(const std::string& jsonPath);
std::vector<uint8_t> GetBytesFromPath(const std::string& path);

/// The picture, `accuracy` times smaller, grayed and flashed as the material says. It has no pixels unless
/// both its sizes come out positive.
Bitmap GetBlitRenderTexture(const Bitmap& texture2D, const Material& material, int accuracy);
RgbBitmap RenderTexture2Texture2D(const Bitmap& rTex);

} // namespace Utils
