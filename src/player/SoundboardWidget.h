#pragma once

#include "player/Soundboard.h"
#include "widgets/SoundboardPadGrid.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class APFileSourceNode;
class APGainNode;
class APSignalSinkNode;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class Soundboard;
class SoundboardButton;
class SoundboardOutput;
class SoundboardPlayback;
class VUMeterWidget;
class WidgetClock;
namespace Ui {
class SoundboardWidget;
}

// The player's sound board panel: four banks of sixteen pads for jingles and
// effects, played one at a time through one file source node, with a volume
// slider, a level meter, a LIVE switch into the live mix and a monitor switch,
// which show its Soundboard. The board never loads a track itself: it asks its
// owner by signals and is given the track with assignPad. GUI thread; stream
// addresses are opened on the global thread pool. Owned by the player window,
// which also owns the Soundboard and the nodes it hands in (the board never
// deletes them; see deleteNodeWhenIdle); a panel made without a Soundboard
// makes its own.
class SoundboardWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBankCount = Soundboard::kBankCount;
    static constexpr int kPadsPerBank = Soundboard::kPadsPerBank;
    static constexpr int kPadCount = Soundboard::kPadCount;

    // clock: the time of the progress timer; null for the system clock. It
    // must outlive the board.
    explicit SoundboardWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    SoundboardWidget(Soundboard *board, QWidget *parent, WidgetClock *clock = nullptr);
    ~SoundboardWidget() override;

    // Audio attachments.
    void setFileSourceNode(APFileSourceNode *node);
    APFileSourceNode *fileSourceNode() const;
    void setGainNode(APGainNode *node);
    void setNormalizationGainNode(APGainNode *node);
    void setNormalizationGain(double linear);
    double normalizationGain() const;
    void setNormalizationEnabled(bool enabled);
    void setSignalSinkNode(APSignalSinkNode *sink);

    Soundboard *board() const { return m_board; }

    // Switches and volume.
    bool isOnAir() const { return m_board->isOnAir(); }
    void setOnAir(bool on) { m_board->setOnAir(on); }
    int volume() const { return m_board->volume(); }
    void setVolume(int volume) { m_board->setVolume(volume); }
    bool isCueEnabled() const { return m_board->isCueEnabled(); }
    void setCueEnabled(bool on) { m_board->setCueEnabled(on); }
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
    double playbackRangeStart() const;
    double playbackRangeEnd() const;
    bool playbackProgress(double &fraction, double &remainingSeconds) const
    {
        return m_board->playbackProgress(fraction, remainingSeconds);
    }
    // 0 triggered, 1 out of range or empty pad, 2 still analysing.
    int triggerPad(int bank, int pad);
    int currentPadUid() const;
    void stop();
    // The linear index (bank x 16 + pad) of the playing or connecting pad, -1
    // for none.
    int playingPadIndex() const { return m_board->playingPadIndex(); }
    int connectingPadIndex() const { return m_board->connectingPadIndex(); }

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
    Ui::SoundboardWidget *m_ui;
    Soundboard *m_board;
    std::unique_ptr<SoundboardPadGrid> m_pads;
    VUMeterWidget *m_meter = nullptr;
    std::unique_ptr<SoundboardOutput> m_output;
    std::unique_ptr<SoundboardPlayback> m_playback;
};
