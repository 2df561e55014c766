#pragma once

#include "FakePlayerCommandTarget.h"
#include "FakeWindowPrompts.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "remote/CommandTarget.h"

#include <QStringList>

#include <functional>

// The program as the remote commands see it, without a window: the stations
// the test hands in (none unless set), no mixer, nothing recording; each
// action is written to calls, the player's too. GUI thread; owned by the test.
class FakeCommandTarget : public CommandTarget
{
public:
    QStringList calls;
    // Owned by the test.
    QList<Station *> stationList;
    bool recording = false;
    RecordingSink *sink = nullptr;
    // Audio the graph dropped: over the run, now, within the recording.
    double lostSeconds = 0.0;
    bool losing = false;
    double recordingLost = 0.0;
    QString song;
    bool schedulerWindowOpen = false;
    QJsonObject schedules;
    const LevelSource *stream = nullptr;
    // Runs inside startRecording, e.g. to report an action error.
    std::function<void()> startRecordingAction;
    mutable FakePlayerCommandTarget fakePlayer{&calls};
    mutable FakeWindowPrompts fakePrompts;

    WindowPrompts &prompts() const override { return fakePrompts; }
    void quitWithoutAsking() override { calls.append(QStringLiteral("quitWithoutAsking")); }
    const QList<Station *> &stations() const override { return stationList; }
    void connectAllStations() override { calls.append(QStringLiteral("connectAllStations")); }
    void disconnectAllStations() override { calls.append(QStringLiteral("disconnectAllStations")); }
    bool isRecording() const override { return recording; }
    void startRecording() override
    {
        calls.append(QStringLiteral("startRecording"));
        if (startRecordingAction)
            startRecordingAction();
    }
    void stopRecording() override { calls.append(QStringLiteral("stopRecording")); }
    void splitRecording() override { calls.append(QStringLiteral("splitRecording")); }
    RecordingSink *recordingSink() const override { return sink; }
    double lostAudioSeconds() const override { return lostSeconds; }
    bool isLosingAudio() const override { return losing; }
    double recordingLostSeconds() const override { return recordingLost; }
    QString currentSong() const override { return song; }
    void setSongTitle(const QString &song) override
    {
        calls.append(QStringLiteral("setSongTitle ") + song);
    }
    bool isSchedulerWindowOpen() const override { return schedulerWindowOpen; }
    void reloadSchedules() override { calls.append(QStringLiteral("reloadSchedules")); }
    QJsonObject schedulersJson() const override { return schedules; }
    void cancelPendingShowStart(const QString &reason) override
    {
        calls.append(QStringLiteral("cancelPendingShowStart ") + reason);
    }

    ControlValue *gainControlForChannel(const QString &) const override { return nullptr; }
    SwitchValue *monitorSwitchForChannel(const QString &) const override { return nullptr; }
    QPair<APGainNode *, SwitchValue *> muteTargetForChannel(const QString &) const override
    {
        return {};
    }
    // The levels of these meter points, as the main window's target answers;
    // none without them. A stream meter of its own comes first.
    const MeterPoints *meters = nullptr;
    const LevelSource *meterForChannel(const QString &channel) const override
    {
        const MeterAnalysis *analysis = meters ? meters->channel(channel) : nullptr;
        return analysis ? analysis->levels() : nullptr;
    }
    const LevelSource *streamMeter() const override
    {
        if (stream)
            return stream;
        return meters ? meters->stream()->levels() : nullptr;
    }
    bool isMixerCrossFaderAvailable() const override { return false; }
    void setMixerCrossFader(float) override { calls.append(QStringLiteral("setMixerCrossFader")); }

    QList<MidiBinding> midiBindings() const override { return {}; }
    PlayerCommandTarget &player() const override { return fakePlayer; }
};
