#pragma once

#include <QObject>

#include <functional>

class ActionErrorReporter;
class LevelSource;
class NotificationService;
class RecordingService;
class SettingsManager;
class StationService;

// What the main meter's signal and silence detection sets off: going live or
// offline, starting or stopping the recording, mails and URL calls, as the
// Audio and Notification settings ask; a silence that matters is handed to
// the window to announce. GUI thread; owned by the main window.
class SignalDetectionActions : public QObject
{
    Q_OBJECT

public:
    // onAir: whether stations are connecting or connected.
    SignalDetectionActions(SettingsManager *settings, ActionErrorReporter *actionErrors,
        LevelSource *meter, StationService *stations, RecordingService *recording,
        NotificationService *notifications, std::function<bool()> onAir, QObject *parent);

    // The meter's thresholds and durations from the Audio settings; the
    // detection starts again.
    void applySettings();

signals:
    // Silence while something goes out, for screen readers to say at once.
    void silenceAnnouncement(const QString &text);

private:
    void onSignalDetected();
    void onSilenceDetected();

    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    LevelSource *m_meter;
    StationService *m_stations;
    RecordingService *m_recording;
    NotificationService *m_notifications;
    std::function<bool()> m_onAir;
};
