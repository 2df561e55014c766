/*
 * Gathers what the remote sessions are sent and hands it to the hub as four callbacks, which
 * compute their JSON anew on each call instead of keeping a cached copy. The frequent figures
 * (levels, meters, deck positions) come from small methods that read meters and decks directly.
 * The large state snapshot starts from the status document of a hook, and addMixer and addPlayer
 * then merge further fields into it. Figures from the level, loudness and position helpers pass
 * through rounded(), which keeps them finite and short. The hooks are called without a check, so
 * those in use must be set before the hub asks for data.
 */
#include "WebRemoteService.h"

#include "WebRemoteHub.h"
#include "audio/ControlValue.h"
#include "audio/LevelSource.h"
#include "audio/SwitchValue.h"
#include "library/CuePoint.h"
#include "player/Deck.h"
#include "player/Soundboard.h"
#include "remote/RemoteStatusJson.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"

#include <QColor>
#include <QHostInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// Shared by all instances of the service, as it belongs to the file and not to an object. While it
// is empty, deviceName() asks the system for the host name.
std::function<QString()> s_hostNameProbe;

// Turns one cue into the object listed under a deck's "cues". The position stays in unrounded
// seconds, and the colour is written as #rrggbb, so an alpha value would be lost.
QJsonObject cueJson(const CuePoint &cue)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), cuePointDisplayName(cue));
    object.insert(QStringLiteral("position"), cue.positionSeconds);
    object.insert(QStringLiteral("color"), cuePointColor(cue).name(QColor::HexRgb).toLower());
    return object;
}

} // namespace

