#include "TestGuard.h"
#include <QtTest>
class TestMP3Encoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestMP3Encoder, QCoreApplication)
#include "tst_MP3Encoder.moc"
