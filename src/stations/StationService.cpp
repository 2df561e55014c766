/*
 * Takes stations on and off air: builds a station's encoder and client, runs the encoder on a
 * thread of its own, and keeps station states, buttons and notices in step. Single clicks, goLive
 * and the password retry meet in startConnectingStreamerWidget, which makes its checks before
 * anything is built. From then on the client's signals drive the station's state, while encoded
 * blocks travel from the encoder's thread through a queue to the client. Stop requests meet in
 * disconnectStreamerWidgets, which may play an outro first. An encoder leaves the bus and its
 * thread ends before it is closed or deleted. pollTick works out the on-air state from the
 * stations.
 */
#include "StationService.h"

#include "SessionJingles.h"
#include "StationState.h"
#include "StationTable.h"
#include "Station.h"
#include "encoders/EncodedOutputQueue.h"
#include "encoders/Encoder.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/BlockingCall.h"
#include "foundation/LastError.h"
#include "foundation/QueuedHandOver.h"
#include "settings/SecretStore.h"
#include "settings/SettingsManager.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/Streamer.h"

#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A component's error as the user reads it: without the station tag and the
// method name that lead it in the log.
QString userFacingDetails(const QString &details)
{
    // Matches an optional tag in brackets, then at least one "Name::", a method name and a colon.
    // "[Radio 1] Icecast::open: Host not found" becomes "Host not found", while "Error: no route"
    // has no "::" and stays whole. With the multiline option the lead is removed at the start of
    // each line, not just the first.
    static const QRegularExpression lead(
        QStringLiteral("^(\\[[^\\]\n]*\\]\\s*)?(?:[A-Za-z_]\\w*::)+~?[A-Za-z_]\\w*:\\s*"),
        QRegularExpression::MultilineOption);
    QString text = details;
    return text.remove(lead).trimmed();
}

int countWhere(const QList<Station *> &stations,
    const std::function<bool(const Station *)> &test)
{
    return int(std::count_if(stations.cbegin(), stations.cend(), test));
}

bool isEnabledStation(const Station *s)
{
    return s->isStationEnabled();
}

bool isActiveEnabledStation(const Station *s)
{
    return s->isStationEnabled() && s->isActive();
}

bool isConnectedEnabledStation(const Station *s)
{
    return s->isStationEnabled() && s->isConnected();
}

} // namespace

