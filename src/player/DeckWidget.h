/*
 * Puts the controls and display of one deck in a widget that holds little state of its own.
 * Commands and queries mostly go straight through m_deck, so the deck stays the one place where
 * track, position, volume and switches are kept. The widget itself keeps what concerns the panel:
 * whether drops are taken, the library id, the meter and the colour of the remaining time. What
 * happens is told through signals, which other parts such as FileAdder connect to and in one case
 * also emit.
 */
#pragma once

#include "library/CuePoint.h"
#include "player/Deck.h"
#include "sources/APFileSourceNode.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// Pointers to these types are enough here, so a source file that calls into one of them has to
// include its header itself.
class APGainNode;
class APSignalSinkNode;
class FloatSlider;
class QMimeData;
class QPushButton;
class VUMeterWidget;
namespace Ui {
// A different class from the global DeckWidget below; the namespace is what keeps the two names
// apart.
class DeckWidget;
}

// The panel of one player deck: shows its Deck (the track, its waveforms,
// times and cues, the switches and the volume, the meter of its signal sink)
// and hands the user's clicks, seeks and drops back; the deck does the
// loading and the transport. The members below that only name the deck are
// kept for the player's parts that reach the deck through its panel. GUI
// thread. Owned by the player window, which also owns the deck and the nodes
// (the panel never deletes or closes them on destruction); a panel made
// without a deck makes its own.
class DeckWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeckWidget(QWidget *parent = nullptr);
    // A lone nullptr argument fits both constructors equally well and does not compile, so callers
    // without a deck pass the parent or nothing.
    explicit DeckWidget(Deck *deck, QWidget *parent = nullptr);
    // Defined in the source file because Ui::DeckWidget is incomplete here and deleting m_ui needs
    // the full type.
    ~DeckWidget() override;

    // Audio attachments.
    void setFileSourceNode(APFileSourceNode *node) { m_deck->setFileSourceNode(node); }
    APFileSourceNode *fileSourceNode() const { return m_deck->fileSourceNode(); }
    void setGainNode(APGainNode *node) { m_deck->setGainNode(node); }
    APGainNode *gainNode() const { return m_deck->gainNode(); }
    void setNormalizationGainNode(APGainNode *node) { m_deck->setNormalizationGainNode(node); }
    // Takes a linear factor, not decibels: 1.0 stands for an unchanged level and 0.5 for about -6
    // dB.
    void setNormalizationGain(double linear);
    void setNormalizationEnabled(bool enabled);
    void setSignalSinkNode(APSignalSinkNode *sink);

    // Loading.
    bool loadTrack(const QString &location, const QString &title, const QString &artist,
        const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
        std::optional<double> silenceThresholdDb);
    // Gives no result to the caller, unlike loadTrack; urlLoadFinished and urlLoadFailed are the
    // signals for the outcome.
    void loadUrl(const QString &url) { m_deck->loadUrl(url); }
    void preloadStream() { m_deck->preloadStream(); }
    // Has no location parameter, so it cannot say which file to play; it is for the track the deck
    // already has.
    void updateTrackMetadata(const QString &title, const QString &artist, const QPixmap &cover,
        const QList<CuePoint> &cues, bool useStartCue, bool useEndCue);

    // Transport.
    Deck *deck() const { return m_deck; }

    void play() { m_deck->play(); }
    void pause() { m_deck->pause(); }
    void stop() { m_deck->stop(); }
    void unload() { m_deck->unload(); }
    void eject() { m_deck->eject(); }

    // Cues and seeking.
    void setCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
    {
        m_deck->setCuePoints(cues, useStartCue, useEndCue);
    }
    // Takes the same arguments as setCuePoints but reaches a separate method of the deck, so the
    // two calls are not interchangeable.
    void applyDetectedCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
    {
        m_deck->applyDetectedCuePoints(cues, useStartCue, useEndCue);
    }
    QList<CuePoint> activeCuePoints() const { return m_deck->activeCuePoints(); }
    bool previousCue() { return m_deck->previousCue(); }
    bool nextCue() { return m_deck->nextCue(); }
    bool seekTo(double seconds) { return m_deck->seekTo(seconds); }

    // Identity, volume and switches.
    void setDeckIndex(int index);
    int deckIndex() const { return m_deck->index(); }
    void setVolumePercent(int percent) { m_deck->setVolumePercent(percent); }
    int volumePercent() const { return m_deck->volumePercent(); }
    void setOnAir(bool on) { m_deck->setOnAir(on); }
    bool isOnAir() const { return m_deck->isOnAir(); }
    void setCueEnabled(bool on) { m_deck->setCueEnabled(on); }
    bool isCueEnabled() const { return m_deck->isCueEnabled(); }
    void setCueAvailable(bool available);
    void setRepeat(bool on) { m_deck->setRepeat(on); }
    bool isRepeat() const { return m_deck->isRepeat(); }
    void setCrossfadeSource(bool show, const QString &deckName);
    void setDropEnabled(bool enabled);
    // Answered from the panel's own flag, unlike the switches above, which are read from the deck.
    bool isDropEnabled() const { return m_dropEnabled; }
    // This library's id: row drags that name another library are refused.
    void setLibraryId(const QString &libraryId);

    // Queries.
    DeckState deckState() const { return m_deck->deckState(); }
    bool isPlaying() const { return m_deck->isPlaying(); }
    bool isLoaded() const { return m_deck->isLoaded(); }
    bool hasTrack() const { return m_deck->hasTrack(); }
    bool isConnecting() const { return m_deck->isConnecting(); }
    bool isNetworkStream() const { return m_deck->isNetworkStream(); }
    bool isLive() const { return m_deck->isLive(); }
    double durationSeconds() const { return m_deck->durationSeconds(); }
    double positionSeconds() const { return m_deck->positionSeconds(); }
    double endPositionSeconds() const { return m_deck->endPositionSeconds(); }
    QString trackLocation() const { return m_deck->trackLocation(); }
    QString title() const { return m_deck->title(); }
    QString artist() const { return m_deck->artist(); }
    QImage coverImage() const { return m_deck->coverImage(); }
    bool isPlayPauseEnabled() const;
    bool isStopEnabled() const;
    bool isNextCueEnabled() const;
    bool isEjectEnabled() const;
    // The widget stays the panel's: callers must not delete it or keep the pointer longer than the
    // panel lives.
    QPushButton *playPauseButton() const;
    QPushButton *stopButton() const;
    QPushButton *onAirButton() const;
    FloatSlider *volumeSlider() const;
    // QList shares its data implicitly, so returning it by value copies no peaks until one side
    // writes to its list.
    QList<float> waveformMinPeaks() const { return m_deck->waveformMinPeaks(); }
    QList<float> waveformMaxPeaks() const { return m_deck->waveformMaxPeaks(); }
    int waveformRevision() const { return m_deck->waveformRevision(); }
    float analysisProgress() const { return m_deck->analysisProgress(); }
    VUMeterWidget *vuMeter() const { return m_vuMeter; }

    DeckPlaybackSnapshot playbackSnapshot() const { return m_deck->playbackSnapshot(); }
    void restorePlayback(const DeckPlaybackSnapshot &snapshot)
    {
        m_deck->restorePlayback(snapshot);
    }

    // Takes whole seconds: a double passed in loses its fraction, so 59.9 is formatted as 59.
    static QString formatTime(int seconds);
    static QColor deckColor(int index);
    // Static, so it judges the dragged data alone; m_dropEnabled and m_libraryId are out of its
    // reach and belong to acceptsDrop.
    static bool canAcceptDrop(const QMimeData *data);
    static QString streamUrlFromMimeData(const QMimeData *data);

    // Sees events of objects this panel was installed on as a filter; returning true keeps the
    // event from the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The deck name setCrossfadeSource gave; empty when play starts no crossfade.
    QString crossfadeSource() const { return m_deck->crossfadeSource(); }

