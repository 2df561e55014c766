// The mixer's controls without a window: what they take from the Mixer
// record, which words have which control, and the switches' own rules when
// no button shows them.

#include "audio/ControlValue.h"
#include "audio/MixerControls.h"
#include "audio/SwitchValue.h"
#include "settings/SettingsManager.h"

#include "TestGuard.h"

#include <QtTest>

#include <limits>

// Each test builds its own SettingsManager and MixerControls, so no value set in one test reaches
// another.
class TestMixerControls : public QObject
{
    Q_OBJECT

private slots:
    void startFromTheRecordBroughtIntoRange();
    void eachWordHasItsControls_data();
    void eachWordHasItsControls();
    void switchesWithoutAButtonToggleThemselves();
};

void TestMixerControls::startFromTheRecordBroughtIntoRange()
{
    SettingsManager settings;
    auto &mixer = settings.mixerSettings;
    // The record gets 25.0 for a range of -18.0 to 18.0, so the control must start at 18.0; -90.0
    // must become -18.0 in the same way.
    mixer.input1Gain = 25.0;
    // NaN compares false with both limits, so it needs a rule of its own: the control starts at
    // 0.0, not at a limit.
    mixer.playerGain = std::numeric_limits<double>::quiet_NaN();
    mixer.masterGain = -90.0;
    // This value lies within the range and must come through unchanged, fraction included.
    mixer.monitorGain = -6.5;
    mixer.crossFader = 140.0f;
    mixer.playerMuted = true;
    mixer.input2MonitorEnabled = true;
    mixer.recordingMonitorEnabled = true; // streaming is on by default too

    const MixerControls controls(&settings);
    QCOMPARE(controls.gain("INPUT1")->value(), 18.0);
    QCOMPARE(controls.gain("PLAYER")->value(), 0.0);
    QCOMPARE(controls.gain("MASTER")->value(), -18.0);
    QCOMPARE(controls.gain("MONITOR")->value(), -6.5);
    QCOMPARE(controls.gain("STREAM")->minimum(), -18.0);
    QCOMPARE(controls.gain("STREAM")->maximum(), 18.0);
    QCOMPARE(controls.crossFader()->value(), 100.0);
    QCOMPARE(controls.crossFader()->minimum(), -100.0);
    QVERIFY(controls.mute("PLAYER")->isChecked());
    QVERIFY(!controls.mute("INPUT1")->isChecked());
    // Only the source the chain plays stays chosen, in the record too.
    QVERIFY(controls.monitor("INPUT2")->isChecked());
    // INPUT2, RECORDING and STREAM are all on in the record before the controls are built; INPUT2
    // is the one that stays.
    QVERIFY(!controls.monitor("STREAM")->isChecked());
    QVERIFY(!controls.monitor("RECORDING")->isChecked());
    // The constructor writes its corrected values back: mixer refers to the same record, where
    // 25.0 has become 18.0 and 140.0f has become 100.0f.
    QCOMPARE(mixer.input1Gain, 18.0);
    QCOMPARE(mixer.playerGain, 0.0);
    QCOMPARE(mixer.crossFader, 100.0f);
    QVERIFY(!mixer.streamingMonitorEnabled);
    QVERIFY(!mixer.recordingMonitorEnabled);
}

void TestMixerControls::eachWordHasItsControls_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<bool>("monitor");
    QTest::newRow("input 1") << "INPUT1" << true << true << true;
    QTest::newRow("link") << "ORVIX-LINK" << true << true << true;
    QTest::newRow("recording") << "RECORDING" << true << true << true;
    // The monitor channel has a gain and a mute but no monitor switch of its own, and the master
    // has only a gain.
    QTest::newRow("monitor") << "MONITOR" << true << true << false;
    QTest::newRow("master") << "MASTER" << true << false << false;
    QTest::newRow("lower case") << "input1" << false << false << false;
    QTest::newRow("input 3") << "INPUT3" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void TestMixerControls::eachWordHasItsControls()
{
    QFETCH(QString, word);
    QFETCH(bool, gain);
    QFETCH(bool, mute);
    QFETCH(bool, monitor);
    SettingsManager settings;
    const MixerControls controls(&settings);
    // A word without a control gives a null pointer, so code that looks up a word from outside
    // must check the result before using it. The match is exact: "input1" finds nothing.
    QCOMPARE(controls.gain(word) != nullptr, gain);
    QCOMPARE(controls.mute(word) != nullptr, mute);
    QCOMPARE(controls.monitor(word) != nullptr, monitor);
}

void TestMixerControls::switchesWithoutAButtonToggleThemselves()
{
    SettingsManager settings;
    MixerControls controls(&settings);
    SwitchValue *input1Mute = controls.mute("INPUT1");
    // The spy has to exist before the toggle, as it counts only signals sent after it is made.
    QSignalSpy changed(input1Mute, &SwitchValue::checkedChanged);
    input1Mute->toggle();
    QVERIFY(input1Mute->isChecked());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!controls.mute("INPUT2")->isChecked());
    // Greyed out, a toggle does nothing.
    input1Mute->setEnabled(false);
    input1Mute->toggle();
    QVERIFY(input1Mute->isChecked());
    // The count staying at 1 shows that the disabled switch sent no signal either.
    QCOMPARE(changed.count(), 1);

    // One monitor source at most: the one switched on last.
    QVERIFY(controls.monitor("STREAM")->isChecked());
    controls.monitor("PLAYER")->toggle();
    QVERIFY(controls.monitor("PLAYER")->isChecked());
    QVERIFY(!controls.monitor("STREAM")->isChecked());
    controls.monitor("ORVIX-LINK")->setChecked(true);
    QVERIFY(!controls.monitor("PLAYER")->isChecked());
    // Toggling the chosen source switches it off and no other source takes its place, so none is
    // on afterwards.
    controls.monitor("ORVIX-LINK")->toggle();
    for (const char *word : {"INPUT1", "INPUT2", "PLAYER", "ORVIX-LINK", "STREAM", "RECORDING"})
        QVERIFY2(!controls.monitor(word)->isChecked(), word);
    // The mutes are not the monitor's business.
    QVERIFY(input1Mute->isChecked());
}

ORVIX_TEST_MAIN_APP(TestMixerControls, QCoreApplication)
#include "tst_MixerControls.moc"
