/*
 * Times one span at a time, since the start time and the flag are static: a second Start before
 * End restarts the measurement.
 */
#include "framework/core/quellan_stopwatch.h"

#include "framework/core/quellan_debug.h"

void QuellanStopwatch::Start()
{
    startRecord = true;
    sw = std::chrono::steady_clock::now();
}

void QuellanStopwatch::End(std::string_view methodName)
{
    if (!startRecord) {
        QuellanDebug::LogError("QuellanStopwatch Start and End Method应该配对使用");
        return;
    }
    // The cast drops fractions, so 1.9 ms is logged as 1.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sw);
    QuellanDebug::Log(fmt::format("Stopwatch total:{0} ms ----------{1}", elapsed.count(), methodName));
    startRecord = false;
}
