/*
 * Wires the windows' control signals to the nodes of the current graph, and the nodes' level
 * signals back to the meters. Control changes run from a window signal to a setter on an effect or
 * gain node, and levels run from the sinks to the meter analyses and from the compressor and
 * limiter to their widgets. Connections to nodes end with those nodes, so a new graph has to be
 * wired again. Those to the longer-lived chain service and monitor routing are kept from doubling
 * by a unique connection or by disconnecting first. Most methods do nothing for a window that is
 * absent.
 */
#include "effectswindow/AudioChainWindowBinder.h"

#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/LevelSource.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "broadcast/AudioChainService.h"
#include "audio/MonitorRouting.h"
#include "effects/APCompressorNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "settings/SettingsManager.h"
#include "vst3/Vst3RackService.h"
#include "widgets/CompMeterWidget.h"

#include <QLabel>
#include <QPushButton>

// Only stores its arguments; nothing is connected yet. Both hooks must be callable, because they
// are called without a test and an empty std::function throws. The chain, settings, meters and
// label are also used without a null check.
AudioChainWindowBinder::AudioChainWindowBinder(AudioChainService *chain, SettingsManager *settings,
    EffectsWindow *effectsWindow, MixerWindow *mixerWindow, MeterPoints *meters,
    QLabel *mainLufsLabel, Hooks hooks)
    : m_chain(chain)
    , m_settings(settings)
    , m_effectsWindow(effectsWindow)
    , m_mixerWindow(mixerWindow)
    , m_meters(meters)
    , m_mainLufsLabel(mainLufsLabel)
    , m_hooks(std::move(hooks))
{
}

