/*
 * Feeds raw MIDI bytes into a fake backend and checks what reaches buttons and slider values at
 * the other end. The nested rig joins backend, wrapper and handler as one chain, and its send()
 * returns only when a message has passed through all of it, so tests can compare results right
 * after it. Commands are registered first and then matched by channel, message type and number.
 * Data-driven tests cover the value modes, the ignored messages and the stored errors; the last
 * ones cover learning, where an incoming message is assigned to a command.
 */
#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "audio/ControlValue.h"
#include "audio/PortMIDIWrapper.h"
#include "remote/MIDICommandHandler.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The values of the mixer's gain sliders and the crossfader: a spin-box
// slider's and a plain float slider's with a range of -100 to 100 (command 15).
constexpr double kGainLo = -63.0;
constexpr double kGainHi = 63.0;
constexpr double kFaderLo = -100.0;
constexpr double kFaderHi = 100.0;

// A button as the window binds it for MIDI: counts its presses, flips when
// it is a toggle, and says whether it takes input.
struct PressedButton
{
    int presses = 0;
    bool checked = false;
    bool enabled = true;

    // The lambdas hold the address of this button, so it must stay in place while a registered
    // command can still call them. The second one is asked at the time of the message, so a later
    // change of enabled takes effect.
    MidiPress press()
    {
        return {[this] {
                    ++presses;
                    // Flips at each press, so a press that is counted twice shows up as a state
                    // that has not changed.
                    checked = !checked;
                },
            [this] { return enabled; }, this};
    }
};
} // namespace

// MIDI messages from the fake PortMidi backend, through the wrapper's 25 ms
// poll and the queued connection, into the handler and onto its controls.
class TestMIDICommandHandler : public QObject
{
    Q_OBJECT

private:
    // One controller, the wrapper polling it and the handler it feeds.
    struct Rig
    {
        // The wrapper polls the backend through a plain pointer, so the backend is declared first
        // and destroyed last. The spy comes after the wrapper it listens to.
        FakeMidiBackend backend;
        std::unique_ptr<PortMIDIWrapper> wrapper;
        MIDICommandHandler handler;
        std::unique_ptr<QSignalSpy> received;
        int device = -1;

        Rig()
        {
            // Keeps the number of the fake device; the tests need it to queue bytes and to unplug
            // it.
            device = backend.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
            wrapper = std::make_unique<PortMIDIWrapper>(nullptr, &backend);
            // The list of devices is read before one is opened by its name.
            wrapper->evalAvailableDevices();
            wrapper->openDevice(QStringLiteral("Pad"));
            // Queued, so the handler does not run during the emission but at the next turn of the
            // event loop. send() relies on this order.
            QObject::connect(wrapper.get(), &PortMIDIWrapper::newMIDIMessageSignal, &handler,
                &MIDICommandHandler::commandHandlerSlot, Qt::QueuedConnection);
            received = std::make_unique<QSignalSpy>(
                wrapper.get(), &PortMIDIWrapper::newMIDIMessageSignal);
        }
        // Waits until the poll has read the message and the queued call ran.
        bool send(int status, int number, int value)
        {
            // Counted before the bytes are queued, so messages from earlier calls cannot end the
            // wait.
            const qsizetype before = received->size();
            backend.queueBytes(device, status, number, value);
            // The spy sees the message at the moment of emission, when the queued call to the
            // handler is still pending. Returns false if nothing was emitted within two seconds.
            if (!QTest::qWaitFor([&] { return received->size() > before; }, 2000))
                return false;
            // Delivers that pending call. Without it a test could compare values before the
            // handler has acted.
            QCoreApplication::processEvents();
            return true;
        }
    };

