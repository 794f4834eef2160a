// The application object of the widget benchmarks: the offscreen platform unless another is
// named, so that they run without a display, and the benchmarks run inside it.
#pragma once

#include <QApplication>

class TBenchmarkApplication : public QApplication {
public:
    TBenchmarkApplication(int &argc, char **argv);

    // Runs the benchmarks the command line names; 1 for an argument it does not know.
    int RunBenchmarks(int argc, char **argv);

private:
    static int &WithOffscreenPlatform(int &argc);
};
