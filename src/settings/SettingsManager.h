#pragma once

#include "foundation/LastError.h"
#include "remote/MIDICommand.h"
#include "settings/EncoderSettings.h"
#include "settings/SchedulerAction.h"
#include "settings/SecretFieldTable.h"
#include "settings/SecretStore.h"
#include "settings/SettingsKeyMap.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <memory>
#include <optional>

class QSettings;

// Keeps only the letters, digits, "-", "." and "_" of a name (blank -> "_"),
// at most 64 code units, "unnamed" when nothing is left. Used for state file names.
QString sanitizeFileNamePart(const QString &name);
// The settings directory of that settings object + "/vst3_loading.marker".
QString vst3LoadingMarkerPath(const QSettings *settings);

// The process-wide store of everything the program remembers between runs:
// one INI file, every settings record as a public member, and the side files
// beside it (plug-in states, the loading marker). The file operations run on
// the GUI thread under one non-recursive mutex; the records are edited in place
// on the GUI thread without a lock, other threads get copies. Made by
// instance() and never destroyed before the process ends.
class SettingsManager : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        SettingsNotInitialized = 1,
        SettingsFileError = 2,
        SettingsStatusError = 3,
        SettingsInitError = 4,
        MusicFolderUnknown = 5,
        SettingsOk = 7,
    };

    enum InfoLabelType : int { InfoLabelStatus = 0, InfoLabelTime = 1, InfoLabelData = 2 };

    enum ProtectedWindow : int {
        ProtectSettings = 0,
        ProtectStations = 1,
        ProtectServerManager = 2,
        ProtectEncoderManager = 3,
        ProtectScheduler = 4,
        ProtectEffects = 5,
        ProtectMixer = 6,
    };

    static constexpr int CurrentSettingsVersion = 9;
    static constexpr int EqualizerBandCount = 10;
    static constexpr const char *DefaultRouting = "in 1+2,out s+r";

    // ---- arrays -----------------------------------------------------------

    struct ServerSettings
    {
        QString name;
        QString address;
        QString mountpoint;
        QString user;
        QString password;
        QString streamID;
        QString whip;
        QString bearerToken;
        QString icyName;
        QString icyDescription;
        QString icyGenre;
        QString icyURL;
        QString icyIRC;
        QString icyICQ;
        QString icyAIM;
        QString customListenersURL;
        QString customListenersMountpoint;
        unsigned int port = 0;
        int icecastProtocol = 0; // 0 PUT, 1 SOURCE
        int serverType = 1; // ServerType
        bool useEncryption = false;
        bool icyIsPublic = false;
        bool useICYMetadata = false;
        QString rtmpUrl;
        QString rtmpStreamKey;
        int rtmpImageSource = 2; // 0 still image, 1 cover art, 2 black
        QString rtmpStillImagePath;
        int rtmpVideoWidth = 1280;
        int rtmpVideoHeight = 720;
        int rtmpVideoFps = 5;
        int rtmpVideoBitRate = 200;
        // The identity the server's stored credentials are bound to, so that
        // they stay with it when servers are removed, moved or renamed. Kept
        // in the file as "credentialId" only where it differs from the
        // element's number; empty for a server made in memory, which gets one
        // when it is first saved.
        QString credentialId;

        bool operator==(const ServerSettings &) const = default;
    };

    struct StationSettings
    {
        QString name;
        QString serverName;
        QString encoderName;
        bool isEnabled = true;
        int infoLabelType = InfoLabelStatus;

        bool operator==(const StationSettings &) const = default;
    };

    struct SchedulerSettings
    {
        QString name;
        int schedulerAction = 0; // SchedulerAction
        int schedulerInterval = 1; // 0 daily, 1 weekly, 2 monthly, 3 once
        QTime time = QTime(0, 0, 0);
        QTime stopTime = QTime(1, 0, 0);
        QDate date = QDate(2000, 1, 1);
        int dayOfWeek = 0; // 0 Monday .. 6 Sunday
        QStringList streamerList;
        int dayOfMonth = 1;
        bool allStreamers = true;
        bool isEnabled = false;
        bool withStreaming = true;
        bool withStreamingStart = true;
        bool withStreamingStop = true;
        bool useSpecificShowFile = false;
        QString showFilePath;

        bool operator==(const SchedulerSettings &) const = default;
    };

    // ---- effects, mixer, player ---------------------------------------------

    struct EqualizerSettings
    {
        bool isEnabled = false;
        QString routing = QLatin1String(DefaultRouting);
        QString presetName = QStringLiteral("Manual");
        QList<double> bands = QList<double>(EqualizerBandCount, 0.0);

        bool operator==(const EqualizerSettings &) const = default;
    };

    struct LimiterSettings
    {
        bool isEnabled = false;
        QString routing = QLatin1String(DefaultRouting);
        float preGainLog = 0.0f;
        float ceiling = -0.1f;
        float attack = 0.0001f;
        float release = 0.01f;

        bool operator==(const LimiterSettings &) const = default;
    };

    struct CompressorSettings
    {
        bool isEnabled = false;
        QString routing = QLatin1String(DefaultRouting);
        int modeIdx = 0; // 0 RMS, 1 peak
        float threshold = -5.0f;
        float ratio = 4.0f;
        float attack = 0.001f;
        float release = 0.05f;
        float makeupGainLog = 0.0f;

        bool operator==(const CompressorSettings &) const = default;
    };

    struct Vst3PluginSlot
    {
        QString slotId;
        QString pluginPath;
        QString pluginClassUid;
        bool isEnabled = true;
        bool editorVisible = false;
        bool crashedWhileLoading = false;
        // A call into the plug-in never returned, and the program was ended
        // while it waited: it is not loaded until added again.
        bool didNotReturn = false;
        // Where the slot's editor window stood when last shown; none until it
        // was, and then the file has the key.
        std::optional<QPoint> editorPosition = std::nullopt;

        bool operator==(const Vst3PluginSlot &) const = default;
    };

    struct Vst3FxSettings
    {
        bool bypassAll = false;
        bool rememberPluginSettings = true;
        QString routing = QLatin1String(DefaultRouting);
        QString pluginsSearchFolder;
        QList<Vst3PluginSlot> plugins;

        bool operator==(const Vst3FxSettings &) const = default;
    };

    struct MixerSettings
    {
        bool input1Muted = false;
        bool input2Muted = false;
        bool playerMuted = false;
        bool monitorMuted = false;
        bool streamingMuted = false;
        bool recordingMuted = false;
        bool remoteMuted = false;
        bool input1MonitorEnabled = false;
        bool input2MonitorEnabled = false;
        bool playerMonitorEnabled = false;
        bool remoteMonitorEnabled = false;
        bool streamingMonitorEnabled = true;
        bool recordingMonitorEnabled = false;
        double input1Gain = 0;
        double input2Gain = 0;
        double playerGain = 0;
        double streamingGain = 0;
        double recordingGain = 0;
        double remoteGain = 0;
        double monitorGain = 0;
        double masterGain = 0;
        float crossFader = 0.0f;
        QByteArray windowGeometry;

        bool operator==(const MixerSettings &) const = default;
    };

    struct PlayerSettings
    {
        QString trackStorePath;
        int libraryImportMode = 1; // 1 referenced, 0 copied into the store
        bool largeCopyNoticeShown = false;
        bool skipLeadingSilence = false;
        bool skipTrailingSilence = false;
        bool padSkipLeadingSilence = false;
        bool padSkipTrailingSilence = false;
        double silenceThresholdDb = -50;
        double crossfadeDuration = 10;
        int playbackMode = 0; // 0 sequential, 1 shuffle
        int showEndAction = 0; // 0 repeat, 1 stop, 2 stop and disconnect
        int crossfadeMode = 0; // 0 off, 1 show, 2 manual, 3 both
        bool normalizationEnabled = false;
        double normalizationTargetLufs = -16;
        double normalizationTruePeakCeilingDbtp = -1;
        double normalizationMaxBoostDb = 24;
        int sortColumn = -1;
        int sortOrder = 0;
        QByteArray dockState;
        QByteArray windowGeometry;
        QByteArray showListHeaderState;
        QList<int> soundboardPads; // library track uid per pad
        bool showSoundboardCoverArt = true;
        bool layoutLocked = false;
        bool mixerDocked = false;
        QString currentShowPath;
        bool showDirty = false;
        QString lastShowListDir;
        QString showsFolder;
        int icyMetadataLegacyEncoding = 0;

        bool operator==(const PlayerSettings &) const = default;
    };

    // ---- streaming, recording, audio ----------------------------------------

    struct StreamSettings
    {
        bool startOnAppLaunch = false;
        bool startStreamingOnSignalDetection = false;
        bool stopStreamingOnSilenceDetection = false;
        bool showListenerCount = true;
        int updateListenerCountInterval = 10;
        double reconnectDelay = 1.0;
        int reconnectMode = 1; // ReconnectMode
        bool playAudioAfterConnect = false;
        QString connectAudioPath;
        bool playAudioBeforeDisconnect = false;
        QString disconnectAudioPath;
        bool muteOtherAudioDuringOnAirJingle = true;
        bool confirmDisconnectAll = true;

        bool operator==(const StreamSettings &) const = default;
    };

    struct RecordSettings
    {
        QString folder;
        QString fileName;
        QString encoderName;
        int fileSplitInterval = 60;
        bool fileSplitIsActive = false;
        bool syncFileSplitToFullHour = false;
        bool overwriteExistingFiles = false;
        bool startRecordingOnConnect = false;
        bool startRecordingWhenConnected = false;
        bool stopRecordingOnDisconnect = false;
        bool startRecordingOnAppLaunch = false;
        bool startRecordingOnSignalDetection = false;
        bool stopRecordingOnSilenceDetection = false;
        bool deleteRecordingsOlderThanDaysEnabled = false;
        int deleteRecordingsOlderThanDaysValue = 30;
        int infoLabelType = InfoLabelTime;
        bool confirmStopRecording = true;
        bool recordAsM4A = false;

        bool operator==(const RecordSettings &) const = default;
    };

    struct AudioDeviceEntry
    {
        QString name; // "[Host API] device", empty = none
        int leftChannelIndex = 0;
        int rightChannelIndex = 1;
        bool sumLRToMono = false;

        bool operator==(const AudioDeviceEntry &) const = default;
    };

    struct AudioSettings
    {
        int sampleRate = 48000;
        AudioDeviceEntry input1; // keys input1Name, input1LeftChannelIndex, ...
        AudioDeviceEntry input2; // keys input2Name, ...
        AudioDeviceEntry monitor; // keys monitorName, ...; sumLRToMono not stored
        QString effectsOrder = QStringLiteral("eq,comp,lim");
        int streamingChannelMode = 1; // 0 mono, 1 stereo
        int recordingChannelMode = 1;
        bool enableASIO = false;
        bool includeDirectSound = false; // not stored; set when a device name asks for it
        bool duckingIsEnabled = false;
        int duckingThreshold = -24;
        int duckingAmount = 18;
        double duckingEnvelopeAttack = 0.005;
        double duckingEnvelopeRelease = 0.1;
        int duckingDestination = 0; // 0 input 1, 1 player
        double globalAudioBufferDuration = 0.05;
        int signalThreshold = -50;
        int silenceThreshold = -50;
        double signalDuration = 0.1;
        double silenceDuration = 5.0;
        bool disableDithering = false;
        bool bufferSizeWarningShown = false;
        bool defaultInputDeviceInitialized = false;

        bool operator==(const AudioSettings &) const = default;
    };

    // ---- song update, protocol, network control, web remote -----------------

    struct SongUpdateSettings
    {
        bool updateFromTextFile = false;
        QString songFileOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
        int songFileReadMode = 0; // 0 first line, 1 first two lines, 2 last line
        QString textFilePath;
        bool updateFromWindowTitle = false;
        QString windowTitleAppName;
        QString windowTitleRemoveText;
        bool updateFromApplication = false;
        QString applicationName = QStringLiteral("Music/iTunes");
        QString applicationOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
        bool updateFromURL = false;
        int updateInterval = 1;
        QString URL;
        bool updateFromOrvixPlayer = false;
        QString orvixPlayerOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
        bool updateFromNetwork = false;
        int port = 4000;
        QString protocol = QStringLiteral("UDP");
        QString networkInputFormat = QStringLiteral("%ARTIST%:%TITLE%");
        QString networkOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
        QString songPrefix;
        QString songSuffix;
        int updateDelay = 0;
        bool forceUTF8 = false;

        bool operator==(const SongUpdateSettings &) const = default;
    };

    struct SongProtocolSettings
    {
        bool writeProtocolFile = false;
        QString folder;
        QString fileName = QStringLiteral("ORVIX song protocol %Y-%m.csv");
        QString songFormat = QStringLiteral("%ARTIST% - %TITLE%");
        QString delimiter = QStringLiteral(",");

        bool operator==(const SongProtocolSettings &) const = default;
    };

    struct NetworkControlSettings
    {
        int port = 4128;
        QString allowFrom = QStringLiteral("Disabled"); // "Disabled", "Local only", "Network"

        bool operator==(const NetworkControlSettings &) const = default;
    };

    struct WebRemoteSettings
    {
        QString allowFrom = QStringLiteral("Disabled"); // forced to "Disabled" on load
        int port = 4129;
        QString password;
        QString cloudDeviceId;
        QString cloudPassword;
        QString cloudAccount;
        QString cloudPairingCode;
        QString cloudSignupPassword;

        bool operator==(const WebRemoteSettings &) const = default;
    };

    // ---- MIDI ----------------------------------------------------------------

    struct MIDIControlSettings
    {
        QString deviceName = QStringLiteral("None");
        QList<MIDICommand> MIDICommands; // always the 32 commands, in table order

        bool operator==(const MIDIControlSettings &) const = default;
    };

    // ---- link, notifications, security, misc ---------------------------------

    struct OrvixLinkSettings
    {
        bool serverEnabled = false;
        int listenPort = 9000;
        QString serverPassword;

        bool operator==(const OrvixLinkSettings &) const = default;
    };

    struct NotificationSettings
    {
        QString mailServer;
        int mailPort = 25;
        bool useTLS = false;
        QString mailUser;
        QString mailPassword;
        QString mailSender;
        QString mailRecipient;
        bool sendMailWhenConnected = false;
        bool sendMailWhenDisconnected = false;
        bool sendMailWhenRecordingStarted = false;
        bool sendMailWhenRecordingStopped = false;
        bool sendMailWhenRecordingFileSplit = false;
        bool sendMailWhenSongUpdated = false;
        bool sendMailWhenSilenceDetected = false;
        bool sendMailWhenSignalDetected = false;
        QString mailSubject = QStringLiteral("ORVIX Notification");
        QString mailBody = QStringLiteral("On %DATE% %TIME% the event %EVENT% occurred.");
        QString httpMethod = QStringLiteral("GET");
        bool openURLWhenConnected = false;
        bool openURLWhenDisconnected = false;
        bool openURLWhenRecordingStarted = false;
        bool openURLWhenRecordingStopped = false;
        bool openURLWhenRecordingFileSplit = false;
        bool openURLWhenSongUpdated = false;
        bool openURLWhenSilenceDetected = false;
        bool openURLWhenSignalDetected = false;
        QString connectedURL;
        QString disconnectedURL;
        QString recordingStartedURL;
        QString recordingStoppedURL;
        QString recordingFileSplitURL;
        QString songUpdatedURL;
        QString silenceDetectedURL;
        QString signalDetectedURL;

        bool operator==(const NotificationSettings &) const = default;
    };

    struct SecuritySettings
    {
        QString caCertFile;
        QString caCertFolder;
        bool ignoreAllSSLErrors = false;
        bool allowHostnameMismatch = false;
        bool allowSelfSignedCertificates = false;
        bool allowExpiredCertificates = false;

        bool operator==(const SecuritySettings &) const = default;
    };

    struct MiscSettings
    {
        bool checkForUpdates = true;
        bool stayOnTop = false;
        bool rememberWindowGeometry = false;
        bool minimizeToTray = false;
        int confirmOnCloseMode = 1; // 0 never, 1 while live, 2 always
        QString customWindowTitle;
        QRect windowGeometry = QRect(0, 0, 1024, 768);
        int logLevel = 3; // LogLevel
        int uiScalePercent = 100;
        QString themeName = QStringLiteral("dark");
        QString languageCode = QStringLiteral("system");
        int meterFillStyle = 1; // 0 solid, 1 segmented
        bool showShortTermLUFS = false;

        bool operator==(const MiscSettings &) const = default;
    };

    // One saved plug-in state file, as the listing shows it.
    struct Vst3StateInfo
    {
        QString pluginName;
        QString pluginVendor;
        QString pluginClassUid;
        QString pluginPath;
        QString filePath;
        qint64 fileSize = 0;
        QDateTime lastModified;
    };

    // A fresh store with the defaults. The program uses instance(); tests and
    // tools may make private stores.
    SettingsManager();
    ~SettingsManager() override;

    static SettingsManager *instance();

    ErrorCode init(const QString &path);
    ErrorCode loadFromFile();
    ErrorCode saveToFile();
    ErrorCode saveToFileInternal();
    void setSavingBlocked(bool blocked);
    ErrorCode setDefaultSettings();
    void setDefaultSchedulers();
    void setDefaultMidiCommands();
    ErrorCode upgradeSettings(int from, int to);

    QString getPath();
    QString getConfigDirectory();
    QString getDefaultConfigDirectory();
    void setInstanceDirectory(const QString &path);
    QString getInstanceDirectory() const;
    QString getDefaultRecordingsFolder() const;
    QString getDefaultDocumentsFolder() const;
    static QString getDefaultShowsFolder();
    QString getTrackStoreDirectory() const;
    // Where the library copies added files: the chosen folder; without one the
    // instance directory, or else the default library folder. No trailing "/".
    QString getTrackStorePath() const;
    // First standard music folder (home when there is none) + "/ORVIX Library".
    static QString defaultTrackStorePath();
    QString getAudioDeviceCachePath() const;
    QSettings *settings();

    // Every credential (the servers' passwords, bearer tokens and stream
    // keys, the user-info of the URLs, the SMTP, link and web remote
    // passwords) is kept protected (SecretStore); the file holds a form only
    // this program reads, in a URL in place of its user-info. A copy of the file (an export, a new instance
    // folder) gets usable values: Clear puts the values themselves into the
    // copy (an export with passwords), ForFolder protects them anew for the
    // copy's own folder. False when a value could not be carried over.
    using SecretCopy = SecretFieldTable::CopyMode;
    bool carrySecretsInto(const QString &copyPath, SecretCopy mode);
    // The keys ("NotificationSettings/mailPassword") whose value the desktop's
    // secret store no longer held at the last load; the file keeps their
    // reference. Each key (with the server's name for a server's) is handed
    // out once.
    QStringList takeLostSecrets();
    // Every saved credential the last load (or retry) could not read, with
    // why (a lost entry, a locked keyring, no store, no key file); the file
    // keeps their forms. Each handed out once.
    QList<SecretFieldTable::Unreadable> takeUnreadableSecrets();
    // Whether the field under that key ("OrvixLinkSettings/serverPassword")
    // is empty only because its stored value cannot be read now (and nothing
    // new was entered): a gate it guards must stay shut. inKeyring (when
    // given) tells whether it waits for the desktop's secret store rather
    // than for the key file.
    bool isSecretUnreadable(const QString &key, bool *inKeyring = nullptr);
    // The same for a field ("password") of a server record, found by the
    // record's identity wherever it stands in the list.
    bool isServerSecretUnreadable(const ServerSettings &server, const QString &field);
    // Why, when it is (a locked keyring, no store, no key file, a lost
    // entry); None when the field can be used as it is.
    SecretStore::Problem serverSecretProblem(const ServerSettings &server, const QString &field);
    // Some value waits for a locked keyring.
    bool hasSecretsWaitingForKeyring();
    // Reads again what could not be read (the keyring unlocked since); the
    // values found go into the records. The number still unreadable.
    int retryUnreadableSecrets();
    // A byte-identical copy of the file was kept (before a new
    // configuration): the secrets its forms refer to stay as they are, also
    // when this file no longer refers to them.
    void leaveSecretsToCopy(const QString &copyPath);
    // A secret kept outside this file (the library's stream URLs) in the same
    // protected form, with this file's key file; serialised with loads and saves.
    std::optional<QString> protectSecret(const QString &name, const QString &value);
    SecretStore::Revealed revealSecret(const QString &name, const QString &form);
    void forgetSecret(const QString &name, const QString &form);

    // The centre frequency in Hz of each equaliser band (fixed, not stored).
    const std::array<float, EqualizerBandCount> &equalizerBandFrequencies() const
    {
        return m_bandFrequencies;
    }

    // Whether the settings password guards that window (flags only; the
    // password file itself is handled elsewhere).
    bool protectionFlag(ProtectedWindow window) const;
    void setProtectionFlag(ProtectedWindow window, bool on);

    // ---- settings password ("ORVIX.pwd" beside the settings file) -------------
    // Every call reads the file anew and takes the settings mutex for the path,
    // so none may be made while that mutex is held. GUI thread.

    QString getPasswordFilePath();
    // True also when the file exists but cannot be read.
    bool hasPassword();
    // The file exists (or its folder hides it) but cannot be read: every
    // window is protected and every password refused.
    bool isPasswordFileUnreadable();
    bool isProtected(ProtectedWindow window);
    bool verifyPassword(const QString &password);
    // Stores a new salt and hash with the current flags; false when the file
    // could not be written (the caller must not treat that as protection).
    bool setPassword(const QString &password);
    // Shows a critical message box when the answer is false.
    bool isPasswordFileWritable();
    bool saveProtectionFlags();
    bool removePassword();

    // The PBKDF2-HMAC-SHA-256 key (150000 rounds, 32 bytes) of a password and salt.
    static QByteArray derivePasswordKey(const QString &password, const QByteArray &salt);

    // ---- plug-in state files ----------------------------------------------------

    static QString createVst3SlotId();
    // A slot id is used in file names only in its UUID form (lowercase, no braces).
    static bool isValidVst3SlotId(const QString &slotId);
    QString getVst3StatesDirectory() const;
    QString vst3StateFilePath(
        const QString &name, const QString &classUid, const QString &slotId) const;
    bool saveVst3PluginState(const QString &name, const QString &vendor, const QString &classUid,
        const QString &pluginPath, const QString &slotId, const QByteArray &state);
    QByteArray readVst3StateFile(const QString &path) const;
    QByteArray loadVst3PluginStateBySlotId(const QString &slotId) const;
    QByteArray readVst3PluginStateForSlot(const QString &classUid) const;
    // True when no state file of the slot is left (also when it had none).
    bool deleteVst3PluginStateBySlotId(const QString &slotId) const;
    bool deleteVst3PluginStateByFilePath(const QString &path) const;
    QList<Vst3StateInfo> listVst3PluginStates() const;
    QString vst3LoadingMarkerFile() const;
    void writeVst3LoadingMarker(const QString &text) const;
    void removeVst3LoadingMarker() const;
    QString readVst3LoadingMarker() const;

    int settingsVersion = CurrentSettingsVersion;
    QList<ServerSettings> serverSettingsList;
    QList<EncoderSettings> encoderSettingsList;
    QList<StationSettings> stationSettingsList;
    QList<SchedulerSettings> schedulerSettingsList;
    EqualizerSettings equalizerSettings;
    LimiterSettings limiterSettings;
    CompressorSettings compressorSettings;
    Vst3FxSettings vst3FxSettings;
    PlayerSettings playerSettings;
    MixerSettings mixerSettings;
    StreamSettings streamSettings;
    RecordSettings recordSettings;
    AudioSettings audioSettings;
    SongUpdateSettings songUpdateSettings;
    SongProtocolSettings songProtocolSettings;
    NetworkControlSettings networkControlSettings;
    WebRemoteSettings webRemoteSettings;
    MIDIControlSettings midiControlSettings;
    OrvixLinkSettings orvixLinkSettings;
    NotificationSettings notificationSettings;
    SecuritySettings securitySettings;
    MiscSettings miscSettings;