    // Builds an enabled command with the defaults of its kind: a button accepts note on and has no
    // soft takeover, a slider the other way round. Tests that need something else change the
    // returned copy before they register it.
    static MIDICommand command(const QString &name, MIDIWidgetType type, const MidiPress &press,
        std::uint8_t channel, std::uint8_t messageType, std::uint8_t number)
    {
        MIDICommand c;
        c.name = name;
        c.widgetType = type;
        c.press = press;
        c.control = nullptr;
        c.isEnabled = true;
        c.softTakeover = type != MIDIWidgetType::Button;
        c.noteOnSupported = type == MIDIWidgetType::Button;
        c.channel = channel;
        c.messageType = messageType;
        c.messageNumber = number;
        return c;
    }
    // A slider's command drives the slider's value alone.
    static MIDICommand sliderCommand(const QString &name, MIDIWidgetType type,
        ControlValue *control, std::uint8_t channel, std::uint8_t messageType, std::uint8_t number)
    {
        MIDICommand c = command(name, type, {}, channel, messageType, number);
        c.control = control;
        return c;
    }

private slots:
    void aNameIsRegisteredOnce()
    {
        MIDICommandHandler handler;
        QCOMPARE(handler.registerCommand(command("Go", MIDIWidgetType::Button, {}, 0, 0xB0, 1)),
            MIDICommandHandler::NoError);
        QCOMPARE(handler.registerCommand(command("Go", MIDIWidgetType::Button, {}, 0, 0xB0, 2)),
            MIDICommandHandler::CommandAlreadyRegistered);
        QCOMPARE(handler.commandCount(), 1);
        // The message has a prefix that ends in a colon and a space; section() cuts it off and
        // only the text after it is compared.
        QCOMPARE(handler.getLastErrorMessage().section(": ", 1),
            QString("Command Go already registered"));
        // The refused second registration carried number 2, so finding 1 shows that the first
        // entry was not replaced.
        QCOMPARE(handler.findCommand("Go")->messageNumber, std::uint8_t(1));
    }

    void settersChangeTheNamedCommandOrReportIt()
    {
        MIDICommandHandler handler;
        // Registering a slider without a control is accepted. The missing control only becomes an
        // error when a message has to move it.
        handler.registerCommand(sliderCommand("Fader", MIDIWidgetType::Slider, nullptr, 0, 0, 0));
        QCOMPARE(handler.setEnableState("Fader", false), MIDICommandHandler::NoError);
        QCOMPARE(handler.setMessageType("Fader", 0xB0), MIDICommandHandler::NoError);
        QCOMPARE(handler.setMessageNumber("Fader", 200), MIDICommandHandler::NoError);
        QCOMPARE(handler.setChannel("Fader", 9), MIDICommandHandler::NoError);
        QCOMPARE(handler.setMode("Fader", CommandMode::RelativeSignMagnitude),
            MIDICommandHandler::NoError);
        QCOMPARE(handler.setSoftTakeover("Fader", false), MIDICommandHandler::NoError);
        // Points at the handler's own entry, so the values read below are those the setters
        // stored.
        const MIDICommand *c = handler.findCommand("Fader");
        QCOMPARE(c->isEnabled, false);
        QCOMPARE(c->messageType, std::uint8_t(0xB0));
        QCOMPARE(c->messageNumber, std::uint8_t(200)); // stored without checks
        QCOMPARE(c->channel, std::uint8_t(9));
        QCOMPARE(c->mode, CommandMode::RelativeSignMagnitude);
        QCOMPARE(c->softTakeover, false);

        // The setters do not create a missing command. The code is returned and also kept as the
        // last error.
        QCOMPARE(handler.setChannel("Nope", 3), MIDICommandHandler::CommandNotFound);
        QCOMPARE(handler.getLastErrorCode(), int(MIDICommandHandler::CommandNotFound));
        QCOMPARE(handler.getLastErrorMessage().section(": ", 1), QString("Command Nope not found"));
        QCOMPARE(handler.setSoftTakeover("Nope", true), MIDICommandHandler::CommandNotFound);
    }

