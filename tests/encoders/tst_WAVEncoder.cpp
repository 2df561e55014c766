#include "TestGuard.h"
#include <QtTest>
class TestWAVEncoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestWAVEncoder, QCoreApplication)
#include "tst_WAVEncoder.moc"
