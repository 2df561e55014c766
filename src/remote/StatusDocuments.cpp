/*
 * Builds JSON snapshots of the running program from the command target, its player and the mixer
 * settings. There are two layouts, a nested one with a version number and a smaller flat one. Both
 * take the station array and the recording time from the same two methods, so these values follow
 * the same rules in each. Nothing is cached: every call reads the current state, and a missing
 * recorder, stream meter or soundboard leads to default values or left-out keys, not to a failure.
 */
#include "remote/StatusDocuments.h"

#include "audio/LevelSource.h"
#include "encoders/RecordingSink.h"
#include "player/Soundboard.h"
#include "remote/CommandTarget.h"
#include "remote/PlayerCommandTarget.h"
#include "remote/RemoteStatusJson.h"
#include "settings/SettingsManager.h"
#include "stations/SessionJingleKind.h"
#include "stations/StationState.h"
#include "stations/Station.h"
#include "streaming/Streamer.h"

#include <cmath>

namespace {

// Knows three words only. Every state besides Connecting and Connected becomes "offline",
// including Scheduled and any state added later.
QString stationStateWord(StationState state)
{
    switch (state) {
    case StationState::Connecting:
        return QStringLiteral("connecting");
    case StationState::Connected:
        return QStringLiteral("online");
    default:
        return QStringLiteral("offline");
    }
}

} // namespace

// The player is fetched once, here, so the target must be able to supply it at construction.
// Target, player and settings are not owned and must outlive this object.
StatusDocuments::StatusDocuments(const CommandTarget &target, const SettingsManager *settings)
    : m_target(target)
    , m_player(target.player())
    , m_settings(settings)
{
}

// One object per station in the order of the target's list, disabled stations included. webRemote
// adds the keys "scheduled", "jingle" and "view"; both status documents below pass false and so go
// without them.
QJsonArray StatusDocuments::stationStatusJson(bool webRemote) const
{
    QJsonArray stations;
    for (const Station *station : m_target.stations()) {
        QJsonObject object;
        object.insert(QStringLiteral("stationName"), station->name());
        object.insert(QStringLiteral("serverName"), station->serverName());
        object.insert(QStringLiteral("encoderName"), station->encoderName());
        object.insert(QStringLiteral("enabled"), station->isStationEnabled());
        object.insert(QStringLiteral("state"), stationStateWord(station->stationState()));
        // Time and listeners count only while connected and are 0 otherwise. streamKBytes is
        // passed on in every state.
        const bool connected = station->stationState() == StationState::Connected;
        object.insert(QStringLiteral("streamSeconds"), connected ? station->connectedSeconds() : 0);
        object.insert(QStringLiteral("streamKBytes"), station->streamedKBytes());
        // The streamer pointer can be null, so it is tested before it is asked for its count.
        object.insert(QStringLiteral("listeners"),
            station->stationState() == StationState::Connected && station->streamer
                ? station->streamer->getListenerCount()
                : 0);
        if (webRemote) {
            // Needed beside "state", which shows a scheduled station as "offline".
            object.insert(
                QStringLiteral("scheduled"), station->stationState() == StationState::Scheduled);
            const SessionJingleKind jingle = station->sessionJingle();
            object.insert(QStringLiteral("jingle"),
                jingle == SessionJingleKind::Intro       ? QStringLiteral("intro")
                    : jingle == SessionJingleKind::Outro ? QStringLiteral("outro")
                                                         : QStringLiteral("none"));
            object.insert(QStringLiteral("view"), infoLabelWord(station->infoLabelType()));
        }
        stations.append(object);
    }
    return stations;
}

// Elapsed time minus lost time, in whole seconds and never below 0. With 125 s elapsed and 3.6 s
// lost, lost rounds to 4 and the result is 121. With 1 s elapsed and 1.5 s lost, lost rounds to 2
// and qMax turns -1 into 0. Without a recorder the result is 0.
int StatusDocuments::recordingSeconds() const
{
    RecordingSink *recorder = m_target.recordingSink();
    if (!recorder)
        return 0;
    // The time whose audio the graph dropped is not in the file.
    const int lost = int(std::lround(m_target.recordingLostSeconds()));
    return qMax(0, recorder->getElapsedSeconds() - lost);
}

