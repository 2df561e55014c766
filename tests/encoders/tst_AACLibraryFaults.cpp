/*
 * Drives Encoder and AACEncoder over a test library whose faults are switched on one at a time,
 * and checks the error codes, messages, states and byte counts that come back. The first test
 * binds the library and the later ones rely on that. A fault test picks its fault, then creates
 * and initialises an encoder and feeds it tone blocks. cleanup() puts the fault back to None, so
 * that it does not leak into the next test.
 */
#include "MediaProbe.h"
#include "TestGuard.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <dlfcn.h>

// The AAC encoder over a library that misbehaves as the real fdk-aac never
// does (the test-only stand-in). Runs in a process of its own: once the AAC
// library is bound it stays bound.
class TestAACLibraryFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs slots in the order they are declared, so this one has to stay ahead of those
    // that need the library bound.
    void libraryLackingAnEntryPointGivesNoAac();
    void failingFrameIsReportedAndTheOthersStillCome();
    void outputBeyondTheAreaIsRefusedAndReported();
    void drainThatNeverEndsIsBoundedAndReported();
    void frameLengthOutOfRangeFailsInit();
    void outputLargerThanTheCallersAreaWaitsForTheNextCall();
    void cleanup();

private:
    void setFault(int fault);
    QString m_standIn;
};

namespace {
// The values cross to the library as plain ints through setFault(), so they have to agree with the
// numbers it tests for.
enum Fault : int {
    None = 0,
    FailThirdFrame = 1,
    FlushNeverEnds = 2,
    ClaimsMoreThanArea = 3,
    FrameLengthTooLong = 4,
};
}

void TestAACLibraryFaults::initTestCase()
{
    m_standIn = TestGuard::binDir() + QStringLiteral("/liborvix_test_fdkaac.so");
    QVERIFY2(QFile::exists(m_standIn), qPrintable(m_standIn));
}

void TestAACLibraryFaults::setFault(int fault)
{
    // RTLD_NOLOAD yields a handle only when the library is already in the process. The fault is
    // therefore set in the copy the encoder uses, and a call before binding fails here instead of
    // loading the library.
    void *handle = dlopen(m_standIn.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    QVERIFY(handle);
    auto set = reinterpret_cast<void (*)(int)>(dlsym(handle, "orvixStandInSetFault"));
    QVERIFY(set);
    set(fault);
    // Gives back only the reference taken by the dlopen() above; the binding holds its own, so the
    // library stays loaded.
    dlclose(handle);
}

void TestAACLibraryFaults::cleanup()
{
    if (FdkAac::api().loaded)
        setFault(None);
}

// Runs first: afterwards the stand-in is bound for the rest of the process.
void TestAACLibraryFaults::libraryLackingAnEntryPointGivesNoAac()
{
    FdkAac::setLibraryName(TestGuard::binDir() + QStringLiteral("/liborvix_test_fdkaac_noinfo.so"));
    // Has to be registered before the encoder is created; Qt Test also fails the test if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lacks an encoder entry point"));
    {
        Encoder aac(Encoder::AAC);
        QVERIFY(!aac.aacEncoder());
        QCOMPARE(aac.init(), Encoder::EncoderNotCreated);
    }
    QVERIFY(!FdkAac::api().loaded);

    // A failed load does not count as bound, so a second name can still be tried in the same
    // process.
    FdkAac::setLibraryName(m_standIn);
    Encoder aac(Encoder::AAC);
    QVERIFY(aac.aacEncoder());
    QVERIFY(FdkAac::api().loaded);
}

void TestAACLibraryFaults::failingFrameIsReportedAndTheOthersStillCome()
{
    setFault(FailThirdFrame);
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    encoder.encodeSlot(MediaProbe::toneBlock(5 * 1024, 2, 48000, 0), 2, 5 * 1024);
    QCOMPARE(spy.count(), 1);
    // Five frames go in and the third fails; the other four, at 100 bytes each, arrive together in
    // one emission.
    QCOMPARE(spy.at(0).at(0).toByteArray().size(), 4 * 100);
    AACEncoder *codec = encoder.aacEncoder();
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::EncodeFailed));
    QCOMPARE(codec->getLastErrorMessage(),
        QStringLiteral("AACEncoder::encode: Encoding failed with error: 96"));
    QCOMPARE(codec->getState(), 1);
}

