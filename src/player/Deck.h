#pragma once

#include "library/CuePoint.h"
#include "player/DeckCuePoints.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class APFileSourceNode;
class APGainNode;
class WaveformAnalyzer;

// Derived display state of a deck; computed from the source and the deck's
// flags every time, never stored.
enum class DeckState {
    Empty,
    StreamIdle,
    Connecting,
    Reconnecting,
    FindingStartCue,
    Paused,
    Playing
};

// What a deck played, taken before the audio chain is rebuilt and handed back
// to the deck's new source afterwards.
struct DeckPlaybackSnapshot
{
    bool playing = false;
    bool open = false;
    QString location;
    double positionSeconds = 0.0;
};

// One of the two player decks as the program runs it: the track on it (place,
// title, artist, cover, length), its source node and play state, its cues and
// waveform, its LIVE, monitor and repeat switches and its volume onto the gain
// node. It opens tracks and stream URLs into its source, analyses the track's
// waveform and silences, plays, pauses, stops, seeks, follows the end cue and
// reconnects a lost stream. Commands, status documents and the web remote read
// and drive it; a DeckWidget shows it through its signals and hands the user's
// actions back. Stream URLs are opened on the global thread pool; everything
// else runs on the GUI thread. Owned by the player window, which also owns the
// nodes it hands in (the deck never deletes or closes them on destruction).
class Deck : public QObject
{
    Q_OBJECT

public:
    explicit Deck(QObject *parent = nullptr);
    ~Deck() override;

    // 0 for deck A, 1 for deck B.
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    // "A" or "B", as the log names the deck.
    QString letter() const;

    // Audio attachments.
    void setFileSourceNode(APFileSourceNode *node);
    APFileSourceNode *fileSourceNode() const { return m_source; }
    void setGainNode(APGainNode *node);
    APGainNode *gainNode() const { return m_gainNode; }
    void setNormalizationGainNode(APGainNode *node);
    void setNormalizationGain(double linear);

    // Loading. A network location is kept as a stream address, opened when it plays.
    bool loadTrack(const QString &location, const QString &title, const QString &artist,
        const QImage &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
        std::optional<double> silenceThresholdDb);
    void loadUrl(const QString &url);
    // Opens a kept stream address in the background without playing it.
    void preloadStream();
    void updateTrackMetadata(const QString &title, const QString &artist, const QImage &cover,
        const QList<CuePoint> &cues, bool useStartCue, bool useEndCue);
    void unload();
    void restorePlayback(const DeckPlaybackSnapshot &snapshot);

    // The track.
    QString trackLocation() const { return m_location; }
    void setTrackLocation(const QString &location) { m_location = location; }
    QString title() const { return m_title; }
    // Both cleaned as every title from outside.
    void setTitle(const QString &title);
    QString artist() const { return m_artist; }
    void setArtist(const QString &artist);
    QImage coverImage() const { return m_coverImage; }
    void setCoverImage(const QImage &image) { m_coverImage = image; }
    double durationSeconds() const { return m_durationSeconds; }
    void setDurationSeconds(double seconds) { m_durationSeconds = seconds; }
    // A stream open running in the background, and whether it reconnects.
    bool isConnecting() const { return m_connecting; }
    void setConnecting(bool connecting) { m_connecting = connecting; }
    bool isReconnecting() const { return m_reconnecting; }
    void setReconnecting(bool reconnecting) { m_reconnecting = reconnecting; }

    // The title and artist handed in with a stream address, and its cover.
    QString keptTitle() const { return m_keptTitle; }
    QImage keptCover() const { return m_keptCover; }

    DeckCuePoints &cuePoints() { return m_cuePoints; }
    const DeckCuePoints &cuePoints() const { return m_cuePoints; }
    QList<CuePoint> activeCuePoints() const { return m_cuePoints.active(); }
    void setCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue);
    // Cues found by a detection run: a track waiting at its old start moves to
    // the new one, and an end that moved behind the position keeps the old end.
    void applyDetectedCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue);

    // The waveform; the revision changes whenever the peaks do.
    QList<float> waveformMinPeaks() const { return m_minPeaks; }
    QList<float> waveformMaxPeaks() const { return m_maxPeaks; }
    int waveformRevision() const { return m_peaksRevision; }
    void setWaveform(const QList<float> &minPeaks, const QList<float> &maxPeaks);
    void dropWaveform();
    // -1 while no analysis runs.
    float analysisProgress() const { return m_analysisProgress; }
    void setAnalysisProgress(float fraction) { m_analysisProgress = fraction; }

    // Switches and volume.
    bool isOnAir() const { return m_onAir; }
    void setOnAir(bool on);
    bool isCueEnabled() const { return m_cueEnabled; }
    void setCueEnabled(bool on);
    bool isRepeat() const { return m_repeat; }
    void setRepeat(bool on);
    // Linear, 0 to 2.
    float volume() const { return m_volume; }
    void setVolume(float linear);
    int volumePercent() const;
    void setVolumePercent(int percent);
    // The deck name play starts a crossfade from; empty for none. True when it changed.
    QString crossfadeSource() const { return m_crossfadeSource; }
    bool setCrossfadeSource(const QString &deckName);

    // Queries.
    DeckState deckState() const;
    bool isPlaying() const;
    bool isLoaded() const;
    bool hasTrack() const;
    bool hasIdleStreamUrl() const;
    bool isNetworkStream() const;
    bool isLive() const;
    // Waiting for the silence detection's start cue before it can play.
    bool findsStartCue() const;
    double positionSeconds() const;
    double endPositionSeconds() const;
    DeckPlaybackSnapshot playbackSnapshot() const;
    // The transport as its buttons allow it now.
    bool canPlayPause() const;
    bool canStop() const;
    bool canRepeat() const;
    bool canUseCues() const;
    bool canEject() const;

    // Transport. Play on a finished file starts it again, on a stream reopens it;
    // stop puts a file back to its start and a stream back to its address.
    void play();
    void pause();
    void stop();
    // Unloads and says so.
    void eject();
    // Seeks the source and tells the panel where it stands now.
    void seek(double seconds);
    bool seekTo(double seconds);
    bool previousCue();
    bool nextCue();

