#pragma once

#include "audio/MonitorSelection.h"

#include <QPointer>
#include <QString>

#include <functional>

class APGainNode;
class APSignalSinkNode;
class APVst3FxNode;
class AudioChainService;
class EffectsWindow;
class MeterPoints;
class MixerWindow;
class QLabel;
class SettingsManager;

// What joins the audio chain to the effects and mixer windows and the meter
// points: the effect controls and meters to each new graph's effect nodes, the
// mixer strips to its gains, the meter points' analyses (which the mixer's and
// the main window's meters show) to its level sinks, the rack view to the VST3 rack,
// and the mixer's monitor choice for the monitor routing. GUI thread;
// owned by the main window, which owns the windows too (the mixer window may
// go first: it is held weakly).
class AudioChainWindowBinder
{
public:
    struct Hooks
    {
        // While the web remote's relay is active the meter measures loudness.
        std::function<bool()> relayActive;
        // The player window learns whether there is a monitor device.
        std::function<void(bool available)> monitorDeviceAvailable;
    };

    AudioChainWindowBinder(AudioChainService *chain, SettingsManager *settings,
                           EffectsWindow *effectsWindow, MixerWindow *mixerWindow,
                           MeterPoints *meters, QLabel *mainLufsLabel, Hooks hooks);

    // The effect controls, the meters and the stream meter to the graph just built.
    void connectWindows(int sampleRate);
    void connectMixerStrips();
    // An input that joined the running graph: its meter, strip, monitor
    // button and the cross-fader follow.
    void connectInputStrip(int input);
    // The effects window's rack requests to the VST3 rack; once.
    void connectRackRequests();
    // The mixer's monitor choice to the monitor routing of the graph just built.
    void connectMonitorSelection();
    void detachCrossFader();
    // What the close keeps of the windows (the rack editors shown, the mixer's place).
    void persistWindows();

    bool hasMixer() const { return !m_mixerWindow.isNull(); }
    void clearMonitorSelection();
    void setMonitorMuted(bool muted);
    void selectMonitor(MonitorSelection selection);
    void showRack(APVst3FxNode *rack);
    void detachRack();
    void refreshRack();

private:
    void connectMeter(APSignalSinkNode *sink, APGainNode *gain, const char *word);
    void connectStrip(APSignalSinkNode *sink, APGainNode *gain,
        void (MixerWindow::*gainSignal)(double), void (MixerWindow::*muteSignal)(bool));
    void connectCrossFader();

    AudioChainService *m_chain;
    SettingsManager *m_settings;
    QPointer<EffectsWindow> m_effectsWindow;
    QPointer<MixerWindow> m_mixerWindow;
    MeterPoints *m_meters;
    QLabel *m_mainLufsLabel;
    Hooks m_hooks;
};
