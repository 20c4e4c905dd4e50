/*
 * Sends text, JSON and exceptions through one private Write to the engine's log, adding the
 * context node's name when there is one.
 */
#include "framework/core/quellan_debug.h"

#include "engine/scene/node.h"

#include <nlohmann/json.hpp>

void QuellanDebug::Write(LogType type, std::string_view line, const Node* context)
{
    if (context)
        Log::Write(type, fmt::format("{} ({})", line, context->name));
    else
        Log::Write(type, line);
}

void QuellanDebug::Log(std::string_view message, Color color)
{
    Log(message, nullptr, color);
}

void QuellanDebug::Log(std::string_view message, const Node* context, Color color)
{
    // The check comes before the formatting, so a disabled log costs no string building. It guards
    // coloured information lines alone; warnings, errors and exceptions go to Write without it.
    if (Log::IsEnabled())
        Write(LogType::Info, fmt::format("<color=#{}>{}</color>", color.Hex(), message), context);
}

void QuellanDebug::LogJson(const nlohmann::json& message)
{
    Log(message.dump());
}

void QuellanDebug::LogWarning(std::string_view message, const Node* context)
{
    Write(LogType::Warning, message, context);
}

void QuellanDebug::LogError(std::string_view message, const Node* context)
{
    Write(LogType::Error, message, context);
}

void QuellanDebug::LogException(const std::exception& exception, const Node* context)
{
    Write(LogType::Exception, exception.what(), context);
}
