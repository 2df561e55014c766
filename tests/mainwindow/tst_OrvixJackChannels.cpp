// The whole program on a private JACK server with a device client of the
// test's own ("mix"), input 1 on channels of it the client does not always
// have: a client that comes back with fewer ports, one that has fewer when
// the program starts, one that registers its ports one by one, and a
// two-port client with channels 2 and 3 picked leave the program running and
// answering, input 1 said missing with the channels it lacks, and joined on
// the picked channels once they are there. A server stopped (SIGSTOP) while
// the program is idle is said stalled within seconds, the input not lost,
// and running again once it goes on.

#include "JackMixerClient.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QString kMixDevice = QStringLiteral("[JACK Audio Connection Kit] mix");
const QString kLossLine = QStringLiteral("stopped answering: its audio server may have gone away");
const QString kStallLine = QStringLiteral("audio server has run no cycle for a few seconds");
const QString kRunsAgainLine = QStringLiteral("audio server runs again");
// Time to be joined once the channels are there: a search waits a few polls
// after one that found the device short.
constexpr int kJoinMs = 15000;

QByteArray tail(OrvixProgramRun &run)
{
    QStringList lines = run.output().split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("ALSA lib")); });
    return lines.join(QLatin1Char('\n')).right(5000).toLocal8Bit();
}

QJsonObject input1(const QJsonObject &status)
{
    for (const QJsonValue &entry : status.value("audioDevices").toArray()) {
        if (entry.toObject().value("role").toString() == QLatin1String("input1"))
            return entry.toObject();
    }
    return {};
}

QString state(const QJsonObject &status)
{
    return input1(status).value("state").toString(QStringLiteral("none"));
}

QList<int> missingChannels(const QJsonObject &status)
{
    QList<int> channels;
    for (const QJsonValue &channel : input1(status).value("missingChannels").toArray())
        channels.append(channel.toInt());
    return channels;
}
} // namespace

class TestOrvixJackChannels : public QObject
{
    Q_OBJECT

    // Input 1 on the picked channels: the program's port of the right one
    // linked to the client's port of that number, the state running, and the
    // tone only those ports carry on the stream's meter.
    static bool joined(const JackServer &jack, OrvixProgramRun &run, int right)
    {
        const QString own = QStringLiteral("ORVIX:in_%1").arg(right + 1);
        if (!jack.linksOf(own).contains(QStringLiteral("mix:out_%1").arg(right + 1)))
            return false;
        const QJsonObject status = run.status();
        return state(status) == QLatin1String("running")
            && OrvixProgramRun::streamPeak(status) > -20.0;
    }

    static OrvixProgramRun::OnAir onChannels(int left, int right)
    {
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kMixDevice;
        onAir.inputLeftChannel = left;
        onAir.inputRightChannel = right;
        return onAir;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
    }

    void anInputShortOfItsChannelsIsSaidMissingAndJoinedOnceTheyAreThere_data()
    {
        QTest::addColumn<int>("startPorts");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // What the client does once the program ran on it: comes back with
        // this many ports (0 and one by one: registers them one every half
        // second); -1: nothing, it had them at the start.
        QTest::addColumn<int>("comesBackWith");
        QTest::addColumn<bool>("oneByOne");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<int>("fullPorts");
        QTest::newRow("comes back with four of eight") << 8 << 6 << 7 << 4 << false
                                                       << QList<int> { 7, 8 } << 8;
        QTest::newRow("has four of eight at the start") << 4 << 6 << 7 << -1 << false
                                                        << QList<int> { 7, 8 } << 8;
        QTest::newRow("registers its eight one by one") << 8 << 6 << 7 << 0 << true
                                                        << QList<int> {} << 8;
        QTest::newRow("channels 2 and 3 of two") << 2 << 1 << 2 << -1 << false
                                                 << QList<int> { 3 } << 3;
    }

    void anInputShortOfItsChannelsIsSaidMissingAndJoinedOnceTheyAreThere()
    {
        QFETCH(int, startPorts);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, comesBackWith);
        QFETCH(bool, oneByOne);
        QFETCH(QList<int>, missing);
        QFETCH(int, fullPorts);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackMixerClient mix;
        mix.setLoudPorts({ left + 1, right + 1 });
        QVERIFY(mix.open(QStringLiteral("mix"), startPorts));
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onChannels(left, right)));
        QVERIFY2(run.start(), tail(run).constData());

        if (comesBackWith >= 0) {
            QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run, right); }, 10000),
                tail(run).constData());
            mix.close();
            QVERIFY2(run.waitForOutput(kLossLine, 5000), tail(run).constData());
            QVERIFY(mix.open(QStringLiteral("mix"), comesBackWith));
        }
        if (oneByOne) {
            // Each port a step of its own: the program meets the device with
            // every count from one up.
            for (int ports = 1; ports <= fullPorts; ++ports) {
                QTest::qWait(500);
                QVERIFY(mix.setPortCount(ports));
                QVERIFY2(run.isRunning(), tail(run).constData());
            }
        } else {
            const QString line = QStringLiteral("picked for it are not there");
            QVERIFY2(run.waitForOutput(line, 10000), tail(run).constData());
            QTRY_COMPARE_WITH_TIMEOUT(missingChannels(run.status()), missing, 5000);
            QCOMPARE(state(run.status()), QStringLiteral("missing"));
            // Still so a while on: nothing joins part of it, nothing ends.
            QTest::qWait(3000);
            const QJsonObject status = run.status();
            QVERIFY2(!status.isEmpty(), tail(run).constData());
            QCOMPARE(state(status), QStringLiteral("missing"));
            QCOMPARE(missingChannels(status), missing);
            QVERIFY(mix.setPortCount(fullPorts));
        }
        QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run, right); }, kJoinMs),
            tail(run).constData());
        QVERIFY(missingChannels(run.status()).isEmpty());
        QVERIFY2(!run.output().contains("Could not connect"), tail(run).constData());
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    void aStoppedServerIsSaidStalledAndRunningAgainWhenItGoesOn()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        JackMixerClient mix;
        mix.setLoudPorts({ 1, 2 });
        QVERIFY(mix.open(QStringLiteral("mix"), 2));
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(onChannels(0, 1)));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run, 1); }, 10000), tail(run).constData());

        QVERIFY(jack.pause());
        // Going on before the client closes: a stopped server would hold its close.
        const auto goOn = qScopeGuard([&jack] { jack.resume(); });
        QElapsedTimer stopped;
        stopped.start();
        QVERIFY2(QTest::qWaitFor([&] { return state(run.status()) == "stalled"; }, 6000),
            tail(run).constData());
        qInfo().noquote() << "said stalled after" << stopped.elapsed() << "ms";
        QVERIFY2(run.output().contains(kStallLine), tail(run).constData());
        // A stall is no loss: the graph stays as it is while it lasts.
        QTest::qWait(int(qMax<qint64>(0, 7000 - stopped.elapsed())));
        QCOMPARE(state(run.status()), QStringLiteral("stalled"));
        QVERIFY2(!run.output().contains(kLossLine), tail(run).constData());
        QVERIFY(jack.resume());

        QTRY_COMPARE_WITH_TIMEOUT(state(run.status()), QStringLiteral("running"), 5000);
        QVERIFY2(run.waitForOutput(kRunsAgainLine, 2000), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return joined(jack, run, 1); }, 5000), tail(run).constData());
        QVERIFY2(!run.output().contains(kLossLine), tail(run).constData());
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackChannels)
#include "tst_OrvixJackChannels.moc"
