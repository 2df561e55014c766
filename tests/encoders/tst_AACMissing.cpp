#include "MediaProbe.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"

#include <QSignalSpy>
#include <QtTest>

// Runs in a process of its own: once the AAC library is bound it stays bound.
class TestAACMissing : public QObject
{
    Q_OBJECT

private slots:
    void withoutTheLibraryNoAacEncoderExists();
};

void TestAACMissing::withoutTheLibraryNoAacEncoderExists()
{
    FdkAac::setLibraryName(QStringLiteral("liborvix-absent-fdk-aac.so.2"));
    Encoder aac(Encoder::AAC);
    QCOMPARE(aac.codec(), Encoder::AAC);
    QVERIFY(!aac.aacEncoder());
    QCOMPARE(aac.init(), Encoder::EncoderNotCreated);
    QCOMPARE(aac.getLastErrorMessage(), QStringLiteral("Encoder::init: Encoder was not created"));
    QCOMPARE(aac.setAACProfile(1), Encoder::EncoderNotCreated);
    QSignalSpy spy(&aac, &Encoder::encodedDataAvailable);
    aac.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 0), 2, 1024);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(aac.getLastErrorCode(), 2);

    // The other codecs are not affected.
    Encoder mp3(Encoder::MP3);
    QCOMPARE(mp3.init(), Encoder::NoError);
}

ORVIX_TEST_MAIN_APP(TestAACMissing, QCoreApplication)
#include "tst_AACMissing.moc"
