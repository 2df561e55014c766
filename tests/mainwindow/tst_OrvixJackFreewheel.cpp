// The whole program live and recording on a private JACK server that another
// program puts into freewheel (a session bounced faster than real time): the
// station and the recording stay on the wall clock, with no burst on the
// mount and no gap beyond the freewheel span; freewheel is said once at its
// start and once at its end and shows in GET STATUS; and the program still
// quits at once while the server freewheels, leaving the server well.

#include "IcecastServer.h"
#include "JackMetro.h"
#include "JackPortClient.h"
#include "JackServer.h"
#include "MediaProbe.h"
#include "OrvixProgramRun.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");
const QString kStartLine = QStringLiteral("The JACK server runs in freewheel mode");
const QString kEndLine = QStringLiteral("The JACK server left freewheel mode");
constexpr int kFlacCodec = 4;
constexpr int kFreewheelMs = 10000;
// The station's MP3 at 128 kbit/s.
constexpr double kStreamBytesPerSecond = 16000.0;
} // namespace

class TestOrvixJackFreewheel : public QObject
{
    Q_OBJECT

    IcecastServer m_icecast;
    JackMetro m_metro;

    static QJsonObject device(const QJsonObject &status)
    {
        const QJsonArray list = status.value("audioDevices").toArray();
        return list.isEmpty() ? QJsonObject() : list.first().toObject();
    }

    static QJsonObject station(const QJsonObject &status)
    {
        const QJsonArray stations = status.value("stations").toArray();
        return stations.isEmpty() ? QJsonObject() : stations.first().toObject();
    }

