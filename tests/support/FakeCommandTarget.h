#pragma once

#include "FakePlayerCommandTarget.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "remote/CommandTarget.h"

#include <QStringList>

#include <functional>

// The program as the remote commands see it, without a window: no stations,
// no mixer, nothing recording; each action is written to calls, the
// player's too. GUI thread; owned by the test.
class FakeCommandTarget : public CommandTarget
{
public:
    QStringList calls;
    bool recording = false;
    // Runs inside startRecording, e.g. to report an action error.
    std::function<void()> startRecordingAction;
    mutable FakePlayerCommandTarget fakePlayer{&calls};

    QWidget *dialogParent() const override { return nullptr; }
    void quitWithoutAsking() override { calls.append(QStringLiteral("quitWithoutAsking")); }
    const QList<Station *> &stations() const override { return m_stations; }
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
    RecordingSink *recordingSink() const override { return nullptr; }
    QString currentSong() const override { return {}; }
    void setSongTitle(const QString &song) override
    {
        calls.append(QStringLiteral("setSongTitle ") + song);
    }
    bool isSchedulerWindowOpen() const override { return false; }
    void reloadSchedules() override { calls.append(QStringLiteral("reloadSchedules")); }
    QJsonObject schedulersJson() const override { return {}; }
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
    // none without them.
    const MeterPoints *meters = nullptr;
    const LevelSource *meterForChannel(const QString &channel) const override
    {
        const MeterAnalysis *analysis = meters ? meters->channel(channel) : nullptr;
        return analysis ? analysis->levels() : nullptr;
    }
    const LevelSource *streamMeter() const override
    {
        return meters ? meters->stream()->levels() : nullptr;
    }
    bool isMixerCrossFaderAvailable() const override { return false; }
    void setMixerCrossFader(float) override { calls.append(QStringLiteral("setMixerCrossFader")); }

    QList<MidiBinding> midiBindings() const override { return {}; }
    PlayerCommandTarget &player() const override { return fakePlayer; }

private:
    QList<Station *> m_stations;
};
