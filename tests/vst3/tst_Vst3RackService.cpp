// The stored rack as the program loads it into each new rack node and lets
// go of it before a rebuild: a stored plug-in that cannot run is named once,
// and the plug-ins are released when the node is let go of.
#include "FakeWindowPrompts.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3RackService.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vst3TestPlugins;

class TestVst3RackService : public QObject
{
    Q_OBJECT

private slots:
    void init() { probeReset(); }

    void unusablePluginIsNamedOnceAndReleasedWithItsNode()
    {
        QTemporaryDir dir;
        SettingsManager settings;
        QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
        SettingsManager::Vst3PluginSlot synth;
        synth.slotId = SettingsManager::createVst3SlotId();
        synth.pluginPath = bundle("OrvixProbe");
        SettingsManager::Vst3PluginSlot gain;
        gain.slotId = SettingsManager::createVst3SlotId();
        gain.pluginPath = bundle("OrvixGain");
        settings.vst3FxSettings.plugins = { synth, gain };
        probeSet("noInputBus", 1);

        // Each build of the chain makes a new node; the window is told and let go.
        std::unique_ptr<APVst3FxNode> node;
        int detached = 0;
        FakeWindowPrompts prompts;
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
            QCOMPARE(node->pluginCount(), 2);
            QVERIFY(!node->isPluginLoaded(0));
            QVERIFY(node->isPluginLoaded(1));
            QTest::qWait(0);
            // Said at the first build only, not again with every rebuild.
            QCOMPARE(prompts.shown, QStringList { notice });

            service.detachRack();
            QCOMPARE(detached, build + 1);
            QCOMPARE(node->pluginCount(), 0);
            QVERIFY(probeLog().contains("component.destroyed"));
            probeReset();
            probeSet("noInputBus", 1);
        }
    }
};

ORVIX_TEST_MAIN_APP(TestVst3RackService, QApplication)
#include "tst_Vst3RackService.moc"
