/*
 * Keeps one clock for the whole process. StartupTraceBegin decides once whether the trace is on
 * and starts the clock; until it runs, On stays false and StartupTrace prints nothing.
 */
#include "app/StartupTrace.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct TTraceClock
{
    bool On = false;
    QElapsedTimer Timer;
    qint64 LastNs = 0;
};

TTraceClock& Clock()
{
    static TTraceClock Value;
    return Value;
}

} // namespace

void StartupTraceBegin()
{
    const char* Setting = std::getenv("VIMLO_STARTUP_TRACE");
    TTraceClock& C = Clock();
    // Unset, empty or "0" leave the trace off.
    C.On = Setting && *Setting && std::strcmp(Setting, "0") != 0;
    if (!C.On)
        return;
    C.Timer.start();
    const auto Now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Seconds and microseconds since the epoch, the latter padded to six digits, e.g. "12.000345".
    std::fprintf(stderr, "startup: main %lld.%06lld\n", static_cast<long long>(Now.count() / 1000000),
        static_cast<long long>(Now.count() % 1000000));
}

void StartupTrace(const char* Step)
{
    TTraceClock& C = Clock();
    if (!C.On)
        return;
    const qint64 Ns = C.Timer.nsecsElapsed();
    // The first column is the time since the start, the second the time since the previous step;
    // the first step's second column counts from the start, since LastNs begins at 0.
    std::fprintf(stderr, "startup: %8.2f ms %8.2f ms %s\n", Ns / 1e6, (Ns - C.LastNs) / 1e6, Step);
    C.LastNs = Ns;
}
