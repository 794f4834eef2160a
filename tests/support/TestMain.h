// How every Qt Test program of the windows starts: as the program itself does (app/main.cpp),
// with the program's application object and its start-up, so that what a test drives meets the
// floating-point unit, the regional settings, the translations and the handling of exceptions
// that a user's window meets.
#pragma once

#include <QObject>
#include <QTest>

#include <functional>
#include <memory>

// Builds the program's application object and starts it as app/main.cpp does, on a machine whose
// regional settings give a full stop (LC_ALL=C; on Windows the user's own) until a test sets some,
// then makes the test object and runs its test functions; returns Qt Test's exit code.
int RunTestProgram(int argc, char *argv[],
                   const std::function<std::unique_ptr<QObject>()> &makeTest);

// The main of a Qt Test program whose test class is Test, in place of QTEST_MAIN.
#define GEOMETRIC_ROOT_TEST_MAIN(Test)                                                             \
    int main(int argc, char *argv[]) {                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return RunTestProgram(argc, argv, [] { return std::make_unique<Test>(); });                \
    }
