#pragma once

#include "LinkServerService.h"
#include "SessionJingleKind.h"
#include "StationClientFactory.h"
#include "StationTable.h"
#include "settings/NotificationType.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class APFileSourceNode;
class ActionErrorReporter;
class EncodedOutputQueue;
class Encoder;
class LastError;
class SessionJingles;
class SettingsManager;
class WindowPrompts;
class Station;
class QTimer;

// The stations on air: going live and offline, each station's encoder
// thread and server client, their events, the stream data path to the
// clients, the song sent to each station and the poll that follows their
// state, and whether going live and going offline can be asked. Owns the
// station table, the session jingles, the client factory and the link
// server. GUI thread (the encoders run on a thread per station); owned by the
// main window, whose go-live and go-offline buttons show it.
class StationService : public QObject
{
    Q_OBJECT

public:
    // Results of the station start and codes of the service's own errors.
    enum ErrorCode : int {
        NoError = 0,
        AudioChainNotReady = 2,
        EncoderFormatUnknown = 4,
        NoStationFound = 5,
        NoStationGiven = 9,
        InvalidEncoderType = 11,
        StationSetupFailed = 12,
        InvalidWavBitDepth = 13,
        NoServerAvailable = 14,
        NoEncoderAvailable = 15,
        // The server's saved password cannot be read now: no login is tried.
        PasswordUnreadable = 16,
    };

    // How often a station that waits for its password looks again.
    static constexpr int PasswordRetryMs = 3000;

    struct Hooks
    {
        StationClientFactory::Hooks clients;
        LinkServerService::Hooks link;
        // The audio chain: ready to stream, its streaming bus listeners, the
        // jingle source and the muting of the rest while it plays.
        std::function<bool()> chainReady;
        std::function<void(Encoder *)> registerStreamingBusEncoder;
        std::function<void(Encoder *)> unregisterStreamingBusEncoder;
        std::function<APFileSourceNode *()> jingleSource;
        std::function<void(bool muted)> setOtherAudioMutedForJingle;
        // The current song with prefix and suffix, as sent.
        std::function<QString()> currentSong;
        // Notifications of station events; station null for the song.
        std::function<void(NotificationType, Station *)> sendMailNotification;
        std::function<void(NotificationType, Station *)> requestURLNotification;
        // The window's on-air state and what follows it (locks, song button).
        std::function<bool()> isOnAir;
        std::function<void(bool onAir)> setOnAir;
        // The recording: 0 not recording, 1 recording, 2 scheduled.
        std::function<int()> recordingStatus;
        std::function<bool()> isRecordingStopPending;
        std::function<void()> startRecording;
        std::function<void()> requestRecordingStop;
        // The song sources run while on air.
        std::function<void()> startSongSources;
        std::function<void()> stopSongSources;
        // The player window's station status and buttons.
        std::function<void(int enabled, int connected, int listeners, int status)>
            showPlayerStationStatus;
        std::function<void(bool goLive, bool goOffline)> setPlayerStationButtons;
        std::function<void(bool enabled)> setPlayerDisconnectAllEnabled;
        // The scheduled show start follows the stations.
        std::function<void()> updatePendingShowStart;
        std::function<void()> resolvePendingShowStart;
        std::function<void(const QList<Station *> &)> dropPendingShowStations;
        // The managers an error offers to open.
        std::function<void()> showStationManager;
        std::function<void()> showServerManager;
        std::function<void()> showEncoderManager;
        std::function<void()> showNoServersMessageBox;
        // Asks with a "Do not ask again" box unless askFlag is off.
        std::function<bool(
            const QString &title, const QString &text, const QString &confirmText, bool &askFlag)>
            askConfirmation;
        // Reads the saved passwords that could not be read once more, asking
        // nobody (no prompt); may be empty.
        std::function<void()> readSecretsAgain;
    };

    // Errors of the window's own go to errors; actionErrors reports what the
    // user must see. The client factory's and the link server's messages
    // go through the window's prompts.
    StationService(SettingsManager *settings, ActionErrorReporter *actionErrors, LastError *errors,
        WindowPrompts *prompts, Hooks hooks, QObject *parent = nullptr);
    ~StationService() override;

    StationTable *table() const { return m_table; }
    SessionJingles *jingles() const { return m_jingles; }
    StationClientFactory *clients() const { return m_clients; }
    LinkServerService *link() const { return m_link; }
    const QList<Station *> &stations() const;

    // Whether the go-live and go-offline buttons can be pressed; set with
    // the focus moving off a button that is switched off.
    bool canGoLive() const { return m_canGoLive; }
    bool canGoOffline() const { return m_canGoOffline; }
    void setLiveButtonsEnabled(bool goLive, bool goOffline);

    // The form's go-live and go-offline buttons and their shortcuts.
    void goLive();
    void goOffline();
    void connectAllViaShortcut();
    void disconnectAllViaShortcut();

    ErrorCode startConnectingStreamerWidget(Station *station);
    bool checkAudioProcessingChainReady();
    int setupStreamerWidget(Station *station);
    void disconnectStreamerWidgets(const QList<Station *> &stations);
    void stationStreamEstablished(Station *station);
    void stationDisconnected(Station *station);
    void sendSongToStation(Station *station);
    // The station's client, encoder thread and encoder, stopped and deleted.
    void releaseStationObjects(Station *station);
    void updateLiveButtons();
    int totalListeners() const;
    // A station's failed connection: a notice once the current signal has
    // returned, then the pending go-live goes on.
    void showConnectionFailedNotice(int icon, const QString &text, const QString &station = {});
    // The station poll: on-air state, recording and song sources, buttons, a waiting rebuild.
    void pollTick();
    void onStationDisplaySettingsChanged();
    // Saved passwords were read again: the stations that waited for theirs
    // connect now.
    void secretsReadAgain();
    // The stations that wait for a password that cannot be read now.
    QList<Station *> stationsWaitingForPassword() const;

signals:
    void liveButtonsChanged();
    // A polite announcement for screen readers.
    void announcementRequested(const QString &text);
    // A notice that does not wait; icon is a QMessageBox::Icon.
    void noticeRequested(int icon, const QString &title, const QString &text);

public slots:
    void encodedDataForStreamingAvailableSlot(
        const QByteArray &encBuf, Encoder *sender, void *codecInfo);

private:
    void onStationConnectClicked(Station *station);
    void onStationDisconnectClicked(Station *station);
    void wireStationClient(Station *station);
    // Ends the station's encoder thread; the encoder stays.
    void endEncoderThread(Station *station);
    void onStationConnectionLost(Station *station, int state);
    void onOutroEnded();

    // The server's saved password exists but cannot be read now.
    bool serverPasswordUnreadable(const QString &serverName) const;
    // A station whose server's password cannot be read is not connected:
    // an empty password would reach the server as a login. It says why and
    // waits for the password; true when it does.
    bool holdForUnreadablePassword(Station *station);
    void stopWaitingForPassword(Station *station);
    void retryWaitingStations();

    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    LastError *m_errors;
    Hooks m_hooks;
    bool m_canGoLive = true;
    bool m_canGoOffline = false;
    StationTable *m_table = nullptr;
    SessionJingles *m_jingles = nullptr;
    StationClientFactory *m_clients = nullptr;
    LinkServerService *m_link = nullptr;
    // The stations' encoded blocks, taken on the GUI thread's own turns.
    EncodedOutputQueue *m_encodedOutputs = nullptr;
    QList<QPointer<Station>> m_waitingForPassword;
    QTimer *m_passwordRetry = nullptr;
};
