/*
 * Writes a settings file with learned MIDI controls, opens a fresh main window on it, and feeds
 * raw events through a fake device to see which widgets react. makeWindow() and send() carry most
 * tests: the first builds the window, the second returns once an event has had time to arrive, so
 * checks can follow directly. The settings store is shared and outlives each window, so changes to
 * its command list must come before makeWindow() to count. Other tests look only at what was
 * registered, or unplug the device and plug it back in.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "audio/PortMIDIWrapper.h"
#include "effectswindow/MixerWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerWindow.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MIDICommandNames.h"
#include "settings/SettingsManager.h"
#include "ui_MainWindow.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The 32 MIDI commands of the main window: what a settings file registers,
// which widget each command drives, and learned controls arriving from the
// fake PortMidi device through the window's own wrapper and handler.
class TestMainWindowMidi : public QObject
{
    Q_OBJECT

private:
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }

    // One learned control as it goes into the settings file. word is a bare pointer, so its text
    // must stay alive until makeWindow() returns. Mode 2 is read back as RelativeBinaryOffset; the
    // tests that move sliders to an end use the default 0.
    struct Learned
    {
        const char *word;
        int number;
        int mode = 0;
    };

    // Returns a pointer that m_window owns; it is good until cleanup(). prepare runs last, with
    // every group closed, so it can overwrite anything written before it.
    MainWindow *makeWindow(const QList<Learned> &learned = {},
                           const std::function<void(QSettings &)> &prepare = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
            ini.setValue("RecordSettings/startRecordingOnAppLaunch", false);
            ini.setValue("StreamSettings/startOnAppLaunch", false);
            MainWindowTestSettings::writeOneServer(ini);
            // Must be the name of the fake device added in initTestCase(), or the window would
            // have no input to read from.
            ini.setValue("MIDIControlSettings/deviceName", "Pad");
            ini.beginGroup("MIDIControlSettings");
            ini.beginWriteArray("MIDICommands");
            for (int i = 0; i < learned.size(); ++i) {
                ini.setArrayIndex(i);
                ini.setValue("commandName", learned[i].word);
                ini.setValue("isEnabled", true);
                ini.setValue("mode", learned[i].mode);
                // With soft takeover, a control does nothing until it meets the current value.
                // Off, a single event is enough to move the slider.
                ini.setValue("softTakeover", false);
                ini.setValue("channel", 0);
                ini.setValue("messageNumber", learned[i].number);
                // 0xB0 is the status of a control change on the first channel, with the channel
                // bits at zero.
                ini.setValue("messageType", 0xB0);
            }
            ini.endArray();
            ini.endGroup();
            if (prepare)
                prepare(ini);
        }
        // The scope above has closed the settings object by now, so the file is written before the
        // window reads it.
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }

    // Through the window's 25 ms poll and queued connection.
    void send(int status, int number, int value)
    {
        m_midi.queueBytes(0, status, number, value);
        // An empty queue only shows that the poll has fetched the event. Two more poll intervals,
        // 50 ms, and a round of events let the queued call reach the handler.
        QTRY_COMPARE(m_midi.queuedEvents(0), 0);
        QTest::qWait(2 * PortMIDIWrapper::kPollIntervalMs);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, {44100, 48000}, {});
        DeviceSetup::setAudioBackend(&m_audio);
    }

    void init()
    {
        // The store outlives each window: every test starts from the defaults.
        store()->setDefaultMidiCommands();
    }

    void cleanup()
    {
        // A test may have returned before it built a window, or may have closed it already.
        if (m_window && !m_window->isClosed()) {
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
        m_window.reset();
        m_dir.reset();
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater(). A short real event loop, ended by a
        // zero timer, does, so nothing from this window lingers into the next test.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void aSettingsFileWithoutCommandsRegistersAllDisabledAndUnlearned()
    {
        MainWindow *window = makeWindow();
        MIDICommandHandler *handler = window->midiCommandHandler();
        QCOMPARE(handler->commandCount(), 32);
        const QList<MIDICommand> &defaults = store()->midiControlSettings.MIDICommands;
        // Compared index by index, so the handler must keep the commands in the order of the
        // store's list.
        for (int i = 0; i < 32; ++i) {
            const MIDICommand &c = handler->commands().at(i);
            QCOMPARE(c.name, defaults.at(i).name);
            QVERIFY2(c.press || c.control, qPrintable(c.name));
            QVERIFY(!c.isEnabled);
            QCOMPARE(c.messageType, std::uint8_t(0));
            QCOMPARE(c.channel, std::uint8_t(0));
            // Soft takeover only makes sense for a control with a position, so buttons start
            // without it. Note-on works the other way round: it is supported for buttons only.
            QCOMPARE(c.softTakeover, c.widgetType != MIDIWidgetType::Button);
            QCOMPARE(c.noteOnSupported, c.widgetType == MIDIWidgetType::Button);
        }
        MixerWindow *mixer = window->mixerWindow();
        QCOMPARE(handler->findCommand(MIDICommandNames::PlayerGain)->control,
                 mixer->getPlayerGainSlider()->control());
        // A command has a default number even before it is learned; the message type of 0 is what
        // marks it as unlearned.
        QCOMPARE(handler->findCommand(MIDICommandNames::PlayerGain)->messageNumber, std::uint8_t(18));
        // A slider's command drives the value the slider shows; a button's none.
        QCOMPARE(handler->findCommand(MIDICommandNames::Crossfader)->control,
            mixer->getCrossFaderSlider()->control());
        QCOMPARE(handler->findCommand(MIDICommandNames::MuteMonitor)->control, nullptr);
        // press.key holds the address of the button, so comparing pointers shows which widget the
        // command would press.
        QCOMPARE(handler->findCommand(MIDICommandNames::MuteMonitor)->press.key,
                 static_cast<const void *>(mixer->getMonitorMuteButton()));
        QCOMPARE(handler->findCommand(MIDICommandNames::DeckBVolume)->control,
                 window->playerWindow()->deckB()->volumeSlider()->control());
        QCOMPARE(handler->findCommand(MIDICommandNames::ToggleShow)->press.key,
                 static_cast<const void *>(window->playerWindow()->showPlayStopButton()));
        QCOMPARE(handler->findCommand(MIDICommandNames::PlayerCrossfader)->control,
                 window->playerWindow()->crossfaderSlider()->control());

        // Unlearned: no control reaches any command.
        const double gain = mixer->getInput1GainSlider()->value();
        // A control change and a note-on, both at full value. Neither may move the gain read just
        // before.
        send(0xB0, 7, 127);
        send(0x90, 1, 127);
        QCOMPARE(mixer->getInput1GainSlider()->value(), gain);
    }

    void storedCommandsMatchByNameAndUnknownNamesAreSkipped()
    {
        // The learned list is empty, so these two entries make up the whole stored array: one
        // unknown name, then a known one, to show that skipping the first does not lose the
        // second.
        MainWindow *window = makeWindow({}, [](QSettings &ini) {
            ini.beginGroup("MIDIControlSettings");
            ini.beginWriteArray("MIDICommands");
            ini.setArrayIndex(0);
            ini.setValue("commandName", "Bogus knob");
            ini.setValue("isEnabled", true);
            ini.setValue("messageType", 0xB0);
            ini.setArrayIndex(1);
            ini.setValue("commandName", MIDICommandNames::MonitorGain);
            ini.setValue("isEnabled", true);
            ini.setValue("mode", 2);
            ini.setValue("channel", 4);
            ini.setValue("messageNumber", 40);
            ini.setValue("messageType", 0xB0);
            // Missing keys keep the entry's values.
            ini.endArray();
            ini.endGroup();
        });
        MIDICommandHandler *handler = window->midiCommandHandler();
        QCOMPARE(handler->commandCount(), 32);
        QVERIFY(!handler->findCommand("Bogus knob"));
        const MIDICommand *monitor = handler->findCommand(MIDICommandNames::MonitorGain);
        QVERIFY(monitor->isEnabled);
        QCOMPARE(monitor->mode, CommandMode::RelativeBinaryOffset);
        QCOMPARE(monitor->channel, std::uint8_t(4));
        QCOMPARE(monitor->messageNumber, std::uint8_t(40));
        // The file has no softTakeover key for this entry, so the default of a slider command
        // remains.
        QCOMPARE(monitor->softTakeover, true);
        // This command is not in the file at all and keeps its defaults.
        const MIDICommand *master = handler->findCommand(MIDICommandNames::MasterGain);
        QVERIFY(!master->isEnabled);
        QCOMPARE(master->messageNumber, std::uint8_t(12));
        QCOMPARE(master->messageType, std::uint8_t(0));
    }

    void aWordMissingFromTheStoredListIsNotRegistered()
    {
        QList<MIDICommand> &list = store()->midiControlSettings.MIDICommands;
        // Done before the window is built, since the commands are registered during its
        // construction. init() puts the full list back for the next test.
        list.removeIf([](const MIDICommand &c) { return c.name == MIDICommandNames::DeckALive; });
        // Capturing starts before the window here, because the warning comes while the window is
        // being built.
        MessageCapture log;
        MainWindow *window = makeWindow();
        QCOMPARE(window->midiCommandHandler()->commandCount(), 31);
        QVERIFY(!window->midiCommandHandler()->findCommand(MIDICommandNames::DeckALive));
        QCOMPARE(log.count(QtWarningMsg, "MIDI command \"Deck A Live\" not found in commandList"), 1);
    }

    // For the crossfader, expected is the value itself. For the other sliders it is a fraction of
    // the range: 0.0 is the low end and 1.0 the high end, whatever the slider's limits are.
    void learnedControlsMoveTheMixerAndPlayerControls_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("crossfader at 0") << MIDICommandNames::Crossfader << 0 << -100.0;
        QTest::newRow("crossfader at 127") << MIDICommandNames::Crossfader << 127 << 100.0;
        QTest::newRow("input 1 gain at 127") << MIDICommandNames::Input1Gain << 127 << 1.0;
        QTest::newRow("master gain at 0") << MIDICommandNames::MasterGain << 0 << 0.0;
        QTest::newRow("deck A volume at 127") << MIDICommandNames::DeckAVolume << 127 << 1.0;
        QTest::newRow("player crossfader at 0") << MIDICommandNames::PlayerCrossfader << 0 << 0.0;
    }
    void learnedControlsMoveTheMixerAndPlayerControls()
    {
        QFETCH(QString, word);
        QFETCH(int, value);
        QFETCH(double, expected); // the end of the range for sliders other than 15
        // Keeps the text alive for the pointer in Learned while makeWindow() runs.
        const QByteArray name = word.toLatin1();
        MainWindow *window = makeWindow({{name.constData(), 50}});
        // The slider that shows the command's control.
        PlayerWindow *player = window->playerWindow();
        MixerWindow *mixer = window->mixerWindow();
        const QHash<QString, QWidget *> sliders = {
            {MIDICommandNames::Crossfader, mixer->getCrossFaderSlider()},
            {MIDICommandNames::Input1Gain, mixer->getInput1GainSlider()},
            {MIDICommandNames::MasterGain, mixer->getMasterGainSlider()},
            {MIDICommandNames::DeckAVolume, player->deckA()->volumeSlider()},
            {MIDICommandNames::PlayerCrossfader, player->crossfaderSlider()},
        };
        QWidget *widget = sliders.value(word);
        QVERIFY(widget);
        double lo = 0;
        double hi = 0;
        // The controls come in two unrelated slider classes, so value and limits are read through
        // whichever cast succeeds.
        auto current = [widget] {
            if (auto *s = qobject_cast<SliderSpinBoxWidget *>(widget))
                return s->value();
            return double(qobject_cast<FloatSlider *>(widget)->floatValue());
        };
        if (auto *s = qobject_cast<SliderSpinBoxWidget *>(widget)) {
            // min and max put the limits in order even for a slider whose minimum is the larger
            // number.
            lo = std::min(s->minimum(), s->maximum());
            hi = std::max(s->minimum(), s->maximum());
        } else {
            auto *f = qobject_cast<FloatSlider *>(widget);
            QVERIFY(f);
            lo = std::min(f->floatMinimum(), f->floatMaximum());
            hi = std::max(f->floatMinimum(), f->floatMaximum());
        }
        // Input 1 gain at 127 gives lo + (hi - lo) * 1.0 = hi, and master gain at 0 gives lo.
        const double target = word == MIDICommandNames::Crossfader ? expected : lo + (hi - lo) * expected;
        // The input crossfader is greyed out unless both inputs are in use.
        if (word == MIDICommandNames::Crossfader)
            window->mixerWindow()->setCrossFaderEnabled(true);
        QVERIFY(widget->isEnabled());
        // Status 0xB6 carries channel bits of 6 while the stored channel is 0, so this also checks
        // that a stored 0 does not tie the command to one channel.
        send(0xB0 | 6, 50, value);
        // Allows a thousandth of the range for rounding, which is 0.2 on a range of 200.
        QVERIFY2(std::abs(current() - target) <= (hi - lo) / 1000.0, qPrintable(QString::number(current())));
    }

    void learnedButtonsClickMuteAndDeckButtons()
    {
        MainWindow *window = makeWindow({{MIDICommandNames::MuteStreaming, 60},
                                         {MIDICommandNames::DeckBLive, 61}});
        QPushButton *mute = window->mixerWindow()->getStreamingMuteButton();
        QPushButton *live = window->playerWindow()->deckB()->onAirButton();
        // The starting states are read, not assumed, so the checks below compare against a flip of
        // whatever they were.
        const bool muted = mute->isChecked();
        const bool onAir = live->isChecked();
        QSignalSpy liveClicks(live, &QPushButton::clicked);
        send(0xB0, 60, 127);
        QCOMPARE(mute->isChecked(), !muted);
        // The controller's release must not flip the toggle back.
        send(0xB0, 60, 0);
        QCOMPARE(mute->isChecked(), !muted);
        // A second press and release shows that the button toggles back, so the first release did
        // not use up the next press.
        send(0xB0, 60, 127);
        send(0xB0, 60, 0);
        QCOMPARE(mute->isChecked(), muted);
        // A disabled button ignores click(), so this has to hold for the count below to mean
        // anything.
        QVERIFY(live->isEnabled());
        send(0xB0, 61, 127);
        QCOMPARE(liveClicks.size(), 1);
        QCOMPARE(live->isChecked(), !onAir);
    }

    void anUnpluggedControllerIsNoticedOnceAndWorksAgainWhenBack()
    {
        MainWindow *window = makeWindow({{MIDICommandNames::MuteStreaming, 60}});
        QPushButton *mute = window->mixerWindow()->getStreamingMuteButton();
        PortMIDIWrapper *midi = window->devices()->midiWrapper();
        QCOMPARE(midi->currentDeviceName(), QStringLiteral("Pad"));
        // Shortened so that both the wait below and the return of the device stay quick.
        midi->setReopenInterval(100);
        // Offscreen the notice box goes to standard error; the loss is told once.
        QSignalSpy lost(midi, &PortMIDIWrapper::deviceLostSignal);
        MessageCapture log;

        m_midi.setUnplugged(0, true);
        QTRY_VERIFY(midi->isWaitingForLostDevice());
        // Long enough for several attempts to reopen at 100 ms each. They all fail while the
        // device is unplugged, and none of them may report the loss again.
        QTest::qWait(300);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(log.countContaining(QStringLiteral("MIDI device Pad stopped answering (error")), 1);

        m_midi.setUnplugged(0, false);
        QTRY_VERIFY(!midi->isWaitingForLostDevice());
        QCOMPARE(midi->currentDeviceName(), QStringLiteral("Pad"));
        const bool muted = mute->isChecked();
        // Finding the device again is not enough; this shows that events flow through the reopened
        // input to the same button.
        send(0xB0, 60, 127);
        QCOMPARE(mute->isChecked(), !muted);
        QCOMPARE(lost.size(), 1);
    }

    void theToggleCommandsFollowTheStateOfTheStopButtons()
    {
        MainWindow *window = makeWindow({{MIDICommandNames::ToggleConnectAll, 3},
                                         {MIDICommandNames::ToggleRecording, 6}});
        // Stands by for any box these actions raise, since a modal box would hold up the test
        // until it is answered.
        ModalAnswerer answerer;
        MessageCapture log;
        // Both stop buttons are enabled: the toggles act as them.
        window->form()->goOfflineButton->setEnabled(true);
        send(0xB0, 3, 127);
        // The log adds up over the whole test: connecting stands at 0 here and must have reached 1
        // after the second press.
        QCOMPARE(log.count(QtInfoMsg, "Disconnect all stations"), 1);
        QCOMPARE(log.count(QtInfoMsg, "Connect all stations"), 0);
        // The same control now does the opposite, because the command looks at the stop button at
        // the moment of the press and keeps no state of its own.
        window->form()->goOfflineButton->setEnabled(false);
        send(0xB0, 3, 127);
        QCOMPARE(log.count(QtInfoMsg, "Connect all stations"), 1);

        // Recording follows the same rule: with its stop button disabled, the toggle starts.
        window->form()->stopRecordingButton->setEnabled(false);
        send(0xB0, 6, 127);
        QCOMPARE(log.count(QtInfoMsg, "Start recording"), 1);
    }
};

ORVIX_TEST_MAIN(TestMainWindowMidi)
#include "tst_MainWindowMidi.moc"
