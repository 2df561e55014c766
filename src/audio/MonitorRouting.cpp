/*
 * Steers what the monitor channel plays and mutes the other audio while a jingle runs. A chosen
 * source goes from the settings record to the monitor mux; a cue takes the mux over, and the
 * earlier choice is remembered until the last cue ends. Choosing a source ends the cues in turn,
 * with a flag that keeps their end from bringing the old choice back. The mixer and the player are
 * reached through hooks, and chain nodes are tested for null before use.
 */
#include "audio/MonitorRouting.h"

#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMuxNode.h"
#include "audio/SwitchValue.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/WindowPrompts.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QStringList>

MonitorRouting::MonitorRouting(const AudioChainNodes &nodes, SettingsManager *settings,
                               ActionErrorReporter *actionErrors, WindowPrompts *prompts,
                               Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_chain(nodes)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
{
}

// Gives an empty pair without a mixer and for MASTER or unknown words. Callers test the halves
// they use, since a node or a switch can be null on its own.
QPair<APGainNode *, SwitchValue *> MonitorRouting::muteTargetForChannel(const QString &channel) const
{
    if (!m_hooks.hasMixer())
        return {};
    APGainNode *gain = nullptr;
    if (channel == QLatin1String("INPUT1"))
        gain = m_chain.input1Gain;
    else if (channel == QLatin1String("INPUT2"))
        gain = m_chain.input2Gain;
    else if (channel == QLatin1String("PLAYER"))
        gain = m_chain.playerGain;
    else if (channel == QLatin1String("ORVIX-LINK"))
        gain = m_chain.linkGain;
    else if (channel == QLatin1String("STREAM"))
        gain = m_chain.streamingGain;
    else if (channel == QLatin1String("RECORDING"))
        gain = m_chain.recordingGain;
    else if (channel == QLatin1String("MONITOR"))
        gain = m_chain.monitorGain;
    else
        return {};
    return {gain, m_hooks.muteSwitch(channel)};
}

// Reads the record, not the switches, so the new choice must be stored before this runs. The first
// match wins, and an input counts only if it has a device name: with input 1 enabled but unnamed
// and the player enabled, the mux gets 6. Without a match it gets -1.
void MonitorRouting::selectMonitorInput(SettingsManager::AudioSettings audioSettings)
{
    APMuxNode *mux = m_chain.monitorMux;
    if (!mux)
        return;
    const auto &mixer = m_settings->mixerSettings;
    int input = -1;
    const char *line = "No monitor source selected";
    if (mixer.input1MonitorEnabled && !audioSettings.input1.name.isEmpty()) {
        input = 1;
        line = "Selected input 1 monitor";
    } else if (mixer.input2MonitorEnabled && !audioSettings.input2.name.isEmpty()) {
        input = 3;
        line = "Selected input 2 monitor";
    } else if (mixer.playerMonitorEnabled) {
        input = 6;
        line = "Selected file monitor";
    } else if (mixer.remoteMonitorEnabled) {
        input = 8;
        line = "Selected ORVIX Link monitor";
    } else if (mixer.streamingMonitorEnabled) {
        input = 4;
        line = "Selected streaming monitor";
    } else if (mixer.recordingMonitorEnabled) {
        input = 5;
        line = "Selected recording monitor";
    }
    mux->setSelectedInput(input);
    qDebug().noquote() << line;
    // With no source chosen, running cues and the remembered selection are left alone.
    if (input < 0)
        return;
    m_monitorSelectionBeforeCue = MonitorNone;
    // The source just chosen stays: the cues going off give nothing back.
    if (m_hooks.hasPlayer()) {
        // clearAllCues() leads back into onCueChanged() for the cues that go off; while the flag
        // is set, that handler restores nothing. The rollback resets the flag on leaving the
        // scope.
        const QScopedValueRollback<bool> clearing(m_clearingCuesForSelection, true);
        m_hooks.clearAllCues();
    }
}

// The mux is switched before the user is asked about a muted monitor channel, so a refusal has to
// undo both the selection and the mux input.
void MonitorRouting::onMonitorSelectionChanged()
{
    selectMonitorInput(m_settings->audioSettings);
    if (currentMonitorSelection() != MonitorNone && !promptUnmuteMonitorIfNeeded()) {
        m_hooks.clearMonitorSelection();
        if (m_chain.monitorMux)
            m_chain.monitorMux->setSelectedInput(-1);
    }
}

// Returns false only when the user declines. In unattended use nobody can answer a dialog, so the
// channel is unmuted at once and the log says why.
bool MonitorRouting::promptUnmuteMonitorIfNeeded()
{
    if (!m_settings->mixerSettings.monitorMuted)
        return true;
    if (m_actionErrors->isUnattended()) {
        qInfo().noquote()
            << "Unmuting the monitor channel: it was muted when a command switched the monitoring on";
        m_hooks.setMonitorMuted(false);
        return true;
    }
    if (!m_prompts->askYesNo(tr("Monitor muted"),
            tr("The monitor channel is muted.\n\nUnmute the monitor channel now?")))
        return false;
    m_hooks.setMonitorMuted(false);
    return true;
}

MonitorSelection MonitorRouting::currentMonitorSelection() const
{
    const auto &m = m_settings->mixerSettings;
    if (m.input1MonitorEnabled)
        return MonitorInput1;
    if (m.input2MonitorEnabled)
        return MonitorInput2;
    if (m.playerMonitorEnabled)
        return MonitorPlayer;
    if (m.remoteMonitorEnabled)
        return MonitorLink;
    if (m.streamingMonitorEnabled)
        return MonitorStreaming;
    if (m.recordingMonitorEnabled)
        return MonitorRecording;
    return MonitorNone;
}

// MonitorNone and values outside the listed sources disconnect the mux.
void MonitorRouting::restoreMonitorSelection(int selection)
{
    switch (selection) {
    case MonitorInput1:
    case MonitorInput2:
    case MonitorPlayer:
    case MonitorLink:
    case MonitorStreaming:
    case MonitorRecording:
        m_hooks.selectMonitor(MonitorSelection(selection));
        break;
    default:
        if (m_chain.monitorMux)
            m_chain.monitorMux->setSelectedInput(-1);
        break;
    }
}

void MonitorRouting::onCueChanged(int cueInput, bool on)
{
    if (m_chain.cueMonitorMixer)
        m_chain.cueMonitorMixer->setInputMuteState(!on, cueInput);
    if (on) {
        if (!m_chain.monitorMux)
            return;
        // Only the first cue saves the selection, and it must do so before the selection is
        // cleared below. When a second cue joins, the count is 2 and the saved source is not
        // overwritten with MonitorNone. The count has to include the cue just switched on.
        if (m_hooks.hasPlayer() && m_hooks.activeCueCount() == 1)
            m_monitorSelectionBeforeCue = currentMonitorSelection();
        m_chain.monitorMux->setSelectedInput(7);
        m_hooks.clearMonitorSelection();
        // Switching the cue off runs this handler with the cue off.
        if (!promptUnmuteMonitorIfNeeded() && m_hooks.hasPlayer())
            m_hooks.releaseCue(cueInput);
        return;
    }
    // The earlier source returns only once the last cue is off: ending one of two cues leaves the
    // mux on the cue input.
    if (m_hooks.hasPlayer() && !m_hooks.isAnyCueActive() && !m_clearingCuesForSelection) {
        restoreMonitorSelection(m_monitorSelectionBeforeCue);
        m_monitorSelectionBeforeCue = MonitorNone;
    }
}

// Brings the chain in line with cues that are already set, without touching the remembered
// selection. With no cue active the mux keeps its input.
void MonitorRouting::applyCueMonitorState()
{
    if (!m_chain.cueMonitorMixer || !m_chain.monitorMux || !m_hooks.hasPlayer())
        return;
    const bool cues[] = {m_hooks.isCueActive(0), m_hooks.isCueActive(1), m_hooks.isCueActive(2)};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!cues[i])
            m_chain.cueMonitorMixer->setInputMuteState(true, i);
        any = any || cues[i];
    }
    if (any)
        m_chain.monitorMux->setSelectedInput(7);
}

