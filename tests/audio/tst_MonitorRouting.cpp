/*
 * Calls promptUnmuteMonitorIfNeeded() once for each table row and compares its return value, the
 * unmute hook and the recorded prompts with the row. The mixer record supplies the muted state,
 * the fake prompts supply the answer, and an ActionErrorReporter scope around the call marks it as
 * unattended. All objects are built anew for each row.
 */
#include "FakeWindowPrompts.h"
#include "TestGuard.h"

#include "audio/AudioChainNodes.h"
#include "audio/MonitorRouting.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"

#include <QtTest>

// The question to unmute a muted monitor before monitoring, asked through the
// window's prompts with no window: who is asked, and what each answer does.
class TestMonitorRouting : public QObject
{
    Q_OBJECT
private slots:
    void mutedMonitorIsUnmutedOnlyWhenAllowed_data();
    void mutedMonitorIsUnmutedOnlyWhenAllowed();
};

void TestMonitorRouting::mutedMonitorIsUnmutedOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("unattended");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("unmuted");
    // The first three values set up the case and the last three are expected: here monitoring goes
    // on, yet the unmute hook is not called.
    QTest::newRow("not muted: nothing to ask") << false << false << false << false << true << false;
    QTest::newRow("muted, user says yes") << true << false << true << true << true << true;
    // A refusal has two effects: the call returns false and the monitor stays muted.
    QTest::newRow("muted, user says no") << true << false << false << true << false << false;
    // Nobody at the computer to answer: a command switched monitoring on.
    QTest::newRow("muted, by a command") << true << true << false << false << true << true;
}

void TestMonitorRouting::mutedMonitorIsUnmutedOnlyWhenAllowed()
{
    QFETCH(bool, muted);
    QFETCH(bool, unattended);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, goesOn);
    QFETCH(bool, unmuted);

    SettingsManager settings;
    settings.mixerSettings.monitorMuted = muted;
    ActionErrorReporter errors;
    FakeWindowPrompts prompts;
    prompts.answer = answer;
    AudioChainNodes nodes;
    bool unmuteAsked = false;
    MonitorRouting::Hooks hooks;
    // The hook receives the wanted mute state, so a call with false is what counts as a request to
    // unmute.
    hooks.setMonitorMuted = [&unmuteAsked](bool on) { unmuteAsked = !on; };
    MonitorRouting routing(nodes, &settings, &errors, &prompts, hooks);

    bool result = false;
    if (unattended) {
        // The scope must still be alive while the call runs; it ends with this block.
        ActionErrorReporter::Scope scope(&errors);
        result = routing.promptUnmuteMonitorIfNeeded();
    } else {
        result = routing.promptUnmuteMonitorIfNeeded();
    }
    QCOMPARE(result, goesOn);
    QCOMPARE(unmuteAsked, unmuted);
    // Comparing the whole list also catches a second question, or one shown when none was
    // expected.
    QCOMPARE(prompts.shown,
        asked ? QStringList { "question Monitor muted: The monitor channel is muted.\n\nUnmute the "
                              "monitor channel now?" }
              : QStringList {});
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestMonitorRouting, QCoreApplication)
#include "tst_MonitorRouting.moc"
