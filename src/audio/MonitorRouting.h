#pragma once

#include "audio/AudioChainNodes.h"
#include "audio/MonitorSelection.h"
#include "settings/SettingsManager.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class ActionErrorReporter;
class SwitchValue;
class WindowPrompts;

// What the monitor output plays: the mixer's monitor choice, the player's cue
// taking the monitor over and giving it back, and the other sources muted while
// an on-air jingle plays. GUI thread; owned by the audio chain service, whose
// nodes it switches (their changes reach the audio thread as the nodes queue
// them). The windows are reached through the hooks only, the question to
// unmute through the window's prompts.
class MonitorRouting : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The mixer window: whether there is one, a channel's mute, and its
        // monitor choice.
        std::function<bool()> hasMixer;
        std::function<SwitchValue *(const QString &channel)> muteSwitch;
        std::function<void()> clearMonitorSelection;
        std::function<void(bool muted)> setMonitorMuted;
        std::function<void(MonitorSelection selection)> selectMonitor;
        // The player window's cues: 0 and 1 the decks, 2 the soundboard, 3 the
        // preview.
        std::function<bool()> hasPlayer;
        std::function<void()> clearAllCues;
        std::function<int()> activeCueCount;
        std::function<bool()> isAnyCueActive;
        std::function<bool(int cueInput)> isCueActive;
        std::function<void(int cueInput)> releaseCue;
    };

    MonitorRouting(const AudioChainNodes &nodes, SettingsManager *settings,
                   ActionErrorReporter *actionErrors, WindowPrompts *prompts, Hooks hooks,
                   QObject *parent = nullptr);

    // The gain node and the mixer's mute of a channel word; both null for
    // MASTER and unknown words.
    QPair<APGainNode *, SwitchValue *> muteTargetForChannel(const QString &channel) const;
    void selectMonitorInput(SettingsManager::AudioSettings audioSettings);
    bool promptUnmuteMonitorIfNeeded();
    MonitorSelection currentMonitorSelection() const;
    void restoreMonitorSelection(int selection);
    void applyCueMonitorState();
    void setOtherAudioMutedForJingle(bool muted);
    bool isJingleMutedGain(const APGainNode *gain) const;
    bool isOtherAudioMutedForJingle() const { return m_otherAudioMutedForJingle; }
    // The graph went: nothing is held muted for a jingle any more.
    void forgetJingleMute();

    void onMonitorSelectionChanged();
    void onCueChanged(int cueInput, bool on);

private:
    const AudioChainNodes &m_chain;
    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    WindowPrompts *m_prompts;
    Hooks m_hooks;
    bool m_otherAudioMutedForJingle = false;
    QMap<QString, bool> m_muteStatesBeforeJingle;
    MonitorSelection m_monitorSelectionBeforeCue = MonitorNone;
    bool m_clearingCuesForSelection = false;
};
