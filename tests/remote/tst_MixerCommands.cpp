// The mixer's commands over the mixer's controls alone, as the program's
// target answers them, with no window and no widget: gains, mutes, the monitor
// choice and the input crossfader change the controls and reply as they do
// with the mixer shown.

#include "remote/CommandDispatcher.h"

#include "FakeCommandTarget.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "audio/ControlValue.h"
#include "audio/MixerControls.h"
#include "audio/SwitchValue.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"

#include <QtTest>

namespace {

// The program's mixer as its command target reaches it: the controls, and a
// gain node for each channel with a mute.
class MixerTarget : public FakeCommandTarget
{
public:
    // The pointer is kept without taking ownership, so the controls have to outlive the target.
    // Rig sees to that by declaring them before it.
    explicit MixerTarget(MixerControls *controls)
        : m_controls(controls)
    {
    }

    ControlValue *gainControlForChannel(const QString &channel) const override
    {
        return m_controls->gain(channel);
    }
    SwitchValue *monitorSwitchForChannel(const QString &channel) const override
    {
        return m_controls->monitor(channel);
    }
    QPair<APGainNode *, SwitchValue *> muteTargetForChannel(const QString &channel) const override
    {
        SwitchValue *mute = m_controls->mute(channel);
        // A channel without a mute answers a pair of two null pointers. Leaving here also keeps
        // such a word away from the array subscript below.
        if (!mute)
            return {};
        // Node and switch are looked up with the same word, so the pair belongs to one channel.
        // The cast to size_t would turn a negative index into a huge one, so the index has to lie
        // within kChannelCount.
        return {&m_nodes[size_t(MixerControls::channelIndex(channel))], mute};
    }
    bool isMixerCrossFaderAvailable() const override
    {
        return m_controls->crossFader()->isEnabled();
    }
    void setMixerCrossFader(float value) override { m_controls->crossFader()->setValue(value); }

private:
    MixerControls *m_controls;
    // Mutable because muteTargetForChannel() is const in the interface and still hands out a
    // pointer through which a node can be changed.
    mutable APGainNode m_nodes[MixerControls::kChannelCount];
};

// Members are built in the order they are declared, and each takes the address of earlier ones:
// settings, then controls, target and dispatcher. Moving one above what it points to would hand
// over an object not yet built.
struct Rig
{
    SettingsManager settings;
    MixerControls controls{&settings};
    MixerTarget target{&controls};
    ActionErrorReporter errors;
    CommandDispatcher dispatcher{target, &settings, &errors};
    QStringList replies;

    Rig()
    {
        QObject::connect(&dispatcher, &CommandDispatcher::networkCommandResponseSignal,
            &dispatcher, [this](const QString &reply) { replies.append(reply); });
    }

    // Returns the one reply as it is. No reply gives an empty string, and two give "OK|OK", so an
    // exact comparison fails on a missing reply as well as on a doubled one. Replies have to come
    // before the slot returns.
    QString send(const QString &command, const QString &parameter = QString())
    {
        replies.clear();
        dispatcher.networkCommandReceivedSlot(command, parameter);
        return replies.size() == 1 ? replies.first() : replies.join(QLatin1Char('|'));
    }
};

} // namespace

class TestMixerCommands : public QObject
{
    Q_OBJECT

private slots:
    void gainCommandsSetTheChannelsGain_data();
    void gainCommandsSetTheChannelsGain();
    void muteCommandsSwitchTheChannelsMute();
    void monitorSourceIsOneChannelOrNone();
    void inputCrossfaderFollowsItsAvailability();
};

void TestMixerCommands::gainCommandsSetTheChannelsGain_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<double>("before");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("after");
    QTest::newRow("set") << "SET GAIN" << "INPUT1 3.5" << "INPUT1" << 0.0 << "OK" << 3.5;
    // The floor itself is accepted; the next row goes below it and is refused, with the gain left
    // at 2.0 instead of moved to the limit.
    QTest::newRow("set master to its floor")
        << "SET GAIN" << "MASTER -18" << "MASTER" << 2.0 << "OK" << -18.0;
    QTest::newRow("set beyond the range")
        << "SET GAIN" << "MASTER -20" << "MASTER" << 2.0 << "ERROR: VALUE OUT OF RANGE" << 2.0;
    // Steps are limited where SET refuses: 10 + 20 would be 30, and the gain ends at 18 with the
    // reply "OK".
    QTest::newRow("increase stops at the top")
        << "INC GAIN" << "STREAM 20" << "STREAM" << 10.0 << "OK" << 18.0;
    QTest::newRow("decrease") << "DEC GAIN" << "ORVIX-LINK 4" << "ORVIX-LINK" << 1.0 << "OK"
                              << -3.0;
    // A negative step is refused, not taken as a decrease: 1 + (-1) would give 0, but the gain
    // stays at 1.
    QTest::newRow("negative step") << "INC GAIN" << "PLAYER -1" << "PLAYER" << 1.0
                                   << "ERROR: INVALID PARAMETER" << 1.0;
    // The command names INPUT3, while the channel column names MONITOR: the test reads a gain
    // before and after, so it needs a channel that has one.
    QTest::newRow("channel without a strip")
        << "SET GAIN" << "INPUT3 1" << "MONITOR" << 0.0 << "ERROR: INVALID CHANNEL" << 0.0;
}

