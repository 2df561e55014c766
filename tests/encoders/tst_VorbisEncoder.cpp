#include "TestGuard.h"
#include <QtTest>
class TestVorbisEncoder : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestVorbisEncoder, QCoreApplication)
#include "tst_VorbisEncoder.moc"
