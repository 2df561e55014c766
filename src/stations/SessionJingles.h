#pragma once

#include "SessionJingleKind.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class APFileSourceNode;
class SettingsManager;
class Station;

// The session's intro after going live and outro before going offline: which
// stations wait for them, playing the jingle through the chain's jingle
// source, and its end by the end of playback or a safety timer. GUI thread;
// owned by the station service.
class SessionJingles : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The chain's jingle source; null while there is no graph.
        std::function<APFileSourceNode *()> jingleSource;
        std::function<void(bool muted)> setOtherAudioMuted;
        // The scheduled show start waits for the intro.
        std::function<void()> resolvePendingShowStart;
        std::function<void(Station *)> stationDisconnected;
        // The outro ended and its stations are off air.
        std::function<void()> outroEnded;
    };

    // stations: the station table's panels, read at each call.
    SessionJingles(SettingsManager *settings, const QList<Station *> &stations, Hooks hooks,
        QObject *parent = nullptr);

    void prepareSessionIntro(const QList<Station *> &stations);
    void maybePlaySessionIntro();
    bool playSessionJingle(const QString &path, SessionJingleKind kind);
    void showSessionJingleOnStations(SessionJingleKind kind);
    void stopSessionJingle();
    void disconnectOutroStations();
    // End of the jingle, from the safety timer or the end of playback; safe to run twice.
    void sessionJingleFinished();
    SessionJingleKind sessionJingleKind() const { return m_sessionJingleKind; }
    // The safety end of the playing jingle; 0 when none runs.
    int sessionJingleTimeout() const
    {
        return m_jingleTimer.isActive() ? m_jingleTimer.interval() : 0;
    }
    bool isIntroStarted() const { return m_introStarted; }
    const QList<QPointer<Station>> &outroStations() const { return m_outroStations; }

    // The stations waiting for the intro or the outro are forgotten.
    void clearWaitingStations();
    void clearIntroWaitStations() { m_introWaitStations.clear(); }
    // All stations are off air: the next going live has an intro again.
    void endIntroSession();
    bool isOutroStation(Station *station) const;
    void addOutroStation(Station *station);
    void setOutroStations(const QList<Station *> &stations);
    void clearOutroStations() { m_outroStations.clear(); }

private:
    SettingsManager *m_settings;
    const QList<Station *> &m_stations;
    Hooks m_hooks;
    QTimer m_jingleTimer;
    SessionJingleKind m_sessionJingleKind = SessionJingleKind::None;
    QList<QPointer<Station>> m_introWaitStations;
    QList<QPointer<Station>> m_outroStations;
    bool m_introStarted = false;
};