signals:
    void trackFinished();
    void ejectRequested();
    void stopRequested();
    void onAirChanged(bool on);
    void cueChanged(bool on);
    void playStateChanged(bool playing);
    void userPlayRequested();
    void positionUpdate(double positionSeconds, double durationSeconds);
    // FileAdder emits this too, for a file it has just added, so a receiver must not assume that a
    // drag from the library came before. The row is a position that a reload can change, while the
    // uid names the track.
    void libraryRowDropped(int libraryRow, int trackUid);
    void urlDropped(const QString &url);
    // FileAdder answers this by adding the file to the library and then emitting libraryRowDropped
    // for its row.
    void audioFileDropped(const QString &filePath);
    void urlLoadFinished(bool ok, const QString &title, const QString &artist);
    void urlLoadFailed(const QString &error);
    void trackMetadataChanged(const QString &title, const QString &artist);
    void waveformAnalysisStarted(const QString &displayTitle);
    void waveformAnalysisFinished(const QString &displayTitle);
    void waveformAnalysisFailed(const QString &displayTitle);
    void startCueDetected(double startEnd);
    void silenceCuesDetected(double startEnd, double endStart, double thresholdDb);
    void coverArtClicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    // The on_object_signal names are what Qt's connectSlotsByName looks for, so renaming a button
    // or its slot breaks the link without a compile error. Being a toggled slot, it also runs when
    // code changes the checked state, not just on a click.
    void on_playPauseButton_toggled(bool checked);
    void on_stopButton_clicked();
    void on_repeatButton_clicked();
    void on_prevCueButton_clicked();
    void on_nextCueButton_clicked();
    // This name and the next lie outside the on_ pattern, so they need a connect call of their
    // own.
    void volumeSlider_valueChanged(float value);
    void waveformSeekRequested(double positionSeconds);

private:
    void connectDeck();
    void updateTransportState();
    void updateTimeLabels(double position);
    void updateNextCueInfo(double position);
    void setRemainingTimeColor(const QColor &color);
    void setWaveformsPlaying(bool playing);
    void updateTrackInfoLabel();
    void updateCoverToolTip();
    void showDeckCover(const QImage &picture, bool stream);
    void showCover(const QPixmap &cover);
    void showPlaceholderCover();
    void showStreamPlaceholderCover();
    void showCuePoints();
    void showLoadedFile();
    void showKeptStream();
    void showUnloaded();
    void showPosition(double position);
    void setDropHighlight(bool on);
    void showSwitches();
    void showMultipleTracksWarning();
    // The per-panel counterpart of canAcceptDrop: being a member, it can also consult the drop
    // switch and the library id.
    bool acceptsDrop(const QMimeData *data) const;

    Ui::DeckWidget *m_ui = nullptr;
    // The inline forwards use this without a null check, so it has to be set before any of them is
    // called.
    Deck *m_deck = nullptr;
    bool m_normalizationEnabled = false;
    VUMeterWidget *m_vuMeter = nullptr;
    APSignalSinkNode *m_signalSink = nullptr;
    bool m_dropEnabled = true;
    QString m_libraryId;
    bool m_remainingWarningActive = false;
    // Invalid until a colour is stored, and so unequal to any valid colour.
    QColor m_remainingTimeColor;
};
