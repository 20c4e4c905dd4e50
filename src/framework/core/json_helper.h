#pragma once

#include "engine/core/log.h"
#include "framework/core/resources/file_helper.h"

#include <nlohmann/json_fwd.hpp>

/// Objects with JSON conversions to text and back. Callers include <nlohmann/json.hpp>.
namespace JsonUtil::JsonHelper {

enum class JsonLib { Default, Unsupported };

template<class T, class Json = nlohmann::json>
std::optional<std::string> ToJson(const T* obj, JsonLib libType = JsonLib::Default)
{
    if (!obj || libType != JsonLib::Default)
        return std::nullopt;
    return Json(*obj).dump();
}

/// False, leaving the file alone, when there is no text to write.
template<class T>
bool ToJsonFile(const T* obj, const std::string& fullFilePath, JsonLib libType = JsonLib::Default)
{
    try {
        const auto text = ToJson(obj, libType);
        if (!text || fullFilePath.empty())
            return false;
        FileHelper::WriteFile(fullFilePath, *text);
        return true;
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return false;
    }
}

template<class T, class Json = nlohmann::json>
T ToObject(std::string_view jsonString, JsonLib libType = JsonLib::Default)
{
    if (jsonString.empty() || libType != JsonLib::Default)
        return T{};
    return Json::parse(jsonString).template get<T>();
}

/// An unreadable file counts as an empty text.
template<class T>
T ToObjectWithPath(const std::string& jsonFilePath, JsonLib libType = JsonLib::Default)
{
    return ToObject<T>(FileHelper::ReadText(jsonFilePath, FileHelper::LoadType::IO).value_or(""), libType);
}

} // namespace JsonUtil::JsonHelper
