#include "TestGuard.h"
#include <QtTest>
class TestOPUSEncoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestOPUSEncoder, QCoreApplication)
#include "tst_OPUSEncoder.moc"
