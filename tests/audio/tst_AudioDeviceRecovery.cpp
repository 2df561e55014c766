// The chain's devices across the loss of their audio server, on the fake
// audio library: a loss is told once (log, notice, status), the devices are
// searched for on the server's word or every few polls where no server is
// watched, and the chain is built again by the stored names; a library that
// cannot start afresh is told once and not tried again; a role given away
// meanwhile is left alone; a server in freewheel is shown, not lost.

#include "FakeAudioBackend.h"
#include "MessageCapture.h"

#include "audio/AudioDevice.h"
#include "audio/AudioDeviceRecovery.h"
#include "audio/PortAudioWrapper.h"
#include "settings/SettingsManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
const QString kJackHost = QStringLiteral("JACK Audio Connection Kit");
const QString kLossLine = QStringLiteral("stopped answering: its audio server may have gone away");

// The wrapper on the fake library, one capture device on the given host, the
// stored input 1 naming it, and a chain that is only that device's stream.
struct Rig
{
    FakeAudioBackend fake;
    PortAudioWrapper *wrapper = nullptr;
    SettingsManager settings;
    QString name;
    QStringList notices;
    int builds = 0;
    // As the program's chain does: built without a device it cannot find.
    bool buildsWithoutDevice = false;
    std::unique_ptr<AudioDeviceRecovery> recovery;

    explicit Rig(const QString &hostApi)
    {
        fake.addDevice(hostApi, QStringLiteral("system"), 2, 0, { 48000 }, {});
        wrapper = new PortAudioWrapper(0.05f, nullptr, &fake);
        wrapper->init();
        wrapper->evalAvailableDevices(false, false);
        name = PortAudioWrapper::makeDisplayName(hostApi, QStringLiteral("system"));
        settings.audioSettings.input1.name = name;
        AudioDeviceRecovery::Hooks hooks;
        hooks.showNotice = [this](const QString &, const QString &text) { notices.append(text); };
        hooks.rebuild = [this] { return build(); };
        recovery = std::make_unique<AudioDeviceRecovery>(&settings, wrapper, std::move(hooks));
    }

    ~Rig()
    {
        recovery.reset();
        delete wrapper;
    }

    bool build()
    {
        ++builds;
        const QString stored = settings.audioSettings.input1.name;
        AudioDevice *device = stored.isEmpty() ? nullptr : wrapper->getDevice(stored, 0);
        if (device && device->startInputStream(48000, false) != 0)
            return false;
        recovery->setChainDevices(device, nullptr, nullptr);
        return device != nullptr || stored.isEmpty() || buildsWithoutDevice;
    }

    QString state() const
    {
        const QJsonArray devices = recovery->statusJson();
        return devices.isEmpty() ? QString() : devices.first().toObject().value("state").toString();
    }

    // Polls until the state is reached; the number of polls it took, or -1.
    int pollUntil(const QString &wanted, int most = 20)
    {
        for (int polls = 1; polls <= most; ++polls) {
            recovery->poll();
            if (state() == wanted)
                return polls;
        }
        return -1;
    }

    bool deliver() { return fake.deliverBlock(fake.lastStream(), 0.25f); }

    // The JACK server goes away and does not answer yet; the state after
    // the next poll.
    QString loseServer()
    {
        fake.setServerAnswers(false);
        fake.setLostHostApis({ kJackHost });
        recovery->poll();
        return state();
    }
};
} // namespace

class TestAudioDeviceRecovery : public QObject
{
    Q_OBJECT

private slots:
    void aDeviceGoneUnderItsStreamIsToldOnceAndReopenedByItsNameWhenListedAgain()
    {
        Rig rig(QStringLiteral("ALSA"));
        QVERIFY(rig.build());
        QVERIFY(rig.deliver());
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("running"));