    // The program live on the server: input 1 carries the metronome, the
    // station is online and the recording runs. The program is made once
    // the server runs: it takes the server's name from this environment.
    void goLive(JackServer &jack, std::unique_ptr<OrvixProgramRun> &program, const QString &fileName)
    {
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kJackDevice;
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.recordingCodec = kFlacCodec;
        onAir.recordingFileName = fileName;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        program = std::make_unique<OrvixProgramRun>();
        OrvixProgramRun &run = *program;
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), qPrintable(run.output().right(4000)));
        m_metro.start({ "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
        QVERIFY2(jack.connectMetroToInput(10000), qPrintable(run.output().right(4000)));
        QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 10000),
            qPrintable(run.output().right(4000)));
        QTRY_COMPARE_WITH_TIMEOUT(
            station(run.status()).value("state").toString(), QStringLiteral("online"), 15000);
        QVERIFY(run.status().value("recording").toObject().value("active").toBool());
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("jack_metro").isEmpty()
            || QStandardPaths::findExecutable("jack_freewheel").isEmpty())
            QSKIP("jackd, jack_metro or jack_freewheel is not installed");
        QVERIFY(m_icecast.start(8192));
    }

    void cleanup() { m_metro.stop(); }

    void freewheelLeavesTheStationAndTheRecordingOnTheWallClock()
    {
        JackServer jack;
        std::unique_ptr<OrvixProgramRun> program;
        QElapsedTimer sinceStart;
        sinceStart.start();
        goLive(jack, program, QStringLiteral("freewheel.flac"));
        if (QTest::currentTestFailed())
            return;
        OrvixProgramRun &run = *program;
        QElapsedTimer sinceLive;
        sinceLive.start();
        const QString recording
            = run.status().value("recording").toObject().value("path").toString();
        QVERIFY(!recording.isEmpty());

        // A listener of the mount counts what the server hands on.
        QTcpSocket listener;
        listener.connectToHost(QStringLiteral("127.0.0.1"), m_icecast.port());
        QVERIFY(listener.waitForConnected(5000));
        listener.write("GET /live.mp3 HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        qint64 heard = 0;
        QObject::connect(&listener, &QTcpSocket::readyRead, &listener,
            [&] { heard += listener.readAll().size(); });
        QTest::qWait(2000);
        QVERIFY(heard > 0);

        const qint64 heardBefore = heard;
        const int sentBefore = station(run.status()).value("streamKBytes").toInt();
        QElapsedTimer span;
        span.start();
        QVERIFY(jack.runTool(QStringLiteral("jack_freewheel"), { QStringLiteral("yes") }));
        QVERIFY2(run.waitForOutput(kStartLine, 3000), qPrintable(run.output().right(4000)));
        QTRY_VERIFY_WITH_TIMEOUT(device(run.status()).value("freewheel").toBool(), 2000);
        QTest::qWait(int(std::max<qint64>(0, kFreewheelMs - span.elapsed())));
        // Silence on air meanwhile, the station and the device as they were.
        const QJsonObject during = run.status();
        QVERIFY2(OrvixProgramRun::streamPeak(during) < -40.0, qPrintable(QString::number(OrvixProgramRun::streamPeak(during))));
        QCOMPARE(station(during).value("state").toString(), QStringLiteral("online"));
        QCOMPARE(device(during).value("state").toString(), QStringLiteral("running"));
        QVERIFY(jack.runTool(QStringLiteral("jack_freewheel"), { QStringLiteral("no") }));
        QVERIFY2(run.waitForOutput(kEndLine, 3000), qPrintable(run.output().right(4000)));
        QTRY_VERIFY_WITH_TIMEOUT(!device(run.status()).value("freewheel").toBool(), 2000);
        // The input is carried again.
        QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 5000),
            qPrintable(run.output().right(4000)));
        QTest::qWait(1000);

        // No burst: the program sent, and the mount handed on, what the
        // span's wall time holds, and no less.
        const double seconds = double(span.elapsed()) / 1000.0;
        const double sent
            = double(station(run.status()).value("streamKBytes").toInt() - sentBefore) * 1000.0;
        const double onMount = double(heard - heardBefore);
        const QString rates = QStringLiteral("%1 s: %2 bytes sent, %3 bytes at the mount")
                                  .arg(seconds)
                                  .arg(sent)
                                  .arg(onMount);
        qInfo().noquote() << rates;
        QVERIFY2(sent < 1.3 * kStreamBytesPerSecond * seconds, qPrintable(rates));
        QVERIFY2(onMount < 1.3 * kStreamBytesPerSecond * seconds, qPrintable(rates));
        QVERIFY2(onMount > 0.7 * kStreamBytesPerSecond * seconds, qPrintable(rates));
        QCOMPARE(listener.state(), QAbstractSocket::ConnectedState);

        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY2(run.waitForExit(10000), qPrintable(run.output().right(4000)));
        const double most = double(sinceStart.elapsed()) / 1000.0;
        const double least = double(sinceLive.elapsed()) / 1000.0;
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.output().count(kStartLine), 1);
        QCOMPARE(run.output().count(kEndLine), 1);
        // The recording began during the start and covers the wall time
        // since, the freewheel span whole, and no more.
        QByteArray errors;
        const qint64 frames = MediaProbe::decodedFrames(recording, 2, &errors);
        QVERIFY2(frames > 0, errors.constData());
        const double recorded = double(frames) / 48000.0;
        const QString timeline = QStringLiteral("%1 s recorded, live for %2 s of %3 s")
                                     .arg(recorded)
                                     .arg(least)
                                     .arg(most);
        qInfo().noquote() << timeline;
        QVERIFY2(recorded <= most + 0.5 && recorded >= least - 1.0, qPrintable(timeline));
    }

    void theProgramEndsAtOnceWhileTheServerFreewheels_data()
    {
        QTest::addColumn<bool>("signal");
        QTest::newRow("QUIT") << false;
        QTest::newRow("SIGTERM") << true;
    }

    void theProgramEndsAtOnceWhileTheServerFreewheels()
    {
        QFETCH(bool, signal);
        JackServer jack;
        std::unique_ptr<OrvixProgramRun> program;
        goLive(jack, program, QStringLiteral("quit.flac"));
        if (QTest::currentTestFailed())
            return;
        OrvixProgramRun &run = *program;
        QVERIFY(jack.runTool(QStringLiteral("jack_freewheel"), { QStringLiteral("yes") }));
        QVERIFY2(run.waitForOutput(kStartLine, 3000), qPrintable(run.output().right(4000)));
        QElapsedTimer ending;
        ending.start();
        if (signal)
            QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        else
            QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY2(run.waitForExit(10000), qPrintable(run.output().right(4000)));
        const qint64 took = ending.elapsed();
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        // The close waits for the recording's end block, which comes with the
        // bus's next batch (a third of a second) and which a loaded machine
        // stretches; the wedge this guards against shows in the checks below.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
        constexpr qint64 kBudgetMs = 3000;
#else
        constexpr qint64 kBudgetMs = 2000;
#endif
        QVERIFY2(took < kBudgetMs, qPrintable(QString::number(took)));
        // The server is left well: its freewheel ends when asked, and a
        // new client joins.
        QVERIFY2(jack.runTool(QStringLiteral("jack_freewheel"), { QStringLiteral("no") }, nullptr,
                     5000),
            qPrintable(jack.output().right(2000)));
        JackPortClient after;
        QVERIFY2(after.start("after", { "out_1" }), qPrintable(jack.output().right(2000)));
        after.stop();
        QVERIFY2(!run.output().contains(QStringLiteral("did not answer within")),
            qPrintable(run.output().right(4000)));
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackFreewheel)
#include "tst_OrvixJackFreewheel.moc"