// Call once for each graph: the connections made here are not unique, so a second call on the same
// nodes would deliver every change and level twice.
void AudioChainWindowBinder::connectWindows(int sampleRate)
{
    const AudioChainNodes &c = m_chain->nodes();
    const bool showLufs = m_settings->miscSettings.showShortTermLUFS;
    MeterAnalysis *stream = m_meters->stream();
    QObject::connect(c.streamingSignalSink, &APSignalSinkNode::meterBlockSignal, stream,
        &MeterAnalysis::meterBlockSlot);
    stream->setLoudnessSampleRate(sampleRate);
    // Loudness is measured if either the display or the relay wants it, while the label follows
    // the setting alone. With the setting off and the relay active it is measured but the label
    // stays hidden.
    stream->levels()->setLufsEnabled(showLufs || m_hooks.relayActive());
    m_mainLufsLabel->setVisible(showLufs);
    if (m_mixerWindow) {
        m_mixerWindow->setMeterSampleRate(sampleRate);
        m_mixerWindow->setShowShortTermLUFS(showLufs);
    }
    // The stream meter above works without an effects window; everything below needs one.
    if (!m_effectsWindow)
        return;
    EffectsWindow *fx = m_effectsWindow;
    // The lambdas below capture these pointers by value, and so depend neither on this binder nor
    // on the node set. As the node is also the context, Qt drops the connection when the node is
    // destroyed, and the captured pointer is not used after that.
    APEqualizerNode *eq = c.equalizer;
    APCompressorNode *comp = c.compressor;
    APLimiterNode *lim = c.limiter;
    // The node is each handler's context: the values reach it on its own thread.
    QObject::connect(fx, &EffectsWindow::EQEnableChanged, eq, [eq](bool on) {
        eq->enable(on);
        // Every effect handler below keeps this order: the setter first, publish() last. A new
        // control should do the same.
        eq->publish();
    });
    // The signal's number is ignored and the name alone selects the preset, so it has to be the
    // name the node looks up, not a position in a list.
    QObject::connect(fx, &EffectsWindow::EQPresetChanged, eq, [eq](int, const QString &name) {
        eq->loadPreset(name);
        eq->publish();
    });
    QObject::connect(fx, &EffectsWindow::EQValueChanged, eq, [eq](int band, double value) {
        eq->setEQValue(band, value);
        eq->publish();
    });
    QObject::connect(fx, &EffectsWindow::compEnableChanged, comp, [comp](bool on) {
        comp->enable(on);
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compMakeupGainChanged, comp, [comp](double v) {
        comp->setMakeupGain(float(v));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compAttackChanged, comp, [comp](double v) {
        comp->setAttackTime(float(v));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compReleaseChanged, comp, [comp](double v) {
        comp->setReleaseTime(float(v));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compThresholdChanged, comp, [comp](double v) {
        comp->setTreshold(float(v));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compRatioChanged, comp, [comp](double v) {
        comp->setRatio(float(v));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::compModeChanged, comp, [comp](int mode) {
        // The window's mode numbers must equal the enum's values, as nothing is mapped between
        // them.
        comp->setDetectionMode(APCompressorNode::DetectionMode(mode));
        comp->publish();
    });
    QObject::connect(fx, &EffectsWindow::limiterEnableChanged, lim, [lim](bool on) {
        lim->enable(on);
        lim->publish();
    });
    QObject::connect(fx, &EffectsWindow::limiterPreGainChanged, lim, [lim](double v) {
        lim->setPreGain(float(v));
        lim->publish();
    });
    QObject::connect(fx, &EffectsWindow::limiterCeilingChanged, lim, [lim](double v) {
        lim->setCeiling(float(v));
        lim->publish();
    });
    QObject::connect(fx, &EffectsWindow::limiterAttackChanged, lim, [lim](double v) {
        lim->setAttackTime(float(v));
        lim->publish();
    });
    QObject::connect(fx, &EffectsWindow::limiterReleaseChanged, lim, [lim](double v) {
        lim->setReleaseTime(float(v));
        lim->publish();
    });
    CompMeterWidget *compMeter = fx->getCompMeter();
    CompMeterWidget *limiterMeter = fx->getLimiterMeter();
    // Each level the meter takes lets the next through: a window that does
    // not answer holds a few, never one per block.
    const std::shared_ptr<DeliveryGate> compGate = comp->levelGate();
    compGate->arm();
    // The widget is the context, so the handler runs on the GUI thread even if the node emits from
    // another. The lambda holds its own shared_ptr to the gate: a level still queued when the node
    // is destroyed can then call taken() on a live object.
    QObject::connect(comp, &APCompressorNode::newCompressorLevelAvailableSignal, compMeter,
        [compMeter, compGate](float level) {
            compGate->taken();
            compMeter->updateCompMeterSlot(level);
        });
    // Resets do not pass through the gate, so they do not call taken().
    QObject::connect(
        comp, &APCompressorNode::resetMeterSignal, compMeter, &CompMeterWidget::resetCompMeterSlot);
    // The limiter has a gate of its own, so a level waiting at one meter does not hold back the
    // other.
    const std::shared_ptr<DeliveryGate> limiterGate = lim->levelGate();
    limiterGate->arm();
    QObject::connect(lim, &APLimiterNode::newLimiterLevelAvailableSignal, limiterMeter,
        [limiterMeter, limiterGate](float level) {
            limiterGate->taken();
            limiterMeter->updateCompMeterSlot(level);
        });
    QObject::connect(
        lim, &APLimiterNode::resetMeterSignal, limiterMeter, &CompMeterWidget::resetCompMeterSlot);
}

// Joins a sink to the analysis registered under word, for example "INPUT1". The gain node takes no
// part in the connection; if it or the sink is null the channel counts as absent and is skipped.
// No mixer window is needed.
void AudioChainWindowBinder::connectMeter(
    APSignalSinkNode *sink, APGainNode *gain, const char *word)
{
    // Each channel's level sink to its meter point, shown by the strip's
    // meter or not.
    if (!sink || !gain)
        return;
    QObject::connect(sink, &APSignalSinkNode::meterBlockSignal,
        m_meters->channel(QLatin1String(word)), &MeterAnalysis::meterBlockSlot);
}

// The two member pointers say which of the window's signals belong to this channel, so one body
// serves every strip but the monitor's. The sink is only tested for presence here; connectMeter()
// is what connects it.
void AudioChainWindowBinder::connectStrip(APSignalSinkNode *sink, APGainNode *gain,
    void (MixerWindow::*gainSignal)(double), void (MixerWindow::*muteSignal)(bool))
{
    // Gain and mute signals to the strip's gain node.
    MixerWindow *window = m_mixerWindow;
    if (!sink || !gain || !window)
        return;
    // The mute handler below captures this pointer, but only the gain node is its context. The
    // routing object therefore has to live as long as that connection.
    MonitorRouting *routing = m_chain->monitorRouting();
    QObject::connect(window, gainSignal, gain, &APGainNode::setLogGain);
    // Direct: the mute is one atomic store, and a queued call could land
    // after the jingle has already set or restored the same node.
    QObject::connect(
        window, muteSignal, gain,
        [routing, gain](bool muted) {
            // A channel the jingle holds muted opens when the jingle ends.
            if (!muted && routing->isOtherAudioMutedForJingle()
                && routing->isJingleMutedGain(gain))
                return;
            // Reached for every mute, and for an unmute unless the jingle holds this very node. If
            // a jingle has muted the player but not input 1, unmuting input 1 acts at once, while
            // unmuting the player is dropped here.
            gain->setMuteState(muted);
        },
        Qt::DirectConnection);
}

// Runs for a new graph and again when an input joins. Window and chain service can outlive both,
// so the connection is unique; otherwise each repeat would apply every fader move once more.
void AudioChainWindowBinder::connectCrossFader()
{
    MixerWindow *mw = m_mixerWindow;
    if (!mw)
        return;
    if (m_chain->isInputCrossFaderAvailable()) {
        mw->setCrossFaderEnabled(true);
        QObject::connect(mw, &MixerWindow::crossFaderChanged, m_chain,
            &AudioChainService::applyCrossFader, Qt::UniqueConnection);
    } else {
        // Only the control is switched off; a connection made earlier stays until
        // detachCrossFader() removes it.
        mw->setCrossFaderEnabled(false);
    }
}

// Connects the meters first, as they are wanted even without a mixer window, then the strips if
// there is one. Inputs may be missing from the graph: their meters and strips are skipped, and
// connectInputStrip() adds them when they join.
void AudioChainWindowBinder::connectMixerStrips()
{
    MixerWindow *mw = m_mixerWindow;
    const AudioChainNodes &c = m_chain->nodes();
    const bool monitorFound = c.monitor != nullptr;
    // The monitor's meter only when there is a monitor.
    connectMeter(c.input1SignalSink, c.input1Gain, "INPUT1");
    connectMeter(c.input2SignalSink, c.input2Gain, "INPUT2");
    connectMeter(c.playerSignalSink, c.playerGain, "PLAYER");
    connectMeter(c.linkSignalSink, c.linkGain, "ORVIX-LINK");
    // Written out because the monitor node decides here, where connectMeter() would test the sink
    // and the gain.
    if (monitorFound)
        QObject::connect(c.monitorSignalSink, &APSignalSinkNode::meterBlockSignal,
            m_meters->channel(QStringLiteral("MONITOR")), &MeterAnalysis::meterBlockSlot);
    connectMeter(c.streamingSignalSink, c.streamingGain, "STREAM");
    connectMeter(c.recordingSignalSink, c.recordingGain, "RECORDING");
    if (mw) {
        connectStrip(c.input1SignalSink, c.input1Gain, &MixerWindow::input1GainChanged,
            &MixerWindow::input1MuteClicked);
        mw->setInput1ChannelVisible(c.input1 != nullptr);
        connectStrip(c.input2SignalSink, c.input2Gain, &MixerWindow::input2GainChanged,
            &MixerWindow::input2MuteClicked);
        mw->setInput2ChannelVisible(c.input2 != nullptr);
        connectStrip(c.playerSignalSink, c.playerGain, &MixerWindow::playerGainChanged,
            &MixerWindow::playerMuteClicked);
        connectStrip(c.linkSignalSink, c.linkGain, &MixerWindow::orvixLinkGainChanged,
            &MixerWindow::orvixLinkMuteClicked);
        // Visibility follows the server setting and not the nodes, so this strip can be connected
        // and still hidden.
        mw->setOrvixLinkChannelVisible(m_settings->orvixLinkSettings.serverEnabled);
        connectCrossFader();
        if (monitorFound) {
            // Gain and mute go straight to the monitor's node, without the jingle check that
            // connectStrip() puts before an unmute.
            QObject::connect(mw, &MixerWindow::monitorGainChanged, c.monitorGain, &APGainNode::setLogGain);
            QObject::connect(mw, &MixerWindow::monitorMuteClicked, c.monitorGain, &APGainNode::setMuteState);
        }
        mw->setMonitorChannelVisible(monitorFound);
        // An input's button needs both the monitor and the input. With a monitor and only input 1
        // present, button 1 is enabled and button 2 is not.
        mw->setInput1MonitorButtonEnabled(monitorFound && c.input1);
        mw->setInput2MonitorButtonEnabled(monitorFound && c.input2);
        mw->setPlayerMonitorButtonEnabled(monitorFound);
        mw->setOrvixLinkMonitorButtonEnabled(monitorFound);
        mw->setStreamingMonitorButtonEnabled(monitorFound);
        mw->setRecordingMonitorButtonEnabled(monitorFound);
    }
    // Called with or without a mixer window, and with false too, so the receiver also learns that
    // a new graph has no monitor.
    m_hooks.monitorDeviceAvailable(monitorFound);
    if (mw) {
        connectStrip(c.streamingSignalSink, c.streamingGain, &MixerWindow::streamingGainChanged,
            &MixerWindow::streamingMuteClicked);
        connectStrip(c.recordingSignalSink, c.recordingGain, &MixerWindow::recordingGainChanged,
            &MixerWindow::recordingMuteClicked);
        APMixerNode *mixer = c.mixer;
        QObject::connect(mw, &MixerWindow::masterGainChanged, mixer, &APMixerNode::setLogMasterGain);
    }
}

// Meant for an input whose nodes are not wired yet: the meter and strip connections are not
// unique, and a repeat on the same nodes would feed each block to the meter twice. Any number
// other than 1 is taken as input 2.
void AudioChainWindowBinder::connectInputStrip(int input)
{
    MixerWindow *mw = m_mixerWindow;
    const AudioChainNodes &c = m_chain->nodes();
    const bool monitorFound = c.monitor != nullptr;
    if (input == 1) {
        connectMeter(c.input1SignalSink, c.input1Gain, "INPUT1");
        connectStrip(c.input1SignalSink, c.input1Gain, &MixerWindow::input1GainChanged,
            &MixerWindow::input1MuteClicked);
        if (mw) {
            mw->setInput1ChannelVisible(c.input1 != nullptr);
            mw->setInput1MonitorButtonEnabled(monitorFound && c.input1);
        }
    } else {
        connectMeter(c.input2SignalSink, c.input2Gain, "INPUT2");
        connectStrip(c.input2SignalSink, c.input2Gain, &MixerWindow::input2GainChanged,
            &MixerWindow::input2MuteClicked);
        if (mw) {
            mw->setInput2ChannelVisible(c.input2 != nullptr);
            mw->setInput2MonitorButtonEnabled(monitorFound && c.input2);
        }
    }
    // The new input can change whether the cross-fader is available, so that is checked again
    // after the strip is connected.
    connectCrossFader();
}

// Needs an effects window, which is not tested here. A second call would make each request, such
// as one added plugin, reach the rack service twice.
void AudioChainWindowBinder::connectRackRequests()
{
    Vst3RackService *rack = m_chain->vst3Rack();
    EffectsWindow *fx = m_effectsWindow;
    QObject::connect(fx, &EffectsWindow::vst3PluginAdded, rack, &Vst3RackService::onPluginAdded);
    QObject::connect(
        fx, &EffectsWindow::vst3PluginRemoved, rack, &Vst3RackService::onPluginRemoved);
    QObject::connect(fx, &EffectsWindow::vst3PluginMoved, rack, &Vst3RackService::onPluginMoved);
    QObject::connect(fx, &EffectsWindow::vst3BypassAllChanged, rack,
        &Vst3RackService::onBypassAllChanged);
    QObject::connect(fx, &EffectsWindow::vst3SlotEnableChanged, rack,
        &Vst3RackService::onSlotEnableChanged);
}

void AudioChainWindowBinder::connectMonitorSelection()
{
    if (!m_mixerWindow)
        return;
    MonitorRouting *routing = m_chain->monitorRouting();
    // Removes whatever this signal already had connected to the routing, so repeated calls leave
    // at most one connection. If the new graph has no monitor, none is made and the window's
    // choices no longer reach the routing.
    QObject::disconnect(m_mixerWindow, &MixerWindow::monitorSelectionChanged, routing, nullptr);
    if (m_chain->nodes().monitor)
        QObject::connect(m_mixerWindow, &MixerWindow::monitorSelectionChanged, routing,
            &MonitorRouting::onMonitorSelectionChanged);
}

void AudioChainWindowBinder::detachCrossFader()
{
    // The null slot removes every connection of this signal to the chain service.
    // connectCrossFader() can make it again later.
    if (m_mixerWindow)
        QObject::disconnect(m_mixerWindow, &MixerWindow::crossFaderChanged, m_chain, nullptr);
}

// Has to run while the windows still exist: one that is already gone is skipped and nothing is
// saved for it.
void AudioChainWindowBinder::persistWindows()
{
    if (m_effectsWindow)
        m_effectsWindow->persistVst3EditorVisibility();
    if (m_mixerWindow)
        m_mixerWindow->saveWindowGeometry();
}

void AudioChainWindowBinder::clearMonitorSelection()
{
    if (m_mixerWindow)
        m_mixerWindow->clearMonitorSelection();
}

// Passes the state to the mixer window only; this method does not touch the monitor's gain node.
void AudioChainWindowBinder::setMonitorMuted(bool muted)
{
    if (m_mixerWindow)
        m_mixerWindow->setMonitorMuted(muted);
}

// Goes through the mixer window's own selection and not to the routing, so without that window the
// request is dropped.
void AudioChainWindowBinder::selectMonitor(MonitorSelection selection)
{
    MixerWindow *mw = m_mixerWindow;
    if (!mw)
        return;
    switch (selection) {
    case MonitorInput1: mw->selectInput1Monitor(); break;
    case MonitorInput2: mw->selectInput2Monitor(); break;
    case MonitorPlayer: mw->selectPlayerMonitor(); break;
    case MonitorLink: mw->selectOrvixLinkMonitor(); break;
    case MonitorStreaming: mw->selectStreamingMonitor(); break;
    case MonitorRecording: mw->selectRecordingMonitor(); break;
    // Leaves the present choice as it is; clearMonitorSelection() is the call that drops it.
    case MonitorNone: break;
    }
}

// The node is handed on and not remembered here, so without an effects window the call has no
// later effect.
void AudioChainWindowBinder::showRack(APVst3FxNode *rack)
{
    if (m_effectsWindow)
        m_effectsWindow->setVst3RackNode(rack);
}

void AudioChainWindowBinder::detachRack()
{
    if (m_effectsWindow)
        m_effectsWindow->detachVst3RackNode();
}

void AudioChainWindowBinder::refreshRack()
{
    if (m_effectsWindow)
        m_effectsWindow->refreshVst3Rack();
}
