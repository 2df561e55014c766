#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CommandRouter;
class ControlValue;
class Deck;
class LevelSource;
class SettingsManager;
class Soundboard;
class SwitchValue;
class WebRemoteHub;

// The web remote's view of the running program: owns the hub the remote
// sessions live in and fills what it pushes to them (the state snapshot,
// the stream levels, the channel meters and the player's positions), and
// names this instance for the remote and the relay server. What the windows
// and the other services know comes through the hooks. GUI thread; created
// and owned by the main window.
class WebRemoteService : public QObject
{
    Q_OBJECT
public:
    // One mixer channel, in the remote's order, as the mixer shows it now.
    struct MixerChannel
    {
        QString key; // JSON key
        QString word; // channel word of the remote commands
        bool available = false;
        const LevelSource *meter = nullptr; // null: the remote shows no meter for it
        const SwitchValue *monitor = nullptr;
    };
    // The player's decks and sound board, with the meters that show their levels.
    struct PlayerWidgets
    {
        const Deck *deckA = nullptr;
        const Deck *deckB = nullptr;
        const Soundboard *soundboard = nullptr;
        // Their meters' levels.
        const LevelSource *deckAMeter = nullptr;
        const LevelSource *deckBMeter = nullptr;
        const LevelSource *soundboardMeter = nullptr;
    };
    // The player window's show, crossfade, library and pad figures, with
    // the words the remote reads.
    struct PlayerState
    {
        QString showName;
        int showCount = 0;
        int showRevision = 0;
        int deckARow = -1;
        int deckBRow = -1;
        bool showDirty = false;
        QString showOrder;
        QString showEnd;
        QString crossfadeMode;
        double crossfadeDuration = 0.0;
        double crossfadeDurationMin = 0.0;
        double crossfadeDurationMax = 0.0;
        int libraryCount = 0;
        int libraryRevision = 0;
        double librarySeconds = 0.0;
        int libraryBatch = 0; // the most rows one library or show page request gets
        int soundboardRevision = 0;
    };
    struct Hooks
    {
        std::function<QJsonObject()> statusDocument; // the GET STATUS document
        std::function<QJsonArray()> stationsDocument; // the station panels with the remote's fields
        std::function<QString()> windowTitle;
        std::function<bool()> recordingScheduled;
        std::function<QString()> recordingView; // the word of the recording info label's view
        std::function<QList<MixerChannel>()> mixerChannels;
        std::function<const ControlValue *()> streamGain;
        std::function<bool()> crossFaderAvailable;
        // Nothing while there is no player window; the four after it are
        // asked only while there is one.
        std::function<std::optional<PlayerWidgets>()> playerWidgets;
        std::function<PlayerState()> playerState;
        std::function<int(const Deck *)> deckUid;
        std::function<bool(const Deck *)> canRemoteLoadDeck;
        std::function<int(const Deck *)> waveformColumns;
        std::function<int()> schedulerRevision;
    };

    WebRemoteService(CommandRouter *router, SettingsManager *settings, const LevelSource *streamMeter,
        const QString &appVersion, Hooks hooks, QObject *parent = nullptr);
    ~WebRemoteService() override;

    WebRemoteHub *hub() const { return m_hub; }
    void closeAllSessions();

    // A level as the remote gets it: -60 for anything below or not a number,
    // else one decimal.
    static double level(double db);
    // Rounds to 1/scale (10, 100, 1000), halves away from zero.
    static double rounded(double value, int scale);
    // A loudness as the remote gets it: one decimal, no floor; -70 when unknown.
    static double loudness(double lufs);
    // "peak" and "rms" of one meter; nothing for a null meter.
    static void appendMeterLevels(QJsonObject &object, const LevelSource *meter);
    QJsonObject streamLevels() const;
    QJsonObject channelMeters() const;
    QJsonObject playerSnapshot() const;

    // The GET STATUS document with what only the web remote needs.
    QJsonObject stateSnapshot();
    // The name this instance shows in the web remote and at the relay server.
    QString deviceName() const;
    // The machine's host name as the device name reads it; the system's unless set.
    static void setHostNameProbe(std::function<QString()> probe);

private:
    void addMixer(QJsonObject &snapshot, const QList<MixerChannel> &channels) const;
    void addPlayer(QJsonObject &snapshot, const QList<MixerChannel> &channels) const;

    SettingsManager *m_settings = nullptr;
    const LevelSource *m_streamMeter = nullptr;
    QString m_appVersion;
    Hooks m_hooks;
    WebRemoteHub *m_hub = nullptr;
};
