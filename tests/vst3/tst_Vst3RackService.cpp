// The stored rack as the program loads it into each new rack node and lets
// go of it before a rebuild: a stored plug-in that cannot run is named once,
// and the plug-ins are released when the node is let go of; one too slow for
// real time is taken out with one notice and can be switched on again.
#include "FakeWindowPrompts.h"
#include "MessageCapture.h"
#include "SlowRackFeed.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3RackService.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vst3TestPlugins;

namespace {
// The class UID alone decides which plug-in of the bundle a slot names, so the tests below differ
// only in that argument; fields not set here keep their defaults.
SettingsManager::Vst3PluginSlot misbehavingSlot(const QString &classUid)
{
    SettingsManager::Vst3PluginSlot slot;
    slot.slotId = SettingsManager::createVst3SlotId();
    slot.pluginPath = bundle("OrvixMisbehave");
    slot.pluginClassUid = classUid;
    return slot;
}
} // namespace

// Each test fills the slot list after settings.init() has succeeded, then hands the settings, a
// recording prompt window and four hooks to a Vst3RackService. The first hook supplies the node,
// the third counts detaching, the fourth counts refreshes of the rows; a hook that a test does not
// watch is an empty lambda.
class TestVst3RackService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and each data row, so probe state set by one
    // test does not carry over.
    void init() { probeReset(); }

    void unusablePluginIsNamedOnceAndReleasedWithItsNode()
    {
        // The ini file lives in a directory that is deleted with the test, so no settings of the
        // user are touched.
        QTemporaryDir dir;
        SettingsManager settings;
        QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
        SettingsManager::Vst3PluginSlot synth;
        synth.slotId = SettingsManager::createVst3SlotId();
        synth.pluginPath = bundle("OrvixProbe");
        SettingsManager::Vst3PluginSlot gain;
        gain.slotId = SettingsManager::createVst3SlotId();
        gain.pluginPath = bundle("OrvixGain");
        // The order gives the indexes used below: the instrument is slot 0, the gain is slot 1.
        settings.vst3FxSettings.plugins = { synth, gain };
        probeSet("noInputBus", 1);

        // Each build of the chain makes a new node; the window is told and let go.
        std::unique_ptr<APVst3FxNode> node;
        int detached = 0;
        FakeWindowPrompts prompts;
        // The first hook reads node when it is called, so one service follows every node the loop
        // makes; node is still null at this point.
        Vst3RackService service(&settings, &prompts,
            Vst3RackService::Hooks { [&] { return node.get(); }, [](APVst3FxNode *) {},
                [&] { ++detached; }, [] {} });

        const QString notice = QStringLiteral(
            "namedNotice warning/vst3UnusableNotice VST3 plugin not active: These VST3 plugins "
            "of the audio effects rack are not active, and the sound passes them by:\n\n"
            "\"ORVIX Probe\": it is an instrument, not an effect");
        for (int build = 0; build < 2; ++build) {
            node = std::make_unique<APVst3FxNode>();
            service.loadRack();
            // A refused plug-in keeps its place: both rows exist, though only slot 1 is loaded, so
            // node indexes still match the stored list.
            QCOMPARE(node->pluginCount(), 2);
            QVERIFY(!node->isPluginLoaded(0));
            QVERIFY(node->isPluginLoaded(1));
            // Lets pending events run, so that a notice queued by loadRack() is in the list before
            // it is compared.
            QTest::qWait(0);
            // Said at the first build only, not again with every rebuild.
            QCOMPARE(prompts.shown, QStringList { notice });

            service.detachRack();
            QCOMPARE(detached, build + 1);
            QCOMPARE(node->pluginCount(), 0);
            // The node is still alive here, so the first round's entry cannot come from the node's
            // destructor.
            QVERIFY(probeLog().contains("component.destroyed"));
            // Clears the log so that the next round must produce its own entry, and then sets the
            // bus option again for the next load.
            probeReset();
            probeSet("noInputBus", 1);
        }
    }

    void storedPluginThatRefusesToRunIsNamedAsNotActive_data()
    {
        QTest::addColumn<QString>("classUid");
        QTest::addColumn<QString>("line");
        QTest::newRow("processing set-up") << kRefuseSetupUid
                                           << "\"ORVIX Refuse Setup\": it refused the processing set-up";
        QTest::newRow("activation") << kRefuseActivateUid
                                    << "\"ORVIX Refuse Activate\": it refused to be activated";
    }

    void storedPluginThatRefusesToRunIsNamedAsNotActive()
    {
        QFETCH(QString, classUid);
        QFETCH(QString, line);
        QTemporaryDir dir;
        SettingsManager settings;
        QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
        settings.vst3FxSettings.plugins = { misbehavingSlot(classUid) };
        // The stream format is in place before the rack loads, because both refusals come when a
        // plug-in is prepared for processing.
        PlanarSource source(48000, 2, 256);
        APVst3FxNode node;
        QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::NoError);
        node.setConnected(true);
        FakeWindowPrompts prompts;
        Vst3RackService service(&settings, &prompts,
            Vst3RackService::Hooks { [&] { return &node; }, [](APVst3FxNode *) {}, [] {}, [] {} });
        service.loadRack();
        // Unlike the instrument above, these plug-ins do load; they only fail to become ready.
        QVERIFY(node.isPluginLoaded(0));
        QVERIFY(!node.isPluginReady(0));
        QTRY_COMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith("namedNotice warning/vst3UnusableNotice"),
            qPrintable(prompts.shown.first()));
        QVERIFY2(prompts.shown.first().endsWith(line), qPrintable(prompts.shown.first()));
        service.detachRack();
    }

    void slowPluginIsTakenOutWithOneNoticeAndSwitchedOnAgain()
    {
        misbehaveSet("afterMs", 0);
        misbehaveSet("factor", 3);
        QTemporaryDir dir;
        SettingsManager settings;
        QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
        settings.vst3FxSettings.plugins = { misbehavingSlot(kSlowUid) };
        // A block of 480 frames at 48000 Hz lasts 10 ms, which is the time real-time processing
        // has for it.
        PlanarSource source(48000, 2, 480);
        APVst3FxNode node;
        QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::NoError);
        node.setConnected(true);
        source.setConnected(true);
        FakeWindowPrompts prompts;
        int refreshed = 0;
        Vst3RackService service(&settings, &prompts,
            Vst3RackService::Hooks {
                [&] { return &node; }, [](APVst3FxNode *) {}, [] {}, [&] { ++refreshed; } });
        service.loadRack();
        node.setMasterEnabled(true);
        MessageCapture messages;
        QVERIFY(feedUntilTooSlow(source, node, 0));
        QTRY_COMPARE(refreshed, 1);
        // Compared without a wait: the notice must already be there when the refresh hook has run.
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(
                     "namedNotice warning/vst3SlowNotice VST3 plugin too slow:"),
            qPrintable(prompts.shown.first()));
        QVERIFY(prompts.shown.first().contains("\n\nORVIX Slow\n\n"));
        QCOMPARE(messages.countContaining("VST3 plugin ORVIX Slow is taken out of the audio path"),
            1);
        // Said once, however long it stays out.
        QTest::qWait(3 * Vst3RackService::kWatchIntervalMs);
        // The plug-in has stayed out for three watch intervals, so a notice repeated by each check
        // would raise this count.
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(node.getPluginProblem(0), QStringLiteral("too slow for real time"));

        // The user ticks it on: it runs again, and its row is read again.
        service.onSlotEnableChanged(0, true);
        // The mark and the problem text must be gone as soon as the call returns; only the refresh
        // may come later.
        QVERIFY(!node.isPluginTooSlow(0));
        QVERIFY(node.getPluginProblem(0).isEmpty());
        QTRY_COMPARE(refreshed, 2);
        service.detachRack();
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc file has to be included
// below it, or its meta-object code is not linked.
ORVIX_TEST_MAIN_APP(TestVst3RackService, QApplication)
#include "tst_Vst3RackService.moc"