private:
    QString settingsDirectory() const; // without the trailing "/"
    static QString defaultSettingsFile();
    QStringList stateFilesEndingWith(const QString &key) const;
    void readArrays(SettingsKeyMap &s);
    void readEffects(SettingsKeyMap &s);
    void readPlayer(SettingsKeyMap &s);
    void readStreamingAndAudio(SettingsKeyMap &s);
    void readNetworkGroups(SettingsKeyMap &s);
    void readMidi(SettingsKeyMap &s);
    void readMiscGroups(SettingsKeyMap &s);
    void migrateLegacyVst3Keys(SettingsKeyMap &s);
    void writeArrays(SettingsKeyMap &s);
    void writeEffects(SettingsKeyMap &s);
    void writePlayer(SettingsKeyMap &s);
    void writeStreamingAndAudio(SettingsKeyMap &s);
    void writeNetworkGroups(SettingsKeyMap &s);
    void writeMidi(SettingsKeyMap &s);
    void writeMiscGroups(SettingsKeyMap &s);
    void readProtectionFlags(const QString &passwordFilePath);

    std::array<float, EqualizerBandCount> m_bandFrequencies { 32, 64, 125, 250, 500, 1000, 2000,
        4000, 8000, 16000 };
    std::array<bool, 7> m_protectionFlags { true, true, true, true, true, true, true };
    QMutex m_mutex;
    QString m_instanceDirectory;
    // The folder of the path given to init, kept when init refused the file.
    QString m_settingsDirectory;
    std::unique_ptr<QSettings> m_settings;
    // The file's keys as the last load or save left them; see SettingsKeyMap.
    SettingsKeyMap m_keys;
    // A legacy inline plug-in state waiting for the save that writes its file.
    struct PendingVst3State
    {
        QString name;
        QString classUid;
        QString pluginPath;
        QString slotId;
        QByteArray state;
        bool attempted = false;
    };
    std::optional<PendingVst3State> m_pendingVst3State;
    // The load migrated legacy plug-in keys that the file still holds.
    bool m_migrationUnsaved = false;
    bool m_savingBlocked = false;
    // The file exists but could not be read: saving would replace the user's
    // settings with defaults, so it is refused until a load succeeds.
    bool m_readFailed = false;
    int m_readStatus = 0; // the toolkit's status number of that failure
    // The credentials of the records, their stored forms and lost values.
    SecretFieldTable m_secretFields;
};

Q_DECLARE_METATYPE(SettingsManager::AudioSettings)
