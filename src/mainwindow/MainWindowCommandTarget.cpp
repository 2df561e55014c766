/*
 * Remote requests end here as plain calls on the main window and the objects reached through it.
 * Connecting and recording run the slots behind the window's buttons, while gains, switches and
 * levels are looked up by channel name and handed back as pointers for the caller to work with.
 * midiBindings() takes another path: it joins command words to the widgets and controls that exist
 * at the moment of the call. The lookups are made afresh on each request, so a window that appears
 * or goes away is noticed by the next one.
 */
#include "mainwindow/MainWindowCommandTarget.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PlayerWindowCommandTarget.h"
#include "broadcast/AudioChainService.h"
#include "audio/AudioDeviceRecovery.h"
#include "audio/ControlValue.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "audio/MixerControls.h"
#include "audio/MonitorRouting.h"
#include "effectswindow/MixerWindow.h"
#include "player/PlayerWindow.h"
#include "remote/MIDICommandNames.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/SchedulerWindow.h"
#include "streaming/OrvixSourceServer.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QPointer>
#include <QPushButton>
#include "ui_MainWindow.h"

// The window is kept as a plain pointer and used without a check, so it must be non-null and
// outlive this object. The player adapter is built on the same window.
MainWindowCommandTarget::MainWindowCommandTarget(MainWindow *window)
    : m_window(window)
    , m_player(std::make_unique<PlayerWindowCommandTarget>(window))
{
}

// Defaulted here and not in the header, where PlayerWindowCommandTarget is only declared:
// unique_ptr needs the complete type to delete it.
MainWindowCommandTarget::~MainWindowCommandTarget() = default;

// The result can be null, and midiBindings() allows for that.
MixerWindow *MainWindowCommandTarget::mixer() const
{
    return m_window->mixerWindow();
}

PlayerCommandTarget &MainWindowCommandTarget::player() const
{
    return *m_player;
}

// ---- program, stations, recording, song title and schedules ----

WindowPrompts &MainWindowCommandTarget::prompts() const
{
    return *m_window->prompts();
}

void MainWindowCommandTarget::quitWithoutAsking()
{
    m_window->closeWithoutAsking();
}

const QList<Station *> &MainWindowCommandTarget::stations() const
{
    return m_window->stations()->stations();
}

void MainWindowCommandTarget::connectAllStations()
{
    // The slot is called directly, so a disabled button does not hold the request back. A MIDI
    // press from midiBindings() differs: it goes through click(), which does nothing while the
    // button is disabled.
    m_window->on_goLiveButton_clicked();
}

void MainWindowCommandTarget::disconnectAllStations()
{
    m_window->on_goOfflineButton_clicked();
}

bool MainWindowCommandTarget::isRecording() const
{
    return m_window->isRecording();
}

void MainWindowCommandTarget::startRecording()
{
    m_window->on_startRecordingButton_clicked();
}

void MainWindowCommandTarget::stopRecording()
{
    m_window->on_stopRecordingButton_clicked();
}

void MainWindowCommandTarget::splitRecording()
{
    // The signal is emitted on the settings window's behalf, so the split is done by whatever is
    // connected to it there. Whether a recording is running is not checked at this point.
    emit m_window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
}

RecordingSink *MainWindowCommandTarget::recordingSink() const
{
    return m_window->recording()->recordingSink();
}

double MainWindowCommandTarget::lostAudioSeconds() const
{
    return m_window->audioChain()->lostInputSeconds();
}

bool MainWindowCommandTarget::isLosingAudio() const
{
    const AudioChainService *chain = m_window->audioChain();
    // Either condition alone counts as losing audio: input being lost, or the audio thread being
    // held.
    return chain->isLosingInput() || chain->isAudioThreadHeld();
}

// A separate figure from lostAudioSeconds(): this one is asked of the recording, that one of the
// audio chain.
double MainWindowCommandTarget::recordingLostSeconds() const
{
    return m_window->recording()->lostSeconds();
}

int MainWindowCommandTarget::linkRefusedLogins() const
{
    const OrvixSourceServer *server = m_window->m_orvixSourceServer;
    // Zero has two meanings for the caller: no login was refused, or there is no server at
    // present.
    return server ? server->refusedLogins() : 0;
}

QString MainWindowCommandTarget::currentSong() const
{
    // The answer is the text now in the window's field, whereas setSongTitle() hands its text to
    // the song title object and does not touch the field itself.
    return m_window->form()->currentSongLineEdit->text();
}

void MainWindowCommandTarget::setSongTitle(const QString &song)
{
    m_window->songTitles()->updateSong(song);
}

