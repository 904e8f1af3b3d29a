#pragma once

// Start-up timing of the whole process, for bench/startup_ratio; silent and inert unless asked for.
//   VANTREL_STARTUP_TIMES=1           each mark prints the milliseconds since main began, the process's CPU
//                                     milliseconds since its start (dynamic loading included) and its peak resident
//                                     memory so far (Linux), on stderr
//   VANTREL_EXIT_AFTER_FIRST_PAINT=1  the process ends as soon as its first frame has been painted, without
//                                     tearing anything down: its run is exec to first frame
// The bare-window peer in bench/ uses the same marks, so both processes are timed alike.

#include "widgets/after_first_paint.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace startup_probe {

inline QElapsedTimer& clock()
{
    static QElapsedTimer timer;
    return timer;
}

inline void mark(const char* what)
{
    static const bool printing = qEnvironmentVariableIsSet("VANTREL_STARTUP_TIMES");
    if (!printing)
        return;
    double cpu_ms = 0;
#ifdef CLOCK_PROCESS_CPUTIME_ID
    timespec cpu{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0)
        cpu_ms = double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
#endif
    double peak_mb = 0;
#ifdef Q_OS_LINUX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        peak_mb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#endif
    std::fprintf(stderr, "startup %-14s %8.2f ms  cpu %8.2f ms  peak %7.1f MB\n", what,
                 double(clock().nsecsElapsed()) / 1e6, cpu_ms, peak_mb);
}

inline void start()
{
    clock().start();
    mark("main");
}

inline void watch_first_paint(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("VANTREL_STARTUP_TIMES") &&
        !qEnvironmentVariableIsSet("VANTREL_EXIT_AFTER_FIRST_PAINT"))
        return;
    after_first_paint(window, [] {
        mark("first paint");
        if (qEnvironmentVariableIsSet("VANTREL_EXIT_AFTER_FIRST_PAINT")) {
            std::fflush(stderr);
            std::_Exit(0);
        }
    });
}

} // namespace startup_probe
