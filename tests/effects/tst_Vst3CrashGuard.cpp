/*
 * Declares a QObject test class with no test slots and hands it to ORVIX_TEST_MAIN.
 */
#include "TestGuard.h"

class TestVst3CrashGuard : public QObject
{
    Q_OBJECT
};

ORVIX_TEST_MAIN(TestVst3CrashGuard)
#include "tst_Vst3CrashGuard.moc"
