#pragma once

#include <chrono>
#include <string_view>

/// Logs how long the code between Start and End took. Main thread only.
class QuellanStopwatch {
public:
    static void Start();
    static void End(std::string_view methodName);

private:
    static inline std::chrono::steady_clock::time_point sw;
    static inline bool startRecord = false;
};
