/*
 * Drives PortMIDIWrapper from the outside and checks its return codes, state, signals and log
 * lines. Apart from one test on the real library, a FakeMidiBackend is filled with devices first
 * and then handed to the wrapper, which must list devices before it can open one. Bytes queued on
 * the fake reach the wrapper when its poll slot runs, called directly for exact counts or fired by
 * its timer when the event loop spins. They come out as newMIDIMessageSignal, which a spy collects
 * and messages() turns into comparable tuples. Later tests follow a device through relisting,
 * replacement, loss, return and destruction.
 */
#include "TestGuard.h"

#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "audio/PortMIDIWrapper.h"

#include <QSignalSpy>

// MIDI input: listing, opening by name, message splitting and the per-poll
// read limit, on PortMidi itself (no MIDI here) and on a scripted fake.
class TestPortMIDIWrapper : public QObject
{
    Q_OBJECT

private:
    using Message = std::tuple<int, int, int, int>;

    // Flattens the recorded signals, oldest first, into channel, type and the two data values. The
    // arguments become plain ints so that a whole list can be compared in one QCOMPARE. The spy
    // must watch a signal with at least four arguments, since at() does not accept an index out of
    // range.
    static QList<Message> messages(const QSignalSpy &spy)
    {
        QList<Message> list;
        for (const QList<QVariant> &args : spy)
            list.append(
                { args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt() });
        return list;
    }

private slots:
    // No backend is passed, so the result depends on the machine: a MIDI input attached to it
    // would make the empty list check fail. Finding no device still counts as a successful listing
    // and leaves the wrapper initialized.
    void machineWithoutMidiListsNothing()
    {
        PortMIDIWrapper midi;
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.state(), int(PortMIDIWrapper::StateInitialized));
        QVERIFY(midi.devices().isEmpty());
        QCOMPARE(midi.getDeviceId(QStringLiteral("Any")), -1);
        QCOMPARE(midi.openDevice(QStringLiteral("Any")), PortMIDIWrapper::DeviceNotAvailable);
        // The failed open left nothing behind, so close reports NothingOpened rather than
        // NotInitialized.
        QCOMPARE(midi.close(), PortMIDIWrapper::NothingOpened);
    }

    void listsInputsOnlyAndSkipsDevicesWithoutInfo()
    {
        // The fake is declared before the wrapper here and in the tests below. Locals are
        // destroyed in reverse order, so the backend is still alive when the wrapper's destructor
        // closes the device and ends the library.
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Synth Out"), QStringLiteral("ALSA"), false, true);
        fake.addDeviceWithoutInfo();
        fake.addDevice(QStringLiteral("Controller ü"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);

        // The expectation has to be set before the call that logs. It also works as a check,
        // because Qt Test fails the function if the message never appears.
        QTest::ignoreMessage(QtWarningMsg,
            "PortMIDIWrapper::evalAvailableDevices: Could not get device info for device with ID "
            "1");
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.devices().size(), 1);
        QCOMPARE(midi.devices().at(0).name, QStringLiteral("Controller ü"));
        QCOMPARE(midi.devices().at(0).interfaceName, QStringLiteral("ALSA"));
        // The id is the backend's number, not the position in devices(). The output takes 0, the
        // device without info takes 1 and the controller gets 2, although it is entry 0 of the
        // list.
        QCOMPARE(midi.getDeviceId(QStringLiteral("Controller ü")), 2);
        // Listing returns NoError although one device was skipped; the skip can be seen only in
        // the last error code and the warning.
        QCOMPARE(midi.getLastErrorCode(), int(PortMIDIWrapper::NoDeviceInfo));
    }

    // Codes are written as numbers, so renumbering the wrapper's enum breaks these rows. The
    // message column serves twice: as the exact log line expected and as the text
    // getLastErrorMessage() must return.
    void failuresReturnTheirCodes_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("open before listing")
            << "unlisted-open" << 1
            << "PortMIDIWrapper::openDevice: PortMIDIWrapper not initialized";
        QTest::newRow("close before listing")
            << "unlisted-close" << 1 << "PortMIDIWrapper::close: PortMIDIWrapper not initialized";
        QTest::newRow("name differs in case")
            << "case" << 3 << "PortMIDIWrapper::openDevice: Device pad not available";
        QTest::newRow("library refuses open")
            << "refused" << 5 << "PortMIDIWrapper::openDevice: Device Pad could not be opened";
        QTest::newRow("nothing to close")
            << "nothing" << 6 << "PortMIDIWrapper::close: No MIDI device was opened";
        QTest::newRow("init fails")
            << "init" << 7
            << "PortMIDIWrapper::evalAvailableDevices: Init failed with error: -10000";
        QTest::newRow("count fails")
            << "count" << 4 << "PortMIDIWrapper::evalAvailableDevices: Could not get device count";
    }

    void failuresReturnTheirCodes()
    {
        QFETCH(QString, scenario);
        QFETCH(int, code);
        QFETCH(QString, message);
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        // Turns a matching warning into a test failure. It guards the "nothing" scenario, where
        // the same text may appear as a debug line but not at a higher level such as warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No MIDI device")));

        // No row expects -1, so a scenario that never assigns a result cannot pass.
        int result = -1;
        if (scenario == QLatin1String("unlisted-open")) {
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
            result = midi.openDevice(QStringLiteral("Pad"));
        } else if (scenario == QLatin1String("unlisted-close")) {
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
            result = midi.close();
        } else if (scenario == QLatin1String("init")) {
            // pmHostError is -10000 in PortMidi, which is the number the expected message ends
            // with.
            fake.setInitializeError(pmHostError);
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
            result = midi.evalAvailableDevices();
            QCOMPARE(midi.state(), int(PortMIDIWrapper::StateNotInitialized));
        } else if (scenario == QLatin1String("count")) {
            fake.setCountError(-1);
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
            result = midi.evalAvailableDevices();
        } else {
            // The remaining scenarios need a good listing first; without it they would stop at the
            // "not initialized" error and never reach the case they test.
            QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
            if (scenario == QLatin1String("case")) {
                QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
                result = midi.openDevice(QStringLiteral("pad"));
            } else if (scenario == QLatin1String("refused")) {
                // Set only after listing has succeeded, so the refusal hits the open call alone.
                // Polling must not have started for an input that never opened.
                fake.setOpenError(pmHostError);
                QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
                result = midi.openDevice(QStringLiteral("Pad"));
                QVERIFY(!midi.isPolling());
            } else {
                // Only a debug line: nothing to close is no error for the user.
                QTest::ignoreMessage(QtDebugMsg, message.toUtf8());
                result = midi.close();
            }
        }
        QCOMPARE(result, code);
        QCOMPARE(midi.getLastErrorCode(), code);
        QCOMPARE(midi.getLastErrorMessage(), message);
    }

    // The low four bits of the status plus one give the channel, the high four bits the type. 0x99
    // gives 9 + 1 = 10 and 0x90; 0x8F gives 15 + 1 = 16 and 0x80. System messages carry no channel
    // in MIDI, yet they are split the same way, so the clock 0xF8 arrives as channel 9 and type
    // 0xF0.
    void splitsShortMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("data1");
        QTest::addColumn<int>("data2");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::newRow("control change ch1") << 0xB0 << 7 << 100 << 1 << 0xB0;
        QTest::newRow("note on ch10") << 0x99 << 0x40 << 0x7F << 10 << 0x90;
        QTest::newRow("note off ch16") << 0x8F << 0x3C << 0 << 16 << 0x80;
        QTest::newRow("timing clock") << 0xF8 << 0 << 0 << 9 << 0xF0;
    }

    void splitsShortMessages()
    {
        QFETCH(int, status);
        QFETCH(int, data1);
        QFETCH(int, data2);
        QFETCH(int, channel);
        QFETCH(int, type);
        FakeMidiBackend fake;
        const int id = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QSignalSpy spy(&midi, &PortMIDIWrapper::newMIDIMessageSignal);

        fake.queueBytes(id, status, data1, data2);
        // Calling the slot directly keeps the test independent of time: the event loop does not
        // run between queueing and checking.
        midi.pollTimerSlot();
        QCOMPARE(messages(spy), (QList<Message> { { channel, type, data1, data2 } }));
    }

    void pollReadsAtMostOneHundredEventsInOrder()
    {
        FakeMidiBackend fake;
        const int id = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QCOMPARE(fake.lastOpenBufferSize(), 100);
        QSignalSpy spy(&midi, &PortMIDIWrapper::newMIDIMessageSignal);

        // The two data bytes together encode the index, so lost, doubled or swapped events show
        // up. Event 200 carries 72 and 1, and both values stay below 128 as MIDI data bytes must.
        for (int i = 0; i < 250; ++i)
            fake.queueBytes(id, 0xB0, i % 128, i / 128);
        midi.pollTimerSlot();
        QCOMPARE(spy.size(), 100);
        QCOMPARE(fake.lastReadLength(), 100);
        // 250 events need three polls: 100, 100 and the remaining 50. What one poll leaves behind
        // must wait for the next and not be dropped.
        midi.pollTimerSlot();
        midi.pollTimerSlot();
        QCOMPARE(spy.size(), 250);
        const QList<Message> got = messages(spy);
        for (int i = 0; i < 250; ++i)
            QCOMPARE(got.at(i), Message(1, 0xB0, i % 128, i / 128));

        // A read error is dropped quietly; polling goes on.
        fake.setReadError(pmBufferOverflow);
        midi.pollTimerSlot();
        fake.setReadError(0);
        // One more message after the error brings the total to 251, which shows that the failed
        // read emitted nothing and did not close the input.
        fake.queueBytes(id, 0x90, 60, 1);
        midi.pollTimerSlot();
        QCOMPARE(spy.size(), 251);
    }

    void timerPollsOnlyWhileADeviceIsOpen()
    {
        FakeMidiBackend fake;
        const int id = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QVERIFY(!midi.isPolling());
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QVERIFY(midi.isPolling());
        QCOMPARE(midi.state(), int(PortMIDIWrapper::StateDeviceOpen));

        // The main window's connection to the command handler is queued.
        QObject receiver;
        QList<Message> received;
        connect(
            &midi, &PortMIDIWrapper::newMIDIMessageSignal, &receiver,
            [&received](uint8_t channel, uint8_t type, uint8_t number, uint8_t value) {
                received.append({ channel, type, number, value });
            },
            Qt::QueuedConnection);
        fake.queueBytes(id, 0xB0, 1, 2);
        // The retrying compare spins the event loop, which both lets the poll timer fire and
        // delivers the queued call. A plain QCOMPARE would find the list still empty.
        QTRY_COMPARE_WITH_TIMEOUT(received, (QList<Message> { { 1, 0xB0, 1, 2 } }), 1000);

        QCOMPARE(midi.closeDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QVERIFY(!midi.isPolling());
        QCOMPARE(fake.openInputs(), 0);
        QCOMPARE(midi.state(), int(PortMIDIWrapper::StateInitialized));
    }

    void listingAgainClosesTheOpenDevice()
    {
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QCOMPARE(fake.openInputs(), 1);

        // Listing is not a harmless query: it ends the open connection, so a caller that wants to
        // keep its device must open it again afterwards.
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(fake.openInputs(), 0);
        QVERIFY(!midi.isPolling());
        QCOMPARE(midi.state(), int(PortMIDIWrapper::StateInitialized));
        QCOMPARE(midi.devices().size(), 1);
    }

    void openingAnotherDeviceClosesTheFirst()
    {
        FakeMidiBackend fake;
        const int first
            = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        const int second
            = fake.addDevice(QStringLiteral("Keys"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Keys")), PortMIDIWrapper::NoError);
        QCOMPARE(fake.openInputs(), 1);
        QCOMPARE(midi.currentDeviceName(), QStringLiteral("Keys"));

        QSignalSpy spy(&midi, &PortMIDIWrapper::newMIDIMessageSignal);
        // Bytes wait on both inputs, but only those of the second may come through. Its status
        // 0xB1 arrives as channel 2, type 0xB0.
        fake.queueBytes(first, 0xB0, 1, 1);
        fake.queueBytes(second, 0xB1, 2, 2);
        midi.pollTimerSlot();
        QCOMPARE(messages(spy), (QList<Message> { { 2, 0xB0, 2, 2 } }));
    }

    void failedRestartForgetsTheOldList()
    {
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        // The scripted error takes effect on the second listing only because each listing
        // initializes the library anew.
        fake.setInitializeError(pmHostError);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Init failed")));
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::InitFailed);
        // The library is down: opening must not reach it with a stale id.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("not initialized")));
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NotInitialized);
        QCOMPARE(fake.openInputs(), 0);
    }

    // Follows one loss from the failing read through the repeated looks to the reopening. Keys
    // stays plugged in all the time, so a wrapper that took whatever input is present, instead of
    // the lost name, would be caught.
    void anUnpluggedDeviceIsClosedOnceAndReopenedByName()
    {
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Keys"), QStringLiteral("ALSA"), true, false);
        const int pad = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        QSignalSpy lost(&midi, &PortMIDIWrapper::deviceLostSignal);
        QSignalSpy reopened(&midi, &PortMIDIWrapper::deviceReopenedSignal);
        QSignalSpy messagesSpy(&midi, &PortMIDIWrapper::newMIDIMessageSignal);
        MessageCapture log;

        fake.setUnplugged(pad, true);
        // Further polls after the loss must do nothing: one signal, one log line and one close,
        // however often the slot still runs.
        for (int i = 0; i < 5; ++i)
            midi.pollTimerSlot();
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("Pad"));
        QCOMPARE(log.countContaining(QStringLiteral("MIDI device Pad stopped answering")), 1);
        QCOMPARE(midi.getLastErrorCode(), int(PortMIDIWrapper::ReadFailed));
        QCOMPARE(fake.openInputs(), 0);
        QVERIFY(!midi.isPolling());
        QVERIFY(midi.isWaitingForLostDevice());

        // Away: each look lists again and finds nothing; no error is logged for it.
        const int starts = fake.initializations();
        midi.setReopenInterval(20);
        // Counting library starts proves that the looking really repeats; checking only that
        // nothing was reopened would also pass if the wrapper had given up.
        QTRY_VERIFY(fake.initializations() >= starts + 3);
        QCOMPARE(reopened.size(), 0);
        QCOMPARE(log.countContaining(QStringLiteral("not available")), 0);

        // Back under another id: found by its name.
        fake.setUnplugged(pad, false);
        QTRY_COMPARE(reopened.size(), 1);
        QCOMPARE(midi.currentDeviceName(), QStringLiteral("Pad"));
        QCOMPARE(midi.state(), int(PortMIDIWrapper::StateDeviceOpen));
        QVERIFY(midi.isPolling());
        QVERIFY(!midi.isWaitingForLostDevice());
        // The unsuccessful looks in between do not count as new losses.
        QCOMPARE(lost.size(), 1);
        QCOMPARE(log.countContaining(QStringLiteral("MIDI device Pad is back")), 1);
        fake.queueBytes(pad, 0xB0, 7, 1);
        midi.pollTimerSlot();
        QCOMPARE(messages(messagesSpy), (QList<Message> { { 1, 0xB0, 7, 1 } }));
    }

    void choosingNoDeviceStopsWaitingForALostOne()
    {
        FakeMidiBackend fake;
        const int pad = fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        PortMIDIWrapper midi(nullptr, &fake);
        QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
        QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        fake.setUnplugged(pad, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped answering")));
        midi.pollTimerSlot();
        QVERIFY(midi.isWaitingForLostDevice());
        // The settings window closes before it opens what the user picked ("None" here).
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("No MIDI device")));
        // The input was already closed when it was lost, so the code is NothingOpened. The call
        // still matters, because it ends the waiting.
        QCOMPARE(midi.close(), PortMIDIWrapper::NothingOpened);
        QVERIFY(!midi.isWaitingForLostDevice());
        fake.setUnplugged(pad, false);
        // The device is back and the interval is short, so a look still pending would reopen it
        // during the wait. Changing the interval must not start the looking again either.
        midi.setReopenInterval(10);
        QTest::qWait(50);
        QCOMPARE(fake.openInputs(), 0);
    }

    void destructionClosesAndEndsTheLibrary()
    {
        FakeMidiBackend fake;
        fake.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        {
            // The inner scope ends the wrapper while the fake lives on, so the fake can still be
            // asked what the destructor did.
            PortMIDIWrapper midi(nullptr, &fake);
            QCOMPARE(midi.evalAvailableDevices(), PortMIDIWrapper::NoError);
            QCOMPARE(midi.openDevice(QStringLiteral("Pad")), PortMIDIWrapper::NoError);
        }
        QCOMPARE(fake.openInputs(), 0);
        QVERIFY(!fake.isInitialized());
    }
};

// Timers and queued connections need an application object with an event loop; QCoreApplication
// provides it without a display. The moc include below is needed because the Q_OBJECT class is
// defined in a source file, not a header.
ORVIX_TEST_MAIN_APP(TestPortMIDIWrapper, QCoreApplication)
#include "tst_PortMIDIWrapper.moc"
