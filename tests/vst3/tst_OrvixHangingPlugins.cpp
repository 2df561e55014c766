// The whole program on a private JACK server with a plug-in of the test
// module that never returns from one call: an editor whose view never comes
// back, stored as open, freezes a start, and the start after the user ended
// it answers, leaves that editor closed and says so; a plug-in stuck in
// process() while it holds its own lock, which its state takes too, does not
// hold up QUIT, and the recording is whole; nor does one that never returns
// from the close's own calls (its state, being switched off), which the next
// start leaves out.

#include "JackServer.h"
#include "OrvixProgramRun.h"
#include "TestGuard.h"
#include "Vst3ProgramRack.h"
#include "Vst3TestPlugins.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The program's lines about its plug-ins, for a failure message.
QString pluginLines(const QString &output)
{
    // Keeps the lines that mention VST3 or ORVIX Hangs and drops those at debug level. The result
    // holds at most the last 4000 characters, so the latest lines survive and the first one kept
    // may be cut in its middle.
    QStringList lines;
    for (const QString &line : output.split('\n'))
        if ((line.contains(QLatin1String("VST3")) || line.contains(QLatin1String("ORVIX Hangs")))
            && !line.contains(QLatin1String("| debug")))
            lines << line;
    return lines.join('\n').right(4000);
}
} // namespace

// Each test starts its own JACK server and program run, hangs the plug-in at the call named by
// hangAt, and then starts the same run again where the next start matters. The run keeps its
// settings and environment between starts, so the plug-in would still hang on the second one if it
// were called the same way.
class TestOrvixHangingPlugins : public QObject
{
    Q_OBJECT