        MessageCapture log;
        // The card is pulled: its stream stops by itself, and a search no
        // longer lists it.
        rig.fake.stopOnItsOwn(rig.fake.lastStream());
        rig.fake.removeDevice(0);
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QCOMPARE(log.countContaining(kLossLine), 1);
        QCOMPARE(rig.notices.size(), 1);
        QVERIFY(rig.notices.first().contains(rig.name));
        // Without a server to ask, a search every few polls; none finds it.
        const int buildsBefore = rig.builds;
        for (int i = 0; i < 3 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QVERIFY(rig.builds > buildsBefore);
        QVERIFY(rig.builds <= buildsBefore + 3);
        QCOMPARE(log.countContaining(kLossLine), 1);
        QCOMPARE(rig.notices.size(), 1);

        // Plugged in again: found by its name, its stream runs, nobody asked.
        rig.fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("system"), 2, 0, { 48000 }, {});
        const int polls
            = rig.pollUntil(QStringLiteral("running"), 3 * AudioDeviceRecovery::kSearchEveryPolls);
        QVERIFY(polls > 0);
        QCOMPARE(rig.settings.audioSettings.input1.name, rig.name);
        QVERIFY(rig.deliver());
        QCOMPARE(log.countContaining(QStringLiteral("is back: input 1 runs again")), 1);
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("running"));
    }

    void aLostServerIsAskedEachPollAndItsDevicesComeBackThroughAFreshLibrary()
    {
        Rig rig(kJackHost);
        QVERIFY(rig.build());
        rig.fake.setFreshStartsWork(true);
        // Said at the first poll, not after a stall.
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        for (int i = 0; i < 3 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        // No search while the server does not answer.
        QCOMPARE(rig.fake.freshStarts(), 0);
        QCOMPARE(rig.builds, 1);

        rig.fake.setServerAnswers(true);
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 1), 1);
        QCOMPARE(rig.fake.freshStarts(), 1);
        QCOMPARE(rig.builds, 2);
        QVERIFY(rig.deliver());

        // The same a second time in one run.
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        rig.fake.setServerAnswers(true);
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 1), 1);
        QCOMPARE(rig.fake.freshStarts(), 2);
        QCOMPARE(rig.notices.size(), 2);
    }

    void aServerInFreewheelIsShownAndIsNoLoss_data()
    {
        QTest::addColumn<QString>("hostApi");
        QTest::addColumn<bool>("shown");
        QTest::newRow("its own server") << kJackHost << true;
        QTest::newRow("another host's") << QStringLiteral("ALSA") << false;
    }

    void aServerInFreewheelIsShownAndIsNoLoss()
    {
        QFETCH(QString, hostApi);
        QFETCH(bool, shown);
        Rig rig(hostApi);
        QVERIFY(rig.build());
        const auto freewheel = [&rig] {
            return rig.recovery->statusJson().first().toObject().value("freewheel");
        };
        QCOMPARE(freewheel(), QJsonValue(false));
        rig.fake.setFreewheelingHostApis({ kJackHost });
        rig.recovery->poll();
        QCOMPARE(freewheel(), QJsonValue(shown));
        QCOMPARE(rig.state(), QStringLiteral("running"));
        QVERIFY(rig.notices.isEmpty());
        QCOMPARE(rig.builds, 1);
        rig.fake.setFreewheelingHostApis({});
        QCOMPARE(freewheel(), QJsonValue(false));
    }

    void aDeviceThatCouldNotStartIsShownLostAndOpenedAgainAfterAWhile()
    {
        Rig rig(QStringLiteral("ALSA"));
        QVERIFY(rig.build());
        rig.recovery->markUnstarted(rig.wrapper->getDevice(rig.name, 0));
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        // Not at once after the build that failed, then by its name.
        const int polls = rig.pollUntil(QStringLiteral("running"), 3 * AudioDeviceRecovery::kSearchEveryPolls);
        QVERIFY2(polls > AudioDeviceRecovery::kSearchEveryPolls, qPrintable(QString::number(polls)));
        QCOMPARE(rig.builds, 2);
        QVERIFY(rig.deliver());
    }

    void aLibraryThatCannotStartAfreshIsToldOnceAndNotTriedAgain()
    {
        Rig rig(kJackHost);
        QVERIFY(rig.build());
        rig.fake.setFreshStartsWork(false);
        MessageCapture log;
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        rig.fake.setServerAnswers(true);
        for (int i = 0; i < 10; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QCOMPARE(rig.builds, 2);
        QCOMPARE(rig.notices.size(), 2);
        QVERIFY(rig.notices.last().contains(QStringLiteral("restart")));
        QCOMPARE(
            log.countContaining(QStringLiteral("cannot be opened again without a restart")), 1);
    }

    // The server comes back without the device (another set-up of it): the
    // search, which starts the library anew, is not run at every poll, and
    // why the device stays away is said once.
    void aServerBackWithoutTheDeviceIsSearchedEveryFewPollsAndToldOnce()
    {
        Rig rig(kJackHost);
        rig.buildsWithoutDevice = true;
        QVERIFY(rig.build());
        MessageCapture log;
        rig.fake.setServerAnswers(false);
        rig.fake.stopOnItsOwn(rig.fake.lastStream());
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        rig.fake.setDeviceChannels(0, 0, 0);
        rig.fake.setServerAnswers(true);
        const int polls = 3 * AudioDeviceRecovery::kSearchEveryPolls;
        for (int i = 0; i < polls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QCOMPARE(rig.builds, 1 + polls / (AudioDeviceRecovery::kSearchEveryPolls + 1) + 1);
        QCOMPARE(log.countContaining(QStringLiteral("are not listed again after the search")), 1);

        rig.fake.setDeviceChannels(0, 2, 0);
        QVERIFY(rig.pollUntil(QStringLiteral("running"), AudioDeviceRecovery::kSearchEveryPolls + 1)
            > 0);
        QVERIFY(rig.deliver());
    }

    // A configured device not there when the chain is built is said to be
    // waited for and shown as missing; where the server is watched it is
    // searched for only once the server lists it, and then runs; elsewhere
    // the library and the chain are not restarted for it.
    void aDeviceMissingAtTheBuildIsWaitedFor_data()
    {
        QTest::addColumn<QString>("hostApi");
        QTest::addColumn<bool>("watched");
        QTest::newRow("JACK") << kJackHost << true;
        QTest::newRow("ALSA") << QStringLiteral("ALSA") << false;
    }

    void aDeviceMissingAtTheBuildIsWaitedFor()
    {
        QFETCH(QString, hostApi);
        QFETCH(bool, watched);
        Rig rig(hostApi);
        rig.buildsWithoutDevice = true;
        rig.fake.removeDevice(0);
        rig.wrapper->evalAvailableDevices(true, false);
        MessageCapture log;
        QVERIFY(rig.build());
        QCOMPARE(rig.state(), QStringLiteral("missing"));
        QCOMPARE(log.countContaining(rig.name + QStringLiteral(" (input 1) is not there: waiting for it")), 1);
        if (watched)
            rig.fake.setServerAnswers(false);
        for (int i = 0; i < 3 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.builds, 1);
        QCOMPARE(rig.state(), QStringLiteral("missing"));

        rig.fake.addDevice(hostApi, QStringLiteral("system"), 2, 0, { 48000 }, {});
        if (!watched) {
            for (int i = 0; i < 3 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
                rig.recovery->poll();
            QCOMPARE(rig.builds, 1);
            return;
        }
        rig.fake.setServerAnswers(true);
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 3), 1);
        QVERIFY(rig.deliver());
        QCOMPARE(log.countContaining(QStringLiteral("waiting for it")), 1);
        QCOMPARE(rig.recovery->statusJson().first().toObject().value("sampleRate").toInt(), 48000);
        QCOMPARE(rig.recovery->statusJson().first().toObject().value("resampled").toBool(true),
            false);
    }

    void aRoleGivenAwayDuringTheLossIsNotReopened()
    {
        Rig rig(kJackHost);
        QVERIFY(rig.build());
        rig.fake.setFreshStartsWork(true);
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        // The user sets input 1 to None; the chain is built without it.
        rig.settings.audioSettings.input1.name.clear();
        QVERIFY(rig.build());
        QVERIFY(rig.recovery->statusJson().isEmpty());
        rig.fake.setServerAnswers(true);
        for (int i = 0; i < 10; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.fake.freshStarts(), 0);
        QCOMPARE(rig.builds, 2);
        QVERIFY(rig.settings.audioSettings.input1.name.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAudioDeviceRecovery)
#include "tst_AudioDeviceRecovery.moc"