void TestMixerCommands::gainCommandsSetTheChannelsGain()
{
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QFETCH(QString, channel);
    QFETCH(double, before);
    QFETCH(QString, reply);
    QFETCH(double, after);
    Rig rig;
    ControlValue *gain = rig.controls.gain(channel);
    // A known start value makes the refusals visible: after an error the gain must still equal it.
    gain->setValue(before);
    QCOMPARE(rig.send(command, parameter), reply);
    QCOMPARE(gain->value(), after);
}

void TestMixerCommands::muteCommandsSwitchTheChannelsMute()
{
    Rig rig;
    SwitchValue *input1 = rig.controls.mute("INPUT1");
    SwitchValue *player = rig.controls.mute("PLAYER");
    QCOMPARE(rig.send("MUTE INPUT", "1"), QStringLiteral("OK"));
    QVERIFY(input1->isChecked());
    QCOMPARE(rig.send("MUTE INPUT", "1"), QStringLiteral("OK")); // already muted
    QVERIFY(input1->isChecked());
    // The channel word is accepted in lower case. UNMUTE takes the whole word, whereas MUTE INPUT
    // takes the number alone, "1" for INPUT1.
    QCOMPARE(rig.send("UNMUTE", "input1"), QStringLiteral("OK"));
    QVERIFY(!input1->isChecked());
    QCOMPARE(rig.send("TOGGLE MUTE", "PLAYER"), QStringLiteral("OK"));
    QVERIFY(player->isChecked());
    QCOMPARE(rig.send("TOGGLE MUTE", "PLAYER"), QStringLiteral("OK"));
    QVERIFY(!player->isChecked());
    QCOMPARE(rig.send("MUTE MONITOR"), QStringLiteral("OK"));
    QVERIFY(rig.controls.mute("MONITOR")->isChecked());
    QCOMPARE(rig.send("MUTE ORVIX-LINK"), QStringLiteral("OK"));
    QVERIFY(rig.controls.mute("ORVIX-LINK")->isChecked());
    QCOMPARE(rig.send("MUTE", "MASTER"), QStringLiteral("ERROR: INVALID CHANNEL"));
    QCOMPARE(rig.send("MUTE INPUT", "3"), QStringLiteral("ERROR: INVALID INPUT NUMBER"));
    // Only the channels asked for changed.
    QVERIFY(!rig.controls.mute("STREAM")->isChecked());
    QVERIFY(!rig.controls.mute("RECORDING")->isChecked());
}

void TestMixerCommands::monitorSourceIsOneChannelOrNone()
{
    Rig rig;
    QVERIFY(rig.controls.monitor("STREAM")->isChecked()); // the record's default
    // Choosing the player also has to switch off STREAM, which was on from the start.
    QCOMPARE(rig.send("SET MONITOR SOURCE", "player"), QStringLiteral("OK"));
    QVERIFY(rig.controls.monitor("PLAYER")->isChecked());
    QVERIFY(!rig.controls.monitor("STREAM")->isChecked());
    // Repeating the choice must leave it on; a command that merely toggled the switch would turn
    // it off here.
    QCOMPARE(rig.send("SET MONITOR SOURCE", "PLAYER"), QStringLiteral("OK"));
    QVERIFY(rig.controls.monitor("PLAYER")->isChecked());
    QCOMPARE(rig.send("SET MONITOR SOURCE", "NONE"), QStringLiteral("OK"));
    for (const char *word : {"INPUT1", "INPUT2", "PLAYER", "ORVIX-LINK", "STREAM", "RECORDING"})
        QVERIFY2(!rig.controls.monitor(word)->isChecked(), word);
    QCOMPARE(rig.send("SET MONITOR SOURCE", "MONITOR"), QStringLiteral("ERROR: INVALID CHANNEL"));
    // Without a monitor device the choice stays as it is.
    rig.controls.monitor("RECORDING")->setEnabled(false);
    // The switch was off before the command, so the check after it shows that the refusal did not
    // turn it on.
    QCOMPARE(rig.send("SET MONITOR SOURCE", "RECORDING"),
        QStringLiteral("ERROR: NO MONITOR DEVICE"));
    QVERIFY(!rig.controls.monitor("RECORDING")->isChecked());
}

void TestMixerCommands::inputCrossfaderFollowsItsAvailability()
{
    Rig rig;
    QCOMPARE(rig.send("SET INPUT CROSSFADER", "-40.5"), QStringLiteral("OK"));
    QCOMPARE(rig.controls.crossFader()->value(), -40.5);
    QCOMPARE(rig.send("SET INPUT CROSSFADER", "101"), QStringLiteral("ERROR: VALUE OUT OF RANGE"));
    QCOMPARE(rig.controls.crossFader()->value(), -40.5);
    rig.controls.crossFader()->setEnabled(false);
    // 10 lies within the range, so the refusal can come only from the control being disabled,
    // which isMixerCrossFaderAvailable() reports.
    QCOMPARE(rig.send("SET INPUT CROSSFADER", "10"),
        QStringLiteral("ERROR: CROSSFADER NOT AVAILABLE"));
    QCOMPARE(rig.controls.crossFader()->value(), -40.5);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ORVIX_TEST_MAIN_APP(TestMixerCommands, QCoreApplication)
#include "tst_MixerCommands.moc"
