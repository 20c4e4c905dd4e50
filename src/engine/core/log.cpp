/*
 * Sends each line to a sink or to stderr and keeps errors for later reading. One mutex guards the
 * sink and the error list, and also keeps lines from different threads from mixing; the enabled
 * flag is atomic and needs no lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

/// An error that repeats every frame must not eat the memory.
constexpr size_t kMostErrorsKept = 1000;

std::mutex mutex;
std::atomic<bool> isEnabled = true;
Log::Sink currentSink;
std::vector<std::string> errors;

} // namespace

void Log::Write(LogType type, std::string_view line)
{
    const std::lock_guard lock(mutex);
    // Relies on Error and Exception being the last values of LogType. Once the list is full the
    // earliest errors stay and new ones are only printed.
    if (type >= LogType::Error && errors.size() < kMostErrorsKept)
        errors.emplace_back(line);
    if (!isEnabled)
        return;
    // The sink runs with the mutex held, so it must not call Write, SetSink, Errors or
    // ClearErrors.
    if (currentSink)
        currentSink(type, line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::Info(std::string_view line)
{
    Write(LogType::Info, line);
}

void Log::Warning(std::string_view line)
{
    Write(LogType::Warning, line);
}

void Log::Error(std::string_view line)
{
    Write(LogType::Error, line);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogType::Exception, exception.what());
}

void Log::SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

bool Log::IsEnabled()
{
    return isEnabled;
}

void Log::SetSink(Sink sink)
{
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

std::vector<std::string> Log::Errors()
{
    const std::lock_guard lock(mutex);
    return errors;
}

void Log::ClearErrors()
{
    const std::lock_guard lock(mutex);
    errors.clear();
}
