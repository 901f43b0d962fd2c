// The main of a benchmark that needs widgets: a QApplication on the offscreen platform
// around Google Benchmark's own run. AfterRun runs before the application goes, so that
// widgets the benchmarks kept can be freed while it still exists.
#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <functional>

inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& AfterRun = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (AfterRun)
        AfterRun();
    return 0;
}