// The nested layout, with one object per area. The lost seconds under "audioLoss" are rounded to
// one decimal: 12.34 becomes 123.4, then 123, then 12.3.
QJsonObject StatusDocuments::buildStatusJson() const
{
    QJsonObject status;
    // Lets a client recognise this layout; the flat document has no such key.
    status.insert(QStringLiteral("statusVersion"), 2);
    status.insert(QStringLiteral("song"),
        QJsonObject { { QStringLiteral("current"), m_target.currentSong() } });

    // Null when there is no recorder. The keys below are still written then, with 0 or an empty
    // text, so a client always finds them.
    RecordingSink *recorder = m_target.recordingSink();
    QJsonObject recording;
    recording.insert(QStringLiteral("active"), m_target.isRecording());
    recording.insert(QStringLiteral("seconds"), recordingSeconds());
    recording.insert(QStringLiteral("kBytes"), recorder ? recorder->getWrittenKiloBytes() : 0);
    recording.insert(QStringLiteral("path"), recorder ? recorder->getFilePath() : QString());
    // The audio does not reach the disk now (a full disk, or a graph that
    // fell behind); kBytes counts only what did.
    const QString writeError = recorder ? recorder->writeError() : QString();
    // Read once, so that the recording and the audio loss objects cannot disagree within one
    // document.
    const bool losing = m_target.isLosingAudio();
    // A write error is enough on its own; loss in the graph counts here only if there is a
    // recorder. Without one, a losing graph gives false here but true under "audioLoss".
    recording.insert(QStringLiteral("losingAudio"),
        !writeError.isEmpty() || (recorder && losing));
    recording.insert(QStringLiteral("writeError"), writeError);
    status.insert(QStringLiteral("recording"), recording);
    // What the air lost since the start: audio the graph dropped.
    status.insert(QStringLiteral("audioLoss"),
        QJsonObject { { QStringLiteral("losingAudio"), losing },
            { QStringLiteral("lostSeconds"),
                std::round(m_target.lostAudioSeconds() * 10.0) / 10.0 } });

    const SettingsManager::MixerSettings &m = m_settings->mixerSettings;
    // The meters come from the target by channel name, while gain, mute and monitor switches come
    // from the stored settings.
    const auto meter = [this](const char *channel) {
        return m_target.meterForChannel(QLatin1String(channel));
    };
    // One table row for each channel that has a monitor switch. It ties the JSON key to the meter
    // name and the settings fields, which are not spelled alike: "stream" reads the meter STREAM
    // and the streaming fields. A further channel of this kind needs only another row.
    struct Strip
    {
        const char *key;
        const LevelSource *meter;
        double gain;
        bool muted;
        bool monitor;
    };
    const Strip strips[] = {
        { "input1", meter("INPUT1"), m.input1Gain, m.input1Muted, m.input1MonitorEnabled },
        { "input2", meter("INPUT2"), m.input2Gain, m.input2Muted, m.input2MonitorEnabled },
        { "player", meter("PLAYER"), m.playerGain, m.playerMuted, m.playerMonitorEnabled },
        { "orvixLink", meter("ORVIX-LINK"), m.remoteGain, m.remoteMuted, m.remoteMonitorEnabled },
        { "stream", meter("STREAM"), m.streamingGain, m.streamingMuted, m.streamingMonitorEnabled },
        { "recording", meter("RECORDING"), m.recordingGain, m.recordingMuted,
            m.recordingMonitorEnabled },
    };
    QJsonObject mixerObject;
    for (const Strip &strip : strips) {
        QJsonObject channel = channelStatusJson(strip.meter, strip.gain, strip.muted);
        channel.insert(QStringLiteral("monitorEnabled"), strip.monitor);
        mixerObject.insert(QLatin1String(strip.key), channel);
    }
    // Kept out of the table because this channel has no monitor switch of its own. The master
    // below has just a gain, with neither meter nor mute.
    mixerObject.insert(QStringLiteral("monitor"),
        channelStatusJson(meter("MONITOR"), m.monitorGain, m.monitorMuted));
    mixerObject.insert(
        QStringLiteral("master"), QJsonObject { { QStringLiteral("gain"), m.masterGain } });
    // Not to be confused with "crossfader" under "audioPlayer": this is the mixer's stored value,
    // the other is the player's percentage.
    mixerObject.insert(QStringLiteral("crossFader"), double(m.crossFader));
    status.insert(QStringLiteral("mixer"), mixerObject);
    status.insert(QStringLiteral("audioDevices"), m_target.audioDevicesJson());

    status.insert(QStringLiteral("stations"), stationStatusJson(false));
    status.insert(QStringLiteral("linkServer"),
        QJsonObject { { QStringLiteral("refusedLogins"), m_target.linkRefusedLogins() } });

    QJsonObject audioPlayer;
    audioPlayer.insert(QStringLiteral("decks"),
        QJsonObject { { QStringLiteral("A"), deckStatusJson(m_player.deckA()) },
            { QStringLiteral("B"), deckStatusJson(m_player.deckB()) } });
    // May be null, which gives volume 0. The other soundboard values are asked from the player and
    // do not depend on this pointer.
    const Soundboard *pads = m_player.soundboard();
    QJsonObject soundboard;
    soundboard.insert(QStringLiteral("live"), m_player.isSoundboardOnAir());
    soundboard.insert(QStringLiteral("monitor"), m_player.isSoundboardCueActive());
    soundboard.insert(QStringLiteral("playingPadUid"), m_player.playingPadUid());
    soundboard.insert(QStringLiteral("volume"), pads ? pads->volume() : 0);
    audioPlayer.insert(QStringLiteral("soundboard"), soundboard);
    // Read once so that "playing" and "currentIndex" agree. While no show is playing the index is
    // -1, which cannot be mistaken for a row as 0 could.
    const bool showPlaying = m_player.isShowPlaying();
    QJsonObject show;
    show.insert(QStringLiteral("playing"), showPlaying);
    show.insert(QStringLiteral("currentIndex"), showPlaying ? m_player.currentShowRow() : -1);
    show.insert(QStringLiteral("pauseAfterTrackArmed"), m_player.isPauseAfterTrackArmed());
    show.insert(QStringLiteral("pausedAfterTrack"), m_player.isShowPaused());
    audioPlayer.insert(QStringLiteral("show"), show);
    audioPlayer.insert(QStringLiteral("crossfader"), m_player.crossfaderPercent());
    status.insert(QStringLiteral("audioPlayer"), audioPlayer);
    return status;
}

