// The program's start-up and end: the application object, the main window, the event loop; or,
// given arguments, the command line, which needs no display.
#include "app/CommandLine.h"
#include "mainwindow/Unit1.h"
#include "platform/Application.h"

#include <cstdlib>
#include <iostream>

namespace {

// Windows always has its desktop; elsewhere a display must be named.
bool DisplayNamed() {
#ifdef _WIN32
    return true;
#endif
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    if (CommandLineAsked(argc, argv))
        return RunCommandLine(argc, argv);
    // Without a display the toolkit would abort with a long message of its own.
    if (!DisplayNamed()) {
        std::cerr << "geometric-root: no display to open its window on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set); run it on a desktop, or under a virtual "
                     "X server: xvfb-run geometric-root\n";
        return EXIT_FAILURE;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
