#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Info, Warning, Error, Exception };

/// The engine's log. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(const std::exception& exception);

void SetEnabled(bool enabled);
bool IsEnabled();

using Sink = std::function<void(LogType, std::string_view)>;
/// Where lines go while the log is enabled; stderr when empty.
void SetSink(Sink sink);

/// The errors and exceptions so far, kept also while the log is off.
std::vector<std::string> Errors();
void ClearErrors();

} // namespace Log

/// Runs one callback of the game, so that its failure does not take the frame with it.
template<class F>
void Guarded(F&& callback)
{
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}
