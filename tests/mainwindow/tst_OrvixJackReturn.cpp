// The whole program live and recording on a private JACK server that goes
// away and comes back, six times in one run: the loss is told at once at the
// default log level and in GET STATUS, and without anyone touching it the
// program's output carries the tone again within seconds of every return,
// with the station online and the recording running throughout; the process
// holds no more memory, files or threads after the last return than after
// the first, and the recording stays as long as the time it covers. A
// server that stops just as the program joins it is joined as soon as it
// runs again.

#include "IcecastServer.h"
#include "JackFrameCounter.h"
#include "JackMetro.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"
#include "ProcessFootprint.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");
const QString kLossLine = QStringLiteral("stopped answering: its audio server may have gone away");
// Shorter than an operator's restart of the server; the program sees the
// same loss and the same return.
constexpr int kOutageMs = 6000;
constexpr int kReturnBudgetMs = 5000;
constexpr int kWavCodec = 5;
// How far the recording's length may stray from the time it covers: the
// wall time, less what the server lost while it paced the recording (its
// own frames are counted). A loss at every outage adds up past it: 0.5 s
// and more when the watchdog's wait was not filled, a sixth of a second on
// average when a rebuild dropped the encoders' part-gathered span.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr double kTimelineToleranceS = 1.5;
#else
constexpr double kTimelineToleranceS = 1.0;
#endif

// Seconds of audio in a PCM WAV file as far as it is written, from its
// format and its size (the header's sizes are written only at the close).
double wavSeconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray header = file.read(4096);
    const qsizetype dataAt = header.indexOf("data");
    if (header.size() < 44 || dataAt < 0)
        return -1.0;
    const quint32 bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + 28);
    if (bytesPerSecond == 0)
        return -1.0;
    return double(QFileInfo(path).size() - (dataAt + 8)) / double(bytesPerSecond);
}

// The program's own log, timed, as far as it is written: what a failure
// message shows (its console is full of the audio library's noise).
QString logTail(const OrvixProgramRun &run, int lines = 40)
{
    QFile file(run.logFile());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log at %1)").arg(run.logFile());
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

QString clockNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss,zzz"));
}

// The peak of the last seconds of an integer PCM WAV file, 0..1; -1 when it
// cannot be read.
double tailPeak(const QString &path, double seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray data = file.readAll();
    const qsizetype dataAt = data.indexOf("data");
    if (data.size() < 44 || dataAt < 0)
        return -1.0;
    const int channels = qFromLittleEndian<quint16>(data.constData() + 22);
    const int rate = int(qFromLittleEndian<quint32>(data.constData() + 24));
    const int bytes = qFromLittleEndian<quint16>(data.constData() + 34) / 8;
    if (channels < 1 || rate < 1 || bytes < 2 || bytes > 4)
        return -1.0;
    const qsizetype begin = dataAt + 8;
    const qsizetype frames = (data.size() - begin) / (bytes * channels);
    const qsizetype from = std::max<qsizetype>(0, frames - qsizetype(seconds * rate));
    double peak = 0.0;
    for (qsizetype i = from * channels; i < frames * channels; ++i) {
        const auto *sample = reinterpret_cast<const uchar *>(data.constData() + begin + bytes * i);
        // The top two bytes carry enough of the level.
        const qint16 high = qint16(quint16(sample[bytes - 2]) | quint16(sample[bytes - 1]) << 8);
        peak = std::max(peak, std::abs(double(high)) / 32768.0);
    }
    return peak;
}
} // namespace

class TestOrvixJackReturn : public QObject
{
    Q_OBJECT

    IcecastServer m_icecast;
    JackMetro m_metro;

    void startMetro() { m_metro.start({ "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" }); }

    // The state all the chain's devices share; "mixed" when they differ.
    static QString devicesState(const QJsonObject &status, int devices)
    {
        const QJsonArray list = status.value("audioDevices").toArray();
        if (list.size() != devices)
            return QStringLiteral("%1 devices").arg(list.size());
        QString state = list.first().toObject().value("state").toString();
        for (const QJsonValue &device : list) {
            if (device.toObject().value("state").toString() != state)
                state = QStringLiteral("mixed");
        }
        return state;
    }

