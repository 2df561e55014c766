/*
 * Drives a MixerWindow through its buttons, sliders and public methods and checks the signals it
 * emits, the values it leaves in the shared SettingsManager and, for some keys, what can be read
 * back from the ini file. The manager is a single instance that outlives each window, so
 * initTestCase first points it at an ini file in a temporary folder, and init then puts the
 * settings back to defaults. Each test builds its own window after that, because a window picks up
 * the stored values when it is constructed.
 */
#include "MessageCapture.h"
#include "TestGuard.h"
#include "effectswindow/MixerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The mixer window on its own: what each control stores in the settings and
// announces, the monitor choice, the crossfader, the strips and the dock
// hand-over.
class TestEffectsAndMixerWindows : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SettingsManager *store() { return SettingsManager::instance(); }
    // Reads the key through a separate QSettings object on the same ini file, so the answer does
    // not come from the structs that store() holds.
    QVariant saved(const QString &key)
    {
        return QSettings(m_dir.filePath("ORVIX.ini"), QSettings::IniFormat).value(key);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        store()->init(m_dir.filePath("ORVIX.ini"));
    }

    // Qt Test calls this before each test function and before each data row. Without it, a mute or
    // monitor choice made in one test would show up in the next window.
    void init()
    {
        store()->mixerSettings = SettingsManager::MixerSettings();
        store()->equalizerSettings = SettingsManager::EqualizerSettings();
        store()->vst3FxSettings = SettingsManager::Vst3FxSettings();
        store()->audioSettings.effectsOrder = QStringLiteral("eq,comp,lim");
    }

    void crossFaderShowsBothLevelsAndStoresTheValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("input1");
        QTest::addColumn<QString>("input2");
        QTest::newRow("input 1 only") << -100.0f << "100 %"
                                      << "0 %";
        // Moving away from the centre lowers only the far side: 100 - 30.4 = 69.6, shown rounded
        // as 70 %, while input 1 stays at 100 %.
        QTest::newRow("left of centre") << -30.4f << "100 %"
                                        << "70 %";
        QTest::newRow("centre") << 0.0f << "100 %"
                                << "100 %";
        // The mirrored case: 100 - 25.6 = 74.4, shown as 74 % for input 1.
        QTest::newRow("right of centre") << 25.6f << "74 %"
                                         << "100 %";
        QTest::newRow("input 2 only") << 100.0f << "0 %"
                                      << "100 %";
    }

    void crossFaderShowsBothLevelsAndStoresTheValue()
    {
        QFETCH(float, value);
        QFETCH(QString, input1);
        QFETCH(QString, input2);
        MixerWindow mixer;
        QSignalSpy changed(&mixer, &MixerWindow::crossFaderChanged);
        // A slider that already stands at the wanted value emits nothing, which would matter for
        // the centre row with its 0.0. The clear() then drops the signal of this first move.
        mixer.getCrossFaderSlider()->setFloatValue(0.5f); // away from the value first
        changed.clear();
        mixer.getCrossFaderSlider()->setFloatValue(value);
        QCOMPARE(changed.count(), 1);
        QVERIFY(std::fabs(changed.first().first().toFloat() - value) < 0.02f);
        QCOMPARE(mixer.findChild<QLabel *>("input1CrossFaderLabel")->text(), input1);
        QCOMPARE(mixer.findChild<QLabel *>("input2CrossFaderLabel")->text(), input2);
        QVERIFY(std::fabs(store()->mixerSettings.crossFader - value) < 0.02f);
    }

    void monitorButtonsAreExclusiveAndSaved()
    {
        MixerWindow mixer;
        QSignalSpy changed(&mixer, &MixerWindow::monitorSelectionChanged);
        mixer.getPlayerMonitorButton()->click();
        mixer.getStreamingMonitorButton()->click();
        // Two clicks give two signals: switching the player button off as a side effect of the
        // second click is not announced separately.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!mixer.getPlayerMonitorButton()->isChecked());
        QVERIFY(mixer.getStreamingMonitorButton()->isChecked());
        QVERIFY(!store()->mixerSettings.playerMonitorEnabled);
        QVERIFY(store()->mixerSettings.streamingMonitorEnabled);
        QCOMPARE(saved("Mixer/streamingMonitorEnabled").toBool(), true);
        // A click on the chosen one leaves nothing chosen.
        mixer.getStreamingMonitorButton()->click();
        QCOMPARE(changed.count(), 3);
        QVERIFY(!store()->mixerSettings.streamingMonitorEnabled);
        mixer.selectOrvixLinkMonitor();
        QCOMPARE(changed.count(), 4);
        QVERIFY(mixer.getOrvixLinkMonitorButton()->isChecked());
        QVERIFY(store()->mixerSettings.remoteMonitorEnabled);
        // Clearing updates the button and the stored value but emits nothing, so the count stays
        // at 4, unlike selectOrvixLinkMonitor, which does announce itself.
        mixer.clearMonitorSelection();
        QCOMPARE(changed.count(), 4);
        QVERIFY(!mixer.getOrvixLinkMonitorButton()->isChecked());
        QVERIFY(!store()->mixerSettings.remoteMonitorEnabled);
    }

    void mutesAndGainsAreStoredAndAnnounced()
    {
        MixerWindow mixer;
        QSignalSpy muted(&mixer, &MixerWindow::orvixLinkMuteClicked);
        QSignalSpy gain(&mixer, &MixerWindow::masterGainChanged);
        mixer.getOrvixLinkMuteButton()->click();
        QCOMPARE(muted.count(), 1);
        QVERIFY(store()->mixerSettings.remoteMuted);
        QCOMPARE(saved("Mixer/remoteMuted").toBool(), true);
        mixer.getMasterGainSlider()->setValue(-3.5);
        QCOMPARE(gain.count(), 1);
        QCOMPARE(store()->mixerSettings.masterGain, -3.5);
        QSignalSpy monitorMute(&mixer, &MixerWindow::monitorMuteClicked);
        // Muting from code has the same effects as a click: the signal goes out once, the button
        // shows the state and the setting follows.
        mixer.setMonitorMuted(true);
        QCOMPARE(monitorMute.count(), 1);
        QVERIFY(mixer.getMonitorMuteButton()->isChecked());
        QVERIFY(store()->mixerSettings.monitorMuted);
        // The stored values come back in a new window.
        MixerWindow again;
        QVERIFY(again.getOrvixLinkMuteButton()->isChecked());
        QCOMPARE(again.getMasterGainSlider()->value(), -3.5);
    }

    // A strip counts as available while it is shown; a name the mixer does not know, such as "DECK
    // A", gives false instead of an error.
    void channelAvailabilityFollowsTheStrips()
    {
        MixerWindow mixer;
        QVERIFY(mixer.isChannelAvailable("INPUT1"));
        mixer.setInput1ChannelVisible(false);
        QVERIFY(!mixer.isChannelAvailable("INPUT1"));
        mixer.setMonitorChannelVisible(false);
        QVERIFY(!mixer.isChannelAvailable("MONITOR"));
        QVERIFY(mixer.isChannelAvailable("MASTER"));
        QVERIFY(!mixer.isChannelAvailable("DECK A"));
        mixer.setCrossFaderEnabled(false);
        QVERIFY(!mixer.isCrossFaderAvailable());
    }

    void linkStatusNamesTheStream()
    {
        MixerWindow mixer;
        auto *strip = mixer.findChild<QGroupBox *>("orvixLinkChannelGroupBox");
        QCOMPARE(strip->toolTip(), QStringLiteral("ORVIX Link: waiting for a connection"));
        mixer.setOrvixLinkStatus(true, "OPUS", 128, 48000, 2);
        QCOMPARE(strip->toolTip(),
            QStringLiteral("ORVIX Link connected: OPUS · 128 kbps · 48000 Hz · 2 ch"));
    }

    void mixerPanelMovesToTheDockAndBack()
    {
        MixerWindow mixer;
        // The panel comes out without a parent, so until restoreMixerWidget() takes it back the
        // window no longer owns it.
        QWidget *panel = mixer.takeMixerWidget();
        QVERIFY(panel);
        QVERIFY(mixer.isDocked());
        QVERIFY(panel->parent() == nullptr);
        mixer.setCompactMode(true);
        QVERIFY(mixer.windowTitle().isEmpty());
        // isHidden() tells whether the widget itself was hidden. isVisible() would prove nothing
        // here, as the panel is never shown on screen.
        QVERIFY(panel->findChild<QGroupBox *>("crossFaderGroupBox")->isHidden());
        mixer.restoreMixerWidget();
        mixer.setCompactMode(false);
        QVERIFY(!mixer.isDocked());
        // Being a child of the window again, the panel is deleted together with it at the end of
        // the test.
        QCOMPARE(panel->parentWidget(), &mixer);
        QCOMPARE(mixer.windowTitle(), QStringLiteral("Audio Mixer"));
    }
};

ORVIX_TEST_MAIN(TestEffectsAndMixerWindows)
#include "tst_EffectsAndMixerWindows.moc"
