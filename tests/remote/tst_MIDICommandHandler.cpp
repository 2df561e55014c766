#include "TestGuard.h"
#include "remote/MIDICommandHandler.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Which registered command a message reaches, and when a button is pressed.
class TestMIDICommandHandler : public QObject
{
    Q_OBJECT

private:
    static MIDICommand button(const QString &name, QPushButton *widget, std::uint8_t channel,
        std::uint8_t type, std::uint8_t number)
    {
        MIDICommand command;
        command.name = name;
        command.widget = widget;
        command.widgetType = MIDIWidgetType::Button;
        command.isEnabled = true;
        command.noteOnSupported = true;
        command.channel = channel;
        command.messageType = type;
        command.messageNumber = number;
        return command;
    }

private slots:
    void aNameIsRegisteredOnce()
    {
        MIDICommandHandler handler;
        QCOMPARE(handler.registerCommand(button("Go", nullptr, 0, 0xB0, 1)),
            MIDICommandHandler::NoError);
        QCOMPARE(handler.registerCommand(button("Go", nullptr, 0, 0xB0, 2)),
            MIDICommandHandler::CommandAlreadyRegistered);
        QCOMPARE(handler.commandCount(), 1);
        QCOMPARE(handler.getLastErrorMessage().section(": ", 1),
            QString("Command Go already registered"));
        QCOMPARE(handler.findCommand("Go")->messageNumber, std::uint8_t(1));
    }

    void messagesPressTheButtonOfTheFirstMatchingCommand_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabledWidget");
        QTest::addColumn<int>("firstPresses");
        QTest::addColumn<int>("secondPresses");
        QTest::newRow("own channel, first wins") << 3 << 0xB0 << 10 << 127 << true << 1 << 0;
        QTest::newRow("any channel") << 9 << 0xB0 << 10 << 0 << true << 0 << 1;
        QTest::newRow("other number") << 3 << 0xB0 << 11 << 127 << true << 0 << 0;
        QTest::newRow("note off") << 3 << 0x80 << 10 << 127 << true << 0 << 0;
        QTest::newRow("greyed-out button") << 3 << 0xB0 << 10 << 127 << false << 0 << 0;
    }
    void messagesPressTheButtonOfTheFirstMatchingCommand()
    {
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, value);
        QFETCH(bool, enabledWidget);
        QFETCH(int, firstPresses);
        QFETCH(int, secondPresses);
        QPushButton first;
        QPushButton second;
        first.setEnabled(enabledWidget);
        second.setEnabled(enabledWidget);
        MIDICommandHandler handler;
        handler.registerCommand(button("Channel three", &first, 3, 0xB0, 10));
        handler.registerCommand(button("Any channel", &second, 0, 0xB0, 10));
        QSignalSpy firstSpy(&first, &QPushButton::clicked);
        QSignalSpy secondSpy(&second, &QPushButton::clicked);
        handler.commandHandlerSlot(
            std::uint8_t(channel), std::uint8_t(type), std::uint8_t(number), std::uint8_t(value));
        QCOMPARE(firstSpy.size(), firstPresses);
        QCOMPARE(secondSpy.size(), secondPresses);
    }

    void noteOnNeedsSupportAndStrength()
    {
        QPushButton target;
        MIDICommandHandler handler;
        MIDICommand command = button("Pad", &target, 1, 0x90, 36);
        command.noteOnSupported = false;
        handler.registerCommand(command);
        QSignalSpy presses(&target, &QPushButton::clicked);
        handler.commandHandlerSlot(1, 0x90, 36, 127);
        QCOMPARE(presses.size(), 0);
        handler.findCommand("Pad")->noteOnSupported = true;
        handler.commandHandlerSlot(1, 0x90, 36, 63);
        QCOMPARE(presses.size(), 0);
        handler.commandHandlerSlot(1, 0x90, 36, 64);
        QCOMPARE(presses.size(), 1);
    }
};

ORVIX_TEST_MAIN(TestMIDICommandHandler)
#include "tst_MIDICommandHandler.moc"
