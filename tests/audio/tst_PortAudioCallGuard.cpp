#include "FakeAudioBackend.h"
#include "TestGuard.h"

#include "audio/AudioDevice.h"
#include "audio/PortAudioCallGuard.h"
#include "audio/PortAudioWrapper.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <future>

// Calls into the audio library that may never return: the guard waits for
// each only until its deadline, and a device whose stream does not close in
// time is given up without the library being shut down under it. On a
// scripted library whose stream close hangs until the test lets it go.
class TestPortAudioCallGuard : public QObject
{
    Q_OBJECT

private slots:
    void aCallIsWaitedForOnlyUntilItsDeadline()
    {
        QCOMPARE(PortAudioCallGuard::run([] { return PaError(paInvalidDevice); }, 2000),
            std::optional<PaError>(paInvalidDevice));

        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> returned { false };
        QElapsedTimer waited;
        waited.start();
        const auto result = PortAudioCallGuard::run(
            [released, &returned] {
                released.wait();
                returned.store(true);
                return PaError(paNoError);
            },
            200);
        QVERIFY(!result.has_value());
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(PortAudioCallGuard::stuckCalls(), 1);
        // The abandoned call runs on and is counted off when it comes back.
        release.set_value();
        QTRY_VERIFY(returned.load());
        QTRY_COMPARE(PortAudioCallGuard::stuckCalls(), 0);
    }

    void aDeviceWhoseStreamDoesNotCloseIsGivenUp()
    {
        FakeAudioBackend fake;
        fake.addDevice(QStringLiteral("JACK Audio Connection Kit"), QStringLiteral("system"), 2, 2,
            { 48000 }, { 48000 });
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        int terminations = 0;
        fake.setTerminateHook([&terminations] { ++terminations; });
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        const QString jackName = QStringLiteral("[JACK Audio Connection Kit] system");
        AudioDevice *jack = wrapper.getDevice(jackName, 0);
        AudioDevice *card = wrapper.getDevice(QStringLiteral("[ALSA] Card"), 0);
        QVERIFY(jack && card);
        QCOMPARE(jack->startDuplexStream(48000, false), 0);
        QCOMPARE(card->startInputStream(48000, false), 0);

        fake.setCloseBlocks(true);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(jack->stopInputStream(), 0);
        QVERIFY2(waited.elapsed() < PortAudioCallGuard::kDeadlineMs + 2000,
            qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!jack->hasOpenStream());
        QVERIFY(jack->isLost());
        QVERIFY(!jack->isAvailable());
        QCOMPARE(jack->startInputStream(48000, false), -1);
        QCOMPARE(wrapper.getDevice(jackName, 0), nullptr);
        QVERIFY(!wrapper.getDeviceNames().contains(jackName));
        QVERIFY(wrapper.isLost(jackName));

        // A new search returns, leaves the library running (its shutdown would
        // meet the stuck stream) and lists the devices of other host APIs.
        fake.setCloseBlocks(false);
        waited.restart();
        QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(terminations, 0);
        QCOMPARE(wrapper.getDeviceNames(), QStringList { QStringLiteral("[ALSA] Card") });
        QVERIFY(wrapper.isLost(jackName));
        QCOMPARE(wrapper.terminate(), 0);
        QCOMPARE(terminations, 0);
    }

    void aHostWhoseServerWentAwayIsNeitherAskedNorShutDown()
    {
        FakeAudioBackend fake;
        fake.addDevice(QStringLiteral("JACK Audio Connection Kit"), QStringLiteral("system"), 2, 2,
            { 48000 }, { 48000 });
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        int terminations = 0;
        fake.setTerminateHook([&terminations] { ++terminations; });
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        const QString jackName = QStringLiteral("[JACK Audio Connection Kit] system");
        AudioDevice *jack = wrapper.getDevice(jackName, 1);
        QVERIFY(jack);
        QCOMPARE(jack->startOutputStream(48000), 0);

        fake.setLostHostApis({ QStringLiteral("JACK Audio Connection Kit") });
        fake.setCloseBlocks(true);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(jack->stopOutputStream(), 0);
        QVERIFY2(waited.elapsed() < 1000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(fake.closeCalls(), 0);
        QVERIFY(jack->isLost());

        // Also with no stream of it open, the search neither shuts the library
        // down nor lists the lost host's devices.
        fake.setCloseBlocks(false);
        QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
        QCOMPARE(terminations, 0);
        QCOMPARE(wrapper.getDeviceNames(), QStringList { QStringLiteral("[ALSA] Card") });
        QVERIFY(wrapper.isLost(jackName));
    }

    void aFreshLibraryTakesOverFromOneThatLostItsServer_data()
    {
        QTest::addColumn<bool>("freshStartWorks");
        QTest::newRow("fresh start") << true;
        QTest::newRow("fresh start refused") << false;
    }

    void aFreshLibraryTakesOverFromOneThatLostItsServer()
    {
        QFETCH(bool, freshStartWorks);
        FakeAudioBackend fake;
        fake.addDevice(QStringLiteral("JACK Audio Connection Kit"), QStringLiteral("system"), 2, 2,
            { 48000 }, { 48000 });
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        fake.setFreshStartsWork(freshStartWorks);
        int terminations = 0;
        fake.setTerminateHook([&terminations] { ++terminations; });
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        const QString jackName = QStringLiteral("[JACK Audio Connection Kit] system");
        QCOMPARE(wrapper.getDevice(jackName, 1)->startOutputStream(48000), 0);

        fake.setLostHostApis({ QStringLiteral("JACK Audio Connection Kit") });
        QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
        // The stuck library is never shut down, whichever way it went.
        QCOMPARE(terminations, 0);
        QCOMPARE(fake.freshStarts(), freshStartWorks ? 1 : 0);
        if (!freshStartWorks) {
            QCOMPARE(wrapper.getDeviceNames(), QStringList { QStringLiteral("[ALSA] Card") });
            QVERIFY(wrapper.isLost(jackName));
            QVERIFY(!wrapper.freshStartError().isEmpty());
            return;
        }
        QCOMPARE(
            wrapper.getDeviceNames(), (QStringList { jackName, QStringLiteral("[ALSA] Card") }));
        QVERIFY(!wrapper.isLost(jackName));
        QVERIFY(wrapper.freshStartError().isEmpty());
        AudioDevice *jack = wrapper.getDevice(jackName, 1);
        QVERIFY(jack);
        QCOMPARE(jack->startOutputStream(48000), 0);
        QVERIFY(fake.deliverBlock(fake.lastStream()));
        QCOMPARE(jack->stopOutputStream(), 0);

        // The fresh library is an ordinary one: the next search shuts it down
        // and starts it again, and no further copy is made.
        QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
        QCOMPARE(terminations, 1);
        QCOMPARE(fake.freshStarts(), 1);
        QVERIFY(wrapper.getDevice(jackName, 1));
    }
};

ORVIX_TEST_MAIN_APP(TestPortAudioCallGuard, QCoreApplication)
#include "tst_PortAudioCallGuard.moc"
