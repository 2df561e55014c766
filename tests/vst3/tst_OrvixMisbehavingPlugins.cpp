// The whole program on a private JACK server, recording to FLAC, with a
// misbehaving plug-in of the test module in its rack: one nine times slower
// than real time is taken out soon, with a warning naming it, and most of the
// recording survives; with one that never returns, GET STATUS says that the
// recording loses its audio and stops counting its seconds, and QUIT still
// ends the program within seconds with a whole recording, and "-" on its row
// in the effects window leaves the window and the commands answering, as does
// a change in that window that asks for the audio chain to be built again.

#include "JackServer.h"
#include "OrvixProgramRun.h"
#include "TestGuard.h"
#include "Vst3ProgramRack.h"
#include "Vst3TestPlugins.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {
// The program's lines about its plug-ins, for a failure message.
QString pluginLines(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split('\n'))
        if (line.contains(QLatin1String("VST3")) && !line.contains(QLatin1String("| debug")))
            lines << line;
    return lines.join('\n').right(4000);
}

// A sanitizer's report in the program's output, else its end.
QString reportOf(const QString &output)
{
    const qsizetype at = output.indexOf(QLatin1String("ERROR: "));
    return at >= 0 ? output.mid(at, 3000) : output.right(3000);
}

// GET STATUS with a reply in time; how long it took in *tookMs.
QJsonObject statusWithin(OrvixProgramRun &run, int limitMs, qint64 *tookMs)
{
    QElapsedTimer asked;
    asked.start();
    const QJsonObject status
        = QJsonDocument::fromJson(run.command("GET STATUS", limitMs).toUtf8()).object();
    *tookMs = asked.elapsed();
    return status;
}
} // namespace

class TestOrvixMisbehavingPlugins : public QObject
{
    Q_OBJECT