bool MainWindowCommandTarget::isSchedulerWindowOpen() const
{
    const SchedulerWindow *window = m_window->toolWindows()->schedulerWindow();
    // A window that was not created and one that is hidden both count as closed. A minimised one
    // still counts as open, since Qt treats it as visible.
    return window && window->isVisible();
}

void MainWindowCommandTarget::reloadSchedules()
{
    // An existing scheduler window reloads its settings even while hidden. The schedulers are set
    // up again in either case, after the window has reloaded.
    if (SchedulerWindow *window = m_window->toolWindows()->schedulerWindow())
        window->reloadSchedulerSettings();
    m_window->scheduler()->setupSchedulers();
}

QJsonObject MainWindowCommandTarget::schedulersJson() const
{
    return m_window->scheduler()->schedulersJson();
}

void MainWindowCommandTarget::cancelPendingShowStart(const QString &reason)
{
    m_window->scheduler()->cancelPendingShowStart(reason);
}

// ---- mixer ----

// The mixer's values are the core's: the commands work whether the mixer
// window is shown, docked or closed.
ControlValue *MainWindowCommandTarget::gainControlForChannel(const QString &channel) const
{
    return m_window->mixerControls()->gain(channel);
}

SwitchValue *MainWindowCommandTarget::monitorSwitchForChannel(const QString &channel) const
{
    return m_window->mixerControls()->monitor(channel);
}

QPair<APGainNode *, SwitchValue *> MainWindowCommandTarget::muteTargetForChannel(
    const QString &channel) const
{
    // Unlike the gain and monitor lookups, this one asks the audio chain's routing, which returns
    // the gain node and the switch together as a pair.
    return m_window->audioChain()->monitorRouting()->muteTargetForChannel(channel);
}

// The meter points' levels are the core's too: status and the detection
// read them whether a meter shows them or not.
const LevelSource *MainWindowCommandTarget::meterForChannel(const QString &channel) const
{
    // A channel without a meter point gives null, so callers must test the result before reading
    // levels.
    const MeterAnalysis *analysis = m_window->meterPoints()->channel(channel);
    return analysis ? analysis->levels() : nullptr;
}

const LevelSource *MainWindowCommandTarget::streamMeter() const
{
    return m_window->meterPoints()->stream()->levels();
}

bool MainWindowCommandTarget::isMixerCrossFaderAvailable() const
{
    // The slider that shows it takes input only while the chain has a crossfader.
    return m_window->mixerControls()->crossFader()->isEnabled();
}

void MainWindowCommandTarget::setMixerCrossFader(float value)
{
    // Availability is not tested here; a caller that must respect it asks
    // isMixerCrossFaderAvailable() first.
    m_window->mixerControls()->crossFader()->setValue(double(value));
}

// ---- MIDI ----

// A MIDI button presses the window's button as a click; none for a slider.
static MidiPress buttonPress(QWidget *widget)
{
    // The cast gives null for a null widget as well as for a slider, so both end in an empty
    // press. QPointer clears itself when the button is destroyed, which lets a stored press
    // outlive its window: it then does nothing and reports itself as not enabled.
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return {};
    return {[button] {
                if (button)
                    button->click();
            },
        [button] { return button && button->isEnabled(); }, button.data()};
}

