// The report benchmarks measure text with Qt's fonts, which want an
// application object: offscreen unless the environment names a platform.
#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zorv::bench {

// Runs `run` with the application object made; its result is main's.
template <typename Run>
int WithFonts(int& argc, char** argv, Run run)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return run();
}

// Runs the benchmarks the arguments name: 1 for an unknown argument.
inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zorv::bench