// The hub is created last because m_hub is the last member declared, so the settings, meter and
// hooks are in place before a provider can run. The providers capture this object by pointer,
// which ties their use to its lifetime.
WebRemoteService::WebRemoteService(CommandRouter *router, SettingsManager *settings,
    const LevelSource *streamMeter, const QString &appVersion, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_streamMeter(streamMeter)
    , m_appVersion(appVersion)
    , m_hooks(std::move(hooks))
    , m_hub(new WebRemoteHub(router, this))
{
    // The snapshots the sessions read; the stations and the player fill
    // them in as they come.
    m_hub->setStatusProvider([this] { return stateSnapshot(); });
    m_hub->setLevelsProvider([this] { return streamLevels(); });
    m_hub->setMetersProvider([this] { return channelMeters(); });
    m_hub->setPlayerProvider([this] { return playerSnapshot(); });
}

// Members such as m_hooks are destroyed before QObject's destructor deletes the children, so
// leaving the hub to its parent link would let it outlive the hooks its providers call. Deleting
// it here also takes it off the child list, so it is not deleted twice.
WebRemoteService::~WebRemoteService()
{
    // The hub's sessions ask the providers above: they end while this
    // object is still whole.
    delete m_hub;
}

void WebRemoteService::closeAllSessions()
{
    // 1001 is the WebSocket close code for an endpoint that is going away.
    m_hub->closeAllSessions(1001, QStringLiteral("ORVIX is closing"));
}

// ---- levels and player pushes ----

double WebRemoteService::rounded(double value, int scale)
{
    // Cut to a 32-bit integer as the remote's page expects; values out of
    // that range (or not numbers) must not reach the conversion.
    if (!std::isfinite(value))
        return 0.0;
    const double scaled = value * scale;
    const double limit = double(std::numeric_limits<qint32>::max());
    // Adding half a unit away from zero lets the cut to an integer do the rounding: 1.25 at scale
    // 10 gives 12.5, then 13.0, then 1.3, and -1.25 gives -1.3. The clamp comes after the shift,
    // so the shift cannot push the value out of the integer range again. At scale 10 the largest
    // result is therefore 214748364.7.
    const double shifted = std::clamp(scaled + (scaled < 0 ? -0.5 : 0.5), -limit, limit);
    return double(qint32(shifted)) / scale;
}

double WebRemoteService::level(double db)
{
    // This test has to come before rounded(), which turns a value that is not finite into 0.0, and
    // on a dB meter that would read as a very loud signal. Positive infinity also ends up at the
    // floor.
    if (!std::isfinite(db) || db < -60.0)
        return -60.0;
    // -59.96 rounds to -60 as well, never below.
    return std::max(-60.0, rounded(db, 10));
}

double WebRemoteService::loudness(double lufs)
{
    // Nothing measured reads as the meter's floor, never as 0 LUFS.
    return std::isfinite(lufs) ? rounded(lufs, 10) : -70.0;
}

void WebRemoteService::appendMeterLevels(QJsonObject &object, const LevelSource *meter)
{
    if (!meter)
        return;
    object.insert(QStringLiteral("peak"),
        QJsonArray { level(meter->peakLeftDb()), level(meter->peakRightDb()) });
    object.insert(QStringLiteral("rms"),
        QJsonArray { level(meter->rmsLeftDb()), level(meter->rmsRightDb()) });
}

QJsonObject WebRemoteService::streamLevels() const
{
    const LevelSource *meter = m_streamMeter;
    QJsonObject stream;
    appendMeterLevels(stream, meter);
    return QJsonObject { { QStringLiteral("stream"), stream },
        { QStringLiteral("lufs"), loudness(double(meter->shortTermLufs())) } };
}

QJsonObject WebRemoteService::channelMeters() const
{
    QJsonObject result;
    for (const MixerChannel &row : m_hooks.mixerChannels()) {
        // A channel without a meter, or one that is not available now, gets no key at all. A
        // reader must take a missing key as "no meter" and not as silence.
        if (!row.meter || !row.available)
            continue;
        QJsonObject channel;
        appendMeterLevels(channel, row.meter);
        channel.insert(QStringLiteral("lufs"), loudness(double(row.meter->shortTermLufs())));
        result.insert(row.key, channel);
    }
    return result;
}

// Both top-level keys are present even without a player window; their objects are then empty. A
// deck that does not exist is left out in the same way, and a null meter merely leaves out "peak"
// and "rms" while position and playing state are still sent.
QJsonObject WebRemoteService::playerSnapshot() const
{
    QJsonObject decks;
    QJsonObject soundboard;
    if (const std::optional<PlayerWidgets> player = m_hooks.playerWidgets()) {
        const std::tuple<const char *, const Deck *, const LevelSource *> both[]
            = { { "A", player->deckA, player->deckAMeter },
                  { "B", player->deckB, player->deckBMeter } };
        for (const auto &[letter, deck, meter] : both) {
            if (!deck)
                continue;
            // Scale 1000 keeps the position to the millisecond, so 12.34567 seconds is sent as
            // 12.346.
            QJsonObject object { { QStringLiteral("position"),
                                     rounded(deck->positionSeconds(), 1000) },
                { QStringLiteral("playing"), deck->isPlaying() } };
            appendMeterLevels(object, meter);
            // The deck keeps -1 while no analysis runs.
            const double progress = double(deck->analysisProgress());
            // Zero counts as a running analysis and is sent. For -1 the key is left out, so its
            // absence tells the remote that nothing is being analysed.
            if (progress >= 0.0)
                object.insert(QStringLiteral("analysis"), rounded(progress, 100));
            decks.insert(QLatin1String(letter), object);
        }
        if (const Soundboard *board = player->soundboard) {
            appendMeterLevels(soundboard, player->soundboardMeter);
            double fraction = 0.0;
            double remaining = 0.0;
            // The two figures are sent only when the board reports progress. Otherwise their zero
            // start values would look like a sound that has just ended.
            if (board->playbackProgress(fraction, remaining)) {
                soundboard.insert(QStringLiteral("progress"), rounded(fraction, 1000));
                soundboard.insert(QStringLiteral("remaining"), rounded(remaining, 10));
            }
        }
    }
    return QJsonObject { { QStringLiteral("decks"), decks },
        { QStringLiteral("soundboard"), soundboard } };
}

// ---- state snapshot ----

void WebRemoteService::setHostNameProbe(std::function<QString()> probe)
{
    // Passing an empty function goes back to the system's host name. The change affects the next
    // deviceName() call; a snapshot already sent keeps the old name.
    s_hostNameProbe = std::move(probe);
}

// The first name that is not empty wins: the custom window title, then the host name without its
// network suffix, then a fixed name. The result is therefore never empty. A custom title is used
// as it stands, even if it ends in ".local".
QString WebRemoteService::deviceName() const
{
    const QString custom = m_settings->miscSettings.customWindowTitle;
    if (!custom.isEmpty())
        return custom;
    QString name = s_hostNameProbe ? s_hostNameProbe() : QHostInfo::localHostName();
    // The suffix is 6 characters long, so "studio.local" becomes "studio". A host name of just
    // ".local" becomes empty and falls through to the fixed name below.
    if (name.endsWith(QLatin1String(".local")))
        name.chop(6);
    return name.isEmpty() ? QStringLiteral("ORVIX") : name;
}

QJsonObject WebRemoteService::stateSnapshot()
{
    // The status document is the base and has to come first, because the steps below extend
    // objects it may already hold. QJsonObject::value() returns a copy, so each nested object is
    // read, changed and inserted again; without that last insert the change would be lost. A
    // missing object reads as an empty one and is thus created.
    QJsonObject snapshot = m_hooks.statusDocument();
    snapshot.insert(QStringLiteral("stations"), m_hooks.stationsDocument());

    QJsonObject app;
    app.insert(QStringLiteral("version"), m_appVersion);
    app.insert(QStringLiteral("windowTitle"), m_hooks.windowTitle());
    app.insert(QStringLiteral("name"), deviceName());
    app.insert(QStringLiteral("theme"), m_settings->miscSettings.themeName);
    app.insert(QStringLiteral("showListenerCount"), m_settings->streamSettings.showListenerCount);
    app.insert(QStringLiteral("showShortTermLUFS"), m_settings->miscSettings.showShortTermLUFS);
    snapshot.insert(QStringLiteral("app"), app);

    QJsonObject recording = snapshot.value(QStringLiteral("recording")).toObject();
    recording.insert(QStringLiteral("scheduled"), m_hooks.recordingScheduled());
    recording.insert(QStringLiteral("view"), m_hooks.recordingView());
    snapshot.insert(QStringLiteral("recording"), recording);

    // The channel list is fetched once and shared, so the mixer part and the player's pre-listen
    // flag describe the same moment.
    const QList<MixerChannel> channels = m_hooks.mixerChannels();
    addMixer(snapshot, channels);
    addPlayer(snapshot, channels);

    QJsonObject scheduler;
    scheduler.insert(QStringLiteral("available"), true);
    scheduler.insert(QStringLiteral("count"), int(m_settings->schedulerSettingsList.size()));
    scheduler.insert(QStringLiteral("revision"), m_hooks.schedulerRevision());
    snapshot.insert(QStringLiteral("scheduler"), scheduler);
    return snapshot;
}

// Merges into the "mixer" object by key, so the fields the status document put there for the
// stream and the channels survive unless the same name is set here.
void WebRemoteService::addMixer(QJsonObject &snapshot, const QList<MixerChannel> &channels) const
{
    QJsonObject mixer = snapshot.value(QStringLiteral("mixer")).toObject();
    QJsonObject stream = mixer.value(QStringLiteral("stream")).toObject();
    stream.insert(QStringLiteral("shortTermLUFS"), roundToTenth(m_streamMeter->shortTermLufs()));
    mixer.insert(QStringLiteral("stream"), stream);
    for (const MixerChannel &row : channels) {
        QJsonObject channel = mixer.value(row.key).toObject();
        channel.insert(QStringLiteral("available"), row.available);
        // Without a monitor switch the field is not written, which differs from false: false means
        // the switch exists but is disabled.
        if (const SwitchValue *monitor = row.monitor)
            channel.insert(QStringLiteral("monitorAvailable"), monitor->isEnabled());
        mixer.insert(row.key, channel);
    }
    const ControlValue *gain = m_hooks.streamGain();
    // Without a gain control both limits are 0.0, so the two fields are there in either case.
    mixer.insert(QStringLiteral("gainMin"), gain ? gain->minimum() : 0.0);
    mixer.insert(QStringLiteral("gainMax"), gain ? gain->maximum() : 0.0);
    mixer.insert(QStringLiteral("crossFaderAvailable"), m_hooks.crossFaderAvailable());
    snapshot.insert(QStringLiteral("mixer"), mixer);
}

void WebRemoteService::addPlayer(QJsonObject &snapshot, const QList<MixerChannel> &channels) const
{
    QJsonObject audioPlayer = snapshot.value(QStringLiteral("audioPlayer")).toObject();
    audioPlayer.insert(QStringLiteral("available"), true);
    const std::optional<PlayerWidgets> player = m_hooks.playerWidgets();
    // The player pre-listens through its mixer channel's monitor choice.
    bool preListen = false;
    // Matches on the command word and not on the JSON key. With no such channel, or one without a
    // monitor switch, pre-listening stays reported as unavailable.
    for (const MixerChannel &row : channels) {
        if (row.word == QLatin1String("PLAYER"))
            preListen = row.monitor && row.monitor->isEnabled();
    }
    audioPlayer.insert(QStringLiteral("preListenAvailable"), preListen);
    // The hooks for player state, deck uid, remote loading and waveform columns may be asked only
    // while there is a player window, so all their uses sit inside this block. Without a window,
    // "decks", "show" and the other nested objects stay as the status document had them.
    if (player) {
        QJsonObject decks = audioPlayer.value(QStringLiteral("decks")).toObject();
        const std::pair<const char *, const Deck *> deckList[]
            = { { "A", player->deckA }, { "B", player->deckB } };
        for (const auto &[letter, deck] : deckList) {
            if (!deck)
                continue;
            QJsonObject object = decks.value(QLatin1String(letter)).toObject();
            const bool loaded = deck->isLoaded();
            object.insert(QStringLiteral("artist"), deck->artist());
            object.insert(QStringLiteral("hasTrack"), deck->hasTrack());
            object.insert(QStringLiteral("opening"), deck->isConnecting());
            // The second test goes by the track's location, so a deck holding a network address
            // counts as a stream even when isNetworkStream() says no.
            object.insert(QStringLiteral("stream"),
                deck->isNetworkStream() || APFileSourceNode::isNetworkUrl(deck->trackLocation()));
            object.insert(QStringLiteral("canPlay"), deck->canPlayPause());
            object.insert(QStringLiteral("canStop"), deck->canStop());
            object.insert(QStringLiteral("canUseCues"), deck->canUseCues());
            object.insert(QStringLiteral("end"), loaded ? deck->endPositionSeconds() : 0.0);
            object.insert(QStringLiteral("uid"), m_hooks.deckUid(deck));
            object.insert(QStringLiteral("canLoad"), m_hooks.canRemoteLoadDeck(deck));
            object.insert(QStringLiteral("canEject"), deck->canEject());
            object.insert(QStringLiteral("autoFade"), !deck->crossfadeSource().isEmpty());
            QJsonArray cues;
            if (loaded) {
                const QList<CuePoint> active = deck->activeCuePoints();
                for (const CuePoint &cue : active)
                    cues.append(cueJson(cue));
            }
            object.insert(QStringLiteral("cues"), cues);
            // The shorter of the two peak lists counts, so each column below "fine" has both a
            // minimum and a maximum. With 800 minimum and 799 maximum peaks, 799 is sent.
            const qsizetype fine
                = std::min(deck->waveformMinPeaks().size(), deck->waveformMaxPeaks().size());
            object.insert(QStringLiteral("waveform"),
                QJsonObject { { QStringLiteral("id"), deck->waveformRevision() },
                    { QStringLiteral("columns"), m_hooks.waveformColumns(deck) },
                    { QStringLiteral("fine"), int(fine) } });
            decks.insert(QLatin1String(letter), object);
        }
        audioPlayer.insert(QStringLiteral("decks"), decks);

        const PlayerState state = m_hooks.playerState();
        QJsonObject show = audioPlayer.value(QStringLiteral("show")).toObject();
        show.insert(QStringLiteral("name"), state.showName);
        show.insert(QStringLiteral("count"), state.showCount);
        show.insert(QStringLiteral("revision"), state.showRevision);
        show.insert(QStringLiteral("deckARow"), state.deckARow);
        show.insert(QStringLiteral("deckBRow"), state.deckBRow);
        show.insert(QStringLiteral("dirty"), state.showDirty);
        show.insert(QStringLiteral("order"), state.showOrder);
        show.insert(QStringLiteral("end"), state.showEnd);
        audioPlayer.insert(QStringLiteral("show"), show);

        QJsonObject autoCrossfade;
        autoCrossfade.insert(QStringLiteral("mode"), state.crossfadeMode);
        autoCrossfade.insert(QStringLiteral("duration"), state.crossfadeDuration);
        autoCrossfade.insert(QStringLiteral("durationMin"), state.crossfadeDurationMin);
        autoCrossfade.insert(QStringLiteral("durationMax"), state.crossfadeDurationMax);
        audioPlayer.insert(QStringLiteral("autoCrossfade"), autoCrossfade);

        QJsonObject library;
        library.insert(QStringLiteral("count"), state.libraryCount);
        library.insert(QStringLiteral("revision"), state.libraryRevision);
        library.insert(QStringLiteral("seconds"), roundToTenth(state.librarySeconds));
        library.insert(QStringLiteral("batch"), state.libraryBatch);
        audioPlayer.insert(QStringLiteral("library"), library);

        QJsonObject soundboard = audioPlayer.value(QStringLiteral("soundboard")).toObject();
        const Soundboard *pads = player->soundboard;
        const int current = pads ? pads->playingPadIndex() : -1;
        soundboard.insert(QStringLiteral("revision"), state.soundboardRevision);
        // The running pad index from 0 is split into a bank and a pad that both count from 1,
        // leaving 0 free to mean that nothing plays. If a bank had 12 pads, index 25 would be bank
        // 3 (25 / 12 + 1), pad 2 (25 % 12 + 1). The test for a negative index is needed because -1
        // would otherwise give bank 1, pad 0.
        soundboard.insert(QStringLiteral("playingBank"),
            current >= 0 ? current / Soundboard::kPadsPerBank + 1 : 0);
        soundboard.insert(QStringLiteral("playingPad"),
            current >= 0 ? current % Soundboard::kPadsPerBank + 1 : 0);
        audioPlayer.insert(QStringLiteral("soundboard"), soundboard);
    }
    snapshot.insert(QStringLiteral("audioPlayer"), audioPlayer);
}
