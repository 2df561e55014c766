#pragma once

#include "settings/SettingsManager.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class ActionErrorReporter;
class RecordingService;
class Station;

// The schedules: the half-second tick that fires them, the marks of what
// fired today, the scheduled show start and its wait for a station, the
// "Scheduled" marks on stations and the recording, and the GET SCHEDULERS
// document. GUI thread; owned by the main window, which fills its hooks once.
class SchedulerService : public QObject
{
    Q_OBJECT

public:
    // What a schedule does and when (the scheduler window's list indexes).
    enum SchedulerAction : int {
        ActionStartStreaming = 0,
        ActionStopStreaming = 1,
        ActionStartRecording = 2,
        ActionStopRecording = 3,
        ActionStartShow = 4,
        ActionStopShow = 5,
        ActionStartStopStreaming = 6,
        ActionStartStopRecording = 7,
        ActionStartStopShow = 8,
    };
    enum SchedulerInterval : int {
        IntervalDaily = 0,
        IntervalWeekly = 1,
        IntervalMonthly = 2,
        IntervalOnce = 3
    };
    // The scheduled show start: none, waiting for a station, ready (a station
    // is on air; only the intro may still be playing).
    enum PendingShowState : int {
        PendingShowNone = 0,
        PendingShowWaiting = 1,
        PendingShowReady = 2
    };
    // The local date and time that the tick and the schedule status read; the
    // system clock unless set.
    using SchedulerClock = std::function<QDateTime()>;

    // What the schedules need from the stations and the player.
    struct Hooks
    {
        std::function<const QList<Station *> &()> stations;
        std::function<void(const QList<Station *> &stations)> prepareSessionIntro;
        std::function<void(Station *station)> connectStation;
        std::function<void(const QList<Station *> &stations)> disconnectStations;
        // The show file to play; empty: the show as loaded.
        std::function<void(const QString &file)> startShow;
        std::function<void()> stopShow;
        std::function<bool()> isShowPlaying;
    };

    SchedulerService(SettingsManager *settings, ActionErrorReporter *actionErrors,
                     RecordingService *recording, Hooks hooks,
                     QObject *parent = nullptr);
    ~SchedulerService() override;

    void setSchedulerClock(SchedulerClock clock) { m_schedulerClock = std::move(clock); }
    // Takes the stored schedule list anew.
    void setupSchedulers();
    bool isSchedulerActive() const { return m_schedulerTimer.isActive(); }
    QDateTime schedulerNow() const;
    void schedulerTick();
    int schedulerRevision() const { return m_schedulerRevision; }
    QList<Station *> schedulerStations(
        const SettingsManager::SchedulerSettings &scheduler) const;
    bool markSchedulerFired(int index, bool stop, const QDate &date);
    bool connectSchedulerStreamerWidgets(
        const SettingsManager::SchedulerSettings &scheduler, const QString &name);
    void disconnectSchedulerStreamerWidgets(
        const SettingsManager::SchedulerSettings &scheduler, const QString &name);
    void startScheduledShow(
        const SettingsManager::SchedulerSettings &scheduler, bool withStreaming);
    void updatePendingShowStart();
    void resolvePendingShowStart();
    void cancelPendingShowStart(const QString &reason);
    void dropPendingShowStations(const QList<Station *> &stations);
    PendingShowState pendingShowState() const { return m_pendingShowState; }
    QString pendingShowFile() const { return m_pendingShowFile; }
    // The GET SCHEDULERS document.
    QJsonObject schedulersJson() const;

private:
    void stopScheduledShow(const SettingsManager::SchedulerSettings &scheduler, bool disconnect);

    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    RecordingService *m_recording;
    Hooks m_hooks;
    QTimer m_schedulerTimer;
    SchedulerClock m_schedulerClock;
    int m_schedulerRevision = 0;
    QMap<int, QDate> m_schedulerLastStart;
    QMap<int, QDate> m_schedulerLastStop;
    PendingShowState m_pendingShowState = PendingShowNone;
    QString m_pendingShowFile;
    QString m_pendingShowScheduler;
    QList<QPointer<Station>> m_pendingShowStations;
};
