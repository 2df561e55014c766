// Calls into a plug-in on the GUI thread that never return, and a module
// whose factory crashes when it is added through "+": a run ended in there
// (the user ends the frozen program) is named at the next start, which
// leaves the editor closed or the plug-in out, and says why. The run that
// hangs or crashes is a child process with the rack and the effects window;
// the next start is this test's own rack service on the same settings.
#include "FakeWindowPrompts.h"
#include "MessageCapture.h"
#include "PlanarSource.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3RackService.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace Vst3TestPlugins;

namespace {
// The child with the module misbehaving at hangAt; its console output.
void startChild(QProcess &child, const QString &hangAt, const QStringList &args,
    int startWatchMs = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVIX_HANG_AT", hangAt);
    env.insert("ORVIX_START_WATCH_MS", QString::number(startWatchMs));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Under a sanitizer the crash signals are left to the program's guard.
    const QString ownSignals = QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0");
    env.insert("ASAN_OPTIONS", ownSignals + QStringLiteral(":detect_leaks=0"));
    env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + QLatin1Char(':') + ownSignals);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    child.start(TestGuard::binDir() + "/vst3_hang_child", args);
}

// The next start: the stored rack into a connected node, as the program does.
struct NextStart
{
    explicit NextStart(SettingsManager *settings)
        : source(48000, 2, 64)
        , service(settings, &prompts,
              Vst3RackService::Hooks { [this] { return &node; }, [](APVst3FxNode *) {}, [] {},
                  [] {} })
    {
        node.connectSrcNode(&source, 0, 0);
        node.setConnected(true);
    }
    ~NextStart() { service.detachRack(); }
    PlanarSource source;
    APVst3FxNode node;
    FakeWindowPrompts prompts;
    Vst3RackService service;
};
} // namespace