    // Settings with the hanging module in the rack, hanging at hangAt.
    bool prepare(OrvixProgramRun &run, const QString &hangAt, bool editorOpen, bool record)
    {
        // With editorOpen the rack's stored settings say the editor was open, which makes the
        // start itself open it. On failure the hang variables stay unset, so the callers check the
        // result before they start the program.
        if (!Vst3ProgramRack::prepare(run,
                Vst3ProgramRack::jackOnAir(QStringLiteral("hangs_%H%M%S.flac"), record),
                QStringLiteral("OrvixHangs"), QString(), { { "editorVisible", editorOpen } }))
            return false;
        // Set on the run before its first start: a process takes its environment when it is
        // launched, so a later change would not reach it.
        run.setEnvironment("ORVIX_HANG_AT", hangAt);
        run.setEnvironment("ORVIX_HANG_AFTER_MS", "2000");
        return true;
    }

private slots:
    // A skip here skips all tests of the class, as Qt Test does for initTestCase.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("flac").isEmpty())
            QSKIP("jackd or flac is not installed");
    }

    // The column said holds the end of the program's sentence; the test puts the editor and the
    // bundle in front of it. The two size calls share one ending, because both hang in a call the
    // plug-in made itself.
    void startEndedInAnEditorThatNeverOpenedLeavesItClosedNextTime_data()
    {
        QTest::addColumn<QString>("hangAt");
        QTest::addColumn<QString>("said");
        QTest::newRow("its view never comes")
            << "createView" << "did not open the last time: ORVIX was ended while it waited for it.";
        // The editor asks for a new size 2 s after it opened, and the host's
        // answer never returns.
        const QString ownCall = QStringLiteral("did not return from a call of its own the last "
                                               "time: ORVIX was ended while it waited for it.");
        QTest::newRow("held in onSize") << "onSize" << ownCall;
        QTest::newRow("held in checkSizeConstraint") << "checkSizeConstraint" << ownCall;
    }

    void startEndedInAnEditorThatNeverOpenedLeavesItClosedNextTime()
    {
        QFETCH(QString, hangAt);
        QFETCH(QString, said);
        JackServer jack;
        // jack is declared before run and so destroyed after it: the program does not lose its
        // server first when a check fails and the test returns early.
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        QVERIFY(prepare(run, hangAt, true, false));
        // The start freezes in the editor: it may never say it finished.
        (void)run.start(20000);
        // The module's own line proves that the hang was reached. Without this wait the kill below
        // could hit a start that was merely slow.
        QVERIFY2(run.waitForOutput(QStringLiteral("ORVIX Hangs: stays in ") + hangAt, 30000),
            qPrintable(pluginLines(run.output())));
        // No answer within a second shows that the program is really held, not just that the
        // plug-in logged its line.
        QVERIFY(run.command("GET STATUS", 1000).isEmpty());
        // Stands for the user ending the frozen program, which gets no chance to close in order.
        run.kill();

        // The next start, with the same plug-in that still would not return.
        const qsizetype before = run.output().size();
        // The clock starts before run.start(), so time spent there counts against the same 30 s.
        // If the start used all of it, the loop below is not entered and the empty status fails
        // the check.
        QElapsedTimer next;
        next.start();
        (void)run.start(30000);
        QJsonObject status;
        // An empty or unreadable reply parses to an empty object and is asked for again. The loop
        // also ends when the program exits, so a crash fails at once instead of after 30 s.
        while (status.isEmpty() && next.elapsed() < 30000 && run.isRunning())
            status = QJsonDocument::fromJson(run.command("GET STATUS", 1000).toUtf8()).object();
        QVERIFY2(!status.isEmpty(), qPrintable(pluginLines(run.output().mid(before))));
        // For the createView row this gives "The editor of the VST3 plugin <bundle> did not open
        // the last time: ORVIX was ended while it waited for it."
        const QString told = QStringLiteral("The editor of the VST3 plugin %1 ")
                                 .arg(Vst3TestPlugins::bundle("OrvixHangs"))
            + said;
        QVERIFY2(run.output().mid(before).contains(told), qPrintable(pluginLines(run.output().mid(before))));
        // The output runs on across starts and already holds this line from the first one, so the
        // search has to begin at the mark.
        QVERIFY(!run.output().mid(before).contains(QStringLiteral("ORVIX Hangs: stays in")));
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(20000));
        QCOMPARE(run.exitCode(), 0);
        // Read after the exit, so that what the quit stored is included. prepare() had stored the
        // editor as visible; a key that is absent reads as false too.
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("Vst3Fx/plugins/1/editorVisible").toBool(), false);
        // The plug-in itself stays in the rack.
        QCOMPARE(ini.value("Vst3Fx/plugins/1/didNotReturn").toBool(), false);
        QCOMPARE(ini.value("Vst3Fx/plugins/1/crashedWhileLoading").toBool(), false);
    }

    // Nothing on screen could say it: the start ends within the close's
    // time, naming the plug-in, a second start meanwhile says what holds the
    // first, and the next start answers with the plug-in left out.
    void startHeldInAPluginCallEndsAndTheNextStartLeavesItOut_data()
    {
        // hangAt is the module's switch, call the name the program reports: setActiveOn hangs
        // setActive(true), and the message says just setActive.
        QTest::addColumn<QString>("hangAt");
        QTest::addColumn<QString>("call");
        QTest::newRow("setupProcessing") << "setupProcessing" << "setupProcessing";
        QTest::newRow("setActive(true)") << "setActiveOn" << "setActive";
    }

    void startHeldInAPluginCallEndsAndTheNextStartLeavesItOut()
    {
        QFETCH(QString, hangAt);
        QFETCH(QString, call);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        QVERIFY(prepare(run, hangAt, false, false));
        QElapsedTimer held;
        held.start();
        (void)run.start(3000);
        QVERIFY2(run.waitForOutput(QStringLiteral("ORVIX Hangs: stays in"), 30000),
            qPrintable(pluginLines(run.output())));
        // Counting begins when the hang is seen, so a slow launch does not use up the limit
        // checked below.
        const qint64 stayedAt = held.elapsed();

        // The second program gets a home of its own and shares just the instance folder given with
        // -d, so it is that folder which makes it meet the first one. It has to run while the
        // first is still held, hence before the wait for the first's exit.
        QTemporaryDir otherHome;
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", otherHome.path());
        env.insert("XDG_CONFIG_HOME", otherHome.filePath(".config"));
        env.insert("XDG_DATA_HOME", otherHome.filePath(".local/share"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(TestGuard::binDir() + "/orvix", { "-d", run.instanceFolder() });
        QVERIFY(second.waitForFinished(20000));
        const QString secondSaid = QString::fromUtf8(second.readAll());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(secondSaid.contains(QStringLiteral(
                     "The ORVIX that runs there waits for the VST3 plugin \"OrvixHangs.vst3\"")),
            qPrintable(secondSaid.right(2000)));

        QVERIFY2(run.waitForExit(20000), qPrintable(pluginLines(run.output())));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        // The program gives the call 10 s, which leaves about 5 s for ending. Seen stuck at 4000
        // ms and gone at 16000 ms makes 12000, which passes; the time the second program took is
        // part of it.
        QVERIFY2(held.elapsed() - stayedAt < 15000, qPrintable(QString::number(held.elapsed())));
        QVERIFY2(run.output().contains(QStringLiteral("A VST3 plugin has not returned from its "
                                                      "call for 10 s while ORVIX starts: %1 (%2)")
                                           .arg(Vst3TestPlugins::bundle("OrvixHangs"), call)),
            qPrintable(pluginLines(run.output())));

        const qsizetype before = run.output().size();
        QVERIFY2(run.start(), qPrintable(pluginLines(run.output().mid(before))));
        QTRY_VERIFY_WITH_TIMEOUT(!run.status().isEmpty(), 15000);
        QVERIFY2(run.output().mid(before).contains(
                     QStringLiteral("ORVIX froze while it loaded the VST3 plugin %1 the last time "
                                    "(%2)")
                         .arg(Vst3TestPlugins::bundle("OrvixHangs"), call)),
            qPrintable(pluginLines(run.output().mid(before))));
        // The module is still told to hang, so the lack of a new line shows that the call was not
        // made again.
        QVERIFY(!run.output().mid(before).contains(QStringLiteral("ORVIX Hangs: stays in")));
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(20000));
        QCOMPARE(run.exitCode(), 0);
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        // The mark outlives a clean quit, and it is kept apart from the one for a crash while
        // loading.
        QVERIFY(ini.value("Vst3Fx/plugins/1/didNotReturn").toBool());
        QVERIFY(!ini.value("Vst3Fx/plugins/1/crashedWhileLoading").toBool());
    }

    void quitThatAPluginNeverReturnsFromEndsAndTheNextStartLeavesItOut_data()
    {
        QTest::addColumn<QString>("hangAt");
        QTest::addColumn<QString>("call");
        QTest::newRow("its state saved") << "getState" << "state";
        QTest::newRow("switched off") << "setActiveOff" << "setActive";
    }

    // Here the start has to succeed, since the plug-in hangs in calls the close makes. The
    // recording is running by then, so the test can also check that the file is finished although
    // the close is held.
    void quitThatAPluginNeverReturnsFromEndsAndTheNextStartLeavesItOut()
    {
        QFETCH(QString, hangAt);
        QFETCH(QString, call);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        QVERIFY(prepare(run, hangAt, false, true));
        QVERIFY2(run.start(), qPrintable(pluginLines(run.output())));
        QString path;
        QVERIFY(Vst3ProgramRack::waitForRecording(run, &path));
        QVERIFY2(!path.isEmpty(), qPrintable(pluginLines(run.output())));
        // Gives the file some sound to hold: more than 0.5 s is asked for below.
        QTest::qWait(1500);

        QElapsedTimer closing;
        closing.start();
        // OK says that the command was taken, not that the close went through; the exit is waited
        // for separately. The 25 s cover the 10 s the program allows the call and the ending after
        // it.
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        const bool ended = run.waitForExit(25000);
        QVERIFY2(ended,
            qPrintable(QStringLiteral("still running after %1 ms\n%2")
                           .arg(closing.elapsed())
                           .arg(pluginLines(run.output()))));
        QVERIFY2(run.output().contains(QStringLiteral("ORVIX Hangs: stays in")),
            qPrintable(pluginLines(run.output())));
        QVERIFY2(run.output().contains(QStringLiteral(
                     "A VST3 plugin has not returned from its call for 10 s while ORVIX closes")),
            qPrintable(pluginLines(run.output())));
        // Ended by itself, not by a signal, and not as a quit that went well.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        // flac -t decodes the file without writing anything and exits with an error if it is
        // damaged. A very short file could pass that, so the length is checked as well.
        tool.start("flac", { "-t", "-s", path });
        QVERIFY(tool.waitForFinished(20000));
        QVERIFY2(tool.exitCode() == 0, qPrintable(QString::fromUtf8(tool.readAll())));
        QVERIFY(Vst3ProgramRack::flacSeconds(path) > 0.5);

        // The next start leaves it out, says so, and quits as it should.
        const qsizetype before = run.output().size();
        QVERIFY2(run.start(), qPrintable(pluginLines(run.output().mid(before))));
        QTRY_VERIFY_WITH_TIMEOUT(!run.status().isEmpty(), 15000);
        const QString said = QStringLiteral("The VST3 plugin %1 did not return from its call (%2) "
                                            "the last time")
                                 .arg(Vst3TestPlugins::bundle("OrvixHangs"), call);
        QVERIFY2(run.output().mid(before).contains(said),
            qPrintable(pluginLines(run.output().mid(before))));
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(20000));
        QCOMPARE(run.exitCode(), 0);
        // Looked for after the exit, because this plug-in hangs in calls of the close: before QUIT
        // the line could not have shown up yet.
        QVERIFY(!run.output().mid(before).contains(QStringLiteral("ORVIX Hangs: stays in")));
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        QVERIFY(ini.value("Vst3Fx/plugins/1/didNotReturn").toBool());
    }

    void quitWithAPluginStuckHoldingItsLockEndsWithAWholeRecording()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        OrvixProgramRun run;
        QVERIFY(prepare(run, "processLocked", false, true));
        QVERIFY2(run.start(), qPrintable(pluginLines(run.output())));
        QString path;
        QVERIFY(Vst3ProgramRack::waitForRecording(run, &path));
        QVERIFY2(!path.isEmpty(), qPrintable(pluginLines(run.output())));
        // QUIT has to come after the program has noticed the stuck block; sent earlier, it could
        // close before the plug-in hangs.
        QVERIFY2(run.waitForOutput(
                     QStringLiteral("VST3 plugin ORVIX Hangs has not returned from processing"),
                     15000),
            qPrintable(pluginLines(run.output())));

        QElapsedTimer closing;
        closing.start();
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        // Tighter than the 25 s of the test above: a close that waited out the 10 s for a held
        // call would miss this limit, and it would end with 1 instead of 0.
        const bool ended = run.waitForExit(10000);
        QVERIFY2(ended,
            qPrintable(QStringLiteral("still running after %1 ms\n%2")
                           .arg(closing.elapsed())
                           .arg(pluginLines(run.output()))));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        // Asking for the state would wait for the lock that process() holds, so the program keeps
        // the stored one and says so.
        QVERIFY(run.output().contains(QStringLiteral(
            "The state of VST3 plugin ORVIX Hangs is kept as last stored: it does not return "
            "from processing")));
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start("flac", { "-t", "-s", path });
        QVERIFY(tool.waitForFinished(20000));
        QVERIFY2(tool.exitCode() == 0, qPrintable(QString::fromUtf8(tool.readAll())));
        QVERIFY(Vst3ProgramRack::flacSeconds(path) > 0.5);
    }
};

// The test class with its Q_OBJECT is defined in this source file, so moc's output has to be
// included after it or the program does not link.
ORVIX_TEST_MAIN_APP(TestOrvixHangingPlugins, QCoreApplication)
#include "tst_OrvixHangingPlugins.moc"
