// The whole program on a private JACK server with device clients of the
// test's own whose ports go and come back while the client stays: all of
// them at once, only the picked ones for seconds, one for a second. Input 1
// is said missing with the channels that went while they are away and
// carries the tone on the picked channels again soon after their return. A
// port renamed while linked and restarted under its first name is linked
// again every time; input 2's device coming back, or either input's device
// appearing for the first time, leaves no gap in the other input on the
// monitor; and the window answers at once after the server went away.

#include "JackMixerClient.h"
#include "JackPortClient.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QString kMixDevice = QStringLiteral("[JACK Audio Connection Kit] mix");
const QString kRecDevice = QStringLiteral("[JACK Audio Connection Kit] rec");
const QString kTwoDevice = QStringLiteral("[JACK Audio Connection Kit] two");
// From the ports' return to the tone on the stream: a look every second.
constexpr int kBackMs = 4000;

QByteArray tail(OrvixProgramRun &run)
{
    QStringList lines = run.output().split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("ALSA lib")); });
    return lines.join(QLatin1Char('\n')).right(5000).toLocal8Bit();
}

QJsonObject device(const QJsonObject &status, const QString &role)
{
    for (const QJsonValue &entry : status.value("audioDevices").toArray()) {
        if (entry.toObject().value("role").toString() == role)
            return entry.toObject();
    }
    return {};
}

QString state(const QJsonObject &status, const QString &role = QStringLiteral("input1"))
{
    return device(status, role).value("state").toString(QStringLiteral("none"));
}

QList<int> missingChannels(const QJsonObject &status)
{
    QList<int> channels;
    for (const QJsonValue &channel : device(status, "input1").value("missingChannels").toArray())
        channels.append(channel.toInt());
    return channels;
}
} // namespace

class TestOrvixJackPorts : public QObject
{
    Q_OBJECT

    // Channels 7/8 on air: the program's in_7/in_8 linked to the mixer's
    // out_7/out_8, input 1 running and the tone only they carry on the stream.
    static bool joined(const JackServer &jack, OrvixProgramRun &run)
    {
        for (int port : { 7, 8 }) {
            if (jack.linksOf(QStringLiteral("ORVIX:in_%1").arg(port))
                != QStringList { QStringLiteral("mix:out_%1").arg(port) })
                return false;
        }
        const QJsonObject status = run.status();
        return state(status) == QLatin1String("running")
            && OrvixProgramRun::streamPeak(status) > -20.0;
    }

    static OrvixProgramRun::OnAir onChannels78()
    {
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kMixDevice;
        onAir.inputLeftChannel = 6;
        onAir.inputRightChannel = 7;
        return onAir;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
    }

    void portsThatGoAndComeBackWhileTheirClientStaysAreJoinedAgain_data()
    {
        QTest::addColumn<int>("portsLeft");
        QTest::addColumn<int>("awayMs");
        QTest::addColumn<QList<int>>("missing");
        // As a mixer whose output layout changes: all eight at once.
        QTest::newRow("all at once") << 0 << 0 << QList<int>();
        QTest::newRow("the picked ones for seconds") << 6 << 4000 << QList<int> { 7, 8 };
        QTest::newRow("one for a second") << 7 << 1000 << QList<int> { 8 };
    }

    void portsThatGoAndComeBackWhileTheirClientStaysAreJoinedAgain()
    {
        QFETCH(int, portsLeft);
        QFETCH(int, awayMs);
        QFETCH(QList<int>, missing);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackMixerClient mix;
        QVERIFY(mix.open(QStringLiteral("mix"), 8));
        mix.setLoudPorts({ 7, 8 });
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onChannels78()));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run); }, 15000), tail(run).constData());

        for (int round = 0; round < 2; ++round) {
            QVERIFY(mix.setPortCount(portsLeft));
            if (!missing.isEmpty()) {
                QTRY_COMPARE_WITH_TIMEOUT(missingChannels(run.status()), missing, 3000);
                QCOMPARE(state(run.status()), QStringLiteral("missing"));
            }
            QTest::qWait(awayMs);
            QVERIFY(mix.setPortCount(8));
            QElapsedTimer back;
            back.start();
            QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run); }, kBackMs + 6000),
                tail(run).constData());
            QVERIFY2(back.elapsed() < kBackMs, qPrintable(QString::number(back.elapsed())));
            QVERIFY(missingChannels(run.status()).isEmpty());
            // No search: the stream was never restarted.
            QVERIFY2(!run.output().contains("Searching for the lost audio devices"),
                tail(run).constData());
        }
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
        mix.close();
    }

    // Renamed while linked: the links stay; restarted under the first names,
    // the picked channels are linked again every time.
    void aPortRenamedWhileLinkedIsLinkedAgainUnderItsFirstName()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackPortClient mix;
        QVERIFY(mix.start("mix", JackPortClient::numbered("out_", 8)));
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onChannels78()));
        QVERIFY2(run.start(), tail(run).constData());
        const auto linked = [&jack](const QString &first, const QString &second) {
            return jack.linksOf("ORVIX:in_7") == QStringList { "mix:" + first }
            && jack.linksOf("ORVIX:in_8") == QStringList { "mix:" + second };
        };
        QVERIFY2(QTest::qWaitFor([&] { return linked("out_7", "out_8"); }, 15000),
            tail(run).constData());

        QVERIFY(mix.renamePort("out_7", "prog_L"));
        QVERIFY(mix.renamePort("out_8", "prog_R"));
        QVERIFY(QTest::qWaitFor([&] { return linked("prog_L", "prog_R"); }, 2000));
        // Looks of the program meanwhile: the renamed ports are there.
        QTest::qWait(2500);
        QCOMPARE(state(run.status()), QStringLiteral("running"));
        QVERIFY(linked("prog_L", "prog_R"));

        for (int restart = 0; restart < 3; ++restart) {
            mix.stop();
            QTRY_COMPARE_WITH_TIMEOUT(state(run.status()), QStringLiteral("lost"), 3000);
            QVERIFY(mix.start("mix", JackPortClient::numbered("out_", 8, restart % 2 == 0)));
            QVERIFY2(QTest::qWaitFor([&] { return linked("out_7", "out_8"); }, kBackMs),
                tail(run).constData());
            QTRY_COMPARE_WITH_TIMEOUT(state(run.status()), QStringLiteral("running"), 2000);
        }
        mix.stop();
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    // The server stopped (SIGTERM) under a running show: every reply of the
    // window comes at once, the first after the loss too.
    void theWindowAnswersAtOnceAfterTheServerWentAway()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackMixerClient mix;
        QVERIFY(mix.open(QStringLiteral("mix"), 8));
        mix.setLoudPorts({ 7, 8 });
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onChannels78()));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run); }, 15000), tail(run).constData());
        mix.close();
        jack.stop();
        QElapsedTimer span;
        span.start();
        qint64 slowest = 0;
        QString seen;
        while (span.elapsed() < 4000) {
            QElapsedTimer reply;
            reply.start();
            seen = state(run.status());
            slowest = std::max(slowest, reply.elapsed());
            QTest::qWait(50);
        }
        QCOMPARE(seen, QStringLiteral("lost"));
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
        constexpr qint64 kBudgetMs = 1000;
