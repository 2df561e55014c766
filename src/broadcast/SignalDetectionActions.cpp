/*
 * Turns the meter's two detections into the actions the settings ask for. The constructor loads
 * the thresholds and durations into the meter and then connects its signals; applySettings loads
 * them again after a change. Each handler reads its switches from the shared settings at the
 * moment of detection, so a changed switch counts from the next detection without any further
 * call. The streaming and recording actions are requested before the mail and URL notifications.
 */
#include "broadcast/SignalDetectionActions.h"

#include "audio/LevelSource.h"
#include "broadcast/NotificationService.h"
#include "broadcast/RecordingService.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"
#include "stations/StationService.h"

#include <QDebug>

SignalDetectionActions::SignalDetectionActions(SettingsManager *settings,
    ActionErrorReporter *actionErrors, LevelSource *meter, StationService *stations,
    RecordingService *recording, NotificationService *notifications, std::function<bool()> onAir,
    QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_meter(meter)
    , m_stations(stations)
    , m_recording(recording)
    , m_notifications(notifications)
    , m_onAir(std::move(onAir))
{
    // Set before the connections below, so that a detection reaching the handlers is judged by the
    // stored settings.
    const auto &audio = m_settings->audioSettings;
    m_meter->setSignalThresholdDb(audio.signalThreshold);
    m_meter->setSilenceThresholdDb(audio.silenceThreshold);
    m_meter->setSignalDurationSeconds(audio.signalDuration);
    m_meter->setSilenceDurationSeconds(audio.silenceDuration);
    connect(
        m_meter, &LevelSource::signalDetected, this, &SignalDetectionActions::onSignalDetected);
    connect(
        m_meter, &LevelSource::silenceDetected, this, &SignalDetectionActions::onSilenceDetected);
}

void SignalDetectionActions::applySettings()
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    m_meter->setSignalThresholdDb(int(audio.signalThreshold));
    m_meter->setSilenceThresholdDb(int(audio.silenceThreshold));
    m_meter->setSignalDurationSeconds(audio.signalDuration);
    m_meter->setSilenceDurationSeconds(audio.silenceDuration);
    // Comes last, so that the detection starts again with all four new values in place.
    m_meter->resetSignalDetection();
}

void SignalDetectionActions::onSignalDetected()
{
    qDebug().noquote() << "Signal detected";
    // Brackets all actions of this handler. An early return added between here and
    // leaveUnattendedScope would leave the scope entered.
    m_actionErrors->enterUnattendedScope();
    if (m_settings->streamSettings.startStreamingOnSignalDetection)
        m_stations->goLive();
    if (m_settings->recordSettings.startRecordingOnSignalDetection)
        m_recording->startRecording();
    if (m_settings->notificationSettings.sendMailWhenSignalDetected)
        m_notifications->sendMailNotification(SignalDetected);
    if (m_settings->notificationSettings.openURLWhenSignalDetected)
        m_notifications->requestURLNotification(SignalDetected);
    m_actionErrors->leaveUnattendedScope();
}

void SignalDetectionActions::onSilenceDetected()
{
    // Whether to announce is decided before the stops further down, because they may end the very
    // recording or stream that makes the silence worth announcing.
    qDebug().noquote() << "Silence detected";
    // Silence matters to a listener only while something goes out.
    if (m_recording->recordingStatus() == 1 || m_onAir())
        emit silenceAnnouncement(tr("Silence detected"));
    if (m_settings->streamSettings.stopStreamingOnSilenceDetection)
        m_stations->goOffline();
    if (m_settings->recordSettings.stopRecordingOnSilenceDetection)
        m_recording->requestRecordingStop();
    if (m_settings->notificationSettings.sendMailWhenSilenceDetected)
        m_notifications->sendMailNotification(SilenceDetected);
    if (m_settings->notificationSettings.openURLWhenSilenceDetected)
        m_notifications->requestURLNotification(SilenceDetected);
}