// The flat layout: recording, song, stream peaks and mute flags sit at the top level, and only the
// stations are nested. A missing recorder gives the same defaults as in the nested layout.
QJsonObject StatusDocuments::buildStatusJsonV1() const
{
    RecordingSink *recorder = m_target.recordingSink();
    QJsonObject status;
    status.insert(QStringLiteral("recording"), m_target.isRecording());
    status.insert(QStringLiteral("recordingSeconds"), recordingSeconds());
    status.insert(
        QStringLiteral("recordingKBytes"), recorder ? recorder->getWrittenKiloBytes() : 0);
    status.insert(
        QStringLiteral("recordingPath"), recorder ? recorder->getFilePath() : QString());
    status.insert(QStringLiteral("currentSong"), m_target.currentSong());
    // Without a stream meter the levels are left out, as a channel's are.
    if (const LevelSource *stream = m_target.streamMeter()) {
        status.insert(QStringLiteral("streamLevelPeakLeft"), stream->peakLeftDb());
        status.insert(QStringLiteral("streamLevelPeakRight"), stream->peakRightDb());
    }
    // Taken from the settings and not from a meter, so these two keys are present even when the
    // peaks are left out.
    status.insert(QStringLiteral("input1Muted"), m_settings->mixerSettings.input1Muted);
    status.insert(QStringLiteral("input2Muted"), m_settings->mixerSettings.input2Muted);
    status.insert(QStringLiteral("stations"), stationStatusJson(false));
    return status;
}

