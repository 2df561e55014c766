// The chain's devices across the loss of their audio server, on the fake
// audio library: a loss is told once (log, notice, status), the devices are
// searched for on the server's word or every few polls where no server is
// watched, and the chain is built again by the stored names; a library that
// cannot start afresh is told once and not tried again; a role given away
// meanwhile is left alone; a server in freewheel is shown, not lost; an input
// whose device lacks the picked channels is shown missing with them and built
// once its server lists them; a stalled server is told once and cleared, the
// chain left as it is; a device that appears is joined to the running chain
// where the library lists it so and the chain takes it in.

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
    // The chain's joining of a device that appeared; unset, it refuses.
    std::function<bool(AudioDevice *)> join;
    QStringList joinedRoles;
    // As the program's chain does: built without a device it cannot find.
    bool buildsWithoutDevice = false;
    // Builds during which the server goes away again, as one that misses a
    // deadline on a loaded machine does: the library says it went, and the
    // device's stream does not start or, when not listed, the search did
    // not find the device.
    int serverGoesInBuilds = 0;
    bool listedWhenServerGoes = true;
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
        hooks.joinArrived = [this](const QString &role, AudioDevice *device) {
            joinedRoles.append(role);
            return join && join(device);
        };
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
        if (serverGoesInBuilds > 0) {
            --serverGoesInBuilds;
            fake.setLostHostApis({ kJackHost });
            if (!listedWhenServerGoes) {
                recovery->setChainDevices(nullptr, nullptr, nullptr);
                return true;
            }
            recovery->setChainDevices(device, nullptr, nullptr);
            recovery->markUnstarted(device);
            return false;
        }
        // As the program's chain does: an input short of its channels is left out.
        const auto &picked = settings.audioSettings.input1;
        const QList<int> missing = device
            ? AudioDeviceRecovery::missingInputChannels(
                  device->maxInputChannels(), picked.leftChannelIndex, picked.rightChannelIndex)
            : QList<int>();
        if (!missing.isEmpty()) {
            recovery->setChainDevices(nullptr, nullptr, nullptr, { { "input1", device, missing } });
            return true;
        }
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

    void thePickedChannelsADeviceLacks_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("7 and 8 of eight") << 8 << 6 << 7 << QList<int> {};
        QTest::newRow("7 and 8 of four") << 4 << 6 << 7 << QList<int> { 7, 8 };
        QTest::newRow("2 and 3 of two") << 2 << 1 << 2 << QList<int> { 3 };
        QTest::newRow("4 on both of three") << 3 << 3 << 3 << QList<int> { 4 };
        QTest::newRow("mono with the first") << 1 << 0 << 1 << QList<int> {};
        QTest::newRow("mono with another") << 1 << 2 << 3 << QList<int> { 3, 4 };
        QTest::newRow("none of none") << 0 << 0 << 1 << QList<int> { 1, 2 };
    }

    void thePickedChannelsADeviceLacks()
    {
        QFETCH(int, channels);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QList<int>, missing);
        QCOMPARE(AudioDeviceRecovery::missingInputChannels(channels, left, right), missing);
    }

    void anInputShortOfItsChannelsIsShownMissingAndBuiltOnceTheyAreListed_data()
    {
        QTest::addColumn<bool>("otherChannelsPicked");
        QTest::newRow("the device gets them") << false;
        QTest::newRow("the user picks others") << true;
    }

    void anInputShortOfItsChannelsIsShownMissingAndBuiltOnceTheyAreListed()
    {
        QFETCH(bool, otherChannelsPicked);
        Rig rig(kJackHost);
        rig.fake.setChannelsToldBy({ kJackHost });
        rig.settings.audioSettings.input1.leftChannelIndex = 6;
        rig.settings.audioSettings.input1.rightChannelIndex = 7;
        MessageCapture log;
        QVERIFY(rig.build());
        const QJsonObject shown = rig.recovery->statusJson().first().toObject();
        QCOMPARE(shown.value("state").toString(), QStringLiteral("missing"));
        QCOMPARE(shown.value("name").toString(), rig.name);
        QCOMPARE(shown.value("missingChannels").toArray(), (QJsonArray { 7, 8 }));
        QCOMPARE(log.countContaining(QStringLiteral("channel(s) 7, 8 picked for it are not there")), 1);
        QCOMPARE(rig.notices.size(), 1);
        QVERIFY2(rig.notices.first().contains(rig.name), qPrintable(rig.notices.first()));

        // Its server lists two channels still: nothing to build, nothing said again.
        for (int i = 0; i < 2 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.builds, 1);
        QCOMPARE(rig.state(), QStringLiteral("missing"));
        QCOMPARE(rig.notices.size(), 1);

        if (otherChannelsPicked) {
            rig.settings.audioSettings.input1.leftChannelIndex = 0;
            rig.settings.audioSettings.input1.rightChannelIndex = 1;
        } else {
            rig.fake.setDeviceChannels(0, 8, 0);
        }
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 3), 1);
        QCOMPARE(rig.builds, 2);
        QVERIFY(rig.deliver());
        QVERIFY(!rig.recovery->statusJson().first().toObject().contains("missingChannels"));
        QCOMPARE(log.countContaining(QStringLiteral("not there")), 1);
    }

    void anInputShortOfItsChannelsOnAHostThatTellsNoneWaitsForTheUser()
    {
        Rig rig(QStringLiteral("ALSA"));
        rig.settings.audioSettings.input1.rightChannelIndex = 2;
        QVERIFY(rig.build());
        QCOMPARE(rig.state(), QStringLiteral("missing"));
        for (int i = 0; i < 3 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.builds, 1);
        QCOMPARE(rig.state(), QStringLiteral("missing"));
    }

    void aStalledServerIsToldOnceAndClearedWithoutARebuild()
    {
        Rig rig(kJackHost);
        QVERIFY(rig.build());
        MessageCapture log;
        rig.fake.setStalledHostApis({ kJackHost });
        for (int i = 0; i < 3; ++i) {
            rig.recovery->poll();
            QCOMPARE(rig.state(), QStringLiteral("stalled"));
        }
        QCOMPARE(log.countContaining(QStringLiteral("it is stalled")), 1);
        QVERIFY2(log.countContaining(rig.name + QStringLiteral(" (input 1)")) == 1,
            "the stall names the device and its role");
        QCOMPARE(rig.notices.size(), 1);
        QCOMPARE(log.countContaining(kLossLine), 0);
        // Rebuilt while it lasts (settings applied): not told again.
        rig.wrapper->getDevice(rig.name, 0)->stopInputStream();
        QVERIFY(rig.build());
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("stalled"));
        QCOMPARE(rig.notices.size(), 1);

        rig.fake.setStalledHostApis({});
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("running"));
        QCOMPARE(log.countContaining(QStringLiteral("audio server runs again")), 1);
        QCOMPARE(rig.builds, 2);
        QVERIFY(rig.deliver());

        // A lost device is said lost, not stalled.
        rig.fake.setStalledHostApis({ kJackHost });
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QCOMPARE(log.countContaining(QStringLiteral("it is stalled")), 1);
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

    // A server gone again during the search, as one that misses a deadline
    // on a loaded machine is, is searched for again as soon as it answers,
    // not after the usual few polls; one that keeps going during the
    // searches is searched for ever less often.
    void aServerGoneAgainDuringTheSearchIsSearchedForOnceItAnswers_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("its stream does not start") << true;
        QTest::newRow("its device is not listed") << false;
    }

    void aServerGoneAgainDuringTheSearchIsSearchedForOnceItAnswers()
    {
        QFETCH(bool, listed);
        Rig rig(kJackHost);
        QVERIFY(rig.build());
        rig.fake.setFreshStartsWork(true);
        rig.listedWhenServerGoes = listed;
        MessageCapture log;
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        rig.serverGoesInBuilds = 1;
        rig.fake.setServerAnswers(true);
        rig.recovery->poll();
        QCOMPARE(rig.builds, 2);
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        // Asked nothing while its call is still out.
        rig.fake.setServerAnswers(false);
        rig.recovery->poll();
        QCOMPARE(rig.builds, 2);
        rig.fake.setServerAnswers(true);
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 3 * AudioDeviceRecovery::kSearchEveryPolls), 1);
        QCOMPARE(rig.builds, 3);
        QVERIFY(rig.deliver());
        QCOMPARE(log.countContaining(kLossLine), 1);
        QCOMPARE(log.countContaining(QStringLiteral("are not listed again after the search")), 0);

        // Gone during every search: at once, after 1 and 3 polls, then
        // after the usual few.
        QCOMPARE(rig.loseServer(), QStringLiteral("lost"));
        rig.serverGoesInBuilds = 1000;
        rig.fake.setServerAnswers(true);
        const int buildsBefore = rig.builds;
        for (int i = 0; i < 4 * AudioDeviceRecovery::kSearchEveryPolls; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("lost"));
        QCOMPARE(rig.builds - buildsBefore, 6);
        rig.serverGoesInBuilds = 0;
        QVERIFY(rig.pollUntil(QStringLiteral("running"), AudioDeviceRecovery::kSearchEveryPolls + 1) > 0);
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

    // One that appears where the library lists it beside the running devices
    // is handed to the chain: no search, no build. A client registering its
    // ports one by one is given a poll for the rest; where the chain cannot
    // take the device in, the search and the build follow.
    void aDeviceAppearingIsJoinedToTheRunningChain_data()
    {
        QTest::addColumn<bool>("chainTakesIt");
        QTest::addColumn<bool>("portsOneByOne");
        QTest::newRow("joined") << true << false;
        QTest::newRow("joined once its second port came") << true << true;
        QTest::newRow("the chain is built again for it") << false << false;
    }

    void aDeviceAppearingIsJoinedToTheRunningChain()
    {
        QFETCH(bool, chainTakesIt);
        QFETCH(bool, portsOneByOne);
        Rig rig(kJackHost);
        rig.buildsWithoutDevice = true;
        rig.fake.removeDevice(0);
        rig.wrapper->evalAvailableDevices(true, false);
        rig.fake.setListsArrivedDevices(true);
        rig.fake.setChannelsToldBy({ kJackHost });
        rig.fake.setServerAnswers(false);
        // Channels 1 and 3 picked.
        rig.settings.audioSettings.input1.rightChannelIndex = 2;
        if (chainTakesIt)
            rig.join = [](AudioDevice *device) { return device->startInputStream(48000, false) == 0; };
        MessageCapture log;
        QVERIFY(rig.build());
        QCOMPARE(rig.state(), QStringLiteral("missing"));
        for (int i = 0; i < 3; ++i)
            rig.recovery->poll();
        QVERIFY(rig.joinedRoles.isEmpty());

        const int device = rig.fake.addDevice(
            kJackHost, QStringLiteral("system"), portsOneByOne ? 2 : 3, 0, { 48000 }, {});
        rig.fake.setServerAnswers(true);
        if (portsOneByOne) {
            rig.recovery->poll();
            QCOMPARE(rig.state(), QStringLiteral("missing"));
            QCOMPARE(rig.builds, 1);
            rig.fake.setDeviceChannels(device, 3, 0);
        }
        QCOMPARE(rig.pollUntil(QStringLiteral("running"), 1), 1);
        QCOMPARE(rig.joinedRoles, QStringList { QStringLiteral("input1") });
        QVERIFY(rig.deliver());
        QCOMPARE(rig.fake.freshStarts(), 0);
        QCOMPARE(rig.builds, chainTakesIt ? 1 : 2);
        QCOMPARE(log.countContaining(QStringLiteral("joined beside the running devices")),
            chainTakesIt ? 1 : 0);
        QCOMPARE(rig.wrapper->getDevice(rig.name, 0)->maxInputChannels(), 3);
        for (int i = 0; i < 3; ++i)
            rig.recovery->poll();
        QCOMPARE(rig.state(), QStringLiteral("running"));
        QCOMPARE(rig.joinedRoles.size(), 1);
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
