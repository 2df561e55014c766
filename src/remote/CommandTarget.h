#pragma once

#include "remote/MidiBinding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class APGainNode;
class ControlValue;
class LevelSource;
class PlayerCommandTarget;
class RecordingSink;
class Station;
class SwitchValue;
class WindowPrompts;

// What the remote commands, the status documents and the MIDI set-up reach of
// the rest of the program: stations, recording, schedules, the mixer's
// controls and, through player(), the player. The main window's adapter
// implements it and owns nothing through it. GUI thread.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    // ---- program, stations, recording, song title and schedules ----
    // How the commands tell the user something (over the main window).
    virtual WindowPrompts &prompts() const = 0;
    // Closes the program without the question (asked from outside on purpose).
    virtual void quitWithoutAsking() = 0;
    virtual const QList<Station *> &stations() const = 0;
    // The Go Live and Go Offline buttons' work.
    virtual void connectAllStations() = 0;
    virtual void disconnectAllStations() = 0;
    virtual bool isRecording() const = 0;
    // The Start and Stop Recording buttons' work, and a split of the file now.
    virtual void startRecording() = 0;
    virtual void stopRecording() = 0;
    virtual void splitRecording() = 0;
    // The running recording's sink; null when none runs.
    virtual RecordingSink *recordingSink() const = 0;
    // Captured audio the graph dropped because it fell behind (a plug-in
    // slower than real time, one that does not return): seconds over the
    // run, whether it is dropping now, and seconds within the running
    // recording.
    virtual double lostAudioSeconds() const { return 0.0; }
    virtual bool isLosingAudio() const { return false; }
    virtual double recordingLostSeconds() const { return 0.0; }
    virtual QString currentSong() const = 0;
    // Link senders refused for a wrong password; 0 without a link server.
    virtual int linkRefusedLogins() const { return 0; }
    virtual void setSongTitle(const QString &song) = 0;
    virtual bool isSchedulerWindowOpen() const = 0;
    // The schedules were changed in the settings: the scheduler window and
    // the timers take them up.
    virtual void reloadSchedules() = 0;
    // The GET SCHEDULERS document.
    virtual QJsonObject schedulersJson() const = 0;
    // Called off the scheduled show start, with the reason the user is told.
    virtual void cancelPendingShowStart(const QString &reason) = 0;

    // ---- mixer ----
    // A channel word's gain control; null for other words.
    virtual ControlValue *gainControlForChannel(const QString &channel) const = 0;
    // A channel word's monitor choice; null for MONITOR, MASTER and others.
    virtual SwitchValue *monitorSwitchForChannel(const QString &channel) const = 0;
    // The gain node and the mute of a channel word; both null for MASTER and
    // unknown words.
    virtual QPair<APGainNode *, SwitchValue *> muteTargetForChannel(
        const QString &channel) const = 0;
    // The levels of a channel word's meter point in the mixer (INPUT1 ..
    // RECORDING, MONITOR); null for other words and without a mixer.
    virtual const LevelSource *meterForChannel(const QString &channel) const = 0;
    // The levels of the stream, as the main window's meter shows them; null
    // without that meter.
    virtual const LevelSource *streamMeter() const = 0;
    virtual bool isMixerCrossFaderAvailable() const = 0;
    virtual void setMixerCrossFader(float value) = 0;
    // The audio chain's devices by role with their state ("running",
    // "lost", "missing", "stalled"); empty without a chain.
    virtual QJsonArray audioDevicesJson() const { return {}; }

    // ---- MIDI ----
    // Each MIDI command word with what it drives, in the order the settings
    // store lists them.
    virtual QList<MidiBinding> midiBindings() const = 0;

    // The player's side of the commands.
    virtual PlayerCommandTarget &player() const = 0;
};