#else
        constexpr qint64 kBudgetMs = 500;
#endif
        QVERIFY2(slowest < kBudgetMs, qPrintable(QString::number(slowest)));
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    void anotherInputsDeviceArrivingLeavesTheOnAirInputWithoutAGap_data()
    {
        QTest::addColumn<bool>("firstTime");
        // The role of the device that comes; the other plays the tone.
        QTest::addColumn<QString>("arriving");
        QTest::newRow("input 2 returning") << false << QStringLiteral("input2");
        // Not there at the start: joined beside the running streams, its
        // ducker's sidechain and mixer input opened with its first block.
        QTest::newRow("input 2 appearing for the first time") << true << QStringLiteral("input2");
        // Input 1 is the ducked one: its ducker waits for it only once it sends.
        QTest::newRow("input 1 appearing for the first time") << true << QStringLiteral("input1");
    }

    // A device comes (back) while the other input is on the monitor: that
    // input's audio goes on without a gap.
    void anotherInputsDeviceArrivingLeavesTheOnAirInputWithoutAGap()
    {
        QFETCH(bool, firstTime);
        QFETCH(QString, arriving);
        const QString onAirRole
            = arriving == QLatin1String("input2") ? QStringLiteral("input1") : QStringLiteral("input2");
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackMixerClient mix;
        QVERIFY(mix.open(QStringLiteral("mix"), 2));
        mix.setLoudPorts({ 1, 2 });
        JackPortClient two;
        if (!firstTime)
            QVERIFY(two.start("two", { "out_1", "out_2" }));
        JackPortClient rec;
        QVERIFY(rec.start("rec", {}, { "in_1", "in_2" }));
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kMixDevice;
        onAir.monitorDevice = kRecDevice;
        if (arriving == QLatin1String("input2"))
            onAir.more = { { "AudioSettings/input2Name", kTwoDevice } };
        else
            onAir.more = { { "AudioSettings/input1Name", kTwoDevice },
                { "AudioSettings/input2Name", kMixDevice } };
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), tail(run).constData());
        QTRY_COMPARE_WITH_TIMEOUT(state(run.status(), arriving),
            firstTime ? QStringLiteral("missing") : QStringLiteral("running"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(state(run.status(), onAirRole), QStringLiteral("running"), 5000);
        QVERIFY2(QTest::qWaitFor(
                     [&] { return jack.linksOf("rec:in_1").contains("ORVIX:out_1"); }, 10000),
            tail(run).constData());
        // The monitor carries the on-air input's tone without a break first.
        QTest::qWait(1000);
                rec.forgetSilence();
        QTest::qWait(1000);
        QVERIFY2(rec.framesHeard() > 24000 && rec.longestSilence() < 480,
            qPrintable(QStringLiteral("%1 frames, %2 silent")
                           .arg(rec.framesHeard())
                           .arg(rec.longestSilence())));

        rec.forgetSilence();
        if (!firstTime) {
            two.stop();
            QTRY_COMPARE_WITH_TIMEOUT(state(run.status(), arriving), QStringLiteral("lost"), 3000);
        }
        QVERIFY(two.start("two", { "out_1", "out_2" }));
        QTRY_COMPARE_WITH_TIMEOUT(state(run.status(), arriving), QStringLiteral("running"), 5000);
        if (firstTime)
            QVERIFY2(run.waitForOutput(QStringLiteral("joined beside the running devices"), 1000),
                tail(run).constData());
        QVERIFY(QTest::qWaitFor(
            [&] { return jack.linksOf("ORVIX:in_3").contains("two:out_1")
                      || jack.linksOf("ORVIX:in_1").contains("two:out_1"); },
            3000));
        QTest::qWait(1500);
        // 50 ms at 48000 Hz.
        QVERIFY2(rec.longestSilence() < 2400,
            qPrintable(QStringLiteral("%1 silent frames").arg(rec.longestSilence())));
        QCOMPARE(state(run.status(), onAirRole), QStringLiteral("running"));
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
        two.stop();
        rec.stop();
        mix.close();
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackPorts)
#include "tst_OrvixJackPorts.moc"
