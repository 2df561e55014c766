/*
 * Drives a mixer window through its sliders, buttons and signals and compares the outcome with the
 * mixer settings held in memory by the settings singleton. That singleton is shared by all tests,
 * so its mixer part is reset before each run, and a test that needs other values writes them
 * before it builds its window, because the window reads them while it is constructed. Some tests
 * also hand in control or meter objects that live longer than the window, to show that state stays
 * in those objects. The remaining tests check the strip layout, the stored geometry and the
 * panel's trip to the dock.
 */
#include "MessageCapture.h"
#include "TestGuard.h"
#include "audio/ControlValue.h"
#include "audio/LevelSource.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "audio/MixerControls.h"
#include "audio/SwitchValue.h"
#include "effectswindow/MixerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "widgets/VUMeterWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The mixer window on its own: what each control stores in the settings and
// announces, the monitor choice, the crossfader, the strips and the dock
// hand-over.
class TestMixerWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the ini file for the whole run; the directory is removed with the test object, after
    // the last test.
    QTemporaryDir m_dir;
    SettingsManager *store() { return SettingsManager::instance(); }
    // Reads through a separate QSettings on the ini file, not from the manager's structs, so it
    // tells a value written out from one only held in memory. A key that is absent gives an
    // invalid QVariant, which converts to false.
    QVariant saved(const QString &key)
    {
        return QSettings(m_dir.filePath("ORVIX.ini"), QSettings::IniFormat).value(key);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Points the singleton at the temporary file before a window is built, so the tests work
        // on an ini of their own.
        store()->init(m_dir.filePath("ORVIX.ini"));
    }

    // Qt Test calls this before every test function and again for every data row. Only the mixer
    // settings and these two flags go back to known values; other settings would carry over from
    // one test to the next.
    void init()
    {
        store()->mixerSettings = SettingsManager::MixerSettings();
        store()->miscSettings.showShortTermLUFS = false;
        store()->miscSettings.rememberWindowGeometry = false;
    }

    void crossFaderShowsBothLevelsAndStoresTheValue_data()
    {
        // The input on the fader's side stays at 100 % and the other loses the fader's distance
        // from the centre, rounded to a whole percent. At -30.4 input 2 has 69.6, shown as 70 %;
        // at 25.6 input 1 has 74.4, shown as 74 %. Half a step from the centre leaves 99.5, which
        // rounds up to 100 %, so both labels read full there.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("input1");
        QTest::addColumn<QString>("input2");
        QTest::newRow("input 1 only") << -100.0f << "100 %"
                                      << "0 %";
        QTest::newRow("left of centre") << -30.4f << "100 %"
                                        << "70 %";
        QTest::newRow("centre") << 0.0f << "100 %"
                                << "100 %";
        QTest::newRow("right of centre") << 25.6f << "74 %"
                                         << "100 %";
        QTest::newRow("input 2 only") << 100.0f << "0 %"
                                      << "100 %";
        QTest::newRow("just left of centre") << -0.5f << "100 %"
                                             << "100 %";
        QTest::newRow("just right of centre") << 0.5f << "100 %"
                                              << "100 %";
        QTest::newRow("forty") << 40.0f << "60 %"
                               << "100 %";
    }

    void crossFaderShowsBothLevelsAndStoresTheValue()
    {
        QFETCH(float, value);
        QFETCH(QString, input1);
        QFETCH(QString, input2);
        MixerWindow mixer;
        QSignalSpy changed(&mixer, &MixerWindow::crossFaderChanged);
        // Moves off the tested value so that the next call is a real change and must announce
        // itself exactly once, even in the centre row. The 4.0 is there for a row of 3.0, which
        // would otherwise already be in place.
        mixer.getCrossFaderSlider()->setFloatValue(value == 3.0f ? 4.0f : 3.0f); // away first
        changed.clear();
        mixer.getCrossFaderSlider()->setFloatValue(value);
        QCOMPARE(changed.count(), 1);
        // The value passes through the slider as a float, so values such as -30.4 are compared
        // with a small tolerance, not for equality.
        QVERIFY(std::fabs(changed.first().first().toFloat() - value) < 0.02f);
        QCOMPARE(mixer.findChild<QLabel *>("crossFaderInput1VolumeLabel")->text(), input1);
        QCOMPARE(mixer.findChild<QLabel *>("crossFaderInput2VolumeLabel")->text(), input2);
        QVERIFY(std::fabs(store()->mixerSettings.crossFader - value) < 0.02f);
    }

    void storedValuesAreClampedAndShown()
    {
        // A reference to the live settings, not a copy: the checks further down see what the
        // window writes back into them while it is constructed.
        auto &mixer = store()->mixerSettings;
        mixer.crossFader = 40.0f;
        // The gain range is -18 to 18: 25 comes back as 18 and -90 as -18, while a NaN, which has
        // no nearest limit, becomes 0. The corrected values replace the stored ones, so settings
        // and sliders agree from the start.
        mixer.input1Gain = 25.0;
        mixer.playerGain = std::numeric_limits<double>::quiet_NaN();
        mixer.masterGain = -90.0;
        // Together with the streaming default this makes three sources chosen at once. Input 2
        // wins, and the flags of the other two are cleared in the settings as well as on the
        // buttons.
        mixer.input2MonitorEnabled = true;
        mixer.playerMonitorEnabled = true; // streaming is on by default too
        MixerWindow window;
        QCOMPARE(window.findChild<QLabel *>("crossFaderInput1VolumeLabel")->text(), QStringLiteral("60 %"));
        QCOMPARE(window.findChild<QLabel *>("crossFaderInput2VolumeLabel")->text(), QStringLiteral("100 %"));
        QCOMPARE(mixer.input1Gain, 18.0);
        QCOMPARE(window.getInput1GainSlider()->value(), 18.0);
        QCOMPARE(mixer.playerGain, 0.0);
        QCOMPARE(mixer.masterGain, -18.0);
        // Only the source the chain plays stays chosen.
        QVERIFY(mixer.input2MonitorEnabled);
        QVERIFY(!mixer.playerMonitorEnabled);
        QVERIFY(!mixer.streamingMonitorEnabled);
        QVERIFY(window.getInput2MonitorButton()->isChecked());
        QVERIFY(!window.getStreamingMonitorButton()->isChecked());
        // A gain from code beyond the range carries the slider's value.
        QSignalSpy gain(&window, &MixerWindow::input2GainChanged);
        window.getInput2GainSlider()->setValue(25.0);
        QCOMPARE(gain.count(), 1);
        QCOMPARE(gain.first().first().toDouble(), 18.0);
        QCOMPARE(mixer.input2Gain, 18.0);
        // Both hold without the window ever being shown: the size is set at construction, and
        // isHidden() reports an explicit hide, not merely that the parent is not on the screen
        // yet.
        QCOMPARE(window.size(), QSize(1260, 486));
        QVERIFY(window.getMasterVUMeter()->isHidden());
    }

    // The mutes and the monitor choice as values: they show what the buttons
    // show, quiet changes included, and a toggle is the user's click.
    void switchesFollowTheButtons()
    {
        store()->mixerSettings.playerMuted = true;
        MixerWindow mixer;
        SwitchValue *playerMute = mixer.muteSwitch("PLAYER");
        SwitchValue *input1 = mixer.monitorSwitch("INPUT1");
        QVERIFY(playerMute && input1);
        QVERIFY(playerMute->isChecked()); // as loaded from the settings
        // A null result means there is no such switch, so callers have to check for it. The
        // monitor strip has a mute but cannot be chosen as a monitor source, the master has
        // neither, and the names are case sensitive.
        QCOMPARE(mixer.monitorSwitch("MONITOR"), nullptr);
        QCOMPARE(mixer.monitorSwitch("MASTER"), nullptr);
        QCOMPARE(mixer.muteSwitch("MASTER"), nullptr);
        QCOMPARE(mixer.muteSwitch("input1"), nullptr);

        QSignalSpy muted(&mixer, &MixerWindow::playerMuteClicked);
        playerMute->toggle();
        QCOMPARE(muted.count(), 1);
        QVERIFY(!mixer.getPlayerMuteButton()->isChecked());
        QVERIFY(!playerMute->isChecked());
        QVERIFY(!store()->mixerSettings.playerMuted);

        mixer.setMonitorMuted(true); // set with the button's signals blocked
        QVERIFY(mixer.muteSwitch("MONITOR")->isChecked());
        // The switch and the buttons share one exclusive choice: switching input 1 on here is
        // undone by the click on the player's button, without input 1 being touched again.
        input1->toggle();
        QVERIFY(input1->isChecked());
        mixer.getPlayerMonitorButton()->click();
        QVERIFY(!input1->isChecked());
        QVERIFY(mixer.monitorSwitch("PLAYER")->isChecked());
        mixer.clearMonitorSelection();
        QVERIFY(!mixer.monitorSwitch("PLAYER")->isChecked());

        // Greyed out, itself or with its strip: a toggle does nothing.
        mixer.setInput1MonitorButtonEnabled(false);
        QVERIFY(!input1->isEnabled());
        input1->toggle();
        QVERIFY(!input1->isChecked());
        mixer.setInput1MonitorButtonEnabled(true);
        QVERIFY(input1->isEnabled());
        // The button was enabled again just above, so it is the strip alone that disables both of
        // its switches here. Enabling the strip brings them back.
        mixer.setInput1ChannelEnabled(false);
        QVERIFY(!input1->isEnabled());
        QVERIFY(!mixer.muteSwitch("INPUT1")->isEnabled());
        mixer.setInput1ChannelEnabled(true);
        QVERIFY(input1->isEnabled());
    }

    // Given the program's controls, the window shows them as they stand and
    // carries their changes out as the user's; they outlive it.
    void showsTheControlsItIsGiven()
    {
        store()->mixerSettings.input2Gain = -6.0;
        store()->mixerSettings.crossFader = 40.0f;
        store()->mixerSettings.recordingMuted = true;
        // Built after the settings are filled, since it takes its values from them, and outside
        // the inner block, so that it is still there once the window is destroyed.
        MixerControls controls(store());
        {
            MixerWindow mixer(&controls);
            QCOMPARE(mixer.controls(), &controls);
            // Compares pointers: the slider works on the very control it was given, so a change on
            // either side needs no copying between them.
            QCOMPARE(mixer.getInput2GainSlider()->control(), controls.gain("INPUT2"));
            QCOMPARE(mixer.getInput2GainSlider()->value(), -6.0);
            QCOMPARE(mixer.getCrossFaderSlider()->control(), controls.crossFader());
            QCOMPARE(mixer.getCrossFaderSlider()->floatValue(), 40.0f);
            QVERIFY(mixer.getRecordingMuteButton()->isChecked());
            QCOMPARE(mixer.muteSwitch("RECORDING"), controls.mute("RECORDING"));
            QCOMPARE(mixer.monitorSwitch("PLAYER"), controls.monitor("PLAYER"));

            QSignalSpy gain(&mixer, &MixerWindow::playerGainChanged);
            controls.gain("PLAYER")->setValue(4.0);
            QVERIFY(gain.count() >= 1);
            QCOMPARE(mixer.getPlayerGainSlider()->value(), 4.0);
            QVERIFY(std::fabs(store()->mixerSettings.playerGain - 4.0) < 0.01);
            QSignalSpy muted(&mixer, &MixerWindow::recordingMuteClicked);
            controls.mute("RECORDING")->toggle();
            QCOMPARE(muted.count(), 1);
            QVERIFY(!mixer.getRecordingMuteButton()->isChecked());
            QVERIFY(!store()->mixerSettings.recordingMuted);
            // The monitor choice stays exclusive when it is made on the controls: switching input
            // 1 on clears the stream, which is chosen by default.
            controls.monitor("INPUT1")->toggle();
            QVERIFY(mixer.getInput1MonitorButton()->isChecked());
            QVERIFY(!controls.monitor("STREAM")->isChecked());
            QVERIFY(store()->mixerSettings.input1MonitorEnabled);
            mixer.setCrossFaderEnabled(false);
            QVERIFY(!controls.crossFader()->isEnabled());
        }
        QVERIFY(controls.monitor("INPUT1")->isChecked());
        // The mute was loaded as on and toggled off while the window existed, so this toggle has
        // to end at on. It shows that the controls still work after their window is gone.
        controls.mute("RECORDING")->toggle();
        QVERIFY(controls.mute("RECORDING")->isChecked());
    }

    // Given the program's meter points, each channel's meter shows its point
    // (the never fed master keeps its own) and passes the window's settings on
    // to it; the points outlive the window.
    void showsTheMeterPointsItIsGiven()
    {
        MixerControls controls(store());
        MeterPoints points;
        {
            MixerWindow mixer(&controls, &points);
            // Pairs each meter with the name of its point. The master is left out because it has
            // no point here; its analysis is a child of the meter itself, as checked after the
            // loop.
            const std::pair<VUMeterWidget *, const char *> meters[] = {
                {mixer.getInput1VUMeter(), "INPUT1"}, {mixer.getInput2VUMeter(), "INPUT2"},
                {mixer.getPlayerVUMeter(), "PLAYER"}, {mixer.getOrvixLinkVUMeter(), "ORVIX-LINK"},
                {mixer.getStreamingVUMeter(), "STREAM"},
                {mixer.getRecordingVUMeter(), "RECORDING"}, {mixer.getMonitorVUMeter(), "MONITOR"}};
            for (const auto &[meter, word] : meters) {
                QCOMPARE(meter->analysis(), points.channel(word));
                QCOMPARE(meter->levels(), points.channel(word)->levels());
            }
            QCOMPARE(mixer.getMasterVUMeter()->analysis()->parent(), mixer.getMasterVUMeter());
            MeterAnalysis *input1 = points.channel("INPUT1");
            QVERIFY(!input1->isMono());
            // The window's compact mode reaches the shared analysis, not just the drawing: the
            // point turns mono and goes back to stereo with the mode.
            mixer.setCompactMode(true);
            QVERIFY(input1->isMono());
            mixer.setCompactMode(false);
            QVERIFY(!input1->isMono());
            mixer.setShowShortTermLUFS(true);
            QVERIFY(input1->levels()->isLufsEnabled());
        }
        // The LUFS setting was made through the window but is kept by the point, so it still holds
        // after the window is destroyed.
        QVERIFY(points.channel("INPUT1")->levels()->isLufsEnabled());
    }

    void monitorButtonsAreExclusiveAndSaved()
    {
        MixerWindow mixer;
        QSignalSpy changed(&mixer, &MixerWindow::monitorSelectionChanged);
        mixer.getPlayerMonitorButton()->click();
        mixer.getStreamingMonitorButton()->click();
        // One announcement per click, although the second click also releases the player's button;
        // that release is not reported on its own.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!mixer.getPlayerMonitorButton()->isChecked());
        QVERIFY(mixer.getStreamingMonitorButton()->isChecked());
        QVERIFY(!store()->mixerSettings.playerMonitorEnabled);
        QVERIFY(store()->mixerSettings.streamingMonitorEnabled);
        // A click on the chosen one leaves nothing chosen.
        mixer.getStreamingMonitorButton()->click();
        QCOMPARE(changed.count(), 3);
        QVERIFY(!store()->mixerSettings.streamingMonitorEnabled);
        // Unlike a click, selecting from code never switches the source off: a repeated call keeps
        // it chosen and still announces it. Clearing, by contrast, is silent, so the count stays
        // at 5 until input 2 is selected.
        mixer.selectOrvixLinkMonitor();
        QCOMPARE(changed.count(), 4);
        QVERIFY(mixer.getOrvixLinkMonitorButton()->isChecked());
        QVERIFY(store()->mixerSettings.remoteMonitorEnabled);
        mixer.selectOrvixLinkMonitor(); // the current source again still reports
        QCOMPARE(changed.count(), 5);
        QVERIFY(mixer.getOrvixLinkMonitorButton()->isChecked());
        mixer.clearMonitorSelection();
        QCOMPARE(changed.count(), 5);
        QVERIFY(!mixer.getOrvixLinkMonitorButton()->isChecked());
        QVERIFY(!store()->mixerSettings.remoteMonitorEnabled);
        // Selecting ignores a hidden strip and a disabled button.
        mixer.setInput2ChannelVisible(false);
        mixer.setInput2MonitorButtonEnabled(false);
        mixer.selectInput2Monitor();
        QCOMPARE(changed.count(), 6);
        QVERIFY(mixer.getInput2MonitorButton()->isChecked());
        QVERIFY(store()->mixerSettings.input2MonitorEnabled);
        // Nothing here writes the settings file.
        QVERIFY(!saved("Mixer/input2MonitorEnabled").toBool());
    }

    void mutesAndGainsAreStoredAndAnnounced()
    {
        MixerWindow mixer;
        QSignalSpy muted(&mixer, &MixerWindow::orvixLinkMuteClicked);
        QSignalSpy gain(&mixer, &MixerWindow::masterGainChanged);
        mixer.getOrvixLinkMuteButton()->click();
        QCOMPARE(muted.count(), 1);
        QVERIFY(store()->mixerSettings.remoteMuted);
        mixer.getMasterGainSlider()->setValue(-3.5);
        QCOMPARE(gain.count(), 1);
        QCOMPARE(store()->mixerSettings.masterGain, -3.5);
        QSignalSpy monitorMute(&mixer, &MixerWindow::monitorMuteClicked);
        mixer.setMonitorMuted(true);
        mixer.setMonitorMuted(true);
        // The second call changes nothing on the button and is announced all the same, so
        // listeners must cope with a repeat of the same state.
        QCOMPARE(monitorMute.count(), 2);
        QVERIFY(mixer.getMonitorMuteButton()->isChecked());
        QVERIFY(store()->mixerSettings.monitorMuted);
        // The stored values come back in a new window.
        MixerWindow again;
        // The first window still exists here and nothing has been saved to the file; the new one
        // takes its values from the settings in memory.
        QVERIFY(again.getOrvixLinkMuteButton()->isChecked());
        QCOMPARE(again.getMasterGainSlider()->value(), -3.5);
    }

    void channelAvailabilityFollowsTheStrips()
    {
        MixerWindow mixer;
        QVERIFY(mixer.isChannelAvailable("INPUT1"));
        QVERIFY(!mixer.isChannelAvailable("input1"));
        mixer.setInput1ChannelEnabled(false);
        QVERIFY(!mixer.isChannelAvailable("INPUT1"));
        mixer.setInput1ChannelEnabled(true);
        // The strip is enabled again first, so that hiding it is the only reason left for it to be
        // unavailable. This follows what was set for the strip, not what is on the screen: the
        // window is never shown, yet its channels count as available.
        mixer.setInput1ChannelVisible(false);
        QVERIFY(!mixer.isChannelAvailable("INPUT1"));
        mixer.setMonitorChannelVisible(false);
        QVERIFY(!mixer.isChannelAvailable("MONITOR"));
        QVERIFY(mixer.isChannelAvailable("MASTER"));
        QVERIFY(!mixer.isChannelAvailable("DECK A"));
        mixer.setCompactMode(true); // hidden, still available
        QVERIFY(mixer.isCrossFaderAvailable());
        mixer.setCrossFaderEnabled(false);
        QVERIFY(!mixer.isCrossFaderAvailable());
    }

    void linkStatusNamesTheStream_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("tip");
        // Without a codec name the whole codec line is dropped, the 128 kbps included. In the
        // other rows a zero bit rate, sample rate or channel count leaves out just its own part.
        QTest::newRow("no codec") << "" << 128 << 48000 << 2
                                  << QString::fromUtf8("ORVIX Link connected\n48000 Hz · 2 ch");
        QTest::newRow("mp3 without channels") << "mp3" << 192 << 44100 << 0
                                              << QString::fromUtf8("ORVIX Link connected\nMP3 · 192 kbps\n44100 Hz");
        QTest::newRow("opus only") << "opus" << 0 << 0 << 0 << "ORVIX Link connected\nOPUS";
        // Qt shows a tooltip that looks like rich text as such, so the name has to be escaped to
        // appear literally. It is put in capitals before that; the other way round the entities
        // themselves would be in capitals.
        QTest::newRow("markup from the peer") << "<b>x</b>" << 0 << 0 << 0
                                              << "ORVIX Link connected\n&lt;B&gt;X&lt;/B&gt;";
        // A name of 40 letters is cut to 32, which bounds the width of the tooltip whatever the
        // other side sends.
        QTest::newRow("long name") << QString(40, 'a') << 0 << 0 << 0
                                   << "ORVIX Link connected\n" + QString(32, 'A');
    }

    void linkStatusNamesTheStream()
    {
        QFETCH(QString, codec);
        QFETCH(int, kbps);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QString, tip);
        MixerWindow mixer;
        QWidget *meter = mixer.getOrvixLinkVUMeter();
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(meter->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(meter->toolTip(), QStringLiteral("ORVIX Link: waiting for a connection"));
        // The meter is dimmed through its opacity effect while no link is connected, and a
        // connected status brings it to full strength.
        QCOMPARE(effect->opacity(), 0.3);
        mixer.setOrvixLinkStatus(true, codec, kbps, rate, channels);
        QCOMPARE(meter->toolTip(), tip);
        QCOMPARE(effect->opacity(), 1.0);
    }

    void compactModeRelaysTheStrips()
    {
        store()->miscSettings.showShortTermLUFS = true;
        MixerWindow mixer;
        mixer.setShowShortTermLUFS(true);
        auto *label = mixer.findChild<QLabel *>("input1LUFSLabel");
        auto *master = mixer.findChild<QLabel *>("masterLUFSLabel");
        QVERIFY(!label->isHidden());
        QVERIFY(master->isHidden());
        const auto column = [&mixer](int strip) { return mixer.meterColumn(strip); };
        // In the normal layout item 1 of a column is the meter and item 2 a nested layout with the
        // mute button before the monitor button. The compact checks below rely on these positions.
        QCOMPARE(column(0)->indexOf(mixer.getInput1VUMeter()), 1);
        QCOMPARE(column(0)->itemAt(2)->layout()->indexOf(mixer.getInput1MuteButton()), 0);
        QCOMPARE(column(0)->itemAt(2)->layout()->indexOf(mixer.getInput1MonitorButton()), 1);
        mixer.setCompactMode(true);
        const int count = column(0)->count();
        mixer.setCompactMode(true); // again: nothing changes
        QCOMPARE(column(0)->count(), count);
        // Compact mode puts a nested row where the meter stood: the meter first, then a column of
        // buttons in which the monitor button now comes before the mute button.
        QLayout *row = column(0)->itemAt(1)->layout();
        QVERIFY(row);
        QCOMPARE(row->indexOf(mixer.getInput1VUMeter()), 0);
        QLayout *buttons = row->itemAt(1)->layout();
        QCOMPARE(buttons->indexOf(mixer.getInput1MonitorButton()), 1);
        QCOMPARE(buttons->indexOf(mixer.getInput1MuteButton()), 2);
        QVERIFY(label->isHidden());
        // Compact mode overrides the LUFS setting without losing it: label and meter value go off
        // here, and the label is back once the mode ends.
        QVERIFY(!mixer.getInput1VUMeter()->isLufsEnabled());
        QVERIFY(mixer.getInput1GainSlider()->isCompact());
        QCOMPARE(column(7)->indexOf(mixer.getMasterVUMeter()), -1);
        mixer.setCompactMode(false);
        // Strips 0 to 6 must have a widget, not the compact row, at item 1 again. The master in
        // column 7 is checked separately, because its meter leaves the column altogether in
        // compact mode.
        for (int strip = 0; strip < 7; ++strip) {
            QVERIFY(column(strip)->itemAt(1)->widget());
            QVERIFY(column(strip)->itemAt(2)->layout());
        }
        QCOMPARE(column(7)->indexOf(mixer.getMasterVUMeter()), 1);
        QVERIFY(!label->isHidden());
        QVERIFY(master->isHidden());
        // At -70 the text shows dashes in place of a number; other levels are rounded to one
        // decimal, so -23.04 reads -23.0.
        QCOMPARE(VUMeterWidget::lufsText(-70.0f), QStringLiteral("--- LUFS"));
        QCOMPARE(VUMeterWidget::lufsText(-23.04f), QStringLiteral("-23.0 LUFS"));
    }

    void firstShowFitsOrRestoresTheGeometry()
    {
        {
            MixerWindow mixer;
            mixer.resize(300, 486);
            mixer.show();
            auto *area = mixer.findChild<QScrollArea *>("channelsScrollArea");
            // No geometry is stored, so the first show widens the window from 300 until nothing
            // needs scrolling sideways. The check retries because the final width may only be
            // reached once events have been processed.
            QTRY_COMPARE(area->horizontalScrollBar()->maximum(), 0);
            QVERIFY(mixer.width() > 300);
            // Closing stores nothing while geometry is not remembered.
            mixer.close();
            QVERIFY(store()->mixerSettings.windowGeometry.isEmpty());
        }
        store()->miscSettings.rememberWindowGeometry = true;
        QByteArray stored;
        {
            MixerWindow mixer;
            mixer.show();
            // Set after the show, so that the first fit cannot replace it, and followed by event
            // processing so that the close stores this geometry.
            mixer.setGeometry(40, 50, 700, 420);
            QCoreApplication::processEvents();
            mixer.close();
            stored = store()->mixerSettings.windowGeometry;
            QVERIFY(!stored.isEmpty());
        }
        MixerWindow again;
        again.show();
        QCOMPARE(again.size(), QSize(700, 420));
        // Docked, its own show and close leave the stored geometry alone.
        again.hide();
        // From here on the window is only a shell without its panel. Its 200 by 200 size must not
        // overwrite the stored 700 by 420, or the mixer would come back from the dock at the wrong
        // size.
        again.takeMixerWidget();
        again.resize(200, 200);
        again.show();
        again.close();
        QCOMPARE(store()->mixerSettings.windowGeometry, stored);
        // Gives the panel back before the window goes out of scope, so that it is the window's
        // child again and is destroyed with it.
        again.restoreMixerWidget();
    }

    void mixerPanelMovesToTheDockAndBack()
    {
        MixerWindow mixer;
        QWidget *panel = mixer.takeMixerWidget();
        QVERIFY(panel);
        QVERIFY(mixer.isDocked());
        // The panel can be out only once: while docked a further request returns null, which a
        // caller has to expect.
        QVERIFY(!mixer.takeMixerWidget());
        mixer.setCompactMode(true);
        // findChild looks at descendants only, so a null result fits the panel being the group box
        // itself, as the cast in the next check assumes.
        QVERIFY(panel->findChild<QGroupBox *>("mixerGroupBox") == nullptr);
        QVERIFY(static_cast<QGroupBox *>(panel)->title().isEmpty());
        QVERIFY(panel->findChild<QGroupBox *>("crossFaderGroupBox")->isHidden());
        // Compact mode was switched on while docked and is left only after the return, so both
        // steps have to work on the same panel wherever it sits. Parent and title are then as
        // before the docking.
        mixer.restoreMixerWidget();
        mixer.setCompactMode(false);
        QVERIFY(!mixer.isDocked());
        QCOMPARE(panel->parentWidget(), &mixer);
        QCOMPARE(static_cast<QGroupBox *>(panel)->title(), QStringLiteral("Audio Mixer"));
        QCOMPARE(mixer.windowTitle(), QStringLiteral("ORVIX Mixer"));
    }
};

ORVIX_TEST_MAIN(TestMixerWindow)
#include "tst_MixerWindow.moc"