signals:
    void onAirChanged(bool on);
    void cueChanged(bool on);
    void repeatChanged(bool on);
    void volumeChanged(float linear);

    // What the deck did, for the player and whoever follows the deck.
    void playStateChanged(bool playing);
    void positionUpdate(double positionSeconds, double durationSeconds);
    void trackFinished();
    void ejected();
    void urlLoadFinished(bool ok, const QString &title, const QString &artist);
    void urlLoadFailed(const QString &error);
    void trackMetadataChanged(const QString &title, const QString &artist);
    void waveformAnalysisStarted(const QString &displayTitle);
    void waveformAnalysisFinished(const QString &displayTitle);
    void waveformAnalysisFailed(const QString &displayTitle);
    void startCueDetected(double startEnd);
    void silenceCuesDetected(double startEnd, double endStart, double thresholdDb);

    // What a panel showing the deck redraws.
    void transportChanged();
    // The position to show moved (a seek, a load, an open).
    void positionMoved(double seconds);
    void timesChanged(double positionSeconds);
    void playbackRunning(bool running);
    void trackInfoChanged();
    // A stream's title, artist or address changed: its info and the cover's tool tip.
    void streamInfoChanged();
    // A null picture shows the placeholder, a stream's when stream is set.
    void coverChanged(const QImage &picture, bool stream);
    void cuesChanged();
    void waveformChanged();
    void analysisProgressChanged(float fraction);
    // A file was loaded, a stream address kept, the deck emptied.
    void fileLoaded();
    void streamKept();
    void unloaded();

private slots:
    void waveformAnalysisComplete(
        const QList<float> &minPeaks, const QList<float> &maxPeaks, double duration);

private:
    bool isPlayable() const;
    bool isStreamish() const;
    // True when there is a cue to go to.
    bool seekToCue(std::optional<double> target);

    void notifyTransport();
    void startPlayback();
    void stopSource();
    void cancelReconnect();
    void cancelPendingOpen();
    void clearStreamInfo();
    void keepStreamUrl(
        const QString &location, const QString &title, const QString &artist, const QImage &cover);
    void enterStreamIdle(const QString &location, const QString &title, const QString &artist,
        const QImage &cover, const QString &fallbackTitle);
    void openUrlAsync(const QString &location, const QString &title, const QString &artist,
        const QImage &cover, bool autoPlay);
    void beginUrlOpen(const QString &location, const QString &title, const QString &artist,
        const QImage &cover, bool autoPlay);
    void finishUrlOpen(int generation, int result, const QString &url);
    void reconnectNow();
    QImage reopenCover() const;
    void setDetectedCuePosition(CueRole role, double seconds);
    void jumpToStartCueIfAhead();
    void cancelSilenceWait();

    void sourcePositionChanged(double positionSeconds);
    void sourcePlaybackFinished();
    void sourceConnectionLost();
    void sourceMetadataUpdated(const QString &title, const QString &artist);
    void reconnectTimerFired();
    void analysisFailed();
    void silenceStartDetected(double startEnd);
    void silenceDetected(double startEnd, double endStart);

    static QString urlDisplayName(const QString &text);

    int m_index = 0;
    APFileSourceNode *m_source = nullptr;
    APGainNode *m_gainNode = nullptr;
    APGainNode *m_normalizationGainNode = nullptr;
    double m_normalizationGain = 1.0;
    QString m_location;
    QString m_title;
    QString m_artist;
    QImage m_coverImage;
    double m_durationSeconds = 0.0;
    bool m_connecting = false;
    bool m_reconnecting = false;
    DeckCuePoints m_cuePoints;
    QList<float> m_minPeaks;
    QList<float> m_maxPeaks;
    int m_peaksRevision = 0;
    float m_analysisProgress = -1.0f;
    bool m_onAir = true;
    bool m_cueEnabled = false;
    bool m_repeat = false;
    float m_volume = 1.0f;
    QString m_crossfadeSource;
    QString m_keptTitle;
    QString m_keptArtist;
    QImage m_keptCover;
    QString m_streamTitle;
    QString m_streamArtist;
    // Shared with the pool task, which the node asks under its open lock: an
    // open cancelled before it got the lock never touches the node.
    std::shared_ptr<std::atomic<int>> m_openGeneration;
    bool m_autoPlayAfterOpen = false;
    QTimer m_reconnectTimer;
    WaveformAnalyzer *m_analyzer = nullptr;
    bool m_lastPlayState = false;
};