    // Start and expected value are fractions of the range, so the same rows serve both slider
    // types although their limits differ. The modes are 0 absolute, 1 two's complement, 2 offset
    // by 64 and 3 sign bit.
    void slidersFollowTheirControl_data()
    {
        QTest::addColumn<int>("widgetType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("softTakeover");
        QTest::addColumn<double>("start"); // fraction of the range
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("expected"); // fraction of the range
        // Exactly the position of MIDI value 64, not the middle of the range. The soft takeover
        // rows can then count the distance in whole MIDI steps.
        const double mid = 64.0 / 127.0; // p = 64
        // One relative step is a 63rd of the range: 2 units on the gain slider, which spans 126,
        // and about 3.17 on the fader, which spans 200.
        const double step = 1.0 / 63.0;
        for (int type : {1, 2}) {
            const QByteArray t = type == 1 ? "spin box slider, " : "float slider, ";
            auto row = [&](const char *name) -> QTestData & { return QTest::newRow(t + name); };
            row("absolute 0 reaches the lower end") << type << 0 << false << 0.5 << 0 << 0.0;
            row("absolute 127 reaches the upper end") << type << 0 << false << 0.5 << 127 << 1.0;
            row("absolute 32") << type << 0 << false << 0.0 << 32 << 32.0 / 127.0;
            // 58 is six steps away from 64 and is ignored, while 59 is five away and is followed.
            // The rows for 70 and 69 test the same limit from above.
            row("soft takeover ignores 58") << type << 0 << true << mid << 58 << mid;
            row("soft takeover ignores 70") << type << 0 << true << mid << 70 << mid;
            row("soft takeover follows 59") << type << 0 << true << mid << 59 << 59.0 / 127.0;
            row("soft takeover follows 69") << type << 0 << true << mid << 69 << 69.0 / 127.0;
            row("soft takeover ignores 0 far away") << type << 0 << true << mid << 0 << mid;
            row("two's complement 1 is +1") << type << 1 << false << 0.5 << 1 << 0.5 + step;
            row("two's complement 127 is -1") << type << 1 << false << 0.5 << 127 << 0.5 - step;
            // 64 steps down from the middle would be 0.5 - 64/63, below the range, so the value
            // stops at the lower end.
            row("two's complement 64 is -64, clamped") << type << 1 << false << 0.5 << 64 << 0.0;
            // Soft takeover is on here, yet the message means no movement, so the value must stay
            // either way.
            row("offset 64 does not move") << type << 2 << true << 0.5 << 64 << 0.5;
            row("offset 65 is +1") << type << 2 << false << 0.5 << 65 << 0.5 + step;
            row("offset 63 is -1") << type << 2 << false << 0.5 << 63 << 0.5 - step;
            // 127 - 64 gives 63 steps of 1/63 each, which is the full range from the lower to the
            // upper end.
            row("offset +63 crosses the whole range") << type << 2 << false << 0.0 << 127 << 1.0;
            // Bit 0x40 is the sign and the lower six bits are the amount: 0x41 is minus 1, 0x05 is
            // plus 5 and 0x7F is minus 63.
            row("sign bit 0x41 is -1") << type << 3 << false << 0.5 << 0x41 << 0.5 - step;
            row("sign bit 0x05 is +5") << type << 3 << false << 0.5 << 5 << 0.5 + 5 * step;
            row("relative up at the upper end stays") << type << 1 << false << 1.0 << 5 << 1.0;
            row("relative down at the lower end stays") << type << 3 << false << 0.0 << 0x7F << 0.0;
        }
    }
    void slidersFollowTheirControl()
    {
        QFETCH(int, widgetType);
        QFETCH(int, mode);
        QFETCH(bool, softTakeover);
        QFETCH(double, start);
        QFETCH(int, value);
        QFETCH(double, expected);
        Rig rig;
        const bool spin = widgetType == 1;
        const double lo = spin ? kGainLo : kFaderLo;
        const double range = (spin ? kGainHi : kFaderHi) - lo;
        ControlValue control;
        // The limits are set before the value, so that the start position is measured against the
        // range of this row.
        control.setRange(lo, lo + range);
        control.setValue(lo + range * start);
        MIDICommand c = sliderCommand("Fader", MIDIWidgetType(widgetType), &control, 0, 0xB0, 7);
        c.mode = CommandMode(mode);
        c.softTakeover = softTakeover;
        rig.handler.registerCommand(c);
        // Read back from the control, so rows without movement can be compared exactly with what
        // it really held.
        const double before = control.value();

        QVERIFY(rig.send(0xB0, 7, value));
        // Rows that expect no movement demand the identical value. The others allow a billionth of
        // the range, because the position is calculated in floating point.
        if (qFuzzyCompare(expected, start))
            QCOMPARE(control.value(), before);
        else
            QVERIFY2(std::abs(control.value() - (lo + range * expected)) <= range * 1e-9,
                qPrintable(QString::number(control.value())));
        // A message ignored by soft takeover, or stopped at an end of the range, is not an error.
        QCOMPARE(rig.handler.getLastErrorCode(), 0);
    }

    // The range 0 to 127 makes the control's value equal to the MIDI value, so the distances can
    // be read from the table. The helper has switched soft takeover on.
    void softTakeoverFollowsOnceCaughtWithinFiveSteps()
    {
        Rig rig;
        ControlValue gain;
        gain.setRange(0.0, 127.0);
        gain.setValue(64.0);
        rig.handler.registerCommand(sliderCommand("Gain", MIDIWidgetType::SliderSpinBox, &gain, 0, 0xB0, 7));
        QSignalSpy changes(&gain, &ControlValue::valueChanged);
        // The distance is measured from the present value, not from the start: from 64, 70 is six
        // away and ignored, 69 is five away and caught. 74 and 79 follow in steps of five, 85 is
        // six away from 79 and ignored, and 83 catches it again.
        const struct { int value; double expected; } steps[] = {
            {40, 64.0}, {70, 64.0}, {69, 69.0}, {74, 74.0}, {79, 79.0}, {85, 79.0}, {83, 83.0},
        };
        for (const auto &s : steps) {
            QVERIFY(rig.send(0xB0, 7, s.value));
            QCOMPARE(gain.value(), s.expected);
        }
        // The moves must also be announced by the control's signal, not only be stored in it.
        QVERIFY(!changes.isEmpty());
    }

    void channelZeroMatchesAnyChannelOthersOnlyTheirOwn_data()
    {
        QTest::addColumn<int>("commandChannel");
        QTest::addColumn<int>("messageChannel");
        QTest::addColumn<int>("clicks");
        QTest::newRow("any, on 1") << 0 << 1 << 1;
        QTest::newRow("any, on 16") << 0 << 16 << 1;
        QTest::newRow("3, on 3") << 3 << 3 << 1;
        QTest::newRow("3, on 4") << 3 << 4 << 0;
    }
    void channelZeroMatchesAnyChannelOthersOnlyTheirOwn()
    {
        QFETCH(int, commandChannel);
        QFETCH(int, messageChannel);
        QFETCH(int, clicks);
        Rig rig;
        PressedButton button;
        rig.handler.registerCommand(command(
            "Go", MIDIWidgetType::Button, button.press(), std::uint8_t(commandChannel), 0xB0, 20));
        // The low four bits of the status byte hold the channel minus one, so channel 16 is sent
        // as 0xBF. Commands store the channel from 1 to 16 and keep 0 for any.
        QVERIFY(rig.send(0xB0 | (messageChannel - 1), 20, 127));
        QCOMPARE(button.presses, clicks);
    }

    void unusedMessagesAndBlockedCommandsChangeNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("commandEnabled");
        QTest::addColumn<bool>("widgetEnabled");
        QTest::addColumn<bool>("noteOnSupported");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("control change press clicks") << 0xB0 << 127 << true << true << true << 1 << "";
        // 64 is the lowest value that counts as a press, and 63 two rows below is the highest that
        // does not.
        QTest::newRow("control change at 64 clicks") << 0xB0 << 64 << true << true << true << 1 << "";
        QTest::newRow("control change release") << 0xB0 << 0 << true << true << true << 0 << "";
        QTest::newRow("control change at 63") << 0xB0 << 63 << true << true << true << 0 << "";
        QTest::newRow("strong note on clicks") << 0x90 << 100 << true << true << true << 1 << "";
        // A weak note on leaves a log line, while a control change below the limit is dropped
        // without one; its rows have an empty text.
        QTest::newRow("note on below 64") << 0x90 << 40 << true << true << true << 0
                                          << "Ignoring NOTE ON message with value lower than 64";
        QTest::newRow("note release") << 0x90 << 0 << true << true << true << 0
                                      << "Ignoring NOTE ON message with value lower than 64";
        QTest::newRow("pitch bend") << 0xE0 << 100 << true << true << true << 0
                                    << "Ignoring message type: 0xE0";
        QTest::newRow("note off") << 0x80 << 100 << true << true << true << 0
                                  << "Ignoring message type: 0x80";
        QTest::newRow("disabled command") << 0xB0 << 127 << false << true << true << 0 << "";
        QTest::newRow("greyed-out widget") << 0xB0 << 127 << true << false << true << 0 << "";
        QTest::newRow("note on not supported")
            << 0x90 << 100 << true << true << false << 0
            << "Command Go does not support NOTE ON messages, please use CC messages instead";
    }
    void unusedMessagesAndBlockedCommandsChangeNothing()
    {
        QFETCH(int, status);
        QFETCH(int, value);
        QFETCH(bool, commandEnabled);
        QFETCH(bool, widgetEnabled);
        QFETCH(bool, noteOnSupported);
        QFETCH(int, clicks);
        QFETCH(QString, logLine);
        Rig rig;
        PressedButton button;
        button.enabled = widgetEnabled;
        // The command gets the type of the message that is sent, so a row without a click is not
        // explained by a command that simply did not match.
        const std::uint8_t type = (status & 0xF0) == 0x90 ? 0x90 : 0xB0;
        MIDICommand c = command("Go", MIDIWidgetType::Button, button.press(), 0, type, 20);
        c.isEnabled = commandEnabled;
        c.noteOnSupported = noteOnSupported;
        // The note-off and pitch-bend rows would match a command of their type.
        if (status == 0x80 || status == 0xE0)
            c.messageType = std::uint8_t(status);
        rig.handler.registerCommand(c);
        // Starts after the registration, so only lines written for this one message are counted.
        MessageCapture log;
        QVERIFY(rig.send(status, 20, value));
        QCOMPARE(button.presses, clicks);
        // An empty text means that the row makes no claim about the log.
        if (!logLine.isEmpty())
            QCOMPARE(log.count(QtInfoMsg, logLine), 1);
        if (logLine.startsWith("Ignoring message type"))
            QCOMPARE(log.count(QtInfoMsg, "Allowed message types are CC (0xB0) and NOTE ON (0x90)"), 1);
    }

