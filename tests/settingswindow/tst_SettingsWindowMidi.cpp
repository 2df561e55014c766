/*
 * Builds, for each case, a Rig that wires a PortMIDIWrapper over a fake backend to a
 * MIDICommandHandler, a slider and a SettingsWindow. A message queued by send is taken up by the
 * wrapper's poll, goes by signal to the handler, and there either moves the slider or, while
 * learning, binds the selected command. Settings exist twice, as the stored record in
 * SettingsManager and as the handler's live copy, and the cases check that the page keeps both in
 * step. The store and the backend are shared by all cases, so init restores the commands and the
 * device name before each one.
 */
#include "FakeMidiBackend.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "audio/PortMIDIWrapper.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MIDICommandNames.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The MIDI Control page against the program's own MIDI wrapper over the fake
// PortMidi layer and a command handler holding the 32 commands: device choice,
// learning by example, the per-command fields and the reset.
class TestSettingsWindowMidi : public QObject
{
    Q_OBJECT

private:
    // One window with its wrapper and handler, as the main window hands
    // them over before loading.
    struct Rig
    {
        // The order matters: the devices are listed and the commands registered first, then the
        // window gets both objects, and only then setSettingsWidgets fills the page from them.
        explicit Rig(FakeMidiBackend *backend)
            : wrapper(nullptr, backend)
            , window(&parent)
        {
            wrapper.evalAvailableDevices();
            for (const MIDICommand &command :
                SettingsManager::instance()->midiControlSettings.MIDICommands) {
                // The slider's control goes into a copy, so the stored record never points at an
                // object that dies with the rig.
                MIDICommand copy = command;
                // Only the player gain gets a control, so it is the one command whose effect the
                // cases can see.
                if (copy.name == QLatin1String(MIDICommandNames::PlayerGain)) {
                    copy.control = slider.control();
                }
                handler.registerCommand(copy);
            }
            // The signal is the only way a message gets from the wrapper to the handler.
            connect(&wrapper, &PortMIDIWrapper::newMIDIMessageSignal, &handler,
                &MIDICommandHandler::commandHandlerSlot);
            // With 0 to 100 the highest MIDI value, 127, gives exactly 100 in absolute mode.
            slider.setRange(0, 100);
            window.setMIDICommandHandler(&handler);
            window.setPortMIDIWrapper(&wrapper);
            window.setSettingsWidgets();
        }
        // Returns null for an unknown name or a wrong type, and the callers use the result
        // unchecked.
        template <typename T> T *child(const char *name)
        {
            return window.findChild<T *>(QLatin1String(name));
        }
        void selectCommand(const char *name)
        {
            auto *combo = child<QComboBox>("midiCommandComboBox");
            // Looks the command up by the name held as item data, not by the text shown to the
            // user.
            combo->setCurrentIndex(combo->findData(QString::fromLatin1(name)));
        }
        // As the user does: the learn button sits inside the group box.
        void enableSelected()
        {
            auto *group = child<QGroupBox>("midiCommandGroupBox");
            // Checking the box from code enables the widgets inside it but doesn't emit clicked,
            // so the signal is sent by hand. Without the check the learn button would be disabled
            // and its click would do nothing.
            group->setChecked(true);
            emit group->clicked(true);
        }

        // Members are destroyed from the last to the first, so the window goes before its parent
        // and before the wrapper and handler it was given pointers to.
        PortMIDIWrapper wrapper;
        MIDICommandHandler handler;
        SliderSpinBoxWidget slider;
        QWidget parent;
        SettingsWindow window;
    };

    // Gives -1 for an unknown name; callers pass the result straight to at(), so the name must be
    // among the stored commands.
    static int indexOf(const char *name)
    {
        const auto &commands = SettingsManager::instance()->midiControlSettings.MIDICommands;
        for (int i = 0; i < commands.size(); ++i) {
            if (commands.at(i).name == QLatin1String(name))
                return i;
        }
        return -1;
    }
    // Through the wrapper's 25 ms poll.
    void send(int status, int number, int value)
    {
        m_midi.queueBytes(m_pad, status, number, value);
        // Runs the event loop until the poll has emptied the queue. A timeout marks the test
        // failed but returns only from this helper, not from the case that called it.
        QTRY_COMPARE(m_midi.queuedEvents(m_pad), 0);
        // Delivers what the message left in the event queue, so the caller can check the outcome
        // at once.
        QCoreApplication::processEvents();
    }

