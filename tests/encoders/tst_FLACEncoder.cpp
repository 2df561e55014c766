#include "TestGuard.h"
#include <QtTest>
class TestFLACEncoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestFLACEncoder, QCoreApplication)
#include "tst_FLACEncoder.moc"