// Works in three steps: a table of words and widgets, a table of words and mixer controls, then a
// loop that merges them. A missing mixer or player leaves null widgets but drops no word, so the
// list keeps its length and order. It describes the widgets of this moment and has to be asked for
// again to pick up a window created later.
QList<MidiBinding> MainWindowCommandTarget::midiBindings() const
{
    using namespace MIDICommandNames;
    Ui::MainWindow *form = m_window->form();
    MixerWindow *mixer = this->mixer();
    PlayerWindow *player = m_window->playerWindow();
    DeckWidget *deckA = player ? player->deckA() : nullptr;
    DeckWidget *deckB = player ? player->deckB() : nullptr;
    // The getter is a member function pointer, called only when there is a mixer. The fixed
    // QWidget return type lets buttons and sliders share one table.
    auto mixerWidget = [mixer](auto getter) -> QWidget * {
        return mixer ? (mixer->*getter)() : nullptr;
    };
    auto deckWidget = [](DeckWidget *deck, auto getter) -> QWidget * {
        return deck ? (deck->*getter)() : nullptr;
    };
    // In the order the settings store lists them; each word drives one widget.
    const std::pair<const char *, QWidget *> bindings[] = {
        {ConnectAll, form->goLiveButton},
        {DisconnectAll, form->goOfflineButton},
        {ToggleConnectAll, m_window->connectAllMidiTarget()},
        {StartRecording, form->startRecordingButton},
        {StopRecording, form->stopRecordingButton},
        {ToggleRecording, m_window->recordingMidiTarget()},
        {Input1Gain, mixerWidget(&MixerWindow::getInput1GainSlider)},
        {Input2Gain, mixerWidget(&MixerWindow::getInput2GainSlider)},
        {PlayerGain, mixerWidget(&MixerWindow::getPlayerGainSlider)},
        {LinkGain, mixerWidget(&MixerWindow::getOrvixLinkGainSlider)},
        {StreamingGain, mixerWidget(&MixerWindow::getStreamingGainSlider)},
        {RecordingGain, mixerWidget(&MixerWindow::getRecordingGainSlider)},
        {MonitorGain, mixerWidget(&MixerWindow::getMonitorGainSlider)},
        {MasterGain, mixerWidget(&MixerWindow::getMasterGainSlider)},
        {Crossfader, mixerWidget(&MixerWindow::getCrossFaderSlider)},
        {MuteInput1, mixerWidget(&MixerWindow::getInput1MuteButton)},
        {MuteInput2, mixerWidget(&MixerWindow::getInput2MuteButton)},
        {MutePlayer, mixerWidget(&MixerWindow::getPlayerMuteButton)},
        {MuteLink, mixerWidget(&MixerWindow::getOrvixLinkMuteButton)},
        {MuteStreaming, mixerWidget(&MixerWindow::getStreamingMuteButton)},
        {MuteRecording, mixerWidget(&MixerWindow::getRecordingMuteButton)},
        {MuteMonitor, mixerWidget(&MixerWindow::getMonitorMuteButton)},
        {DeckAPlayPause, deckWidget(deckA, &DeckWidget::playPauseButton)},
        {DeckAStop, deckWidget(deckA, &DeckWidget::stopButton)},
        {DeckAVolume, deckWidget(deckA, &DeckWidget::volumeSlider)},
        {DeckALive, deckWidget(deckA, &DeckWidget::onAirButton)},
        {DeckBPlayPause, deckWidget(deckB, &DeckWidget::playPauseButton)},
        {DeckBStop, deckWidget(deckB, &DeckWidget::stopButton)},
        {DeckBVolume, deckWidget(deckB, &DeckWidget::volumeSlider)},
        {DeckBLive, deckWidget(deckB, &DeckWidget::onAirButton)},
        {ToggleShow, player ? player->showPlayStopButton() : nullptr},
        {PlayerCrossfader, player ? player->crossfaderSlider() : nullptr},
    };
    // The mixer's faders drive the mixer's controls, shown or not.
    const MixerControls *controls = m_window->mixerControls();
    // The words must match those in the table above, because the loop below joins the two tables
    // by word.
    const std::pair<const char *, ControlValue *> mixerFaders[] = {
        {Input1Gain, controls->gain(QStringLiteral("INPUT1"))},
        {Input2Gain, controls->gain(QStringLiteral("INPUT2"))},
        {PlayerGain, controls->gain(QStringLiteral("PLAYER"))},
        {LinkGain, controls->gain(QStringLiteral("ORVIX-LINK"))},
        {StreamingGain, controls->gain(QStringLiteral("STREAM"))},
        {RecordingGain, controls->gain(QStringLiteral("RECORDING"))},
        {MonitorGain, controls->gain(QStringLiteral("MONITOR"))},
        {MasterGain, controls->gain(QStringLiteral("MASTER"))},
        {Crossfader, controls->crossFader()},
    };
    QList<MidiBinding> result;
    // Input1Gain, for example, matches the first fader row and gets the INPUT1 gain even with no
    // mixer window, when its widget is null and its press empty. MuteInput1 matches no row, so it
    // is left with its button's press.
    for (const auto &[word, widget] : bindings) {
        ControlValue *control = nullptr;
        for (const auto &[fader, faderControl] : mixerFaders) {
            // Compares the text of the words, not their addresses, so equal words match wherever
            // they are stored.
            if (qstrcmp(word, fader) == 0)
                control = faderControl;
        }
        // Any other slider's commands drive the value it shows.
        if (!control) {
            // With no player the widget is null, both casts fail and the control stays null, as it
            // does for a button.
            if (auto *spin = qobject_cast<SliderSpinBoxWidget *>(widget))
                control = spin->control();
            else if (auto *slider = qobject_cast<FloatSlider *>(widget))
                control = slider->control();
        }
        result.append({QLatin1String(word), buttonPress(widget), control});
    }
    return result;
}

QJsonArray MainWindowCommandTarget::audioDevicesJson() const
{
    const AudioChainService *chain = m_window->m_audioChain.get();
    // Without an audio chain the status is an empty array, not an error.
    return chain ? chain->deviceRecovery()->statusJson() : QJsonArray();
}