bool MonitorRouting::isJingleMutedGain(const APGainNode *gain) const
{
    // The null test comes first because a chain node can be null too, and a null gain would then
    // match it.
    return gain && (gain == m_chain.input1Gain || gain == m_chain.input2Gain || gain == m_chain.linkGain);
}

// Drops the jingle state without touching any gain. A later call to end the muting then finds
// nothing to do and returns early.
void MonitorRouting::forgetJingleMute()
{
    m_otherAudioMutedForJingle = false;
    m_muteStatesBeforeJingle.clear();
}

void MonitorRouting::setOtherAudioMutedForJingle(bool muted)
{
    if (muted == m_otherAudioMutedForJingle)
        return;
    m_otherAudioMutedForJingle = muted;
    static const QStringList words = {QStringLiteral("INPUT1"), QStringLiteral("INPUT2"),
                                      QStringLiteral("ORVIX-LINK")};
    const AudioChainNodes &c = m_chain;
    if (muted) {
        m_muteStatesBeforeJingle.clear();
        for (const QString &word : words) {
            const auto target = muteTargetForChannel(word);
            if (!target.first || !target.second)
                continue;
            // The gain node is muted directly while the switch keeps its position, so the mixer
            // goes on showing the user's own mute state.
            m_muteStatesBeforeJingle.insert(word, target.second->isChecked());
            target.first->setMuteState(true);
        }
        for (APGainNode *gain : {c.deckACrossfadeGain, c.deckBCrossfadeGain, c.soundboardOnAirGain}) {
            if (gain)
                gain->setMuteState(true);
        }
        return;
    }
    for (const QString &word : words) {
        const auto target = muteTargetForChannel(word);
        // A missing switch is no reason to skip here: the state saved at the start stands in for
        // it, and a channel with no saved state counts as unmuted.
        if (!target.first)
            continue;
        // What the mixer shows now: a mute set during the jingle stays, and a
        // channel the mixer shows muted is never opened.
        const bool mute = target.second ? target.second->isChecked()
                                        : m_muteStatesBeforeJingle.value(word, false);
        target.first->setMuteState(mute);
    }
    m_muteStatesBeforeJingle.clear();
    // No earlier state is kept for these three gains, so they are opened whenever the jingle
    // muting ends.
    for (APGainNode *gain : {c.deckACrossfadeGain, c.deckBCrossfadeGain, c.soundboardOnAirGain}) {
        if (gain)
            gain->setMuteState(false);
    }
}
