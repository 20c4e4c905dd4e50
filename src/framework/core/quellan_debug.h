/*
 * Declares the static logging calls and defines the formatting ones. The shorter LogFormat
 * overloads, and those for warnings and errors, fill in the missing type or a null context and
 * forward to the overload that takes both. That one formats the text and passes the finished line
 * to Write, where the unformatted calls end up too.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/log.h"

#include <fmt/core.h>
#include <nlohmann/json_fwd.hpp>

class Node;

/// The game's log: the engine's, with information lines in colour. A line's `context` is the object it is
/// about.
class QuellanDebug {
public:
    static void Log(std::string_view message, Color color = Color::white);
    static void Log(std::string_view message, const Node* context, Color color);
    static void LogJson(const nlohmann::json& message);
    static void LogWarning(std::string_view message, const Node* context = nullptr);
    static void LogError(std::string_view message, const Node* context = nullptr);
    static void LogException(const std::exception& exception, const Node* context = nullptr);

    template<class... Args>
    static void LogFormat(LogType logType, const Node* context, fmt::format_string<Args...> format,
                          Args&&... args)
    {
        // Information lines that arrive here have not gone through Log, so they get no colour tag
        // and no Log::IsEnabled check. The text is built before Write is called.
        Write(logType, fmt::format(format, std::forward<Args>(args)...), context);
    }

    template<class... Args>
    static void LogFormat(const Node* context, fmt::format_string<Args...> format, Args&&... args)
    {
        // The LogType in front selects the overload that takes type and context, so this does not
        // call itself.
        LogFormat(LogType::Info, context, format, std::forward<Args>(args)...);
    }

    template<class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        LogFormat(LogType::Info, nullptr, format, std::forward<Args>(args)...);
    }

    template<class... Args>
    static void LogWarningFormat(const Node* context, fmt::format_string<Args...> format, Args&&... args)
    {
        LogFormat(LogType::Warning, context, format, std::forward<Args>(args)...);
    }

    template<class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        LogFormat(LogType::Warning, nullptr, format, std::forward<Args>(args)...);
    }

    template<class... Args>
    static void LogErrorFormat(const Node* context, fmt::format_string<Args...> format, Args&&... args)
    {
        LogFormat(LogType::Error, context, format, std::forward<Args>(args)...);
    }

    template<class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        LogFormat(LogType::Error, nullptr, format, std::forward<Args>(args)...);
    }

    // Assertions are compiled out.
    static void LogAssertion(std::string_view, const Node* = nullptr) {}
    // The body is empty, but a caller's arguments are still evaluated.
    static void LogAssertionFormat(const auto&...) {}

private:
    static void Write(LogType type, std::string_view line, const Node* context);
};

namespace QuellanSdk {
using ::QuellanDebug;
}