// Builds the helpers and joins them through hooks, so that they need not know this class. The
// order matters: the encoded-output queue exists before the table whose release hook drains it,
// and the jingles need the table's station list.
StationService::StationService(SettingsManager *settings, ActionErrorReporter *actionErrors,
    LastError *errors, WindowPrompts *prompts, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_errors(errors)
    , m_hooks(std::move(hooks))
{
    // The parameter hooks has been moved from by now, so the parts are taken from m_hooks here and
    // below.
    m_clients = new StationClientFactory(
        settings, actionErrors, errors, prompts, m_hooks.clients, this);
    m_link = new LinkServerService(settings, prompts, m_hooks.link, this);
    // The queue calls back with a block and the encoder that made it; the slot finds the station
    // by that encoder.
    m_encodedOutputs = new EncodedOutputQueue(
        [this](const QByteArray &bytes, Encoder *sender) {
            encodedDataForStreamingAvailableSlot(bytes, sender, nullptr);
        },
        this);
    StationTable::Hooks tableHooks;
    // m_jingles is created further down, because it needs the table. The lambda reads the member
    // when it is called, so the table must not call this hook before the constructor has got that
    // far.
    tableHooks.clearSession = [this] {
        m_jingles->stopSessionJingle();
        m_jingles->clearWaitingStations();
    };
    tableHooks.releaseStation = [this](Station *station) { releaseStationObjects(station); };
    m_table = new StationTable(settings, std::move(tableHooks), this);
    connect(m_table, &StationTable::connectClicked, this, &StationService::onStationConnectClicked);
    connect(m_table, &StationTable::disconnectClicked, this,
        &StationService::onStationDisconnectClicked);
    SessionJingles::Hooks jingleHooks;
    jingleHooks.jingleSource = m_hooks.jingleSource;
    jingleHooks.setOtherAudioMuted = m_hooks.setOtherAudioMutedForJingle;
    jingleHooks.resolvePendingShowStart = m_hooks.resolvePendingShowStart;
    jingleHooks.stationDisconnected
        = [this](Station *station) { stationDisconnected(station); };
    jingleHooks.outroEnded = [this] { onOutroEnded(); };
    m_jingles = new SessionJingles(settings, m_table->stations(), std::move(jingleHooks), this);
    // Created stopped. holdForUnreadablePassword starts it and stopWaitingForPassword stops it
    // with the last waiting station. A tick first has the secrets read again, as the stations
    // could otherwise find no change.
    m_passwordRetry = new QTimer(this);
    m_passwordRetry->setInterval(PasswordRetryMs);
    connect(m_passwordRetry, &QTimer::timeout, this, [this] {
        if (m_hooks.readSecretsAgain)
            m_hooks.readSecretsAgain();
        retryWaitingStations();
    });
}

// The helpers made in the constructor have this object as parent, so QObject deletes them.
StationService::~StationService() = default;

const QList<Station *> &StationService::stations() const
{
    return m_table->stations();
}

// Gives back the buttons that disconnectStreamerWidgets switched off when the outro began.
// updateLiveButtons has the last word: it counts enabled stations only, and offers going offline
// again only if the jingle kind is no longer Outro.
void StationService::onOutroEnded()
{
    const bool anyActive = std::any_of(stations().cbegin(), stations().cend(),
        [](const Station *s) { return s->isActive(); });
    setLiveButtonsEnabled(m_canGoLive, anyActive);
    m_hooks.setPlayerDisconnectAllEnabled(anyActive);
    updateLiveButtons();
}

// Raises a plain information icon to a warning and puts the station's name above the text, if one
// is given. The notice and the intro check both run from the event loop, after the caller has
// finished changing the station's state.
void StationService::showConnectionFailedNotice(
    int icon, const QString &text, const QString &station)
{
    // A failed connection needs the user's attention: never shown as mere information.
    const QMessageBox::Icon shown
        = icon == QMessageBox::Information ? QMessageBox::Warning : QMessageBox::Icon(icon);
    // The text is appended after arg() has run, so a "%1" inside a server's answer is left as it
    // is.
    const QString body = station.isEmpty() ? text : tr("Station: %1\n\n").arg(station) + text;
    // After the signal that reported the failure has returned; it does not block.
    QTimer::singleShot(0, this, [this, shown, body] {
        emit noticeRequested(shown, tr("Connection failed"), body);
        // A failed station counts as settled for the intro.
        m_jingles->maybePlaySessionIntro();
    });
}

void StationService::onStationConnectClicked(Station *station)
{
    qInfo().noquote() << "Connect requested for station" << station->name();
    startConnectingStreamerWidget(station);
}

void StationService::onStationDisconnectClicked(Station *station)
{
    qInfo().noquote() << "Disconnect requested for station" << station->name();
    // A station held back for its password must be forgotten as well; otherwise the retry timer
    // would connect it after the user asked for the opposite.
    stopWaitingForPassword(station);
    disconnectStreamerWidgets({ station });
}

// Serves the table's release hook and the start of a new set-up, so it accepts a station that has
// none or just some of the objects. Afterwards the encoder, client and thread pointers are all
// null.
void StationService::releaseStationObjects(Station *station)
{
    // The thread ends before its encoder goes, so the encoder is never
    // deleted while it encodes.
    if (station->encoder)
        m_hooks.unregisterStreamingBusEncoder(station->encoder);
    if (station->streamer) {
        // The client goes before the thread ends. The blocks that endEncoderThread still drains
        // then find the station without a client and are dropped.
        station->streamer->stopStream();
        delete station->streamer;
        station->streamer = nullptr;
    }
    endEncoderThread(station);
    delete station->encoder;
    station->encoder = nullptr;
}

// Leaves the encoder alive but without a running thread, so that the caller may close or delete
// it. Without a thread it does nothing, which makes a second call harmless.
void StationService::endEncoderThread(Station *station)
{
    if (!station->encoderThread)
        return;
    // Orders the encoder's last block before what this thread does with the
    // encoder next, where the thread sanitizer sees it: a wait on a thread
    // that has just ended returns through Qt's own mutex, which it cannot
    // follow.
    if (station->encoder)
        BlockingCall::run(station->encoder, [] {});
    // quit() only asks the event loop to end, so wait() has to follow: a QThread must not be
    // deleted while it still runs.
    station->encoderThread->quit();
    station->encoderThread->wait();
    delete station->encoderThread;
    station->encoderThread = nullptr;
    // Its last blocks go now, while the encoder they name still exists.
    m_encodedOutputs->drain();
}

// Recomputes both buttons at once instead of waiting for the next poll. With 3 stations enabled
// and 2 of them active, going live is still offered; with 3 of 3 it is not. During an outro going
// offline is not offered, because the stations are leaving already. pollTick uses the same two
// conditions, so change them together.
void StationService::updateLiveButtons()
{
    const int enabled = countWhere(stations(), isEnabledStation);
    const int active = countWhere(stations(), isActiveEnabledStation);
    const bool goLive = enabled != active;
    const bool goOffline = active > 0 && m_jingles->sessionJingleKind() != SessionJingleKind::Outro;
    setLiveButtonsEnabled(goLive, goOffline);
    m_hooks.setPlayerStationButtons(goLive, goOffline);
}

// The stored flags are what the two shortcut methods go by. The signal is emitted on each call,
// even if neither flag has changed.
void StationService::setLiveButtonsEnabled(bool goLive, bool goOffline)
{
    m_canGoLive = goLive;
    m_canGoOffline = goOffline;
    emit liveButtonsChanged();
}

// Stations without a positive count add nothing, so the result is 0 both for no listeners and for
// no known count. pollTick keeps those two apart with -1.
int StationService::totalListeners() const
{
    int total = 0;
    for (const Station *station : stations()) {
        if (isConnectedEnabledStation(station) && station->listenerCount() > 0)
            total += station->listenerCount();
    }
    return total;
}

// Compares the number of active, enabled stations with the on-air flag and acts where the two
// differ, so recording and song sources start or stop at the change. Buttons and status are
// refreshed on each tick with stations in the list.
void StationService::pollTick()
{
    if (stations().isEmpty()) {
        m_hooks.showPlayerStationStatus(0, 0, -1, 0);
        m_hooks.setPlayerStationButtons(false, false);
        return;
    }
    const int enabled = countWhere(stations(), isEnabledStation);
    const int active = countWhere(stations(), isActiveEnabledStation);
    const int connected = countWhere(stations(), isConnectedEnabledStation);
    const bool anyConnecting
        = std::any_of(stations().cbegin(), stations().cend(), [](const Station *s) {
              return s->isStationEnabled() && s->stationState() == StationState::Connecting;
          });
    // -1 means that no connected station has given a count. The max() below lifts it to 0 before
    // the first addition: counts 5 and 3 give 5, then 8. Adding to -1 directly would end at 7.
    int listeners = -1;
    for (const Station *station : std::as_const(stations())) {
        if (isConnectedEnabledStation(station) && station->listenerCount() >= 0)
            listeners = std::max(listeners, 0) + station->listenerCount();
    }
    const bool goLive = enabled != active;
    const bool goOffline = active > 0 && m_jingles->sessionJingleKind() != SessionJingleKind::Outro;
    const auto &record = m_settings->recordSettings;

    if (active > 0) {
        // The flag is set before anything is started, so the next tick does not start it all a
        // second time.
        if (!m_hooks.isOnAir()) {
            m_hooks.setOnAir(true);
            if (record.startRecordingOnConnect && m_hooks.recordingStatus() != 1) {
                // No user action led to this recording, so for the length of this block its errors
                // are reported as unattended.
                const ActionErrorReporter::Scope unattended(m_actionErrors);
                m_hooks.startRecording();
            }
            m_hooks.startSongSources();
        } else if (record.startRecordingWhenConnected && connected > 0
            && m_hooks.recordingStatus() != 1) {
            // Unlike the option above, this one waits until a station is really connected, not
            // merely trying. It is therefore tested on ticks after the change to on air.
            const ActionErrorReporter::Scope unattended(m_actionErrors);
            m_hooks.startRecording();
        }
    } else if (m_hooks.isOnAir()) {
        m_hooks.setOnAir(false);
        // Status 1 is the one with a recording to stop. A stop that is already pending is not
        // requested twice.
        if (record.stopRecordingOnDisconnect && m_hooks.recordingStatus() == 1
            && !m_hooks.isRecordingStopPending())
            m_hooks.requestRecordingStop();
        // active counts enabled stations only, so a disabled station may still be on air here. The
        // intro session ends only once no station at all is active.
        if (std::none_of(stations().cbegin(), stations().cend(),
                [](const Station *s) { return s->isActive(); }))
            m_jingles->endIntroSession();
        m_hooks.stopSongSources();
    }
    setLiveButtonsEnabled(goLive, goOffline);
    // 0 is none, 1 connecting, 2 some connected and 3 all connected. A connecting station takes
    // precedence: of 3 enabled stations, 2 connected and 1 connecting show 1. If the third is idle
    // instead, they show 2.
    int status = 0;
    if (enabled == 0)
        status = 0;
    else if (anyConnecting)
        status = 1;
    else if (connected == enabled)
        status = 3;
    else if (connected > 0)
        status = 2;
    m_hooks.showPlayerStationStatus(enabled, connected, listeners, status);
    m_hooks.setPlayerStationButtons(m_canGoLive, m_canGoOffline);
    // A station list saved while on air applies once all are off air.
    if (m_table->isStreamerTableRebuildPending()
        && std::none_of(stations().cbegin(), stations().cend(),
            [](const Station *s) { return s->isActive(); }))
        m_table->rebuildStreamerTable();
}

// Sends the current song after the configured delay, in the way the server type needs. The
// connected state is checked at the call; client and encoder are looked up when the delay is over.
void StationService::sendSongToStation(Station *station)
{
    if (!station)
        return;
    // Read now and not after the delay, so what goes out is the song that was current at the call.
    const QString text = m_hooks.currentSong();
    if (station->stationState() != StationState::Connected)
        return;
    // The setting is in seconds: 2 becomes 2000, and a negative value counts as 0.
    const int delayMs = std::max(0, m_settings->songUpdateSettings.updateDelay) * 1000;
    // The station may be deleted during the delay; the QPointer is then null and the lambda
    // returns.
    const QPointer<Station> panel(station);
    QTimer::singleShot(delayMs, this, [this, panel, text] {
        // A new set-up may have replaced the client and encoder meanwhile:
        // the ones the panel holds now are used.
        if (!panel || !panel->streamer)
            return;
        Streamer *client = panel->streamer;
        const int type = client->getServerType();
        // A link client takes the title as metadata and an RTMP client takes none. Both return
        // early, so the song notifications below go out for the other server types only.
        if (type == 4) {
            if (auto *link = qobject_cast<OrvixSrtStreamer *>(client))
                link->sendMetadata(text);
            return;
        }
        if (type == 5)
            return;
        client->updateSong(text);
        Encoder *encoder = panel->encoder;
        // These codecs carry the title inside the stream, so the encoder has to be told in
        // addition to the server. stationStreamEstablished uses the same three.
        if (encoder
            && (encoder->codec() == Encoder::VORBIS || encoder->codec() == Encoder::OPUS
                || encoder->codec() == Encoder::FLAC)) {
            // Between two blocks, on the encoder's own thread.
            QueuedHandOver::post([encoder, &text] {
                // The inner lambda takes text by value, because it runs later on another thread
                // when this function's copy may be gone.
                QMetaObject::invokeMethod(
                    encoder,
                    [encoder, text] {
                        QueuedHandOver::received();
                        encoder->setNewSong(text);
                    },
                    Qt::QueuedConnection);
            });
        }
        const auto &notification = m_settings->notificationSettings;
        if (notification.sendMailWhenSongUpdated)
            m_hooks.sendMailNotification(SongUpdated, nullptr);
        if (notification.openURLWhenSongUpdated)
            m_hooks.requestURLNotification(SongUpdated, nullptr);
    });
}

// Makes its checks for the whole group first, so a duplicate server or an unready audio chain
// leaves all stations as they were. Failures after that concern one station and do not keep the
// others from starting.
void StationService::goLive()
{
    qInfo().noquote() << "Connect all stations";
    if (stations().isEmpty()) {
        m_actionErrors->report(
            QStringLiteral("NO STATION FOUND"), tr("Error"), tr("No Station found"));
        m_errors->setLastError(
            ORVIX_METHOD + QStringLiteral("No Station found"), NoStationFound, LOG_CRITICAL);
        return;
    }
    // Disabled stations do not take part. If A and C are enabled on server S1, the run is refused
    // at C; if C is disabled, A connects and C is ignored. The first duplicate found ends the run.
    if (stations().size() >= 2) {
        QStringList seen;
        for (const Station *station : std::as_const(stations())) {
            if (!station->isStationEnabled())
                continue;
            const QString server = station->serverName();
            if (seen.contains(server)) {
                m_actionErrors->report(
                    QStringLiteral("SERVER %1 IS USED BY MULTIPLE STATIONS").arg(server),
                    tr("Error"),
                    tr("Server %1 is used by multiple Stations.\nPlease assure that each Station "
                       "has "
                       "a different server assigned in the Station Manager.")
                        .arg(server));
                return;
            }
            seen.append(server);
        }
    }
    if (!checkAudioProcessingChainReady())
        return;
    // The list is complete before the first connection starts, so the jingles learn the whole
    // group and not one that grows while stations are already connecting.
    QList<Station *> starting;
    for (Station *station : std::as_const(stations())) {
        if (station->isIdle() && station->isStationEnabled())
            starting.append(station);
    }
    m_jingles->prepareSessionIntro(starting);
    for (Station *station : std::as_const(starting))
        startConnectingStreamerWidget(station);
}

// Going live is not possible when as many stations are active as are enabled. That is also true of
// 0 and 0, so the announcement tells "all connected" from "none enabled".
void StationService::connectAllViaShortcut()
{
    if (m_canGoLive) {
        goLive();
        return;
    }
    const bool anyEnabled = std::any_of(stations().cbegin(), stations().cend(), isEnabledStation);
    emit announcementRequested(
        anyEnabled ? tr("All stations are already connected") : tr("No station is enabled"));
}

// Common way in for clicks, goLive and the password retry. NoError also covers the cases with
// nothing to do: a station that is not idle, or one that is disabled. The password is checked
// before the set-up, so a held station gets neither encoder nor thread.
StationService::ErrorCode StationService::startConnectingStreamerWidget(Station *station)
{
    if (!station)
        return NoStationGiven;
    if (!station->isIdle())
        return NoError;
    if (!station->isStationEnabled()) {
        qInfo().noquote()
            << QStringLiteral("Not connecting station %1: it is disabled").arg(station->name());
        return NoError;
    }
    if (!checkAudioProcessingChainReady())
        return AudioChainNotReady;
    if (holdForUnreadablePassword(station))
        return PasswordUnreadable;
    if (setupStreamerWidget(station) != NoError)
        return StationSetupFailed;
    if (station->isIdle()) {
        // Set before the start: if startStream reports a failure at once, the handler's Offline
        // must come after Connecting and not be overwritten by it.
        station->setStationState(StationState::Connecting);
        station->streamer->startStream();
    }
    return NoError;
}

bool StationService::checkAudioProcessingChainReady()
{
    if (m_hooks.chainReady())
        return true;
    m_errors->setLastError(ORVIX_METHOD + QStringLiteral("Audio processing chain is not ready"),
        AudioChainNotReady, LOG_CRITICAL);
    m_actionErrors->report(QStringLiteral("AUDIO NOT READY"), tr("Error"),
        tr("The audio processing chain is not ready. Please open the Audio Settings "
           "and apply a valid audio configuration."));
    return false;
}

// Checks the configuration, replaces the station's old objects with new ones, moves the encoder to
// its thread and connects the signals. The specific return codes are for the caller alone, which
// turns each of them into StationSetupFailed. On a later failure the new encoder is deleted again,
// so the station ends without one.
int StationService::setupStreamerWidget(Station *station)
{
    const QString stationName = station->name();
    const QString encoderName = station->encoderName();
    const QString serverName = station->serverName();
    const auto openStationManager = [this] { m_hooks.showStationManager(); };

    if (m_settings->serverSettingsList.isEmpty()) {
        // With a user present a message box appears directly. An unattended start goes through the
        // reporter, which is given the matching button and action.
        if (!m_actionErrors->isUnattended())
            m_hooks.showNoServersMessageBox();
        else
            m_actionErrors->report(QStringLiteral("NO SERVER AVAILABLE"),
                tr("No servers configured"),
                tr("In order to go live you need to add a server in the Server "
                   "Manager first.\n"),
                tr("Open Server Manager"), [this] { m_hooks.showServerManager(); });
        return NoServerAvailable;
    }
    if (m_settings->encoderSettingsList.isEmpty()) {
        m_actionErrors->report(QStringLiteral("NO ENCODER AVAILABLE"), tr("Error"),
            tr("No encoders available.\nPlease add an encoder first."), tr("Open Encoder Manager"),
            [this] { m_hooks.showEncoderManager(); });
        return NoEncoderAvailable;
    }
    if (serverName.isEmpty()) {
        m_actionErrors->report(QStringLiteral("NO SERVER SELECTED FOR STATION %1").arg(stationName),
            tr("Error"),
            tr("No server selected for station %1.\nPlease select a server before "
               "going live.")
                .arg(stationName),
            tr("Open Station Manager"), openStationManager);
        return NoServerAvailable;
    }
    // An encoder name without a preset matches neither this test nor the AAC test below.
    // setupEncoder then returns null, and that is reported as a failed encoder set-up.
    const auto &presets = m_settings->encoderSettingsList;
    const bool wav = std::any_of(presets.cbegin(), presets.cend(),
        [&](const EncoderSettings &p) { return p.name == encoderName && p.codec == Encoder::WAV; });
    if (wav) {
        m_actionErrors->report(
            QStringLiteral("STATION %1 HAS A WAV ENCODER, WHICH CANNOT STREAM").arg(stationName),
            tr("Error"),
            tr("The encoder \"%1\" uses the WAV codec which can only be used for recording, not "
               "for "
               "streaming.\nPlease select a different encoder for station %2.")
                .arg(encoderName, stationName),
            tr("Open Station Manager"), openStationManager);
        return StationSetupFailed;
    }
    // An unknown server is let through here; setupStreamerServer finds no record and its null is
    // reported further down.
    const auto &servers = m_settings->serverSettingsList;
    const auto server = std::find_if(servers.cbegin(), servers.cend(),
        [&](const SettingsManager::ServerSettings &s) { return s.name == serverName; });
    const bool notAac = std::any_of(presets.cbegin(), presets.cend(),
        [&](const EncoderSettings &p) { return p.name == encoderName && p.codec != Encoder::AAC; });
    if (server != servers.cend() && server->serverType == 5 && notAac) {
        m_actionErrors->report(
            QStringLiteral("STATION %1 NEEDS AN AAC ENCODER FOR RTMP").arg(stationName),
            tr("RTMP requires the AAC encoder"),
            tr("RTMP streaming only supports the AAC codec, but the encoder \"%1\" uses a "
               "different "
               "codec.\nMP3, Ogg Vorbis, Opus and FLAC are not supported.\n\nPlease pair station "
               "%2 "
               "with an AAC encoder preset (open the Encoder Manager and create one if needed).")
                .arg(encoderName, stationName),
            tr("Open Station Manager"), openStationManager);
        return StationSetupFailed;
    }

    // The old encoder, client and thread go only after the checks above, so a refused
    // configuration leaves them untouched. They have to go before the pointers are overwritten, or
    // they would leak.
    releaseStationObjects(station);

    station->encoder = m_clients->setupEncoder(encoderName, StreamingEncoder);
    if (!station->encoder) {
        m_actionErrors->report(
            QStringLiteral("ENCODER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
            tr("Failed to setup encoder %1 for Station %2.").arg(encoderName, stationName));
        return StationSetupFailed;
    }
    // Initialised before the client is made, since setupStreamerServer reads output rate, channels
    // and bit rate from the encoder. It also happens while the encoder still belongs to this
    // thread.
    if (station->encoder->init() != Encoder::NoError) {
        m_actionErrors->report(
            QStringLiteral("ENCODER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
            tr("Failed to initialize encoder %1 for Station %2.").arg(encoderName, stationName));
        delete station->encoder;
        station->encoder = nullptr;
        return StationSetupFailed;
    }
    station->streamer = m_clients->setupStreamerServer(serverName, station->encoder);
    if (!station->streamer) {
        m_actionErrors->report(
            QStringLiteral("SERVER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
            tr("Failed to setup server %1 for Station %2").arg(serverName, stationName));
        // No thread has been made for the new encoder yet, so it can be deleted directly.
        delete station->encoder;
        station->encoder = nullptr;
        return StationSetupFailed;
    }
    station->streamer->setName(stationName);
    station->streamer->setConnectionTimeout(5000);

    // The thread has no parent; station->encoderThread holds it until endEncoderThread deletes it.
    auto *thread = new QThread();
    thread->setObjectName(encoderName);
    // An object can be moved only from the thread it belongs to. Direct calls that set it up
    // therefore come before this, and later work is posted to its thread.
    station->encoder->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    station->encoderThread = thread;
    // Connecting after the thread has started misses no block: the encoder joins the streaming bus
    // in stationStreamEstablished, which needs these connections to run at all.
    wireStationClient(station);
    return NoError;
}

// Says whether the saved secret the server needs cannot be read now. For RTMP, type 5, that is the
// stream key instead of the password. The first record with the name decides, and an unknown
// server gives false.
bool StationService::serverPasswordUnreadable(const QString &serverName) const
{
    for (const SettingsManager::ServerSettings &server :
        std::as_const(m_settings->serverSettingsList)) {
        if (server.name == serverName)
            return m_settings->isServerSecretUnreadable(server,
                server.serverType == 5 ? QStringLiteral("rtmpStreamKey")
                                       : QStringLiteral("password"));
    }
    return false;
}

// Returns true if the station must not connect now. The station stays idle, which
// retryWaitingStations requires before it connects it later.
bool StationService::holdForUnreadablePassword(Station *station)
{
    const QString serverName = station->serverName();
    using Problem = SecretStore::Problem;
    // Stays None if no record has this name. The station is then not held, and the set-up reports
    // the unknown server.
    Problem problem = Problem::None;
    for (const SettingsManager::ServerSettings &server :
        std::as_const(m_settings->serverSettingsList)) {
        if (server.name == serverName) {
            problem = m_settings->serverSecretProblem(server,
                server.serverType == 5 ? QStringLiteral("rtmpStreamKey")
                                       : QStringLiteral("password"));
            break;
        }
    }
    if (problem == Problem::None) {
        // The secret can be read, so an earlier wait is over, even if it was the user and not the
        // timer who tried again.
        stopWaitingForPassword(station);
        return false;
    }
    QString text;
    switch (problem) {
    case Problem::Locked:
        text = tr("The password of server \"%1\" waits for the keyring: the desktop's keyring "
                  "is locked. Station %2 connects as soon as it is unlocked.")
                   .arg(serverName, station->name());
        break;
    case Problem::NoStore:
        text = tr("The password of server \"%1\" waits for the keyring: it is in the desktop's "
                  "keyring, which this session cannot reach. Station %2 connects as soon as the "
                  "password can be read.")
                   .arg(serverName, station->name());
        break;
    case Problem::Lost:
        text = tr("The desktop's secret store no longer holds the password of server \"%1\". "
                  "Enter it again in the Server Manager to connect station %2.")
                   .arg(serverName, station->name());
        break;
    default:
        text = tr("The password of server \"%1\" cannot be opened: the key file beside the "
                  "settings file is missing or is not its own. Station %2 connects as soon as "
                  "the key file is back.")
                   .arg(serverName, station->name());
        break;
    }
    qWarning().noquote() << QStringLiteral(
        "Not connecting station %1: the saved password of server %2 cannot be read now")
                                .arg(station->name(), serverName);
    // A lost entry never comes back by itself: nothing to wait for.
    if (problem != Problem::Lost) {
        // A further attempt while the station is already waiting must not enter it twice.
        if (!m_waitingForPassword.contains(station))
            m_waitingForPassword.append(station);
        // start() on a running timer begins its interval anew, so a newly held station waits for a
        // full one.
        m_passwordRetry->start();
    }
    showConnectionFailedNotice(QMessageBox::Warning, text, station->name());
    return true;
}

// With nullptr it takes out no particular station and just clears away deleted ones.
void StationService::stopWaitingForPassword(Station *station)
{
    m_waitingForPassword.removeAll(station);
    // Entries of deleted stations have turned null. Left in the list, they would keep it from
    // becoming empty and the timer from stopping.
    m_waitingForPassword.removeAll(nullptr);
    if (m_waitingForPassword.isEmpty())
        m_passwordRetry->stop();
}

// Returns a separate list without deleted stations, so callers can loop over it while
// stopWaitingForPassword changes the member.
QList<Station *> StationService::stationsWaitingForPassword() const
{
    QList<Station *> waiting;
    for (const QPointer<Station> &station : m_waitingForPassword) {
        if (station)
            waiting.append(station);
    }
    return waiting;
}

// For secrets that were read again by someone else: unlike the timer's tick, it does not ask for
// another read.
void StationService::secretsReadAgain()
{
    retryWaitingStations();
}

// Connects those waiting stations whose secret can be read by now and leaves the others in the
// list for the next tick.
void StationService::retryWaitingStations()
{
    const QList<Station *> waiting = stationsWaitingForPassword();
    for (Station *station : waiting) {
        // Connected by other means or switched off meanwhile: nothing waits.
        if (!station->isIdle() || !station->isStationEnabled()) {
            stopWaitingForPassword(station);
            continue;
        }
        if (serverPasswordUnreadable(station->serverName()))
            continue;
        // Taken off before the attempt. If the password turns out unreadable after all,
        // holdForUnreadablePassword enters the station again.
        stopWaitingForPassword(station);
        qInfo().noquote() << QStringLiteral(
            "The password of server %1 can be read again; connecting station %2")
                                 .arg(station->serverName(), station->name());
        startConnectingStreamerWidget(station);
    }
    // If all waiting stations were deleted, the loop had nothing to do; this call still empties
    // the list and stops the timer.
    stopWaitingForPassword(nullptr);
}

// Connects a newly made client and encoder to their station. A set-up makes both anew and old
// connections end with the old objects, so handlers do not pile up. The lambdas hold the station
// through a QPointer, because a signal may arrive after it was deleted.
void StationService::wireStationClient(Station *station)
{
    Streamer *client = station->streamer;
    const QPointer<Station> panel(station);
    auto *link = client->getServerType() == 4 ? qobject_cast<OrvixSrtStreamer *>(client) : nullptr;
    // For a link client this signal means only that the transport stands. The factory answers it
    // with the hello, and the station has to wait for the reply.
    if (client->getServerType() != 4) {
        connect(client, &Streamer::streamEstablishedSignal, this, [this, panel] {
            if (panel)
                stationStreamEstablished(panel);
        });
    }
    if (link) {
        // The link is on air only once the receiver accepted the hello.
        connect(link, &OrvixSrtStreamer::helloAcceptedSignal, this, [this, panel] {
            if (panel)
                stationStreamEstablished(panel);
        });
        // Refused for now: the streamer calls again and the panel says why.
        connect(link, &OrvixSrtStreamer::heldBackSignal, this, [panel](const QString &reason) {
            if (!panel)
                return;
            const QString note
                = tr("Not on air yet: %1. Trying again by itself.").arg(reason);
            // The same refusal can come back at each new try, so it is logged only when the text
            // changes.
            if (note != panel->connectionNote())
                qInfo().noquote() << QStringLiteral("Station %1: %2").arg(panel->name(), note);
            panel->setConnectionNote(note);
        });
        connect(link, &OrvixSrtStreamer::helloRejectedSignal, this,
            [this, panel](const QString &error) {
                if (!panel)
                    return;
                // This refusal is final, unlike the one above, so the client is stopped.
                if (panel->streamer)
                    panel->streamer->stopStream();
                panel->setStationState(StationState::Offline);
                m_hooks.updatePendingShowStart();
                QString text = tr("ORVIX Link server rejected the connection:\n%1").arg(error);
                // An unreadable saved password may be what the server objected to, so the user is
                // told of it along with the refusal.
                if (serverPasswordUnreadable(panel->serverName()))
                    text += QStringLiteral("\n\n") + SecretStore::unreadablePasswordReason();
                showConnectionFailedNotice(QMessageBox::Critical, text);
            });
    }
    connect(client, &Streamer::serverResponseErrorSignal, this,
        [this, panel](Streamer::FailedReason reason, const QString &, const QString &response) {
            if (!panel)
                return;
            panel->setStationState(StationState::Offline);
            m_hooks.updatePendingShowStart();
            QString text = tr("Connection to server %1 failed.\n\n").arg(panel->serverName());
            // Reason 0 is a refused login. If the saved password cannot be read, that is named
            // instead of a wrong password, as typing was not the cause. Reason 1 is a mount point
            // in use; for other reasons the server's own answer is shown.
            if (int(reason) == 0 && serverPasswordUnreadable(panel->serverName()))
                text += SecretStore::unreadablePasswordReason();
            else if (int(reason) == 0)
                text += tr("Reason:\nWrong password or username supplied.");
            else if (int(reason) == 1)
                text += tr("Mount point is already in use.");
            else
                text += tr("The server returned an unexpected answer. See below message for "
                           "details\n\n")
                    + response;
            showConnectionFailedNotice(QMessageBox::Critical, text, panel->name());
        });
    connect(client, &Streamer::connectionLostSignal, this, [this, panel](Streamer::State state) {
        if (panel)
            onStationConnectionLost(panel, int(state));
    });
    connect(client, &Streamer::connectionTimeoutSignal, this, [this, panel] {
        if (!panel)
            return;
        panel->setStationState(StationState::Offline);
        m_hooks.updatePendingShowStart();
        // showConnectionFailedNotice turns the information icon into a warning, here and in
        // onStationConnectionLost.
        showConnectionFailedNotice(QMessageBox::Information,
            tr("Connection to server %1 timed out.\n\n").arg(panel->serverName()), panel->name());
    });
    connect(client, &Streamer::listenerCountAvailableSignal, station,
        &Station::setListenerCount);
    connect(client, &Streamer::listenerCountAvailableSignal, m_link,
        &LinkServerService::sendListenerCount);
    // The station sends what was encoded and nothing of the codec's state.
    station->encoder->setEmitsEmptyBlocks(false);
    // On the encoder's thread; the queue hands the blocks on in its own time.
    EncodedOutputQueue *outputs = m_encodedOutputs;
    // The direct connection runs the lambda on the thread that emits, although the queue belongs
    // to this one. It must therefore touch nothing but the queue, neither stations nor clients.
    connect(
        station->encoder, &Encoder::encodedDataAvailable, outputs,
        [outputs](const QByteArray &bytes, Encoder *sender, void *) { outputs->push(bytes, sender); },
        Qt::DirectConnection);
}

// Finds the station by comparing encoder pointers. A block from an encoder that no station holds
// any more, or whose station has no client, is dropped with a log line. One that arrives while the
// client is not streaming is dropped silently and not counted.
void StationService::encodedDataForStreamingAvailableSlot(
    const QByteArray &encBuf, Encoder *sender, void *)
{
    if (!m_hooks.isOnAir())
        qDebug().noquote() << "m_isConnectingOrConnected is false";
    if (!sender)
        return;
    for (Station *station : std::as_const(stations())) {
        if (station->encoder != sender)
            continue;
        if (!station->streamer)
            break;
        if (station->streamer->getState() == Streamer::Streaming) {
            station->streamer->sendData(encBuf);
            station->addStreamedBytes(quint64(encBuf.size()));
        }
        return;
    }
    qDebug().noquote() << "Server not found";
}

// Runs when a station gets on air, after a reconnect as well. It starts the encoder's stream
// afresh for the new connection and only then lets audio in.
void StationService::stationStreamEstablished(Station *station)
{
    Encoder *encoder = station->encoder;
    if (encoder) {
        // Off the bus first and back on after the reset has been queued. Audio that follows the
        // registration thus comes behind the reset, and the new connection begins with the start
        // of a stream, not its middle.
        m_hooks.unregisterStreamingBusEncoder(encoder);
        const Encoder::Codec codec = encoder->codec();
        const bool withComments
            = codec == Encoder::VORBIS || codec == Encoder::OPUS || codec == Encoder::FLAC;
        const QString song = m_hooks.currentSong();
        // On the encoder's thread, ahead of the first block of the new
        // connection.
        QMetaObject::invokeMethod(
            encoder,
            [encoder, withComments, song] {
                if (withComments)
                    encoder->setSongForNextStream(song);
                encoder->resetStream();
            },
            Qt::QueuedConnection);
        // Through the audio chain's list, so a rebuild re-attaches it.
        m_hooks.registerStreamingBusEncoder(encoder);
    }
    // Has to come before sendSongToStation, which returns at once unless the station is Connected.
    station->setStationState(StationState::Connected);
    const auto &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenConnected)
        m_hooks.sendMailNotification(StationConnected, station);
    if (notification.openURLWhenConnected)
        m_hooks.requestURLNotification(StationConnected, station);
    sendSongToStation(station);
    m_hooks.updatePendingShowStart();
    m_jingles->maybePlaySessionIntro();
}

// Ends one station's stream but keeps its client and encoder objects; the next set-up or the
// table's release hook deletes them. A station that is not active is left alone, so it causes no
// further notification.
void StationService::stationDisconnected(Station *station)
{
    if (!station || !station->isActive())
        return;
    if (station->encoder)
        m_hooks.unregisterStreamingBusEncoder(station->encoder);
    if (station->streamer)
        station->streamer->stopStream();
    endEncoderThread(station);
    // Called directly from this thread, which is possible because the encoder's thread has ended
    // and nothing is being encoded any more.
    if (station->encoder)
        station->encoder->close();
    station->setStationState(StationState::Offline);
    const auto &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenDisconnected)
        m_hooks.sendMailNotification(StationDisconnected, station);
    if (notification.openURLWhenDisconnected)
        m_hooks.requestURLNotification(StationDisconnected, station);
}

// Sorts a lost connection into three final cases and the rest, in which the client tries again.
// The encoder leaves the bus in each of them; stationStreamEstablished puts it back when a
// connection stands. Thread, encoder and client are kept here, even in the final cases.
void StationService::onStationConnectionLost(Station *station, int state)
{
    if (station->encoder)
        m_hooks.unregisterStreamingBusEncoder(station->encoder);
    Streamer *client = station->streamer;
    const QString details = userFacingDetails(client ? client->getLastErrorMessage() : QString());
    switch (state) {
    case Streamer::Disconnected: {
        station->setStationState(StationState::Offline);
        m_hooks.updatePendingShowStart();
        const auto &notification = m_settings->notificationSettings;
        if (notification.sendMailWhenDisconnected)
            m_hooks.sendMailNotification(StationDisconnected, station);
        if (notification.openURLWhenDisconnected)
            m_hooks.requestURLNotification(StationDisconnected, station);
        // Called directly, because this case shows no notice. The other two final cases reach the
        // same check through showConnectionFailedNotice.
        m_jingles->maybePlaySessionIntro();
        break;
    }
    case Streamer::ConnectionFailed: {
        station->setStationState(StationState::Offline);
        m_hooks.updatePendingShowStart();
        QString text = tr("Failed!\n\nA connection could be established but the server closed the "
                          "connection without sending a response.\n\n");
        // The hints depend on the server type: the one on encryption is for Icecast without it,
        // the next one for Shoutcast.
        if (client && client->getServerType() == 1 && !client->getUseEncryption())
            text += tr("This can happen if you are trying to connect to a SSL/TLS server but "
                       "encryption is disabled.\n")
                + tr("Please enable TLS/SSL encryption and try again.\n\n");
        if (client && client->getServerType() == 2)
            text += tr("This can happen if you are trying to connect to a Shoutcast 1 server which "
                       "is already in use.\n\n");
        text += tr("Error details:\n%1").arg(details);
        showConnectionFailedNotice(QMessageBox::Information, text, station->name());
        break;
    }
    case Streamer::ConnectionRefused: {
        station->setStationState(StationState::Offline);
        m_hooks.updatePendingShowStart();
        QString text
            = tr("Could not establish a connection to server %1.\n\n").arg(station->serverName())
            + tr("Please check the server address and port settings.\n\n");
        auto *rtmp = client && client->getServerType() == 5 ? qobject_cast<RtmpStreamer *>(client)
                                                            : nullptr;
        if (rtmp && rtmp->getRtmpUrl().startsWith(QLatin1String("rtmps://"), Qt::CaseInsensitive))
            text += tr(
                "Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead "
                "of 1935). Verify the port with your streaming provider.\n\n");
        text += tr("Error details:\n%1").arg(details);
        showConnectionFailedNotice(QMessageBox::Information, text, station->name());
        break;
    }
    default:
        // The client reconnects on its own.
        station->setStationState(StationState::Connecting);
        break;
    }
}

void StationService::goOffline()
{
    qDebug().noquote() << "Go offline button clicked";
    qInfo().noquote() << "Disconnect all stations";
    // Stations waiting for a password count as a wish to be on air. If they stayed in the list,
    // the timer would connect them after the user had gone offline.
    for (Station *station : stationsWaitingForPassword())
        stopWaitingForPassword(station);
    QList<Station *> active;
    // Takes disabled stations too, as long as they are active, unlike the counts behind the
    // buttons.
    for (Station *station : std::as_const(stations())) {
        if (station->isActive())
            active.append(station);
    }
    disconnectStreamerWidgets(active);
}

// With nothing to disconnect, the announcement tells a running outro from having no station on
// air.
void StationService::disconnectAllViaShortcut()
{
    if (!m_canGoOffline) {
        emit announcementRequested(m_jingles->sessionJingleKind() == SessionJingleKind::Outro
                ? tr("Playing outro, disconnecting afterwards")
                : tr("No station is connected"));
        return;
    }
    if (!m_hooks.askConfirmation(tr("Disconnect All"),
            tr("Do you really want to disconnect all stations?"), tr("Disconnect All"),
            m_settings->streamSettings.confirmDisconnectAll))
        return;
    // Asked again, because the stations may have gone offline while the question was open.
    if (m_canGoOffline)
        goOffline();
}

// Stops the given stations at once or after an outro. Null, inactive and repeated entries are left
// out first. The parameter hides the method of the same name, hence this->stations() for the full
// list.
void StationService::disconnectStreamerWidgets(const QList<Station *> &stations)
{
    QList<Station *> kept;
    for (Station *station : stations) {
        if (station && station->isActive() && !kept.contains(station))
            kept.append(station);
    }
    if (kept.isEmpty())
        return;
    m_hooks.dropPendingShowStations(kept);
    if (m_jingles->sessionJingleKind() == SessionJingleKind::Intro) {
        // Any disconnect during the intro ends it for all stations, not just for those that leave.
        m_jingles->stopSessionJingle();
        for (Station *station : std::as_const(this->stations()))
            station->setSessionJingle(SessionJingleKind::None);
    } else if (m_jingles->sessionJingleKind() == SessionJingleKind::Outro) {
        // An outro is playing already: the stations join it and are disconnected when it ends,
        // instead of being cut off in the middle.
        for (Station *station : std::as_const(kept)) {
            if (!m_jingles->isOutroStation(station)) {
                m_jingles->addOutroStation(station);
                station->setSessionJingle(SessionJingleKind::Outro);
            }
        }
        return;
    }
    m_jingles->clearIntroWaitStations();
    const auto &stream = m_settings->streamSettings;
    const QList<Station *> &all = this->stations();
    const int activeTotal = int(std::count_if(
        all.cbegin(), all.cend(), [](const Station *s) { return s->isActive(); }));
    const bool anyConnected = std::any_of(
        kept.cbegin(), kept.cend(), [](const Station *s) { return s->isConnected(); });
    // The outro needs someone to hear it and must not reach stations that stay on air. With 3
    // active stations, stopping 2 gives no outro, while stopping all 3 gives one if at least one
    // of them is connected.
    if (stream.playAudioBeforeDisconnect && anyConnected && kept.size() >= activeTotal) {
        // The jingles know the leaving stations before playback begins. If it cannot start, the
        // list is cleared again and the stations are disconnected at once below.
        m_jingles->setOutroStations(kept);
        if (m_jingles->playSessionJingle(stream.disconnectAudioPath, SessionJingleKind::Outro)) {
            for (Station *station : std::as_const(kept))
                station->setSessionJingle(SessionJingleKind::Outro);
            // Keeps the user from asking to disconnect again while the outro plays; onOutroEnded
            // gives the buttons back.
            setLiveButtonsEnabled(m_canGoLive, false);
            m_hooks.setPlayerDisconnectAllEnabled(false);
            emit announcementRequested(tr("Playing outro, disconnecting afterwards"));
            return;
        }
        m_jingles->clearOutroStations();
    }
    for (Station *station : std::as_const(kept))
        stationDisconnected(station);
    updateLiveButtons();
}

// Brings changed settings to clients that already exist; a client made later gets its values
// during set-up. Stations without a client just show or hide their count. The interval goes from
// seconds to milliseconds, so 15 becomes 15000, and it is set before the updates start.
void StationService::onStationDisplaySettingsChanged()
{
    qDebug().noquote() << "streamerWidgetRelatedSettingsChangedSignal";
    const auto &stream = m_settings->streamSettings;
    for (Station *station : std::as_const(stations())) {
        if (Streamer *client = station->streamer) {
            if (stream.showListenerCount) {
                client->setUpdateListenerCountInterval(stream.updateListenerCountInterval * 1000);
                client->startListenerCountUpdates();
            } else {
                client->stopListenerCountUpdates();
            }
            client->setForceUTF8(m_settings->songUpdateSettings.forceUTF8);
        }
        if (stream.showListenerCount)
            station->setListenerCountShown(true);
        else
            station->setListenerCountShown(false);
    }
}
