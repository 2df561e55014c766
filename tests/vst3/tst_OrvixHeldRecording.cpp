// The whole program on a private JACK server, recording to FLAC, while a
// plug-in of a test module holds one of its threads: one stuck in processing
// is named on screen within seconds, and STOP RECORDING ends the recording at
// once with a whole file of what it holds; one that freezes the window in a
// call on the GUI thread costs the recording nothing, and two SIGTERMs leave
// the file whole up to that moment, and what the audio side hands the
// frozen window stays bounded: the process does not grow while it waits.

#include "JackServer.h"
#include "ProcessFootprint.h"
#include "OrvixProgramRun.h"
#include "TestGuard.h"
#include "Vst3ProgramRack.h"
#include "Vst3TestPlugins.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

namespace {
const QString kFreezeUid = QStringLiteral("0D0E0F2111112222333344445555DDE1");

// The program's lines of note, for a failure message.
QString noteLines(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split('\n'))
        if (!line.contains(QLatin1String("| debug")))
            lines << line;
    return lines.join('\n').right(4000);
}
} // namespace

class TestOrvixHeldRecording : public QObject
{
    Q_OBJECT

    // The program recording from the JACK server with the module's class in
    // its rack.
    bool startWith(OrvixProgramRun &run, const QString &module, const QString &classUid)
    {
        return Vst3ProgramRack::prepare(run,
                   Vst3ProgramRack::jackOnAir(QStringLiteral("held_%H%M%S.flac")), module, classUid)
            && run.start();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("flac").isEmpty())
            QSKIP("jackd or flac is not installed");
    }

    void stuckPluginIsNamedOnScreenAndStopEndsTheRecordingAtOnce()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1600, 1000));
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        run.setDisplay(xvfb.display());
        run.setEnvironment("ORVIX_MISBEHAVE_AFTER_MS", "3000");
        QVERIFY2(startWith(run, QStringLiteral("OrvixMisbehave"), Vst3TestPlugins::kStuckUid),
            qPrintable(noteLines(run.output())));
        const QString path = Vst3ProgramRack::recordingPath(run);
        QVERIFY2(!path.isEmpty(), qPrintable(noteLines(run.output())));
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Stuck has not returned from processing"),
                     20000),
            qPrintable(noteLines(run.output())));

        // Its notice is on the screen within seconds of the block seen stuck.
        const QByteArray display = qgetenv("DISPLAY");
        const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
        qputenv("DISPLAY", xvfb.display());
        QElapsedTimer shown;
        shown.start();
        bool noticed = false;
        while (!noticed && shown.elapsed() < 5000) {
            noticed = XdoTool::xdotool(
                { "search", "--onlyvisible", "--name", "^VST3 plugin does not return$" }, 0);
            if (!noticed)
                QTest::qWait(200);
        }
        QVERIFY2(noticed, qPrintable(noteLines(run.output())));
        // Audio the graph dropped is told once, with the plug-in.
        QVERIFY2(run.waitForOutput(QStringLiteral("The audio graph drops audio: VST3 plugin ORVIX "
                                                  "Stuck holds the audio thread"),
                     5000),
            qPrintable(noteLines(run.output())));
        QCOMPARE(run.output().count(QStringLiteral("The audio graph drops audio")), 1);

        // The stop waits for no audio thread: the file is finished with what
        // it holds.
        const int heldSeconds = Vst3ProgramRack::recordingOf(run.status()).value("seconds").toInt();
        QElapsedTimer stopping;
        stopping.start();
        QCOMPARE(run.command("STOP RECORDING"), QStringLiteral("OK"));
        bool stopped = false;
        while (!stopped && stopping.elapsed() < 5000) {
            const QJsonObject status = run.status();
            stopped = !status.isEmpty()
                && !Vst3ProgramRack::recordingOf(status).value("active").toBool();
            if (!stopped)
                QTest::qWait(200);
        }
        QVERIFY2(stopped, qPrintable(noteLines(run.output())));
        QString flacOutput;
        QVERIFY2(Vst3ProgramRack::flacTests(path, &flacOutput), qPrintable(flacOutput));
        const double seconds = Vst3ProgramRack::flacSeconds(path);
        QVERIFY2(qAbs(seconds - heldSeconds) <= 1.5,
            qPrintable(QStringLiteral("file %1 s, status %2 s").arg(seconds).arg(heldSeconds)));

        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(10000));
        QCOMPARE(run.exitCode(), 0);
    }

    void frozenWindowCostsTheRecordingNothingUpToTheEnd()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        run.setEnvironment("ORVIX_FREEZE_AFTER_MS", "4000");
        QVERIFY2(startWith(run, QStringLiteral("OrvixFreeze"), kFreezeUid),
            qPrintable(noteLines(run.output())));
        const QString path = Vst3ProgramRack::recordingPath(run);
        QVERIFY2(!path.isEmpty(), qPrintable(noteLines(run.output())));
        QElapsedTimer show;
        show.start();
        // The window stops answering: so does GET STATUS.
        while (!run.status().isEmpty() && show.elapsed() < 20000)
            QTest::qWait(200);
        const qint64 frozenAt = show.elapsed();
        QVERIFY2(frozenAt < 20000, qPrintable(noteLines(run.output())));
        QTest::qWait(5000);

        // The first SIGTERM waits for the frozen event loop; the second ends
        // the program with the recording whole.
        QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        QTest::qWait(1000);
        QVERIFY(run.isRunning());
        QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        const qint64 endedAt = show.elapsed();
        QVERIFY2(run.waitForExit(10000), qPrintable(noteLines(run.output())));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 128 + SIGTERM);
        // The exit skips the sanitizers' own end: their reports are looked for here.
        const QString output = run.output();
        for (const char *report : { "WARNING: ThreadSanitizer", "ERROR: AddressSanitizer" })
            QVERIFY2(!output.contains(QLatin1String(report)),
                qPrintable(output.mid(output.indexOf(QLatin1String(report)), 3000)));
        QString flacOutput;
        QVERIFY2(Vst3ProgramRack::flacTests(path, &flacOutput), qPrintable(flacOutput));
        // Up to the end, with the seconds before the path was seen and a
        // frame or two less.
        const double seconds = Vst3ProgramRack::flacSeconds(path);
        QVERIFY2(seconds >= endedAt / 1000.0 - 1.5,
            qPrintable(QStringLiteral("%1 s in the file, frozen %2 s and ended %3 s after the "
                                      "recording was seen")
                           .arg(seconds)
                           .arg(frozenAt / 1000.0)
                           .arg(endedAt / 1000.0)));
    }

    // About 1.15 MB/s grew before, for every second the window was held.
    void frozenWindowKeepsTheProcessFromGrowing()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        run.setEnvironment("ORVIX_FREEZE_AFTER_MS", "3000");
        // A level on the meters: quiet blocks reach them once a second only.
        run.setEnvironment("ORVIX_FREEZE_TONE", "1");
        QVERIFY2(startWith(run, QStringLiteral("OrvixFreeze"), kFreezeUid),
            qPrintable(noteLines(run.output())));
        QVERIFY2(!Vst3ProgramRack::recordingPath(run).isEmpty(), qPrintable(noteLines(run.output())));
        QElapsedTimer show;
        show.start();
        while (!run.status().isEmpty() && show.elapsed() < 20000)
            QTest::qWait(200);
        QVERIFY2(show.elapsed() < 20000, qPrintable(noteLines(run.output())));
        // What was in flight when it froze is settled by now.
        QTest::qWait(2000);
        const ProcessFootprint frozen = ProcessFootprint::of(run.pid());
        QTest::qWait(20000);
        const ProcessFootprint later = ProcessFootprint::of(run.pid());
        QVERIFY(frozen.rssKiB > 0 && later.rssKiB > 0);
        qInfo() << "RSS" << frozen.rssKiB << "KiB frozen," << later.rssKiB << "KiB 20 s later";
        QVERIFY2(later.rssKiB - frozen.rssKiB < 4 * 1024,
            qPrintable(QStringLiteral("%1 KiB after the window froze, %2 KiB 20 s later")
                           .arg(frozen.rssKiB)
                           .arg(later.rssKiB)));
        QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        QTest::qWait(300);
        QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        QVERIFY2(run.waitForExit(10000), qPrintable(noteLines(run.output())));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixHeldRecording, QCoreApplication)
#include "tst_OrvixHeldRecording.moc"
