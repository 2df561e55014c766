#pragma once

#include <QtTest>

// Test-process set-up shared by every test executable (main thread):
// a private HOME and XDG tree, and a message handler that fails the running
// test on broken signal/slot connections.
namespace TestGuard {

// Points HOME and XDG_* at a fresh temporary folder that lives until exit.
// Called before the application object exists.
void isolateHome();

// The temporary HOME made by isolateHome().
QString homeDir();

// Installs the handler that fails on "No matching signal" and
// "No such signal/slot" and passes every message on to the previous handler.
void installConnectionGuard();

// Folder of the source tree and of the built programs (set by CTest).
QString sourceDir();
QString binDir();

} // namespace TestGuard

// QTEST_MAIN with the shared set-up. APP is QApplication, QGuiApplication or
// QCoreApplication.
#define ORVIX_TEST_MAIN_APP(TestObject, APP)                                                      \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestGuard::isolateHome();                                                                  \
        APP app(argc, argv);                                                                       \
        TestGuard::installConnectionGuard();                                                       \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define ORVIX_TEST_MAIN(TestObject) ORVIX_TEST_MAIN_APP(TestObject, QApplication)
