#pragma once

#include "library/CuePoint.h"
#include "player/DeckCuePoints.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class APFileSourceNode;
class APGainNode;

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
// node. Commands, status documents and the web remote read and drive it; a
// DeckWidget shows it and opens tracks and streams into its source, acting on
// the transport requests. GUI thread; owned by the player window, which also
// owns the nodes it hands in.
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
    void setFileSourceNode(APFileSourceNode *node) { m_source = node; }
    APFileSourceNode *fileSourceNode() const { return m_source; }
    void setGainNode(APGainNode *node);
    APGainNode *gainNode() const { return m_gainNode; }

    // The track.
    QString trackLocation() const { return m_location; }
    void setTrackLocation(const QString &location) { m_location = location; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString artist() const { return m_artist; }
    void setArtist(const QString &artist) { m_artist = artist; }
    QImage coverImage() const { return m_coverImage; }
    void setCoverImage(const QImage &image) { m_coverImage = image; }
    double durationSeconds() const { return m_durationSeconds; }
    void setDurationSeconds(double seconds) { m_durationSeconds = seconds; }
    // A stream open running in the background, and whether it reconnects.
    bool isConnecting() const { return m_connecting; }
    void setConnecting(bool connecting) { m_connecting = connecting; }
    bool isReconnecting() const { return m_reconnecting; }
    void setReconnecting(bool reconnecting) { m_reconnecting = reconnecting; }

    DeckCuePoints &cuePoints() { return m_cuePoints; }
    const DeckCuePoints &cuePoints() const { return m_cuePoints; }
    QList<CuePoint> activeCuePoints() const { return m_cuePoints.active(); }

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
    double positionSeconds() const;
    double endPositionSeconds() const;
    DeckPlaybackSnapshot playbackSnapshot() const;
    // The transport as its buttons allow it now.
    bool canPlayPause() const;
    bool canStop() const;
    bool canRepeat() const;
    bool canUseCues() const;
    bool canEject() const;

    // Transport. play, pause, stop and eject are requests the deck's panel carries out.
    void play() { emit playRequested(); }
    void pause() { emit pauseRequested(); }
    void stop() { emit stopRequested(); }
    void eject() { emit ejectRequested(); }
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
    void positionMoved(double seconds);
    void playRequested();
    void pauseRequested();
    void stopRequested();
    void ejectRequested();

private:
    bool isPlayable() const;
    bool isStreamish() const;
    bool findsStartCue() const;
    // True when there is a cue to go to.
    bool seekToCue(std::optional<double> target);

    int m_index = 0;
    APFileSourceNode *m_source = nullptr;
    APGainNode *m_gainNode = nullptr;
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
};