    void aButtonActsOnPressOnly_data()
    {
        QTest::addColumn<int>("pressStatus");
        QTest::addColumn<int>("releaseStatus");
        QTest::addColumn<int>("releaseValue");
        QTest::newRow("control change 127 then 0") << 0xB0 << 0xB0 << 0;
        QTest::newRow("note on then note on 0") << 0x90 << 0x90 << 0;
        // Here the release is a different message type with a value of 64. The value alone would
        // count as a press, so it is the type that keeps the release from acting.
        QTest::newRow("note on then note off") << 0x90 << 0x80 << 64;
    }
    void aButtonActsOnPressOnly()
    {
        QFETCH(int, pressStatus);
        QFETCH(int, releaseStatus);
        QFETCH(int, releaseValue);
        Rig rig;
        // A toggle such as Mute or Connect all: a double click would undo itself.
        PressedButton mute;
        rig.handler.registerCommand(command(
            "Mute", MIDIWidgetType::Button, mute.press(), 0, std::uint8_t(pressStatus), 30));
        // Press and release are sent as a pair and checked after each round: the button is on
        // after the first, off after the second and on after the third. If the release acted as
        // well, the count would be two after the first round.
        for (int press = 1; press <= 3; ++press) {
            QVERIFY(rig.send(pressStatus, 30, 127));
            QVERIFY(rig.send(releaseStatus, 30, releaseValue));
            QCOMPARE(mute.presses, press);
            QCOMPARE(mute.checked, press % 2 == 1);
        }
    }