    // One backend serves all the cases, so a check on openInputs also relies on earlier rigs
    // having closed their device.
    FakeMidiBackend m_midi;
    int m_pad = -1;
    int m_busy = -1;
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
        // The two flags are input and output: Pad and Busy can send to the program, while "Out
        // only" can't and must not be offered.
        m_pad = m_midi.addDevice(QStringLiteral("Pad"), QStringLiteral("ALSA"), true, false);
        m_midi.addDevice(QStringLiteral("Out only"), QStringLiteral("ALSA"), false, true);
        m_busy = m_midi.addDevice(QStringLiteral("Busy"), QStringLiteral("ALSA"), true, false);
        // Busy is listed like any input but refuses to open, which gives the cases a choice that
        // fails.
        m_midi.setOpenFails(m_busy, true);
    }

    void init()
    {
        // Cases change the stored commands freely; this gives each one, and each data row, an
        // unbound and disabled set again.
        m_store->setDefaultMidiCommands();
        m_store->midiControlSettings.deviceName = QStringLiteral("Pad");
    }

    void deviceListHoldsNoneAndTheInputsAndOpensTheChoice()
    {
        Rig rig(&m_midi);
        auto *devices = rig.child<QComboBox>("midiDeviceComboBox");
        // "None", "Pad" and "Busy" make three; the device with output only is left out.
        QCOMPARE(devices->count(), 3);
        QCOMPARE(devices->itemText(0), QStringLiteral("None"));
        QCOMPARE(devices->itemData(1).toString(), QStringLiteral("Pad"));
        QCOMPARE(devices->itemData(2).toString(), QStringLiteral("Busy"));
        QCOMPARE(devices->currentIndex(), 1);
        // Opened by hand, so that the failed choice below has a running device to return to.
        QVERIFY(rig.wrapper.openDevice(QStringLiteral("Pad")) == PortMIDIWrapper::NoError);
        QSignalSpy changed(&rig.window, &SettingsWindow::settingsChanged);

        // A device that fails to open: warned, the combo and the open device go back.
        ModalAnswerer answerer;
        devices->setCurrentIndex(2);
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Failed to open MIDI device") });
        QCOMPARE(answerer.texts,
            QStringList { QStringLiteral("The selected MIDI device could not be opened.") });
        QCOMPARE(devices->currentIndex(), 1);
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("Pad"));
        QCOMPARE(rig.wrapper.state(), int(PortMIDIWrapper::StateDeviceOpen));
        QCOMPARE(rig.wrapper.currentDeviceName(), QStringLiteral("Pad"));
        // Exactly one open input shows that Pad runs again and that the failed attempt left
        // nothing open.
        QCOMPARE(m_midi.openInputs(), 1);
        // A choice that was taken back is no change, so nothing was reported.
        QCOMPARE(changed.count(), 0);

        // "None" is a real choice: it is stored under that word, closes the input and counts as a
        // change.
        devices->setCurrentIndex(0);
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("None"));
        QCOMPARE(m_midi.openInputs(), 0);
        QCOMPARE(changed.count(), 1);
        devices->setCurrentIndex(1);
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("Pad"));
        QCOMPARE(m_midi.openInputs(), 1);
        QCOMPARE(changed.count(), 2);
    }

    void aMissingStoredDeviceShowsNoneAndKeepsItsName()
    {
        m_store->midiControlSettings.deviceName = QStringLiteral("Unplugged");
        Rig rig(&m_midi);
        auto *devices = rig.child<QComboBox>("midiDeviceComboBox");
        // The stored name has no entry, so the page shows the first one, yet loading must not
        // write "None" over the name.
        QCOMPARE(devices->currentIndex(), 0);
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("Unplugged"));
        // A failed choice now has nothing to go back to.
        ModalAnswerer answerer;
        devices->setCurrentIndex(2);
        QCOMPARE(answerer.titles.size(), 1);
        // The combo would go back to "Unplugged", which isn't listed, so it ends with nothing
        // selected, and the stored name still stands.
        QCOMPARE(devices->currentIndex(), -1);
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("Unplugged"));
    }

    void searchReadsSearchingForTheSearchAndOneSecond()
    {
        Rig rig(&m_midi);
        QVERIFY(rig.wrapper.openDevice(QStringLiteral("Pad")) == PortMIDIWrapper::NoError);
        auto *search = rig.child<QPushButton>("midiSearchDevicesButton");
        // Kept to compare with later, so the case doesn't depend on the button's wording.
        const QString text = search->text();
        QElapsedTimer clock;
        clock.start();
        search->click();
        // The click has already returned here: the devices are listed again, but the button keeps
        // its busy text until a timer restores it.
        QCOMPARE(search->text(), QStringLiteral("Searching..."));
        QVERIFY(!search->isEnabled());
        // Listed again and the stored device open again.
        QCOMPARE(rig.child<QComboBox>("midiDeviceComboBox")->currentIndex(), 1);
        QCOMPARE(rig.wrapper.currentDeviceName(), QStringLiteral("Pad"));
        QCOMPARE(m_midi.openInputs(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(search->text(), text, 3000);
        // A little under the full second, so that a timer firing slightly early doesn't fail the
        // case.
        QVERIFY(clock.elapsed() >= 900);
        QVERIFY(search->isEnabled());
    }

    void learningAControlChangeBindsTheLearnedCommandAndTheNextMessageMovesIt()
    {
        Rig rig(&m_midi);
        QVERIFY(rig.wrapper.openDevice(QStringLiteral("Pad")) == PortMIDIWrapper::NoError);
        rig.handler.setEnableState(QLatin1String(MIDICommandNames::PlayerGain), true);
        // Soft takeover could hold back a control whose position is far from the slider's value,
        // and the jump to 127 below has to act at once.
        rig.handler.setSoftTakeover(QLatin1String(MIDICommandNames::PlayerGain), false);
        rig.selectCommand(MIDICommandNames::PlayerGain);
        rig.enableSelected();
        auto *learn = rig.child<QPushButton>("midiLearnButton");
        QSignalSpy changed(&rig.window, &SettingsWindow::settingsChanged);
        learn->click();
        QCOMPARE(learn->text(), QStringLiteral("Waiting for MIDI signal... (Abort)"));
        QVERIFY(rig.handler.isLearning());
        // The spy was set up after the command was enabled, so this one change comes from starting
        // to learn.
        QCOMPARE(changed.count(), 1);

        // A Note On for a slider warns and learning goes on.
        ModalAnswerer answerer;
        // Status 0x92 is a Note On, 0x90, with channel bits 2. A slider needs a range of values,
        // so the message is refused and nothing is bound.
        send(0x92, 60, 100);
        QCOMPARE(answerer.texts,
            QStringList { QStringLiteral("Command Audio Player gain does not support NOTE ON "
                                         "messages, please use CC messages instead") });
        QVERIFY(rig.window.isMidiLearning());

        // Control change 20 on channel 3 (status 0xB2).
        send(0xB2, 20, 64);
        QVERIFY(!rig.window.isMidiLearning());
        QCOMPARE(learn->text(), QStringLiteral("Learn"));
        const MIDICommand &stored
            = m_store->midiControlSettings.MIDICommands.at(indexOf(MIDICommandNames::PlayerGain));
        // Channels are stored counting from one: the low four bits of 0xB2 are 2, which gives 3,
        // and the high bits 0xB0 are the 176 checked below. Index 0 of the channel combo means any
        // channel, so its index equals the stored number.
        QCOMPARE(int(stored.channel), 3);
        QCOMPARE(int(stored.messageNumber), 20);
        QCOMPARE(int(stored.messageType), 176);
        QCOMPARE(rig.child<QComboBox>("midiCommandChannelComboBox")->currentIndex(), 3);
        QCOMPARE(rig.child<QLineEdit>("midiCommandCCNumLineEdit")->text(), QStringLiteral("20"));
        // No other command took anything.
        for (const MIDICommand &other : m_store->midiControlSettings.MIDICommands) {
            if (other.name != stored.name)
                QCOMPARE(int(other.messageType), 0);
        }
        // Bound in the handler: the control moves.
        send(0xB2, 20, 127);
        QCOMPARE(rig.slider.value(), 100.0);

        // Learning another command on the same control warns, at most once a second.
        rig.handler.setAlreadyUsedLatchInterval(60000);
        rig.selectCommand(MIDICommandNames::MasterGain);
        rig.enableSelected();
        learn->click();
        send(0xB2, 20, 10);
        send(0xB2, 20, 11);
        QCOMPARE(answerer.texts.count(
                     QStringLiteral("The used input control is already assigned to command "
                                    "Audio Player gain. Please try another input control.")),
            1);
        QVERIFY(rig.window.isMidiLearning());
        // "Learn" again aborts.
        learn->click();
        QVERIFY(!rig.window.isMidiLearning());
        QVERIFY(!rig.handler.isLearning());
        QCOMPARE(learn->text(), QStringLiteral("Learn"));
    }

    void changingTheSelectedCommandEndsLearning()
    {
        Rig rig(&m_midi);
        QVERIFY(rig.wrapper.openDevice(QStringLiteral("Pad")) == PortMIDIWrapper::NoError);
        rig.selectCommand(MIDICommandNames::PlayerGain);
        rig.enableSelected();
        rig.child<QPushButton>("midiLearnButton")->click();
        QVERIFY(rig.window.isMidiLearning());
        // Learning belongs to the command it was started for. If it went on, the next message
        // would bind a command the user is no longer looking at.
        rig.selectCommand(MIDICommandNames::MasterGain);
        QVERIFY(!rig.window.isMidiLearning());
        QVERIFY(!rig.handler.isLearning());
        // A control change on channel 5, number 33, which learning would have taken; now neither
        // the old nor the new command may store it.
        send(0xB4, 33, 64);
        for (const MIDICommand &command : m_store->midiControlSettings.MIDICommands) {
            QCOMPARE(int(command.channel), 0);
            QCOMPARE(int(command.messageType), 0);
        }
        QCOMPARE(rig.child<QComboBox>("midiCommandChannelComboBox")->currentIndex(), 0);
    }

    void withoutADeviceLearningAndEnablingAreRefused()
    {
        m_store->midiControlSettings.deviceName = QStringLiteral("None");
        // The first command is the one shown when the page opens, and its enabled state makes the
        // learn button clickable even without a device.
        m_store->midiControlSettings.MIDICommands[0].isEnabled = true;
        Rig rig(&m_midi);
        auto *group = rig.child<QGroupBox>("midiCommandGroupBox");
        QVERIFY(group->isChecked());
        ModalAnswerer answerer;
        rig.child<QPushButton>("midiLearnButton")->click();
        QCOMPARE(answerer.texts,
            QStringList { QStringLiteral("Please select a MIDI device before learning a command.") });
        // Only the box on the page is unchecked by the refusal; the stored command stays enabled.
        QVERIFY(!group->isChecked());
        QVERIFY(m_store->midiControlSettings.MIDICommands[0].isEnabled);
        QVERIFY(!rig.handler.isLearning());

        // Another command and back: the stored state shows again.
        rig.child<QComboBox>("midiCommandComboBox")->setCurrentIndex(1);
        rig.child<QComboBox>("midiCommandComboBox")->setCurrentIndex(0);
        QVERIFY(group->isChecked());

        rig.child<QComboBox>("midiCommandComboBox")->setCurrentIndex(1);
        group->setChecked(false);
        emit group->clicked(true);
        // The answerer has kept the earlier learning message too, so the newest text is the last
        // one.
        QCOMPARE(answerer.texts.last(),
            QStringLiteral("Please select a MIDI device before enabling commands."));
        QVERIFY(!group->isChecked());
        QVERIFY(!m_store->midiControlSettings.MIDICommands[1].isEnabled);
    }

    void fieldsWriteTheRecordAndTheHandler()
    {
        Rig rig(&m_midi);
        rig.selectCommand(MIDICommandNames::MasterGain);
        const QString name = QLatin1String(MIDICommandNames::MasterGain);
        const int index = indexOf(MIDICommandNames::MasterGain);
        QSignalSpy changed(&rig.window, &SettingsWindow::settingsChanged);
        rig.child<QGroupBox>("midiCommandGroupBox")->setChecked(true);
        // The clicked signal carries the user's action to the page, as setChecked alone doesn't
        // emit it.
        emit rig.child<QGroupBox>("midiCommandGroupBox")->clicked(true);
        rig.child<QComboBox>("midiCommandChannelComboBox")->setCurrentIndex(16);
        rig.child<QComboBox>("midiCCModeComboBox")->setCurrentIndex(2);
        // Set to the opposite of the stored value, so the box changes state and reports it
        // whatever the default is.
        rig.child<QCheckBox>("midiSoftTakeoverCheckBox")
            ->setChecked(!m_store->midiControlSettings.MIDICommands.at(index).softTakeover);
        // Read after the click, so this is the new value, which the handler's copy has to match.
        const bool soft = m_store->midiControlSettings.MIDICommands.at(index).softTakeover;
        // One change each for enabling, the channel, the mode and soft takeover.
        QCOMPARE(changed.count(), 4);
        // The stored and the live command are separate records, so each field is checked in both.
        const MIDICommand &stored = m_store->midiControlSettings.MIDICommands.at(index);
        const MIDICommand *live = rig.handler.findCommand(name);
        QVERIFY(stored.isEnabled && live->isEnabled);
        QCOMPARE(int(stored.channel), 16);
        QCOMPARE(int(live->channel), 16);
        QCOMPARE(stored.mode, CommandMode::RelativeBinaryOffset);
        QCOMPARE(live->mode, CommandMode::RelativeBinaryOffset);
        QCOMPARE(live->softTakeover, soft);
    }

    void ccNumbersOutsideTheRangeOrNoNumberAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The number expected in the record afterwards, or -1 when the text must be refused.
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("127") << "127" << 127;
        // The first value past the top of the range, which ends at 127 because a MIDI data byte
        // has seven bits.
        QTest::newRow("128") << "128" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "cc" << -1;
        // Larger than 2147483647, so it doesn't fit an int and the conversion itself fails, before
        // any range check could.
        QTest::newRow("too big for 32 bits") << "99999999999" << -1;
    }

    void ccNumbersOutsideTheRangeOrNoNumberAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        // Neither a default nor one of the typed numbers, so a refused text can be told from one
        // that was stored. The handler gets the same 42 below, since its copy is checked
        // separately.
        m_store->midiControlSettings.MIDICommands[0].messageNumber = 42;
        Rig rig(&m_midi);
        rig.handler.setMessageNumber(m_store->midiControlSettings.MIDICommands[0].name, 42);
        auto *edit = rig.child<QLineEdit>("midiCommandCCNumLineEdit");
        QCOMPARE(edit->text(), QStringLiteral("42"));
        QSignalSpy changed(&rig.window, &SettingsWindow::settingsChanged);
        ModalAnswerer answerer;
        edit->setText(text);
        // setText doesn't emit editingFinished, which otherwise comes from Return or from leaving
        // the field.
        emit edit->editingFinished();
        const int now = m_store->midiControlSettings.MIDICommands[0].messageNumber;
        const int live = rig.handler.commands().at(0).messageNumber;
        // Typing 127 puts 127 into the record and the handler with one change reported. Typing 128
        // brings one warning, puts 42 back into the field and reports nothing.
        if (stored >= 0) {
            QVERIFY(answerer.titles.isEmpty());
            QCOMPARE(now, stored);
            QCOMPARE(live, stored);
            QCOMPARE(changed.count(), 1);
        } else {
            QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid CC/Note Number") });
            QCOMPARE(answerer.texts,
                QStringList { QStringLiteral("CC/Note number must be between 0 and 127.") });
            QCOMPARE(edit->text(), QStringLiteral("42"));
            QCOMPARE(now, 42);
            QCOMPARE(live, 42);
            QCOMPARE(changed.count(), 0);
        }
    }

    void resetGivesTheDefaultsToThePageTheFileAndTheRunningHandler()
    {
        Rig rig(&m_midi);
        QVERIFY(rig.wrapper.openDevice(QStringLiteral("Pad")) == PortMIDIWrapper::NoError);
        const QString name = QLatin1String(MIDICommandNames::PlayerGain);
        rig.selectCommand(MIDICommandNames::PlayerGain);
        rig.child<QGroupBox>("midiCommandGroupBox")->setChecked(true);
        emit rig.child<QGroupBox>("midiCommandGroupBox")->clicked(true);
        rig.child<QPushButton>("midiLearnButton")->click();
        // Control change 7 on channel 1 is what the command learns here, and the next check sees
        // it in the live copy.
        send(0xB0, 7, 64);
        QCOMPARE(int(rig.handler.findCommand(name)->messageType), 0xB0);
        rig.child<QComboBox>("midiCCModeComboBox")->setCurrentIndex(1);
        rig.slider.setValue(50);
        // In absolute mode 127 would send the slider to 100. A value below 50 shows that the
        // relative mode chosen on the page reached the handler.
        send(0xB0, 7, 127);
        const double moved = rig.slider.value();
        QVERIFY(moved < 50);

        // The answers are used in order: the first reset is declined and must change nothing, the
        // second is confirmed.
        ModalAnswerer answerer({ QStringLiteral("&No"), QStringLiteral("&Yes") });
        rig.child<QPushButton>("midiResetSettingsButton")->click();
        QVERIFY(rig.handler.findCommand(name)->isEnabled);
        rig.child<QPushButton>("midiResetSettingsButton")->click();
        QCOMPARE(answerer.texts.size(), 2);
        QCOMPARE(answerer.texts.first(),
            QStringLiteral("Are you sure you want to reset all MIDI settings?"));
        // The reset covers the commands only, so the chosen device stays.
        QCOMPARE(m_store->midiControlSettings.deviceName, QStringLiteral("Pad"));
        QVERIFY(!rig.child<QGroupBox>("midiCommandGroupBox")->isChecked());
        QCOMPARE(rig.child<QComboBox>("midiCommandChannelComboBox")->currentText(),
            QStringLiteral("Any"));
        QCOMPARE(rig.child<QComboBox>("midiCCModeComboBox")->currentText(),
            QStringLiteral("Absolute"));
        // Looked up again after the reset rather than kept from before, as the handler's records
        // may have been replaced by it.
        const MIDICommand *live = rig.handler.findCommand(name);
        QVERIFY(!live->isEnabled);
        QCOMPARE(int(live->messageType), 0);
        QCOMPARE(live->mode, CommandMode::Absolute);
        // The link to the slider is no setting and has to survive the reset, or the command could
        // never move it again until the program restarts.
        QCOMPARE(live->control, rig.slider.control());
        // The control bound before the reset no longer acts.
        send(0xB0, 7, 1);
        QCOMPARE(rig.slider.value(), moved);

        // The file gets the defaults; a reader of INI files sees the array.
        QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
        // A second parser checks the file, so an error that QSettings made alike in writing and
        // reading would still show. The array is stored as a size key plus entries counted from 1,
        // hence the range up to n+1.
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
                QStringLiteral(
                    "import configparser,sys\n"
                    "c=configparser.RawConfigParser(strict=False)\n"
                    "c.read(sys.argv[1])\n"
                    "s=c['MIDIControlSettings']\n"
                    "n=int(s['MIDICommands\\\\size'])\n"
                    "print(s['deviceName'], n, sum(s['MIDICommands\\\\%d\\\\isEnabled'%i]=='true' for i in range(1,n+1)),"
                    " sum(int(s['MIDICommands\\\\%d\\\\messageType'%i]) for i in range(1,n+1)))\n"),
                m_dir.filePath(QStringLiteral("ORVIX.ini")) });
        // Also false when the interpreter could not be started.
        QVERIFY(python.waitForFinished(10000));
        // The device name, 32 commands, none of them enabled, and message types that add up to 0,
        // so no binding was left in the file.
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
            QStringLiteral("Pad 32 0 0"));
    }
};

ORVIX_TEST_MAIN(TestSettingsWindowMidi)
#include "tst_SettingsWindowMidi.moc"
