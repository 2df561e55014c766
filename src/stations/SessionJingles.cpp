/*
 * Plays one jingle at a time around a session: an intro once stations are on air, an outro before
 * they leave it. Going live may fill a waiting list; later checks then keep waiting, start the
 * intro, or release the held show start through a hook. A started jingle ends in
 * sessionJingleFinished, where the remembered kind decides whether the show start is released or
 * the outro stations are disconnected. Stations are held by guarded pointers, since they may be
 * deleted while they wait.
 */
#include "SessionJingles.h"

#include "Station.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

// The station list is kept by reference, so it must outlive this object.
SessionJingles::SessionJingles(SettingsManager *settings, const QList<Station *> &stations,
    Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_stations(stations)
    , m_hooks(std::move(hooks))
{
    m_jingleTimer.setSingleShot(true);
    connect(&m_jingleTimer, &QTimer::timeout, this, &SessionJingles::sessionJingleFinished);
}

void SessionJingles::clearWaitingStations()
{
    m_introWaitStations.clear();
    m_outroStations.clear();
}

void SessionJingles::endIntroSession()
{
    m_introStarted = false;
    m_introWaitStations.clear();
}

bool SessionJingles::isOutroStation(Station *station) const
{
    return m_outroStations.contains(station);
}

void SessionJingles::addOutroStation(Station *station)
{
    m_outroStations.append(station);
}

void SessionJingles::setOutroStations(const QList<Station *> &stations)
{
    m_outroStations.clear();
    for (Station *station : stations)
        m_outroStations.append(station);
}

void SessionJingles::prepareSessionIntro(const QList<Station *> &stations)
{
    // Emptied before the early returns, so stations of an earlier attempt cannot hold up this one.
    m_introWaitStations.clear();
    if (!m_settings->streamSettings.playAudioAfterConnect || m_introStarted)
        return;
    if (std::any_of(m_stations.cbegin(), m_stations.cend(),
            [](const Station *s) { return s->isConnected(); }))
        return;
    // A lone station needs no list: maybePlaySessionIntro then goes by exactly one station being
    // connected.
    if (stations.size() < 2)
        return;
    for (Station *station : stations)
        m_introWaitStations.append(station);
}

void SessionJingles::maybePlaySessionIntro()
{
    // Paths that end without an intro release the show start, or it would stay held. It stays held
    // only while a listed station is connecting or once the intro plays.
    if (m_introStarted) {
        m_hooks.resolvePendingShowStart();
        return;
    }
    if (!m_settings->streamSettings.playAudioAfterConnect) {
        m_introWaitStations.clear();
        m_hooks.resolvePendingShowStart();
        return;
    }
    if (!m_introWaitStations.isEmpty()) {
        bool anyConnected = false;
        for (const QPointer<Station> &station : std::as_const(m_introWaitStations)) {
            if (!station)
                continue;
            // One station still connecting postpones the decision and keeps the list for the next
            // call. With one connected, one failed and one connecting, nothing happens until the
            // third settles; then one connected station is enough.
            if (station->stationState() == StationState::Connecting)
                return;
            anyConnected = anyConnected || station->isConnected();
        }
        m_introWaitStations.clear();
        if (!anyConnected) {
            m_hooks.resolvePendingShowStart();
            return;
        }
    } else if (std::count_if(m_stations.cbegin(), m_stations.cend(),
                   [](const Station *s) { return s->isConnected(); })
        != 1) {
        m_hooks.resolvePendingShowStart();
        return;
    }
    // Tried once per session, also when it cannot play.
    m_introStarted = true;
    if (playSessionJingle(m_settings->streamSettings.connectAudioPath, SessionJingleKind::Intro)) {
        showSessionJingleOnStations(SessionJingleKind::Intro);
        return;
    }
    m_hooks.resolvePendingShowStart();
}

bool SessionJingles::playSessionJingle(const QString &path, SessionJingleKind kind)
{
    APFileSourceNode *source = m_hooks.jingleSource();
    if (!source) {
        qWarning().noquote() << "On-air audio source is not available";
        return false;
    }
    if (path.isEmpty()) {
        qWarning().noquote() << "On-air audio file path is empty";
        return false;
    }
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << "On-air audio file does not exist:" << path;
        return false;
    }
    // Must come before the muting and the kind below, because it unmutes and resets the kind to
    // None.
    stopSessionJingle();
    if (source->openFile(path, false) != 0) {
        qWarning().noquote() << "Failed to open on-air audio file:" << path;
        return false;
    }
    if (m_settings->streamSettings.muteOtherAudioDuringOnAirJingle)
        m_hooks.setOtherAudioMuted(true);
    m_sessionJingleKind = kind;
    const double duration = source->getDuration();
    // Unknown length gets 30 seconds. Otherwise the length plus 2 seconds, at most 120: 10.5 s
    // gives 12500 ms, while a three-minute file is cut off after two minutes.
    int timeoutMs = 30000;
    if (duration > 0) {
        const qint64 ms = qint64(duration * 1000.0);
        if (ms <= 0)
            timeoutMs = 2000;
        else if (ms < 118000)
            timeoutMs = int(ms) + 2000;
        else
            timeoutMs = 120000;
    }
    m_jingleTimer.start(timeoutMs);
    source->play();
    return true;
}

void SessionJingles::stopSessionJingle()
{
    m_jingleTimer.stop();
    m_sessionJingleKind = SessionJingleKind::None;
    if (APFileSourceNode *source = m_hooks.jingleSource()) {
        if (source->isActive())
            source->stop();
        if (source->isFileOpen())
            source->closeFile();
    }
    m_hooks.setOtherAudioMuted(false);
}

void SessionJingles::showSessionJingleOnStations(SessionJingleKind kind)
{
    for (Station *station : std::as_const(m_stations)) {
        if (station->isConnected())
            station->setSessionJingle(kind);
    }
}

void SessionJingles::sessionJingleFinished()
{
    // Read before stopping, which resets it to None; a second call therefore finds None and
    // releases or disconnects nothing.
    const SessionJingleKind kind = m_sessionJingleKind;
    stopSessionJingle();
    if (kind == SessionJingleKind::Intro) {
        showSessionJingleOnStations(SessionJingleKind::None);
        m_hooks.resolvePendingShowStart();
    } else if (kind == SessionJingleKind::Outro) {
        disconnectOutroStations();
        m_hooks.outroEnded();
    }
}

void SessionJingles::disconnectOutroStations()
{
    // Works on a copy with the member already emptied, so the hook can change the list or ask
    // isOutroStation without disturbing the loop.
    const QList<QPointer<Station>> stations = m_outroStations;
    m_outroStations.clear();
    for (const QPointer<Station> &station : stations) {
        if (station)
            m_hooks.stationDisconnected(station);
    }
}
