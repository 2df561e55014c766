#include "TestGuard.h"
#include <QtTest>
class TestAACEncoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestAACEncoder, QCoreApplication)
#include "tst_AACEncoder.moc"
