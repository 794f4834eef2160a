/*
 * Chooses the Qt platform before the application starts, then lets Google Benchmark take its
 * flags, run and shut down.
 */
#include "BenchmarkApplication.h"

#include <benchmark/benchmark.h>

TBenchmarkApplication::TBenchmarkApplication(int &argc, char **argv)
    : QApplication(WithOffscreenPlatform(argc), argv) {}

// Called within the base-class initializer because QApplication reads the variable during its own
// construction.
int &TBenchmarkApplication::WithOffscreenPlatform(int &argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

int TBenchmarkApplication::RunBenchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