class TestVst3HangingCalls : public QObject
{
    Q_OBJECT

private slots:
    void callThatNeverReturnedIsNamedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("hangAt");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("editorOnly");
        QTest::newRow("editor opened at start")
            << "start" << "createView"
            << "The editor of the VST3 plugin %1 did not open the last time: ORVIX was ended "
               "while it waited for it. The editor is left closed."
            << true;
        // The editor asks for a new size from its own timer, and the host's
        // answer never comes back.
        QTest::newRow("editor held in onSize after it asked for a new size")
            << "start" << "onSize"
            << "The editor of the VST3 plugin %1 did not return from a call of its own the last "
               "time: ORVIX was ended while it waited for it. The editor is left closed."
            << true;
        QTest::newRow("editor held in checkSizeConstraint after it asked for a new size")
            << "start" << "checkSizeConstraint"
            << "The editor of the VST3 plugin %1 did not return from a call of its own the last "
               "time: ORVIX was ended while it waited for it. The editor is left closed."
            << true;
        QTest::newRow("switched off when removed")
            << "remove" << "setActiveOff"
            << "The VST3 plugin %1 did not return from its call (setActive) the last time, and ORVIX was "
               "ended while it waited for it. The plugin is not loaded any more."
            << false;
        QTest::newRow("state saved")
            << "state" << "getState"
            << "The VST3 plugin %1 did not return from its call (state) the last time, and ORVIX was ended "
               "while it waited for it. The plugin is not loaded any more."
            << false;
    }

    void callThatNeverReturnedIsNamedAtTheNextStart()
    {
        QFETCH(QString, request);
        QFETCH(QString, hangAt);
        QFETCH(QString, said);
        QFETCH(bool, editorOnly);
        QTemporaryDir dir;
        const QString settingsPath = dir.filePath("ORVIX.ini");
        SettingsManager::Vst3PluginSlot slot;
        slot.slotId = SettingsManager::createVst3SlotId();
        slot.pluginPath = bundle("OrvixHangs");
        slot.editorVisible = request == QLatin1String("start");
        {
            SettingsManager first;
            QCOMPARE(first.init(settingsPath), SettingsManager::SettingsOk);
            first.vst3FxSettings.plugins = { slot };
            QCOMPARE(first.saveToFile(), SettingsManager::SettingsOk);
        }

        // The run that froze in the call, ended from outside.
        QProcess child;
        startChild(child, hangAt, { settingsPath, request });
        QString output;
        const bool stays = QTest::qWaitFor(
            [&] {
                output += QString::fromUtf8(child.readAll());
                return output.contains("ORVIX Hangs: stays in")
                    || child.state() == QProcess::NotRunning;
            },
            30000);
        QVERIFY2(stays && output.contains("ORVIX Hangs: stays in"), qPrintable(output.right(3000)));
        QVERIFY2(output.contains("requested"), qPrintable(output.right(3000)));
        QVERIFY(child.state() == QProcess::Running);
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        SettingsManager next;
        QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
        QCOMPARE(next.loadFromFile(), SettingsManager::SettingsOk);
        MessageCapture messages;
        NextStart start(&next);
        start.service.loadRack();
        QCOMPARE(messages.countContaining(said.arg(slot.pluginPath)), 1);
        QCOMPARE(next.vst3FxSettings.plugins.size(), 1);
        const SettingsManager::Vst3PluginSlot after = next.vst3FxSettings.plugins.at(0);
        QCOMPARE(start.node.pluginCount(), 1);
        // The editor alone is left out; a plug-in that froze the program in
        // any other call is not loaded, as one that crashed it.
        QCOMPARE(start.node.isPluginLoaded(0), editorOnly);
        QVERIFY(!after.editorVisible);
        QCOMPARE(after.didNotReturn, !editorOnly);
        QVERIFY(!after.crashedWhileLoading);
        QSettings ini(settingsPath, QSettings::IniFormat);
        QCOMPARE(ini.value("Vst3Fx/plugins/1/editorVisible").toBool(), false);
        QCOMPARE(ini.value("Vst3Fx/plugins/1/didNotReturn").toBool(), !editorOnly);
        QTRY_COMPARE(start.prompts.shown.size(), 1);
        const QString notice = start.prompts.shown.first();
        QVERIFY2(notice.startsWith(editorOnly
                         ? "namedNotice warning/vst3CallNotice VST3 plugin editor left closed: "
                         : "namedNotice warning/vst3CallNotice VST3 plugin not loaded: "),
            qPrintable(notice));
        QVERIFY2(notice.contains("\"OrvixHangs.vst3\""), qPrintable(notice));
        QVERIFY2(notice.contains(editorOnly ? "click Show" : "add it again"), qPrintable(notice));
        // Said once: the marker is gone.
        QVERIFY(!QFileInfo::exists(dir.filePath("vst3_call.marker")));
        start.service.detachRack();
        start.service.loadRack();
        QTest::qWait(0);
        QCOMPARE(start.prompts.shown.size(), 1);
        QCOMPARE(messages.countContaining(said.arg(slot.pluginPath)), 1);
    }

    // A call of the start's loading that never returns ends the start
    // within the watch's time, naming the plug-in; the next start says it
    // froze (not crashed) and leaves it out. A factory added through "+"
    // that never returns is named the same way once the user ended it.
    void loadThatNeverReturnsIsToldAsAFreeze_data()
    {
        QTest::addColumn<QString>("hangAt");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("call");
        QTest::newRow("setupProcessing") << "setupProcessing" << "start" << "setupProcessing";
        QTest::newRow("setActive(true)") << "setActiveOn" << "start" << "setActive";
        QTest::newRow("setState") << "setState" << "start" << "state";
        QTest::newRow("factory through +") << "factoryHangs" << "add" << "load";
    }
    void loadThatNeverReturnsIsToldAsAFreeze()
    {
        QFETCH(QString, hangAt);
        QFETCH(QString, request);
        QFETCH(QString, call);
        QTemporaryDir dir;
        const QString settingsPath = dir.filePath("ORVIX.ini");
        const QString path = bundle("OrvixHangs");
        const bool added = request == QLatin1String("add");
        {
            SettingsManager first;
            QCOMPARE(first.init(settingsPath), SettingsManager::SettingsOk);
            if (!added) {
                SettingsManager::Vst3PluginSlot slot;
                slot.slotId = SettingsManager::createVst3SlotId();
                slot.pluginPath = path;
                first.vst3FxSettings.plugins = { slot };
                // A stored state, so that the load sets it.
                // A state blob: its component's 4 bytes, none of the controller.
                const QByteArray state("\x04\0\0\0hang\0\0\0\0", 12);
                QVERIFY(first.saveVst3PluginState(
                    "ORVIX Hangs", "", "0D0E0F2111112222333344445555EEE1", path, slot.slotId, state));
            }
            QCOMPARE(first.saveToFile(), SettingsManager::SettingsOk);
        }
        QProcess child;
        startChild(child, hangAt, added ? QStringList { settingsPath, "add", path }
                                        : QStringList { settingsPath, "start" },
            1500);
        QString output;
        // Added: it stays until ended; at start it ends by itself.
        const auto read = [&] {
            output += QString::fromUtf8(child.readAll());
            return child.state() == QProcess::NotRunning
                || (added && output.contains("ORVIX Hangs: stays in"));
        };
        QVERIFY2(QTest::qWaitFor(read, 30000), qPrintable(output.right(3000)));
        output += QString::fromUtf8(child.readAll());
        QVERIFY2(output.contains("ORVIX Hangs: stays in"), qPrintable(output.right(3000)));
        if (added) {
            // Not the start's loading: the user ends it.
            QVERIFY(child.state() == QProcess::Running);
            child.kill();
            QVERIFY(child.waitForFinished(10000));
        } else {
            QCOMPARE(child.state(), QProcess::NotRunning);
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 1);
            QVERIFY2(output.contains(QStringLiteral("A VST3 plugin has not returned from its call "
                                                    "for 1 s while ORVIX starts: %1 (%2)")
                                         .arg(path, call)),
                qPrintable(output.right(3000)));
        }

        SettingsManager next;
        QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
        QCOMPARE(next.loadFromFile(), SettingsManager::SettingsOk);
        MessageCapture messages;
        NextStart start(&next);
        start.service.loadRack();
        QCOMPARE(messages.countContaining(
                     QStringLiteral("ORVIX froze while it loaded the VST3 plugin %1 the last time "
                                    "(%2), and was ended while it waited for it. The plugin is "
                                    "not loaded any more.")
                         .arg(path, call)),
            1);
        QCOMPARE(messages.countContaining("ORVIX crashed"), 0);
        QCOMPARE(next.vst3FxSettings.plugins.size(), 1);
        QVERIFY(next.vst3FxSettings.plugins.at(0).didNotReturn);
        QVERIFY(!next.vst3FxSettings.plugins.at(0).crashedWhileLoading);
        QCOMPARE(start.node.pluginCount(), 1);
        QVERIFY(!start.node.isPluginLoaded(0));
        QVERIFY(messages.countContaining("ORVIX Hangs: stays in") == 0);
        QTRY_COMPARE(start.prompts.shown.size(), 1);
        QVERIFY2(start.prompts.shown.first().contains("ORVIX froze while it loaded the VST3 plugin "
                                                      "\"OrvixHangs.vst3\""),
            qPrintable(start.prompts.shown.first()));
        QVERIFY(!QFileInfo::exists(dir.filePath("vst3_call.marker")));
    }

    void callsThatReturnLeaveNothingForTheNextStart()
    {
        QTemporaryDir dir;
        const QString settingsPath = dir.filePath("ORVIX.ini");
        SettingsManager::Vst3PluginSlot slot;
        slot.slotId = SettingsManager::createVst3SlotId();
        slot.pluginPath = bundle("OrvixHangs");
        {
            SettingsManager first;
            QCOMPARE(first.init(settingsPath), SettingsManager::SettingsOk);
            first.vst3FxSettings.plugins = { slot };
            QCOMPARE(first.saveToFile(), SettingsManager::SettingsOk);
        }
        // Each kind of call, and it returns: the child ends by itself.
        for (const char *request : { "state", "remove" }) {
            QProcess child;
            startChild(child, QString(), { settingsPath, QString::fromLatin1(request) });
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            QVERIFY(!QFileInfo::exists(dir.filePath("vst3_call.marker")));
        }
    }

    // Events run inside some calls (an editor that closes): a call made in
    // there names its own plug-in while it runs, not the outer one.
    void markerNamesTheInnermostCallWhileItRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("vst3_call.marker");
        Vst3CallMarker::setMarkerPath(path);
        const auto read = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString a = SettingsManager::createVst3SlotId();
        const QString b = SettingsManager::createVst3SlotId();
        const Vst3CrashGuard::Mark first(a, "A", "/a.vst3");
        const Vst3CrashGuard::Mark second(b, "B", "/b.vst3");
        {
            const Vst3CallMarker outer(&first, Vst3CrashGuard::Call::Editor);
            QCOMPARE(read(), a + "\neditor\n/a.vst3\n");
            {
                const Vst3CallMarker inner(&second, Vst3CrashGuard::Call::State);
                QCOMPARE(read(), b + "\nstate\n/b.vst3\n");
                QCOMPARE(Vst3CallMarker::runningPlugin(), QStringLiteral("/b.vst3 (state)"));
            }
            QCOMPARE(read(), a + "\neditor\n/a.vst3\n");
            // What a second start reads of it, the marker left in place.
            const Vst3CallMarker::Left held = Vst3CallMarker::peek(path);
            QCOMPARE(held.path, QStringLiteral("/a.vst3"));
            QCOMPARE(held.call, QStringLiteral("editor"));
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        Vst3CallMarker::setMarkerPath(QString());

        // What the next start takes: only a call of ours, read once.
        const auto leave = [&path](const QByteArray &text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        leave((b + "\nsetActive\n").toUtf8());
        const Vst3CallMarker::Left left = Vst3CallMarker::takeLeft(path);
        QCOMPARE(left.slotId, b);
        QCOMPARE(left.call, QStringLiteral("setActive"));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(Vst3CallMarker::takeLeft(path).isEmpty());
        leave((b + "\nreboot\n").toUtf8());
        QVERIFY(Vst3CallMarker::takeLeft(path).isEmpty());
        leave(QByteArray(1 << 20, 'x'));
        QVERIFY(Vst3CallMarker::takeLeft(path).isEmpty());
    }

    void moduleWhoseFactoryCrashedWhenAddedIsNamedAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString settingsPath = dir.filePath("ORVIX.ini");
        {
            SettingsManager first;
            QCOMPARE(first.init(settingsPath), SettingsManager::SettingsOk);
            QCOMPARE(first.saveToFile(), SettingsManager::SettingsOk);
        }
        const QString path = bundle("OrvixHangs");
        QProcess child;
        startChild(child, "factory", { settingsPath, "add", path });
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(output.contains("ORVIX Hangs: crashes in its factory"), qPrintable(output.right(3000)));

        // Never saved with the rack, it is named and kept as crashed.
        SettingsManager next;
        QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
        QCOMPARE(next.loadFromFile(), SettingsManager::SettingsOk);
        QVERIFY(next.vst3FxSettings.plugins.isEmpty());
        MessageCapture messages;
        NextStart start(&next);
        start.service.loadRack();
        QCOMPARE(messages.countContaining(
                     QStringLiteral("ORVIX crashed while it loaded the VST3 plugin %1 the last "
                                    "time. The plugin is not loaded any more.")
                         .arg(path)),
            1);
        QCOMPARE(next.vst3FxSettings.plugins.size(), 1);
        QVERIFY(next.vst3FxSettings.plugins.at(0).crashedWhileLoading);
        QCOMPARE(next.vst3FxSettings.plugins.at(0).pluginPath, path);
        QVERIFY(SettingsManager::isValidVst3SlotId(next.vst3FxSettings.plugins.at(0).slotId));
        QCOMPARE(start.node.pluginCount(), 1);
        QVERIFY(!start.node.isPluginLoaded(0));
        QSettings ini(settingsPath, QSettings::IniFormat);
        QVERIFY(ini.value("Vst3Fx/plugins/1/crashedWhileLoading").toBool());
        QTRY_COMPARE(start.prompts.shown.size(), 1);
        QVERIFY2(start.prompts.shown.first().contains("\"OrvixHangs.vst3\""),
            qPrintable(start.prompts.shown.first()));
    }
};

ORVIX_TEST_MAIN_APP(TestVst3HangingCalls, QApplication)
#include "tst_Vst3HangingCalls.moc"
