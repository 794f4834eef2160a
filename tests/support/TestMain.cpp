/*
 * Makes the test object only after the locale is set and the application initialized, so its
 * constructor finds both ready.
 */
#include "TestMain.h"

#include "UserLocale.h"
#include "platform/Application.h"

int RunTestProgram(int argc, char *argv[],
                   const std::function<std::unique_ptr<QObject>()> &makeTest) {
    SetUserLocale("C");
    TApplication application(argc, argv);
    Application->Initialize();
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}