void TestAACLibraryFaults::outputBeyondTheAreaIsRefusedAndReported()
{
    setFault(ClaimsMoreThanArea);
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    encoder.encodeSlot(MediaProbe::toneBlock(2048, 2, 48000, 0), 2, 2048);
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).toByteArray().isEmpty());
    AACEncoder *codec = encoder.aacEncoder();
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::EncodeFailed));
    QVERIFY2(codec->getLastErrorMessage().contains("9192 bytes"),
        qPrintable(codec->getLastErrorMessage()));

    encoder.flush();
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 0), 2, 1024);
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.at(1).at(0).toByteArray().isEmpty());
    // The third signal argument points to the state of that block. 4 marks the block that carried
    // out the flush, even though the drain failed and gave no bytes.
    QCOMPARE(*static_cast<int *>(spy.at(1).at(2).value<void *>()), 4);
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::FlushFailed));
}

void TestAACLibraryFaults::drainThatNeverEndsIsBoundedAndReported()
{
    setFault(FlushNeverEnds);
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 0), 2, 1024);
    encoder.flush();
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 1024), 2, 1024);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(*static_cast<int *>(spy.at(1).at(2).value<void *>()), 4);
    AACEncoder *codec = encoder.aacEncoder();
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::FlushFailed));
    QVERIFY2(codec->getLastErrorMessage().startsWith("AACEncoder::flush: Flushing failed: "),
        qPrintable(codec->getLastErrorMessage()));
    // The next block starts a new stream all the same.
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 2048), 2, 1024);
    QCOMPARE(*static_cast<int *>(spy.at(2).at(2).value<void *>()), 1);
}

void TestAACLibraryFaults::frameLengthOutOfRangeFailsInit()
{
    setFault(FrameLengthTooLong);
    Encoder encoder(Encoder::AAC);
    // The facade reports only its general FunctionFailed; the codec keeps the precise reason.
    QCOMPARE(encoder.init(), Encoder::FunctionFailed);
    AACEncoder *codec = encoder.aacEncoder();
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::InitFailed));
    QCOMPARE(codec->getLastErrorMessage(),
        QStringLiteral("AACEncoder::privateInit: Init failed with error: frame length 4096"));
    QCOMPARE(codec->getState(), 0);
}

void TestAACLibraryFaults::outputLargerThanTheCallersAreaWaitsForTheNextCall()
{
    AACEncoder codec(nullptr);
    QCOMPARE(codec.init(), AACEncoder::NoError);
    const QByteArray pcm = MediaProbe::toneBlock(3 * 1024, 2, 48000, 0);
    char out[150];
    std::memset(out, 0, sizeof(out));
    auto *samples = reinterpret_cast<float *>(const_cast<char *>(pcm.constData()));
    // Three frames make 300 bytes, but the area takes 150: frame 1 whole and half of frame 2.
    QCOMPARE(codec.encode(samples, out, 3 * 1024, int(sizeof(out))), 150);
    QCOMPARE(quint8(out[0]), 1);
    QCOMPARE(quint8(out[149]), 2);
    // What did not fit leads the next call, nothing is lost.
    codec.setState(2);
    char next[1000];
    const int drained = codec.encode(samples, next, 1, int(sizeof(next)));
    // The 150 bytes held back come first, 50 of frame 2 and 100 of frame 3, then 200 bytes of
    // drain, marked 0xEE, from offset 150.
    QCOMPARE(drained, 150 + 2 * 100);
    QCOMPARE(quint8(next[0]), 2);
    QCOMPARE(quint8(next[50]), 3);
    QCOMPARE(quint8(next[150]), 0xEE);
    QCOMPARE(codec.getState(), 4);
}

ORVIX_TEST_MAIN_APP(TestAACLibraryFaults, QCoreApplication)
#include "tst_AACLibraryFaults.moc"