    void bindingsHoldWhenTheDeviceIsUnpluggedAndBack()
    {
        Rig rig;
        // A lost device is tried again every 50 ms, which keeps the wait below short.
        rig.wrapper->setReopenInterval(50);
        PressedButton go;
        rig.handler.registerCommand(command("Go", MIDIWidgetType::Button, go.press(), 0, 0xB0, 20));
        ControlValue fader;
        fader.setRange(kFaderLo, kFaderHi);
        MIDICommand f = sliderCommand("Fader", MIDIWidgetType::Slider, &fader, 0, 0xB0, 7);
        // The fader starts at 0, the middle of its range, and 127 is far from it. With soft
        // takeover the last message would be ignored.
        f.softTakeover = false;
        rig.handler.registerCommand(f);
        QSignalSpy reopened(rig.wrapper.get(), &PortMIDIWrapper::deviceReopenedSignal);

        // Announced before the device is unplugged, because the warning must be expected before it
        // is written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped answering"));
        rig.backend.setUnplugged(rig.device, true);
        // The loss has to be noticed before the device comes back. Plugged in again between two
        // polls, it would never count as lost and no reopening would be signalled.
        QTRY_COMPARE(rig.wrapper->lostDeviceName(), QStringLiteral("Pad"));
        rig.backend.setUnplugged(rig.device, false);
        QTRY_COMPARE(reopened.size(), 1);

        // Nothing was registered again: the commands stay in the handler, and the reopened wrapper
        // still feeds it through the first connection.
        QVERIFY(rig.send(0xB0, 20, 127));
        QCOMPARE(go.presses, 1);
        QVERIFY(rig.send(0xB0, 7, 127));
        QCOMPARE(fader.value(), kFaderHi);
    }