    static QString stationState(const QJsonObject &status)
    {
        const QJsonArray stations = status.value("stations").toArray();
        return stations.isEmpty() ? QString()
                                  : stations.first().toObject().value("state").toString();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("jack_metro").isEmpty())
            QSKIP("jackd or jack_metro is not installed");
        QVERIFY(m_icecast.start(8192));
    }

    void cleanupTestCase()
    {
        m_metro.stop();
    }

    void theProgramCarriesTheInputAgainAfterTheServerCameBack_data()
    {
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QString>("roles");
        QTest::newRow("input, six times") << false << 6 << QStringLiteral("input 1");
        // One duplex stream serves both roles.
        QTest::newRow("input and monitor") << true << 1 << QStringLiteral("input 1, monitor");
    }

    void theProgramCarriesTheInputAgainAfterTheServerCameBack()
    {
        QFETCH(bool, monitor);
        QFETCH(int, rounds);
        QFETCH(QString, roles);
        const int devices = monitor ? 2 : 1;
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        // The recording is paced by the server between the outages.
        JackFrameCounter counter;
        QVERIFY(counter.open());
        OrvixProgramRun run;
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kJackDevice;
        onAir.monitorDevice = monitor ? kJackDevice : QString();
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.recordingCodec = kWavCodec;
        onAir.recordingFileName = QStringLiteral("return_%Y.wav");
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), qPrintable(run.output().right(4000)));
        startMetro();
        QVERIFY2(jack.connectMetroToInput(10000), qPrintable(run.output().right(4000)));
        QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 10000),
            qPrintable(run.output().right(4000)));
        QTRY_COMPARE_WITH_TIMEOUT(stationState(run.status()), QStringLiteral("online"), 15000);
        QCOMPARE(run.status().value("recording").toObject().value("active").toBool(), true);
        QCOMPARE(devicesState(run.status(), devices), QStringLiteral("running"));
        const QString recording
            = run.status().value("recording").toObject().value("path").toString();
        QVERIFY(!recording.isEmpty());
        // The timeline is measured from the moment a write lands in the file
        // (the file grows in steps) to the close, which writes the rest.
        const double before = wavSeconds(recording);
        QVERIFY(before >= 0.0);
        QElapsedTimer wall;
        wall.start();
        while (wavSeconds(recording) == before && wall.elapsed() < 2000)
            QThread::usleep(500);
        wall.start();
        JackFrameCounter::Reading pacedFrom = counter.read();
        double serverLag = 0.0;
        const double recordedAtStart = wavSeconds(recording);
        QVERIFY(recordedAtStart > before);
        ProcessFootprint afterFirstReturn;

        for (int round = 1; round <= rounds; ++round) {
            const QString serverName = jack.name();
            serverLag += counter.lagSeconds(pacedFrom, counter.read());
            counter.close();
            jack.stop();
            m_metro.stop();
            QElapsedTimer outage;
            outage.start();
            // Said at once, at the default log level, and in the status.
            QVERIFY2(QTest::qWaitFor([&] { return run.output().count(kLossLine) >= round; }, 3000),
                qPrintable(run.output().right(4000)));
            QCOMPARE(run.output().count(kLossLine), round);
            // The status is published at the meters' pace.
            QTRY_COMPARE_WITH_TIMEOUT(
                devicesState(run.status(), devices), QStringLiteral("lost"), 1000);
            QTest::qWait(int(std::max<qint64>(0, kOutageMs - outage.elapsed())));
            // The gap was real: the output carried no tone.
            const QJsonObject during = run.status();
            QVERIFY2(OrvixProgramRun::streamPeak(during) < -40.0, qPrintable(QString::number(OrvixProgramRun::streamPeak(during))));
            QCOMPARE(stationState(during), QStringLiteral("online"));
            QCOMPARE(during.value("recording").toObject().value("active").toBool(), true);

            QVERIFY2(jack.start(), qPrintable(jack.output()));
            QCOMPARE(jack.name(), serverName);
            // The budget counts from when the server accepts clients again.
            QElapsedTimer back;
            back.start();
            const QString backAt = clockNow();
            QVERIFY(counter.open());
            startMetro();
            QVERIFY2(jack.connectMetroToInput(kReturnBudgetMs),
                qPrintable(QStringLiteral("server back at %1\n%2").arg(backAt, logTail(run))));
            const qint64 linkedMs = back.elapsed();
            QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; },
                         int(std::max<qint64>(0, kReturnBudgetMs - back.elapsed()))),
                qPrintable(QStringLiteral("server back at %1\n%2").arg(backAt, logTail(run))));
            const qint64 toneMs = back.elapsed();
            pacedFrom = counter.read();
            qInfo().noquote() << QStringLiteral(
                "return %1: server back at %2, linked after %3 ms, the tone after %4 ms")
                                     .arg(round)
                                     .arg(backAt)
                                     .arg(linkedMs)
                                     .arg(toneMs);
            QVERIFY2(toneMs < kReturnBudgetMs, qPrintable(QString::number(toneMs)));
            QTRY_COMPARE_WITH_TIMEOUT(
                devicesState(run.status(), devices), QStringLiteral("running"), 1000);
            QVERIFY2(
                run.output().count(QStringLiteral("is back: %1 runs again").arg(roles)) == round,
                qPrintable(run.output().right(4000)));
            QCOMPARE(stationState(run.status()), QStringLiteral("online"));
            QCOMPARE(run.status().value("recording").toObject().value("active").toBool(), true);
            // Nothing of the server before is left behind: the first return
            // is the measure for the last.
            if (round == 1 || round == rounds) {
                QTest::qWait(1000);
                const ProcessFootprint now = ProcessFootprint::of(run.pid());
                QVERIFY(now.rssKiB > 0 && now.openFiles > 0 && now.threads > 0);
                if (round == 1) {
                    afterFirstReturn = now;
                } else {
                    const QString seen = ProcessFootprint::compared(afterFirstReturn, now);
                    qInfo().noquote() << seen;
                    QVERIFY2(now.withinOf(afterFirstReturn, 0.1, 2), qPrintable(seen));
                }
            }
        }

        // A second of the tone in the file's end, then the recording closes:
        // the one it began with, never split or restarted.
        QTest::qWait(2000);
        QCOMPARE(run.status().value("recording").toObject().value("path").toString(), recording);
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        const double elapsed = double(wall.elapsed()) / 1000.0;
        serverLag += counter.lagSeconds(pacedFrom, counter.read());
        counter.close();
        QVERIFY2(run.waitForExit(10000), qPrintable(run.output().right(4000)));
        QCOMPARE(run.exitCode(), 0);
        // Silence filled every outage whole: the file grew by the wall time,
        // less what the server itself lost while it paced the recording.
        const double recorded = wavSeconds(recording) - recordedAtStart;
        const QString timeline
            = QStringLiteral("%1 s recorded in %2 s, while the server ran %3 s slow")
                  .arg(recorded)
                  .arg(elapsed)
                  .arg(serverLag);
        qInfo().noquote() << timeline;
        QVERIFY2(std::abs(recorded - (elapsed - serverLag)) <= kTimelineToleranceS,
            qPrintable(timeline));
        const double peak = tailPeak(recording, 1.0);
        QVERIFY2(peak > 0.2, qPrintable(QStringLiteral("peak %1 in %2").arg(peak).arg(recording)));
        QVERIFY2(!run.output().contains("Assertion"), qPrintable(run.output().right(4000)));
    }

    // The server comes back and then stops (as a starved one on a loaded
    // machine does) just as the program joins it, until the program gives
    // up waiting for its answer: once it runs again, the program carries
    // the input within the budget of a return, not after a pause of
    // searches.
    void theProgramCarriesTheInputOnceAServerThatStoppedWhileJoinedRunsAgain()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kJackDevice;
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), qPrintable(run.output().right(4000)));
        startMetro();
        QVERIFY2(jack.connectMetroToInput(10000), qPrintable(run.output().right(4000)));
        QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 10000),
            qPrintable(run.output().right(4000)));

        m_metro.stop();
        const auto searches = [&run] {
            QFile file(run.logFile());
            return file.open(QIODevice::ReadOnly)
                ? file.readAll().count("Searching for the lost audio devices again")
                : qsizetype(0);
        };
        // The server is stopped while the program searches for it. On a fast
        // machine the search may be over before the stop lands, so the program
        // never waits on it: the server is taken away and back once more then.
        bool gaveUp = false;
        for (int attempt = 0; attempt < 4 && !gaveUp; ++attempt) {
            const qsizetype losses = run.output().count(kLossLine);
            const qsizetype searched = searches();
            if (attempt > 0)
                QVERIFY(jack.resume());
            jack.stop();
            QVERIFY2(QTest::qWaitFor([&] { return run.output().count(kLossLine) > losses; }, 5000),
                qPrintable(logTail(run)));
            QVERIFY2(jack.start(), qPrintable(jack.output()));
            // After a search that met the paused server the next waits out
            // its pause and a probe's deadline, which a loaded machine
            // stretches; what is measured is the return once it runs.
            QVERIFY2(QTest::qWaitFor([&] { return searches() > searched; }, 15000),
                qPrintable(logTail(run)));
            // Stopped until the program gives up waiting for it.
            QVERIFY(jack.pause());
            gaveUp = QTest::qWaitFor(
                [&run] { return run.output().contains(QStringLiteral("did not answer within")); },
                10000);
        }
        QVERIFY(jack.resume());
        QVERIFY2(gaveUp, qPrintable(logTail(run)));
        QElapsedTimer back;
        back.start();
        const QString backAt = clockNow();
        startMetro();
        QVERIFY2(jack.connectMetroToInput(kReturnBudgetMs),
            qPrintable(QStringLiteral("server runs again at %1\n%2").arg(backAt, logTail(run))));
        QVERIFY2(QTest::qWaitFor([&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; },
                     int(std::max<qint64>(0, kReturnBudgetMs - back.elapsed()))),
            qPrintable(QStringLiteral("server runs again at %1\n%2").arg(backAt, logTail(run))));
        const qint64 toneMs = back.elapsed();
        qInfo().noquote() << QStringLiteral("the tone %1 ms after the server ran again").arg(toneMs);
        QVERIFY2(toneMs < kReturnBudgetMs, qPrintable(QString::number(toneMs)));
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY2(run.waitForExit(10000), qPrintable(run.output().right(4000)));
        QCOMPARE(run.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackReturn)
#include "tst_OrvixJackReturn.moc"