    // The program recording from the JACK server, with the test module's
    // class in its rack, misbehaving afterMs after its first block.
    bool startWith(OrvixProgramRun &run, const QString &classUid, int afterMs, bool record = true)
    {
        if (!Vst3ProgramRack::prepare(run,
                Vst3ProgramRack::jackOnAir(QStringLiteral("misbehave_%H%M%S.flac"), record),
                QStringLiteral("OrvixMisbehave"), classUid))
            return false;
        run.setEnvironment("ORVIX_MISBEHAVE_AFTER_MS", QString::number(afterMs));
        run.setEnvironment("ORVIX_MISBEHAVE_FACTOR", "9");
        return run.start();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("flac").isEmpty())
            QSKIP("jackd or flac is not installed");
    }

    void pluginSlowerThanRealTimeIsTakenOutAndMostOfTheRecordingSurvives()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        // Slow from a second on: while the recording runs.
        QVERIFY2(startWith(run, Vst3TestPlugins::kSlowUid, 1000), qPrintable(run.output().right(4000)));
        const QString path = Vst3ProgramRack::recordingPath(run);
        QVERIFY2(!path.isEmpty(), qPrintable(run.output().right(4000)));
        QElapsedTimer wall;
        wall.start();
        const QString warning = QStringLiteral(
            "VST3 plugin ORVIX Slow is taken out of the audio path: it is too slow for real time");
        QVERIFY2(run.waitForOutput(warning, 10000), qPrintable(run.output().right(4000)));
        QCOMPARE(run.output().count(warning), 1);
        // The air lost audio while it ran, and says so.
        const QJsonObject loss = run.status().value("audioLoss").toObject();
        QVERIFY2(loss.value("lostSeconds").toDouble() > 0.0, qPrintable(run.output().right(4000)));
        QTRY_VERIFY_WITH_TIMEOUT(
            !run.status().value("audioLoss").toObject().value("losingAudio").toBool(), 5000);
        QTest::qWait(int(qMax<qint64>(0, 15000 - wall.elapsed())));
        const int statusSeconds
            = Vst3ProgramRack::recordingOf(run.status()).value("seconds").toInt();
        QCOMPARE(run.command("STOP RECORDING"), QStringLiteral("OK"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !Vst3ProgramRack::recordingOf(run.status()).value("active").toBool(), 10000);
        const double seconds = Vst3ProgramRack::flacSeconds(path);
        QVERIFY2(seconds >= 12.0, qPrintable(QStringLiteral("%1 s recorded").arg(seconds)));
        // The status counted what reached the file, not the wall time.
        QVERIFY2(qAbs(statusSeconds - seconds) <= 1.5,
            qPrintable(QStringLiteral("status %1 s, file %2 s").arg(statusSeconds).arg(seconds)));
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(20000));
        QVERIFY2(run.exitCode() == 0, qPrintable(reportOf(run.output())));
    }

    void quitWithAStuckPluginEndsSoonWithAWholeRecording()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        QVERIFY2(startWith(run, Vst3TestPlugins::kStuckUid, 2000), qPrintable(run.output().right(4000)));
        const QString path = Vst3ProgramRack::recordingPath(run);
        QVERIFY2(!path.isEmpty(), qPrintable(run.output().right(4000)));
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Stuck has not returned from processing"),
                     15000),
            qPrintable(run.output().right(4000)));
        // The status does not pretend: nothing reaches the file.
        const QJsonObject stuck = run.status();
        QVERIFY(Vst3ProgramRack::recordingOf(stuck).value("losingAudio").toBool());
        QVERIFY(stuck.value("audioLoss").toObject().value("losingAudio").toBool());
        const int secondsThen = Vst3ProgramRack::recordingOf(stuck).value("seconds").toInt();
        QTest::qWait(3000);
        const QJsonObject later = run.status();
        QVERIFY2(Vst3ProgramRack::recordingOf(later).value("seconds").toInt() - secondsThen <= 1,
            qPrintable(QStringLiteral("%1 s, then %2 s")
                           .arg(secondsThen)
                           .arg(Vst3ProgramRack::recordingOf(later).value("seconds").toInt())));

        QElapsedTimer closing;
        closing.start();
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        const bool ended = run.waitForExit(10000);
        QVERIFY2(ended,
            qPrintable(QStringLiteral("still running after %1 ms\n%2")
                           .arg(closing.elapsed())
                           .arg(run.output().right(4000))));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.output().contains(
            QStringLiteral("VST3 plugin ORVIX Stuck does not return from processing")));
        // The lock the program held is left to the next start.
        const QString lockPath = run.instanceFolder() + QStringLiteral("/instance.lock");
        QVERIFY(QFile::exists(lockPath));
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        QString flacOutput;
        QVERIFY2(Vst3ProgramRack::flacTests(path, &flacOutput), qPrintable(flacOutput));
        QVERIFY(Vst3ProgramRack::flacSeconds(path) > 0.5);
    }

    void removingAStuckPluginLeavesTheProgramAnswering()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1600, 1000));
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        run.setDisplay(xvfb.display());
        // Stuck once the start-up is over.
        QVERIFY2(startWith(run, Vst3TestPlugins::kStuckUid, 3000, false),
            qPrintable(pluginLines(run.output())));
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Stuck has not returned from processing"),
                     15000),
            qPrintable(pluginLines(run.output())));

        // The effects window (Ctrl+E), its VST3 tab; then the rack's row and
        // "-" beside the table, where the window's layout puts them on this
        // screen (no window manager: the window sits at the origin, in the
        // embedded fonts). The keys alone leave the focus inside the table.
        const QByteArray display = qgetenv("DISPLAY");
        const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
        qputenv("DISPLAY", xvfb.display());
        QVERIFY(XdoTool::xdotool({ "search", "--sync", "--onlyvisible", "--name",
            "^ORVIX 1\\.5\\.0$", "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+e" }));
        QVERIFY(XdoTool::xdotool({ "search", "--sync", "--onlyvisible", "--name",
            "^ORVIX Audio Effects$", "windowfocus", "--sync", "key", "Right", "sleep", "0.3",
            "mousemove", "--window", "%1", "200", "246", "sleep", "0.3", "click", "1", "sleep",
            "0.3", "mousemove", "--window", "%1", "889", "253", "sleep", "0.3", "click", "1" }));
        QElapsedTimer removal;
        removal.start();
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Stuck does not return from processing"),
                     10000),
            qPrintable(pluginLines(run.output())));
        // The window and the commands answer again.
        QVERIFY2(!run.status().isEmpty(), qPrintable(pluginLines(run.output())));
        QVERIFY2(removal.elapsed() < 8000, qPrintable(QString::number(removal.elapsed())));
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(10000));
        QCOMPARE(run.exitCode(), 0);
        // The row is gone for good.
        ini.sync();
        QCOMPARE(ini.beginReadArray("Vst3Fx/plugins"), 0);
    }

    void rebuildWhileAPluginIsStuckIsRefusedAndTheProgramAnswers()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1600, 1000));
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        run.setDisplay(xvfb.display());
        // Not recording: the effects order may change only off air.
        QVERIFY2(startWith(run, Vst3TestPlugins::kStuckUid, 3000, false),
            qPrintable(pluginLines(run.output())));
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Stuck has not returned from processing"),
                     15000),
            qPrintable(pluginLines(run.output())));

        // The effects window (Ctrl+E); the next entry of its effects order
        // (where the window's layout puts it on this screen) asks for a new
        // chain.
        const QByteArray display = qgetenv("DISPLAY");
        const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
        qputenv("DISPLAY", xvfb.display());
        QVERIFY(XdoTool::xdotool({ "search", "--sync", "--onlyvisible", "--name",
            "^ORVIX 1\\.5\\.0$", "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+e" }));
        QVERIFY(XdoTool::xdotool({ "search", "--sync", "--onlyvisible", "--name",
            "^ORVIX Audio Effects$", "windowfocus", "--sync", "mousemove", "--window", "%1", "300", "85", "sleep", "0.3",
            "click", "1", "sleep", "0.5", "key", "Down", "sleep", "0.3", "key", "Return" }));
        const QString refusal = QStringLiteral(
            "The audio processing chain is not rebuilt: the audio thread is held by VST3 plugin "
            "ORVIX Stuck");
        QElapsedTimer rebuild;
        rebuild.start();
        qint64 slowest = 0;
        int answers = 0;
        // The commands answer while the rebuild is asked for and refused.
        while ((!run.output().contains(refusal) || answers < 3) && rebuild.elapsed() < 15000) {
            qint64 took = 0;
            const QJsonObject status = statusWithin(run, 1000, &took);
            QVERIFY2(!status.isEmpty(),
                qPrintable(QStringLiteral("no answer after %1 ms\n%2")
                               .arg(rebuild.elapsed())
                               .arg(pluginLines(run.output()))));
            slowest = qMax(slowest, took);
            ++answers;
            QTest::qWait(100);
        }
        QVERIFY2(run.output().contains(refusal), qPrintable(pluginLines(run.output())));
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
        QCOMPARE(run.output().count(refusal), 1);
        // Afterwards too, and the old chain still says that the air loses its
        // audio.
        for (int i = 0; i < 5; ++i) {
            qint64 took = 0;
            const QJsonObject status = statusWithin(run, 1000, &took);
            QVERIFY2(!status.isEmpty(), qPrintable(pluginLines(run.output())));
            QVERIFY2(took < 1000, qPrintable(QString::number(took)));
            QVERIFY(status.value("audioLoss").toObject().value("losingAudio").toBool());
            QTest::qWait(200);
        }

        QElapsedTimer closing;
        closing.start();
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        const bool ended = run.waitForExit(10000);
        QVERIFY2(ended,
            qPrintable(QStringLiteral("still running after %1 ms\n%2")
                           .arg(closing.elapsed())
                           .arg(pluginLines(run.output()))));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, qPrintable(reportOf(run.output())));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixMisbehavingPlugins, QCoreApplication)
#include "tst_OrvixMisbehavingPlugins.moc"