    void disabledSliderCommandsIgnoreTheirControl()
    {
        Rig rig;
        ControlValue gain;
        gain.setRange(kGainLo, kGainHi);
        ControlValue greyed;
        greyed.setRange(kGainLo, kGainHi);
        // The control is switched off here while its command stays enabled; the other pair is the
        // reverse. Either one is enough to block the message.
        greyed.setEnabled(false);
        MIDICommand off = sliderCommand("Off", MIDIWidgetType::SliderSpinBox, &gain, 0, 0xB0, 1);
        off.isEnabled = false;
        // Soft takeover is off for both commands. Otherwise the jump from the middle to 127 would
        // be ignored for that reason and the test would prove nothing.
        off.softTakeover = false;
        MIDICommand grey = sliderCommand("Grey", MIDIWidgetType::SliderSpinBox, &greyed, 0, 0xB0, 2);
        grey.softTakeover = false;
        rig.handler.registerCommand(off);
        rig.handler.registerCommand(grey);
        QVERIFY(rig.send(0xB0, 1, 127));
        QVERIFY(rig.send(0xB0, 2, 127));
        // 0.0 is the start value. A message that got through would have moved the control to 63.
        QCOMPARE(gain.value(), 0.0);
        QCOMPARE(greyed.value(), 0.0);
    }

    void failuresAreStoredWithTheirOwnCodes_data()
    {
        QTest::addColumn<int>("widgetType");
        QTest::addColumn<bool>("withWidget");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("spin box slider without widget")
            << 1 << false << 0 << int(MIDICommandHandler::InvalidWidgetType)
            << "Invalid widget type selected";
        QTest::newRow("float slider without widget")
            << 2 << false << 2 << int(MIDICommandHandler::InvalidWidgetType)
            << "Invalid widget type selected";
        QTest::newRow("button without widget")
            << 3 << false << 0 << int(MIDICommandHandler::InvalidWidgetType)
            << "Invalid widget type selected";
        // The control is present in this row, so the mode is the only thing wrong with the
        // command.
        QTest::newRow("unknown mode") << 2 << true << 7 << int(MIDICommandHandler::InvalidCCMode)
                                      << "Invalid CC mode selected";
    }
    void failuresAreStoredWithTheirOwnCodes()
    {
        QFETCH(int, widgetType);
        QFETCH(bool, withWidget);
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(QString, message);
        Rig rig;
        ControlValue fader;
        fader.setRange(-1.0, 1.0);
        fader.setValue(0.25);
        // The button row goes through the slider helper too, so it has neither a control nor a
        // press function.
        MIDICommand c = sliderCommand(
            "Bad", MIDIWidgetType(widgetType), withWidget ? &fader : nullptr, 0, 0xB0, 3);
        c.mode = CommandMode(mode);
        // Keeps soft takeover from ignoring the message before it can run into the error.
        c.softTakeover = false;
        rig.handler.registerCommand(c);
        MessageCapture log;
        QVERIFY(rig.send(0xB0, 3, 100));
        // Protects the comparison below: if the expected code were 0, a handler that reported
        // nothing would pass.
        QVERIFY(code != 0);
        QCOMPARE(rig.handler.getLastErrorCode(), code);
        QCOMPARE(rig.handler.getLastErrorMessage().section(": ", 1), message);
        QCOMPARE(log.countContaining(message), 1);
        // A failed message leaves the control at its old value. In the rows without a widget the
        // fader was never connected.
        QCOMPARE(fader.value(), 0.25);
    }

