#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class APFileSourceNode;
class APGainNode;
class APSignalSinkNode;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class SoundboardButton;
class VUMeterWidget;
class WidgetClock;
class WidgetTimer;
namespace Ui {
class SoundboardWidget;
}

// The player's sound board: four banks of sixteen pads for jingles and
// effects, played one at a time through one file source node, with a volume
// slider, a level meter, a LIVE switch into the live mix and a monitor switch.
// The board never loads a track itself: it asks its owner by signals and is
// given the track with assignPad. GUI thread; stream addresses are opened on
// the global thread pool. Owned by the player window, which also owns the
// nodes it hands in (the board never deletes them; see deleteNodeWhenIdle).
class SoundboardWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBankCount = 4;
    static constexpr int kPadsPerBank = 16;
    static constexpr int kPadCount = kBankCount * kPadsPerBank;

    // clock: the time of the progress timer; null for the system clock. It
    // must outlive the board.
    explicit SoundboardWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~SoundboardWidget() override;

    // Audio attachments.
    void setFileSourceNode(APFileSourceNode *node);
    APFileSourceNode *fileSourceNode() const { return m_source; }
    void setGainNode(APGainNode *node);
    void setNormalizationGainNode(APGainNode *node);
    void setNormalizationGain(double linear);
    double normalizationGain() const { return m_normalizationGain; }
    void setNormalizationEnabled(bool enabled);
    void setSignalSinkNode(APSignalSinkNode *sink);

    // Switches and volume.
    bool isOnAir() const;
    void setOnAir(bool on);
    int volume() const;
    void setVolume(int volume);
    bool isCueEnabled() const;
    void setCueEnabled(bool on);
    void setCueAvailable(bool available);
    // This library's id: pad records and library rows of another are refused.
    void setLibraryId(const QString &libraryId);

    // Pads.
    void assignPad(
        int bank, int pad, int uid, const QString &filePath, const QString &title, double duration);
    QList<int> assignedUids() const;
    QList<int> padUids() const;
    QString padTitle(int bank, int pad) const;
    int padUid(int bank, int pad) const;
    double padDuration(int bank, int pad) const;
    bool isPadEmpty(int bank, int pad) const;
    bool isPadAnalysing(int bank, int pad) const;
    bool updatePadMetadata(int uid, const QString &title, double duration);
    void setAnalysisProgress(int uid, double fraction);
    void clearAnalysisProgress(int uid);
    void clearAllAnalysisProgress();
    void clearPadsWithUid(int uid);
    void clearAllPads();
    void setShowCoverArt(bool show);

    // Playback.
    void setPlaybackRange(double startSeconds, double endSeconds);
    double playbackRangeStart() const { return m_rangeStart; }
    double playbackRangeEnd() const { return m_rangeEnd; }
    bool playbackProgress(double &fraction, double &remainingSeconds) const;
    // 0 triggered, 1 out of range or empty pad, 2 still analysing.
    int triggerPad(int bank, int pad);
    int currentPadUid() const;
    void stop();
    // The linear index (bank x 16 + pad) of the playing or connecting pad, -1
    // for none.
    int playingPadIndex() const { return m_playing; }
    int connectingPadIndex() const { return m_connecting; }

    // Form and pads.
    SoundboardButton *pad(int bank, int pad) const;
    QTabWidget *bankTabWidget() const;
    QLabel *normGainLabel() const;
    QPushButton *onAirButton() const;
    QPushButton *cueButton() const;
    QSlider *volumeSlider() const;
    VUMeterWidget *vuMeter() const { return m_meter; }

    // Whether a board's stream open is still running on node. The owner of a
    // replaced node defers its deletion with deleteNodeWhenIdle.
    static bool isOpenInFlight(const APFileSourceNode *node);
    static void deleteNodeWhenIdle(APFileSourceNode *node, std::function<void()> deleter);

signals:
    void onAirChanged(bool on);
    void cueChanged(bool on);
    // trackUid: the dragged row's library uid, -1 when the drag carried none.
    void padLibraryRowDropped(int bank, int pad, int libraryRow, int trackUid);
    void padAudioUrlDropped(int bank, int pad, const QString &url);
    void padAudioFileDropped(int bank, int pad, const QString &filePath);
    void padFileAssigned(int uid, const QString &filePath, double duration);
    void padTriggered(int uid);

private:
    static bool inRange(int bank, int pad);
    SoundboardButton *padAt(int index) const;
    void padClicked(int index);
    void padDataDropped(
        int index, int uid, const QString &filePath, const QString &title, double duration);
    void padDraggedOut(int index);
    void stopOrCancelPad(int index);
    void cancelConnecting();
    void openStream(int index, const QString &path);
    void finishStreamOpen(int generation, bool failed, int index);
    void startPlayback(int index);
    void progressTick();
    void finished();
    void sourceFinished();
    void applyAnalysisProgress(SoundboardButton *button);
    void applyVolume();
    void announce(SoundboardButton *button, const QString &format, int politeness = 0);

    Ui::SoundboardWidget *m_ui;
    std::array<SoundboardButton *, kPadCount> m_pads {};
    VUMeterWidget *m_meter = nullptr;
    APFileSourceNode *m_source = nullptr;
    APGainNode *m_gainNode = nullptr;
    APGainNode *m_normalizationGainNode = nullptr;
    double m_normalizationGain = 1.0;
    APSignalSinkNode *m_sink = nullptr;
    QMetaObject::Connection m_meterConnection;
    QList<QMetaObject::Connection> m_sourceConnections;
    int m_playing = -1;
    int m_connecting = -1;
    // Shared with the pool task, which checks it under the node's open lock:
    // an open cancelled before it started never touches the node.
    std::shared_ptr<std::atomic<int>> m_openGeneration;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;
    QHash<int, double> m_analysisProgress;
    WidgetTimer *m_progressTimer = nullptr;
};
