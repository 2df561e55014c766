/*
 * Exercises the effects window, its plug-in table and its VST3 editor window against real settings
 * files, test plug-ins and, where a rack is needed, an APVst3FxNode. The window only announces
 * what it wants through signals, so the tests connect handlers that play the main window: they
 * answer rebuild requests, fill the node and refresh the rack. Results are read from the widgets,
 * from signal spies and from the shared SettingsManager, which init resets before each test and
 * data row. Message boxes and dialogs are modal, so whatever answers them has to be set up before
 * the action that opens them.
 */
#include "CutPluginBundle.h"
#include "ModalAnswerer.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "../vst3/SlowRackFeed.h"
#include "../vst3/Vst3TestPlugins.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3PluginHost.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/Vst3EditorWindow.h"
#include "effectswindow/Vst3PluginTableWidget.h"
#include "settings/SettingsManager.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>
#include <QtTest>

// The effects window on its own: what it restores, stores and announces,
// its refusals and reverts around a chain rebuild, and the rack tab's edits.
class TestEffectsWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SettingsManager *store() { return SettingsManager::instance(); }
    // Looks a widget up by object name and ends the whole run with the name in the message if
    // there is none, so callers can use the result without a null check.
    template<typename T>
    static T *child(QObject &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    // Answers every rebuild request with the given result, counting them.
    struct Rebuilds
    {
        int asked = 0;
        bool succeed = true;
        QString orderSeen;
    };
    // The handler runs inside the window's emit and calls done() before it returns. By the time a
    // combo box change returns to the test, the window has therefore already accepted or reverted
    // it. The counter is captured by reference, so it has to stay alive for as long as requests
    // can arrive.
    void answerRebuilds(EffectsWindow &fx, Rebuilds &rebuilds)
    {
        connect(&fx, &EffectsWindow::audioDeviceSettingsChangedSignal, this,
            [&rebuilds](SettingsManager::AudioSettings settings, std::function<void(bool)> done) {
                ++rebuilds.asked;
                rebuilds.orderSeen = settings.effectsOrder;
                done(rebuilds.succeed);
            });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        store()->init(m_dir.filePath("ORVIX.ini"));
    }

    // Input 1 gets a name and input 2 none, which is what the routing rows rely on to have one
    // present and one absent input. Leftover plug-in states are deleted because
    // manageDialogDeletesChosenStates expects to find exactly the five it saves.
    void init()
    {
        store()->equalizerSettings = SettingsManager::EqualizerSettings();
        store()->compressorSettings = SettingsManager::CompressorSettings();
        store()->limiterSettings = SettingsManager::LimiterSettings();
        store()->vst3FxSettings = SettingsManager::Vst3FxSettings();
        store()->audioSettings.effectsOrder = QStringLiteral("eq,comp,lim");
        store()->audioSettings.input1.name = QStringLiteral("[ALSA] Mic");
        store()->audioSettings.input2.name.clear();
        for (const auto &state : store()->listVst3PluginStates())
            QFile::remove(state.filePath);
    }

    // Two kinds of bad stored values are treated differently. An unknown order or routing text
    // only makes the combo box show its first entry, and the stored text stays as it is. Numbers
    // outside their range are corrected in the store as well: the band gain of 30 becomes 12, the
    // ratio of 50 becomes 20 and mode 7 becomes 0.
    void constructionRestoresAndClampsWithoutSignals()
    {
        store()->audioSettings.effectsOrder = QStringLiteral("eq,eq,eq");
        store()->equalizerSettings.routing = QStringLiteral("somewhere");
        store()->equalizerSettings.presetName = QStringLiteral("Rock");
        store()->equalizerSettings.bands[2] = 30.0;
        store()->compressorSettings.routing = QStringLiteral("player,out s+r");
        store()->compressorSettings.ratio = 50.0f;
        store()->compressorSettings.modeIdx = 7;
        store()->compressorSettings.release = 0.2f;
        // NaN compares false with every number, so a plain minimum and maximum check can let it
        // through. The expected result is a ceiling of -0.1.
        store()->limiterSettings.ceiling = std::numeric_limits<float>::quiet_NaN();
        EffectsWindow fx;
        QCOMPARE(child<QComboBox>(fx, "effectsOrderComboBox")->currentIndex(), 0);
        QCOMPARE(store()->audioSettings.effectsOrder, QStringLiteral("eq,eq,eq"));
        QCOMPARE(child<QComboBox>(fx, "EQRoutingComboBox")->currentIndex(), 0);
        QCOMPARE(store()->equalizerSettings.routing, QStringLiteral("somewhere"));
        QCOMPARE(child<QComboBox>(fx, "compRoutingComboBox")->currentIndex(), 5);
        QCOMPARE(child<QComboBox>(fx, "EQPresetsComboBox")->currentText(), QStringLiteral("Rock"));
        QCOMPARE(store()->equalizerSettings.bands[2], 12.0);
        QCOMPARE(child<SliderSpinBoxWidget>(fx, "EQ125HzSlider")->value(), 12.0);
        QCOMPARE(store()->compressorSettings.ratio, 20.0f);
        QCOMPARE(store()->compressorSettings.modeIdx, 0);
        // The store keeps the release in seconds and the slider shows milliseconds: 0.2 becomes
        // 200. It is rounded first because 0.2f has no exact binary form.
        QCOMPARE(qRound(child<SliderSpinBoxWidget>(fx, "compReleaseSlider")->value()), 200);
        QCOMPARE(store()->limiterSettings.ceiling, -0.1f);
        QCOMPARE(child<QComboBox>(fx, "effectsOrderComboBox")->itemText(0),
            QString::fromUtf8("Equalizer → Compressor → Limiter (default)"));
        QCOMPARE(child<QComboBox>(fx, "limiterRoutingComboBox")->itemText(3),
            QString::fromUtf8("In 1 → [LIM] → Stream + Recording"));
        QVERIFY(!child<QPushButton>(fx, "vstRemoveButton")->isEnabled());
        // The window is never shown in this test, so isVisible() would be false for every widget;
        // isHidden() reports whether this label itself was hidden.
        QVERIFY(child<QLabel>(fx, "vstBypassWarningLabel")->isHidden());
        QCOMPARE(child<QPushButton>(fx, "vstShowEditorButton")->text(), QStringLiteral("Show"));
    }

    // The rebuilds column is the number of requests the window may send, an empty boxTitle means
    // that no message box may appear, and stored is the key expected afterwards in both the
    // settings and the combo box.
    void orderAndRoutingChanges_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("rebuildSucceeds");
        QTest::addColumn<int>("rebuilds");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("stored");
        QTest::newRow("order accepted") << "effectsOrderComboBox"
                                        << "lim,comp,eq" << false << true << 1 << ""
                                        << "lim,comp,eq";
        // The request goes out with the new order, done(false) comes back, and both the combo box
        // and the setting return to "eq,comp,lim".
        QTest::newRow("order rebuild fails") << "effectsOrderComboBox"
                                             << "lim,comp,eq" << false << false << 1
                                             << "Failed to update effects order"
                                             << "eq,comp,lim";
        // The lock is checked before anything is requested, hence 0 rebuilds, even though a
        // rebuild would have succeeded.
        QTest::newRow("order locked") << "effectsOrderComboBox"
                                      << "comp,eq,lim" << true << true << 0 << "Info"
                                      << "eq,comp,lim";
        QTest::newRow("routing accepted") << "EQRoutingComboBox"
                                          << "player,out s+r" << false << true << 1 << ""
                                          << "player,out s+r";
        QTest::newRow("routing input 1 present") << "compRoutingComboBox"
                                                 << "in 1,out s+r" << false << true << 1 << ""
                                                 << "in 1,out s+r";
        // Input 2 has no name after init, so this routing is refused without a request. The row
        // above passes because input 1 is "[ALSA] Mic".
        QTest::newRow("routing without input 2") << "limiterRoutingComboBox"
                                                 << "in 2,out s+r" << false << true << 0
                                                 << "Invalid Routing"
                                                 << "in 1+2,out s+r";
        QTest::newRow("routing locked") << "EQRoutingComboBox"
                                        << "in 1+2,out r" << true << true << 0 << "Info"
                                        << "in 1+2,out s+r";
        QTest::newRow("routing rebuild fails") << "vstRoutingComboBox"
                                               << "in 1+2,out s" << false << false << 1
                                               << "Failed to update VST3 routing"
                                               << "in 1+2,out s+r";
    }

    void orderAndRoutingChanges()
    {
        QFETCH(QString, combo);
        QFETCH(QString, key);
        QFETCH(bool, locked);
        QFETCH(bool, rebuildSucceeds);
        QFETCH(int, rebuilds);
        QFETCH(QString, boxTitle);
        QFETCH(QString, stored);
        EffectsWindow fx;
        Rebuilds answered;
        answered.succeed = rebuildSucceeds;
        answerRebuilds(fx, answered);
        if (locked)
            fx.lockAudioChanges();
        // Has to exist before the selection changes: a message box runs its own event loop inside
        // setCurrentIndex(), and with nobody to press OK the test would hang there.
        ModalAnswerer boxes({ "OK" });
        auto *box = child<QComboBox>(fx, combo.toLatin1().constData());
        const int before = box->currentIndex();
        // Entries are picked by their stored key and not by position or label. A key that is not
        // in the list gives -1, which would clear the selection.
        box->setCurrentIndex(box->findData(key));
        QCOMPARE(answered.asked, rebuilds);
        QCOMPARE(boxes.titles, boxTitle.isEmpty() ? QStringList() : QStringList { boxTitle });
        // Picks the setting that belongs to the combo box under test; whatever is not named here
        // falls through to the VST3 routing.
        const QString now = combo == "effectsOrderComboBox" ? store()->audioSettings.effectsOrder
            : combo == "EQRoutingComboBox"                  ? store()->equalizerSettings.routing
            : combo == "compRoutingComboBox"                ? store()->compressorSettings.routing
            : combo == "limiterRoutingComboBox"             ? store()->limiterSettings.routing
                                                            : store()->vst3FxSettings.routing;
        QCOMPARE(now, stored);
        // After a refusal the window must not show one choice while the store holds another, so
        // both are compared with the same key.
        QCOMPARE(box->currentData().toString(), stored);
        if (!boxTitle.isEmpty())
            QCOMPARE(box->currentIndex(), before);
        // An order reaches the rebuild in the copy, before the store has it.
        if (combo == "effectsOrderComboBox" && rebuilds)
            QCOMPARE(answered.orderSeen, key);
    }

    void parametersAreStoredAndAnnounced()
    {
        // Switched on, so that their controls take clicks.
        store()->equalizerSettings.isEnabled = true;
        store()->compressorSettings.isEnabled = true;
        store()->limiterSettings.isEnabled = true;
        EffectsWindow fx;
        QSignalSpy attack(&fx, &EffectsWindow::compAttackChanged);
        QSignalSpy band(&fx, &EffectsWindow::EQValueChanged);
        QSignalSpy preset(&fx, &EffectsWindow::EQPresetChanged);
        QSignalSpy threshold(&fx, &EffectsWindow::compThresholdChanged);
        QSignalSpy ratio(&fx, &EffectsWindow::compRatioChanged);
        QSignalSpy limAttack(&fx, &EffectsWindow::limiterAttackChanged);

        // The slider works in milliseconds, the setting in seconds: 7.0 is stored as 0.007f.
        child<SliderSpinBoxWidget>(fx, "compAttackSlider")->setValue(7.0);
        QCOMPARE(store()->compressorSettings.attack, 0.007f);
        // The signal carries the float widened to double. That is not equal to the double literal
        // 0.007, so the expected value takes the same path through float.
        QCOMPARE(attack.last().at(0).toDouble(), double(0.007f));
        child<SliderSpinBoxWidget>(fx, "compAttackSlider")->setValue(1.0);
        QCOMPARE(store()->compressorSettings.attack, 0.001f);

        // A reset sends only what it really changes.
        attack.clear();
        // Only the threshold is away from its default when the reset is clicked, since the attack
        // went back to 1 ms above and the ratio was not touched. The reset therefore sends one
        // threshold signal with -5 and nothing for the other two. Clearing the spy first drops the
        // signal of this edit.
        child<SliderSpinBoxWidget>(fx, "compThresholdSlider")->setValue(-10.0);
        threshold.clear();
        child<QPushButton>(fx, "compResetButton")->click();
        QCOMPARE(threshold.count(), 1);
        QCOMPARE(threshold.first().at(0).toDouble(), -5.0);
        QCOMPARE(ratio.count(), 0);
        QCOMPARE(attack.count(), 0);

        // A preset goes by name; a band edit afterwards keeps the name.
        auto *presets = child<QComboBox>(fx, "EQPresetsComboBox");
        // Choosing a preset changes the bands in the store but sends a single preset signal, with
        // the name as its second argument, and no signal per band.
        presets->setCurrentIndex(presets->findText("Rock"));
        QCOMPARE(preset.count(), 1);
        QCOMPARE(preset.first().at(1).toString(), QStringLiteral("Rock"));
        QCOMPARE(band.count(), 0);
        QCOMPARE(store()->equalizerSettings.presetName, QStringLiteral("Rock"));
        // Band 0 is the one behind the 32 Hz slider. Its Rock value is kept because the reset
        // further down is expected to return to the chosen preset's value and not to zero.
        const double rock = store()->equalizerSettings.bands[0];
        child<SliderSpinBoxWidget>(fx, "EQ32HzSlider")->setValue(rock - 3.0);
        QCOMPARE(band.count(), 1);
        QCOMPARE(store()->equalizerSettings.presetName, QStringLiteral("Rock"));
        child<QPushButton>(fx, "EQResetButton")->click();
        QCOMPARE(store()->equalizerSettings.bands[0], rock);

        // The limiter attack reports once, when its handle is let go.
        FloatSlider *handle = child<SliderSpinBoxWidget>(fx, "limiterAttackSlider")->slider();
        // Imitates a drag without mouse events. While the slider counts as held down, the five
        // position changes (10, 20, 30, 40 and 50 further on) must not be announced; letting go
        // sends the one signal.
        handle->setSliderDown(true);
        for (int step = 1; step <= 5; ++step)
            handle->setSliderPosition(handle->sliderPosition() + 10 * step);
        QCOMPARE(limAttack.count(), 0);
        handle->setSliderDown(false);
        QCOMPARE(limAttack.count(), 1);

        // Switching an effect off greys out its controls.
        auto *comp = child<QGroupBox>(fx, "compGroupBox");
        QSignalSpy enable(&fx, &EffectsWindow::compEnableChanged);
        // Fixes the starting state before the key press. The box is already checked from the
        // settings above, so this emits nothing and the spy still counts only the key press.
        comp->setChecked(true);
        store()->compressorSettings.isEnabled = true;
        // A checkable group box toggles on the space bar, so this goes the way of a user's action
        // and not through setChecked().
        QTest::keyClick(comp, Qt::Key_Space);
        QCOMPARE(enable.count(), 1);
        QCOMPARE(enable.first().at(0).toBool(), false);
        QVERIFY(!store()->compressorSettings.isEnabled);
        QVERIFY(!child<SliderSpinBoxWidget>(fx, "compRatioSlider")->isEnabled());
        QVERIFY(!child<QWidget>(fx, "compMeter")->isEnabled());
    }

    void closingWritesTheFileAndReportsAFailedSave()
    {
        {
            EffectsWindow fx;
            // With the file gone, finding it after close() proves that closing writes it.
            QFile::remove(m_dir.filePath("ORVIX.ini"));
            fx.show();
            fx.close();
            QVERIFY(QFile::exists(m_dir.filePath("ORVIX.ini")));
        }
        // A settings file that can't be replaced: the values stay, the user is told.
        QTemporaryDir locked;
        store()->init(locked.filePath("ORVIX.ini"));
        store()->limiterSettings.ceiling = -3.0f;
        // The folder loses its write right, not the file: creating or replacing a file needs write
        // access to the folder that holds it.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        {
            EffectsWindow fx;
            ModalAnswerer boxes({ "OK" });
            fx.show();
            fx.close();
            // Given back before the checks, because a failed QCOMPARE returns at once and the
            // temporary folder could then not be emptied when it is removed.
            QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // Permission bits do not hold root back, so for root the save goes through and no
            // error box can be expected.
            if (::geteuid() != 0)
                QCOMPARE(boxes.titles, QStringList { "Error" });
            QCOMPARE(store()->limiterSettings.ceiling, -3.0f);
        }
        // The store is shared by all tests, so it must not keep pointing into the folder that is
        // deleted at the end of this one.
        store()->init(m_dir.filePath("ORVIX.ini"));
    }

    void rackRowsFollowTheSlots()
    {
        SettingsManager::Vst3PluginSlot crashed;
        crashed.slotId = SettingsManager::createVst3SlotId();
        crashed.pluginPath = "/plugins/Bad.vst3";
        crashed.crashedWhileLoading = true;
        SettingsManager::Vst3PluginSlot froze;
        froze.slotId = SettingsManager::createVst3SlotId();
        froze.pluginPath = "/plugins/Frozen.vst3";
        froze.didNotReturn = true;
        SettingsManager::Vst3PluginSlot missing;
        missing.slotId = SettingsManager::createVst3SlotId();
        missing.pluginPath = "/plugins/Gone.vst3";
        missing.isEnabled = false;
        SettingsManager::Vst3PluginSlot present;
        present.slotId = SettingsManager::createVst3SlotId();
        present.pluginPath = TestGuard::binDir() + "/vst3/OrvixGain.vst3";
        // The rack starts as crashed, missing, present, froze. The row numbers below refer to this
        // order and shift with each move.
        store()->vst3FxSettings.plugins = { crashed, missing, present, froze };
        QVERIFY(store()->saveVst3PluginState("Gain", "Orvix", "uid", present.pluginPath,
            present.slotId, QByteArray("state")));
        // No rack node is set here, so even the plug-in whose file exists reads "not loaded"; the
        // other rows take their reason from the slot's flags or from the absent file.
        EffectsWindow fx;
        QCOMPARE(fx.vst3RackRows(),
            (QStringList { "Bad.vst3 (not loaded: it crashed ORVIX)", "Gone.vst3 (file not found)",
                "OrvixGain.vst3 (not loaded)", "Frozen.vst3 (not loaded: it froze ORVIX)" }));
        auto *table = child<QTableWidget>(fx, "vstPluginTable");
        QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);

        QSignalSpy moved(&fx, &EffectsWindow::vst3PluginMoved);
        QSignalSpy removed(&fx, &EffectsWindow::vst3PluginRemoved);
        QSignalSpy switched(&fx, &EffectsWindow::vst3SlotEnableChanged);
        table->selectRow(0);
        // The first row cannot go up, and click() on a disabled button does nothing, so no move is
        // reported.
        QVERIFY(!child<QPushButton>(fx, "vstMoveUpButton")->isEnabled());
        QVERIFY(child<QPushButton>(fx, "vstMoveDownButton")->isEnabled());
        child<QPushButton>(fx, "vstMoveUpButton")->click();
        QCOMPARE(moved.count(), 0);
        child<QPushButton>(fx, "vstMoveDownButton")->click();
        QCOMPARE(moved.count(), 1);
        // The signal carries the old and the new index. The order is now missing, crashed,
        // present, froze.
        QCOMPARE(moved.first(), (QList<QVariant> { 0, 1 }));
        QCOMPARE(store()->vst3FxSettings.plugins[1].slotId, crashed.slotId);

        fx.refreshVst3Rack(); // as the main window does after each rack signal
        // Row 0 is now the missing plug-in, which was stored as switched off, so ticking it is a
        // real change and is announced.
        table->item(0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first(), (QList<QVariant> { 0, true }));
        QVERIFY(store()->vst3FxSettings.plugins[0].isEnabled);
        // Refilling the table sets the tick-boxes from code. That must not be taken for a user's
        // tick, or each refresh would switch slots again, so the count stays at 1.
        fx.refreshVst3Rack();
        QCOMPARE(switched.count(), 1);

        // A move keeps the state file with its slot; a removal deletes it.
        fx.moveVst3Plugin(2, 0);
        fx.refreshVst3Rack();
        QVERIFY(!store()->loadVst3PluginStateBySlotId(present.slotId).isEmpty());
        table->selectRow(0);
        child<QPushButton>(fx, "vstRemoveButton")->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first(), (QList<QVariant> { 0, present.slotId }));
        QVERIFY(store()->loadVst3PluginStateBySlotId(present.slotId).isEmpty());
        QCOMPARE(store()->vst3FxSettings.plugins.size(), 3);
    }

    // The added column counts both the expected signals and the stored slots. An empty boxTitle
    // stands for an add that raises no message box.
    void addingPluginsFromFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("boxTitle");
        const QString dir = TestGuard::binDir() + "/vst3/";
        // The same bundle twice is not a duplicate to be dropped: each add makes a slot of its
        // own, so three files give three slots.
        QTest::newRow("three dropped") << QStringList { dir + "OrvixGain.vst3", dir + "OrvixNoEffects.vst3", dir + "OrvixGain.vst3" } << 3 << "";
        QTest::newRow("missing file") << QStringList { dir + "Nowhere.vst3" } << 0 << "File Not Found";
        // A module without an effect class is still added and gets no message box; its slot is
        // stored with an empty class uid.
        QTest::newRow("no effect class") << QStringList { dir + "OrvixNoEffects.vst3" } << 1 << "";
        // An interrupted copy: the loader would fault on it, so it never gets it.
        const QString cut = makeCutPluginBundle(
            m_dir.path(), dir + "OrvixGain.vst3/Contents/x86_64-linux/OrvixGain.so");
        QVERIFY(!cut.isEmpty());
        QTest::newRow("module cut short") << QStringList { cut } << 0 << "Invalid VST3 Plugin";
        // A named pipe would hold the open (and the window) for good.
        const QString pipe = m_dir.filePath("Pipe.vst3");
        // mkfifo() does not create parent folders, so the inside of the bundle has to exist first.
        QDir().mkpath(pipe + "/Contents/x86_64-linux");
        ::mkfifo(QFile::encodeName(pipe + "/Contents/x86_64-linux/Pipe.so").constData(), 0600);
        QTest::newRow("binary is a named pipe") << QStringList { pipe } << 0 << "Invalid VST3 Plugin";
        // Instruments are not offered: a module of instruments only is refused.
        QTest::newRow("instruments only") << QStringList { dir + "OrvixSynth.vst3" } << 0
                                          << "Not an Audio Effect";
    }

    void addingPluginsFromFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(int, added);
        QFETCH(QString, boxTitle);
        EffectsWindow fx;
        QSignalSpy adds(&fx, &EffectsWindow::vst3PluginAdded);
        ModalAnswerer boxes({ "OK" });
        // The second argument is true only when a single file is added, the same value the "+"
        // case passes further down; the three dropped files go in with false.
        for (const QString &file : files)
            fx.addVst3PluginFromFile(file, files.size() == 1);
        QCOMPARE(adds.count(), added);
        QCOMPARE(boxes.titles, boxTitle.isEmpty() ? QStringList() : QStringList { boxTitle });
        QCOMPARE(store()->vst3FxSettings.plugins.size(), added);
        // The folder is kept even when the file is refused.
        QCOMPARE(store()->vst3FxSettings.pluginsSearchFolder, QFileInfo(files.first()).absolutePath());
        if (added) {
            QCOMPARE(store()->vst3FxSettings.plugins.first().pluginPath, files.first());
            QVERIFY(store()->vst3FxSettings.plugins.first().isEnabled);
        }
        // currentDataTag() returns a plain char pointer. Wrapping one side in QByteArray makes ==
        // compare the text and not the addresses.
        if (QTest::currentDataTag() == QByteArray("no effect class"))
            QVERIFY(store()->vst3FxSettings.plugins.first().pluginClassUid.isEmpty());
        if (QTest::currentDataTag() == QByteArray("module cut short"))
            QCOMPARE(boxes.texts, QStringList { "Invalid plugin file format (too small)." });
        if (QTest::currentDataTag() == QByteArray("instruments only"))
            QCOMPARE(boxes.texts,
                QStringList { "The plugin \"OrvixSynth.vst3\" holds instruments only. The VST3 "
                              "rack takes audio effects." });
        if (QTest::currentDataTag() == QByteArray("binary is a named pipe"))
            QCOMPARE(boxes.texts,
                QStringList { "The plugin binary \"Pipe.so\" is not a regular file (a pipe or a "
                              "device, for example) and is not opened." });
    }

    void rackKeepsOffWhatCannotRun()
    {
        using namespace Vst3TestPlugins;
        // Called here and again at the end, so that the noInputBus setting does not carry over
        // between tests.
        probeReset();
        // The rack node as the main window fills it on the window's requests.
        APVst3FxNode node;
        EffectsWindow fx;
        // The window only asks for a plug-in; loading it into the node is the handler's work. The
        // refresh afterwards makes the rack show what became of it. The node is declared before
        // the window, so it is still there when the window is destroyed.
        connect(&fx, &EffectsWindow::vst3PluginAdded, &fx,
            [&](const QString &slotId, const QString &path, const QString &uid) {
                node.addPlugin(slotId, path, uid);
                fx.refreshVst3Rack();
            });
        connect(&fx, &EffectsWindow::vst3PluginRemoved, &fx, [&](int index, const QString &) {
            node.removePlugin(index);
            fx.refreshVst3Rack();
        });
        fx.setVst3RackNode(&node);

        // Added through "+": refused with the reason, nothing stays.
        probeSet("noInputBus", 1);
        {
            ModalAnswerer boxes({ "OK" });
            fx.addVst3PluginFromFile(bundle("OrvixProbe"), true);
            QCOMPARE(boxes.titles, QStringList { "Plugin Not Added" });
            QCOMPARE(boxes.texts,
                QStringList { "The plugin \"ORVIX Probe\" is not added to the rack: it is an "
                              "instrument, not an effect." });
        }
        QCOMPARE(store()->vst3FxSettings.plugins.size(), 0);
        // The node ends up empty too: in this test, the vst3PluginRemoved handler above is the
        // only place that takes a plug-in out of it.
        QCOMPARE(node.pluginCount(), 0);
        QVERIFY(!fx.vst3EditorWindow(QString()));

        // Stored: its row says it is not active and why, and is not shown as on.
        SettingsManager::Vst3PluginSlot stored;
        stored.slotId = SettingsManager::createVst3SlotId();
        stored.pluginPath = bundle("OrvixProbe");
        SettingsManager::Vst3PluginSlot gain;
        gain.slotId = SettingsManager::createVst3SlotId();
        gain.pluginPath = bundle("OrvixGain");
        // The slots and the node's plug-ins are filled in the same order, because both sides are
        // addressed by index: removing row 1 has to hit the same plug-in in both.
        store()->vst3FxSettings.plugins = { stored, gain };
        node.addPlugin(stored.slotId, stored.pluginPath, QString());
        node.addPlugin(gain.slotId, gain.pluginPath, QString());
        fx.refreshVst3Rack();
        QCOMPARE(fx.vst3RackRows(),
            (QStringList { "ORVIX Probe (not active: it is an instrument, not an effect)",
                "ORVIX Test Gain (ORVIX Test)" }));
        auto *table = child<QTableWidget>(fx, "vstPluginTable");
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
        // Without this flag the user cannot tick the row at all, as an instrument would not become
        // an effect by trying again. A plug-in that was merely too slow keeps the flag, as the
        // next test shows.
        QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
        // A screen reader names each tick-box by its plug-in.
        QCOMPARE(table->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("On: ORVIX Probe (not active: it is an instrument, not an effect)"));
        QCOMPARE(table->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("On: ORVIX Test Gain (ORVIX Test)"));
        table->selectRow(0);
        QVERIFY(!child<QPushButton>(fx, "vstShowEditorButton")->isEnabled());
        // The stored switch stays as it was.
        QVERIFY(store()->vst3FxSettings.plugins[0].isEnabled);
        {
            // A plug-in that never stored a state leaves nothing to delete.
            MessageCapture messages;
            fx.removeVst3Plugin(1);
            QCOMPARE(messages.countContaining("could not all be deleted"), 0);
            QCOMPARE(store()->vst3FxSettings.plugins.size(), 1);
        }
        // Ends the window's link to the node while both objects still exist.
        fx.detachVst3RackNode();
        probeReset();
    }

    void pluginTakenOutAsTooSlowReadsSoAndCanBeTickedOnAgain()
    {
        using namespace Vst3TestPlugins;
        misbehaveSet("afterMs", 0);
        misbehaveSet("factor", 3);
        // Declared before the node that is connected to it, so it is destroyed after the node.
        PlanarSource source(48000, 2, 480);
        APVst3FxNode node;
        QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::NoError);
        node.setConnected(true);
        EffectsWindow fx;
        // Carries a tick from the table to the node and then rereads the rack, so the row shows
        // the node's new state as soon as setCheckState() returns.
        connect(&fx, &EffectsWindow::vst3SlotEnableChanged, &fx, [&](int index, bool on) {
            node.setPluginEnabled(index, on);
            fx.refreshVst3Rack();
        });
        SettingsManager::Vst3PluginSlot slow;
        slow.slotId = SettingsManager::createVst3SlotId();
        slow.pluginPath = bundle("OrvixMisbehave");
        slow.pluginClassUid = kSlowUid;
        store()->vst3FxSettings.plugins = { slow };
        node.addPlugin(slow.slotId, slow.pluginPath, slow.pluginClassUid);
        node.setMasterEnabled(true);
        fx.setVst3RackNode(&node);
        // Runs audio through slot 0 until the node takes the plug-in out. The test stops here if
        // that never happens, as the later checks would mean nothing.
        QVERIFY(feedUntilTooSlow(source, node, 0));
        // Nothing connected in this test tells the window about the node's decision, so the row
        // has to be reread by hand.
        fx.refreshVst3Rack();
        QCOMPARE(fx.vst3RackRows(),
            QStringList { "ORVIX Slow (not active: too slow for real time)" });
        auto *table = child<QTableWidget>(fx, "vstPluginTable");
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
        QVERIFY(table->item(0, 0)->flags() & Qt::ItemIsUserCheckable);

        // Ticked on by the user: it runs again, and its row says so.
        table->item(0, 0)->setCheckState(Qt::Checked);
        QVERIFY(!node.isPluginTooSlow(0));
        QCOMPARE(fx.vst3RackRows(), QStringList { "ORVIX Slow (ORVIX Test)" });
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
        QVERIFY(store()->vst3FxSettings.plugins[0].isEnabled);
        fx.detachVst3RackNode();
    }

    void manageDialogDeletesChosenStates()
    {
        QStringList slotIds;
        for (int i = 0; i < 5; ++i) {
            slotIds << SettingsManager::createVst3SlotId();
            QVERIFY(store()->saveVst3PluginState(QStringLiteral("Plug %1").arg(i), "Orvix",
                "uid", "/p.vst3", slotIds.last(), QByteArray("s")));
            QTest::qWait(5); // distinct modification times keep the list order stable
        }
        const QList<SettingsManager::Vst3StateInfo> before = store()->listVst3PluginStates();
        QCOMPARE(before.size(), 5);
        EffectsWindow fx;
        QStringList shown;
        // The click further down does not return until the dialog is closed. This timer is queued
        // first and fires in the dialog's own event loop, where it selects, deletes, reads the
        // rows and then closes the dialog with accept().
        QTimer::singleShot(0, &fx, [&shown] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *table = dialog->findChild<QTableWidget *>("savedPluginSettingsTable");
            // In this mode each selectRow() adds to the selection; otherwise row 3 would replace
            // row 1.
            table->setSelectionMode(QAbstractItemView::MultiSelection);
            table->selectRow(1);
            table->selectRow(3);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == "Delete Selected")
                    button->click();
            }
            // Read while the dialog is still open, so it shows that the table drops the deleted
            // rows itself.
            for (int row = 0; row < table->rowCount(); ++row)
                shown << table->item(row, 0)->text();
            dialog->accept();
        });
        child<QPushButton>(fx, "vstManageSettingsButton")->click();
        // Of the five states, numbers 1 and 3 were chosen, which leaves 0, 2 and 4. This relies on
        // the dialog listing them in the order of listVst3PluginStates().
        QCOMPARE(shown, (QStringList { before[0].pluginName, before[2].pluginName, before[4].pluginName }));
        const QList<SettingsManager::Vst3StateInfo> after = store()->listVst3PluginStates();
        QCOMPARE(after.size(), 3);
        QVERIFY(!QFile::exists(before[1].filePath));
        QVERIFY(!QFile::exists(before[3].filePath));
        for (const auto &state : after)
            QFile::remove(state.filePath);
    }

    void dragDataCarriesOnlyPluginPaths_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("paths");
        // A folder URL may end in a slash, which must not end up in the path that is passed on.
        QTest::newRow("bundle folder") << QStringList { "file:///plugins/Gain.vst3/" } << QStringList { "/plugins/Gain.vst3" };
        // The suffix is matched without regard to case, but the path keeps its own spelling.
        QTest::newRow("capital suffix") << QStringList { "file:///plugins/EQ.VST3" } << QStringList { "/plugins/EQ.VST3" };
        QTest::newRow("others only") << QStringList { "file:///music/a.mp3", "file:///x.dll" } << QStringList {};
        QTest::newRow("mixed") << QStringList { "file:///a.mp3", "file:///b.vst3", "file:///c.vst3" } << QStringList { "/b.vst3", "/c.vst3" };
        // The suffix alone is not enough: a URL that does not point to a local file is left out.
        QTest::newRow("not a file") << QStringList { "http://example.org/x.vst3" } << QStringList {};
    }

    void dragDataCarriesOnlyPluginPaths()
    {
        QFETCH(QStringList, urls);
        QFETCH(QStringList, paths);
        QMimeData data;
        QList<QUrl> list;
        for (const QString &url : urls)
            list << QUrl(url);
        data.setUrls(list);
        QCOMPARE(Vst3PluginTableWidget::vst3FilePathsFromMimeData(&data), paths);
        // Null drag data is accepted and gives an empty list.
        QCOMPARE(Vst3PluginTableWidget::vst3FilePathsFromMimeData(nullptr), QStringList());
    }

    void rowDropsReportTheMove_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("targetRow"); // -1: the empty area below the rows
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QList<int>>("reported");
        // The second number is the row's index after the move, not the gap it was dropped into.
        // Below row 2 is gap 3; once row 0 is taken out, everything moves up by one and the row
        // lands at 2. Above row 2 is gap 2, which gives 1 in the same way.
        QTest::newRow("below the last") << 0 << 2 << true << QList<int> { 0, 2 };
        QTest::newRow("above the last") << 0 << 2 << false << QList<int> { 0, 1 };
        // The empty area counts as the end of the list, so this gives the same move as dropping
        // below the last row.
        QTest::newRow("empty area") << 0 << -1 << false << QList<int> { 0, 2 };
        // The gap above row 1 is where row 1 already stands, so nothing is reported.
        QTest::newRow("above itself") << 1 << 1 << false << QList<int> {};
        QTest::newRow("last to the top") << 2 << 0 << false << QList<int> { 2, 0 };
    }

    void rowDropsReportTheMove()
    {
        QFETCH(int, from);
        QFETCH(int, targetRow);
        QFETCH(bool, lowerHalf);
        QFETCH(QList<int>, reported);
        Vst3PluginTableWidget table;
        table.setColumnCount(1);
        table.setRowCount(3);
        for (int row = 0; row < 3; ++row)
            table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        // High enough to leave empty space below the three rows, which the empty area case aims
        // at.
        table.resize(300, 300);
        table.show();
        // The drop points are computed from the item rectangles, so the table is laid out and on
        // screen before they are asked for.
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setCurrentCell(from, 0);
        QSignalSpy reorders(&table, &Vst3PluginTableWidget::pluginsReordered);
        QSignalSpy files(&table, &Vst3PluginTableWidget::pluginFilesDropped);
        // mimeData() hands a new object to the caller. The events below only borrow the raw
        // pointer, so this owner has to outlive all three of them.
        std::unique_ptr<QMimeData> data(table.model()->mimeData({ table.model()->index(from, 0) }));
        QPoint at;
        if (targetRow < 0) {
            const QRect last = table.visualItemRect(table.item(2, 0));
            // 20 pixels below the last row is no item at all, while the other cases stay one pixel
            // inside the row's upper or lower edge.
            at = QPoint(last.center().x(), last.bottom() + 20);
        } else {
            const QRect rect = table.visualItemRect(table.item(targetRow, 0));
            at = QPoint(rect.center().x(), lowerHalf ? rect.bottom() - 1 : rect.top() + 1);
        }
        // Qt hands moves and the drop only to the widget that took the enter.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Item views receive drag events through their viewport, so the events go there and not to
        // the table itself.
        QCoreApplication::sendEvent(table.viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &drop);
        // Dragging a row must not be mistaken for dropping plug-in files.
        QCOMPARE(files.count(), 0);
        if (reported.isEmpty()) {
            QCOMPARE(reorders.count(), 0);
        } else {
            QCOMPARE(reorders.count(), 1);
            QCOMPARE(reorders.first().at(0).toInt(), reported[0]);
            QCOMPARE(reorders.first().at(1).toInt(), reported[1]);
        }
        // The table itself never moves a row.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table.item(row, 0)->text(), QString::number(row));
    }

    void viewThatCannotResizeGetsAWindowOfFixedSize()
    {
        using namespace Vst3TestPlugins;
        // The test gain's view cannot resize; it asks for a new size itself.
        Vst3EditorWindow window;
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
        QWidget *view = host.createPluginView(&window);
        QVERIFY(view);
        QVERIFY(!host.isEditorResizable());
        window.setPluginHost(&host);
        window.setPluginView(view);
        // Equal minimum and maximum sizes are what fixes the window, here at the 300 by 120 of the
        // view.
        QCOMPARE(window.minimumSize(), QSize(300, 120));
        QCOMPARE(window.maximumSize(), QSize(300, 120));
        // Fetches a function exported by the plug-in's module, with which the plug-in itself asks
        // for a new size. The fixed size has to move along with it: the old maximum of 300 by 120
        // would otherwise keep the window from reaching 400 by 200.
        auto resize = symbol<int (*)(int, int)>(QStringLiteral("OrvixGain"), "orvixGainRequestResize");
        QCOMPARE(resize(400, 200), 0);
        QCOMPARE(window.minimumSize(), QSize(400, 200));
        QCOMPARE(window.maximumSize(), QSize(400, 200));
        QCOMPARE(window.size(), QSize(400, 200));
        // Closes the view while the window it was created in still exists.
        host.closeEditor();
    }

    void editorWindowHidesOnCloseAndKeepsItsPlace()
    {
        QWidget parent;
        Vst3EditorWindow window(&parent);
        QSignalSpy closed(&window, &Vst3EditorWindow::editorWindowClosed);
        // Declared after the window, so it is destroyed first and takes itself out of its parent.
        // In the other order the parent would delete an object that lives on the stack.
        QWidget view;
        view.setMinimumSize(320, 200);
        window.setPluginView(&view);
        QVERIFY(window.minimumSize() == QSize(320, 200));
        // Taking the view out also lifts the size limit it brought along: the window goes back to
        // 400 by 300 with no minimum.
        window.setPluginView(nullptr);
        QCOMPARE(window.size(), QSize(400, 300));
        QCOMPARE(window.minimumSize(), QSize(0, 0));
        window.setPluginName("Gain");
        QCOMPARE(window.windowTitle(), QStringLiteral("Gain - ORVIX VST3 Editor"));
        window.show();
        window.move(120, 90);
        // Read back and not assumed to be 120, 90, since the window system may place the window
        // elsewhere.
        const QPoint place = window.pos();
        window.close();
        QVERIFY(window.isHidden());
        QCOMPARE(closed.count(), 1);
        window.show();
        QCOMPARE(window.pos(), place);
    }

    void closedEditorReleasesThePluginsView_data()
    {
        QTest::addColumn<bool>("byHide");
        QTest::newRow("its window closed") << false;
        QTest::newRow("Hide beside the rack") << true;
    }

    // Goes through both ways of closing the editor, by the window itself or by the button beside
    // the rack, and expects the same end state from each.
    void closedEditorReleasesThePluginsView()
    {
        QFETCH(bool, byHide);
        using namespace Vst3TestPlugins;
        // Empties the gain plug-in's log, since the count of "view.removed" entries below has to
        // start from zero.
        gainClearLog();
        SettingsManager::Vst3PluginSlot gain;
        gain.slotId = SettingsManager::createVst3SlotId();
        gain.pluginPath = bundle("OrvixGain");
        store()->vst3FxSettings.plugins = { gain };
        APVst3FxNode node;
        node.addPlugin(gain.slotId, gain.pluginPath, QString());
        EffectsWindow fx;
        fx.setVst3RackNode(&node);
        Vst3PluginHost *host = node.getPluginHost(0);
        auto *show = child<QPushButton>(fx, "vstShowEditorButton");
        // The Show button works on the selected row, so a row has to be selected before the first
        // click.
        child<QTableWidget>(fx, "vstPluginTable")->selectRow(0);
        // The second round proves that an editor can be opened again after its view was released.
        // Each round adds exactly one "view.removed" entry, so the count is round + 1.
        for (int round = 0; round < 2; ++round) {
            show->click();
            Vst3EditorWindow *window = fx.vst3EditorWindow(gain.slotId);
            QVERIFY(window && window->isVisible());
            QVERIFY(host->isEditorOpen());
            QVERIFY(window->pluginView());
            QCOMPARE(show->text(), QStringLiteral("Hide"));
            if (byHide)
                show->click();
            else
                window->close();
            QVERIFY(window->isHidden());
            // The plug-in lets go of its view at once, not at its unload.
            QVERIFY(!host->isEditorOpen());
            QVERIFY(!window->pluginView());
            QCOMPARE(gainLog().count("view.removed"), round + 1);
            QCOMPARE(show->text(), QStringLiteral("Show"));
        }
        // Shown again, it stands where it stood.
        Vst3EditorWindow *window = fx.vst3EditorWindow(gain.slotId);
        const std::optional<QPoint> place = window->lastPosition();
        show->click();
        QVERIFY(host->isEditorOpen());
        QCOMPARE(window->lastPosition(), place);
        // The editor is open again at this point. The window lets go of the node first, and only
        // then are the plug-ins released, so it does not hold on to a plug-in that is gone.
        fx.detachVst3RackNode();
        node.releasePlugins();
    }
};

ORVIX_TEST_MAIN(TestEffectsWindow)
#include "tst_EffectsWindow.moc"