    void learningAssignsTheFirstFreeControlAndEnds()
    {
        Rig rig;
        PressedButton used;
        PressedButton target;
        // Long enough for the four quick messages below to fall within one interval, and short
        // enough to wait for its end.
        rig.handler.setAlreadyUsedLatchInterval(150);
        rig.handler.registerCommand(command("Used", MIDIWidgetType::Button, used.press(), 0, 0xB0, 10));
        // Disabled, with a mode other than the default and no control assigned. The checks at the
        // end can then tell what learning writes and what it leaves alone.
        MIDICommand t = command("Target", MIDIWidgetType::Button, target.press(), 0, 0, 0);
        t.isEnabled = false;
        t.mode = CommandMode::RelativeBinaryOffset;
        rig.handler.registerCommand(t);
        QSignalSpy alreadyUsed(&rig.handler, &MIDICommandHandler::controlAlreadyUsedSignal);
        QSignalSpy learned(&rig.handler, &MIDICommandHandler::commandLearnedSignal);
        QCOMPARE(rig.handler.startLearning(rig.handler.findCommand("Target")),
            MIDICommandHandler::NoError);

        // An assigned knob turned fast: one report until the latch opens again.
        for (int value : {10, 20, 30, 40})
            QVERIFY(rig.send(0xB0 | 4, 10, value));
        // The command uses channel 0 and so owns number 10 on all channels, also on channel 5
        // where these messages arrive. The first one is reported and sets the latch, which holds
        // back the other three.
        QCOMPARE(alreadyUsed.size(), 1);
        QCOMPARE(alreadyUsed.at(0).at(0).value<MIDICommand *>()->name, QString("Used"));
        // A control that is already taken does not end learning, so the user can go on and move
        // another one.
        QVERIFY(rig.handler.isLearning());
        QCOMPARE(used.presses, 0);
        // The latch opens by time, so the event loop has to run here. After that the same control
        // is reported again.
        QTRY_VERIFY(!rig.handler.isAlreadyUsedLatchSet());
        QVERIFY(rig.send(0xB0, 10, 50));
        QCOMPARE(alreadyUsed.size(), 2);

        // A strong note on a free key goes to the button command.
        QVERIFY(rig.send(0x90 | 5, 61, 100));
        QCOMPARE(learned.size(), 1);
        const MIDICommand *done = learned.at(0).at(0).value<MIDICommand *>();
        QCOMPARE(done->name, QString("Target"));
        // Status 0x95 is channel 6, since the byte counts from zero. Learning stores this exact
        // channel, not the 0 that stands for any.
        QCOMPARE(done->channel, std::uint8_t(6));
        QCOMPARE(done->messageType, std::uint8_t(0x90));
        QCOMPARE(done->messageNumber, std::uint8_t(61));
        // Learning sets channel, type and number. The enabled state and the mode stay as they
        // were, so a disabled command is still disabled afterwards.
        QCOMPARE(done->isEnabled, false);
        QCOMPARE(done->mode, CommandMode::RelativeBinaryOffset);
        QVERIFY(!rig.handler.isLearning());
        QCOMPARE(rig.handler.learnTarget(), nullptr);
    }

    void learningASliderRefusesNoteOnAndStaysOn()
    {
        Rig rig;
        ControlValue fader;
        // Type and number are 0, the unassigned state. As a slider the command does not support
        // note on.
        rig.handler.registerCommand(sliderCommand("Fader", MIDIWidgetType::Slider, &fader, 0, 0, 0));
        QSignalSpy refused(&rig.handler, &MIDICommandHandler::noteOnNotSupportedSignal);
        QSignalSpy learned(&rig.handler, &MIDICommandHandler::commandLearnedSignal);
        rig.handler.startLearning(rig.handler.findCommand("Fader"));
        // The refusal is signalled and learning goes on, so a key touched by mistake does not use
        // up the attempt.
        QVERIFY(rig.send(0x90, 36, 100));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(learned.size(), 0);
        QVERIFY(rig.handler.isLearning());
        // A weak note is dropped before learning looks at it.
        QVERIFY(rig.send(0x90, 36, 10));
        QCOMPARE(refused.size(), 1);
        // Any value of a control change can be learned, even 0; the limit of 64 holds for notes
        // only. Status 0xB2 is channel 3.
        QVERIFY(rig.send(0xB0 | 2, 21, 0));
        QCOMPARE(learned.size(), 1);
        QCOMPARE(rig.handler.findCommand("Fader")->channel, std::uint8_t(3));
        QCOMPARE(rig.handler.findCommand("Fader")->messageNumber, std::uint8_t(21));

        // Stopped learning leaves the table as it is.
        rig.handler.startLearning(rig.handler.findCommand("Fader"));
        rig.handler.stopLearning();
        // Number 99 belongs to no command, so running learning would have taken it. The table
        // keeping 21 shows that stopLearning() took effect.
        QVERIFY(rig.send(0xB0, 99, 0));
        QCOMPARE(learned.size(), 1);
        QCOMPARE(rig.handler.findCommand("Fader")->messageNumber, std::uint8_t(21));
    }
};

ORVIX_TEST_MAIN(TestMIDICommandHandler)
#include "tst_MIDICommandHandler.moc"
