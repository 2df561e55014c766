#pragma once

#include "SoundboardPadData.h"
#include "SoundboardPadState.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QMimeData;

// One pad of the soundboard: a small painted button holding one track (a
// library file or a stream address) that shows its title, state and progress,
// asks to be played on a click or an activation key, and takes part in drag
// and drop. It never touches audio and never changes its own content on a
// click, drop or clear request: it signals, and the soundboard acts.
// GUI thread; owned by the soundboard.
class SoundboardButton : public QWidget
{
    Q_OBJECT

public:
    explicit SoundboardButton(QWidget *parent = nullptr);

    void setPadNumber(int number);
    int padNumber() const { return m_padNumber; }

    void setPadData(int uid, const QString &filePath, const QString &title, double duration);
    void updateMetadata(const QString &title, double duration);
    void clearPad();

    int uid() const { return m_data.uid; }
    QString filePath() const { return m_data.filePath; }
    QString title() const { return m_data.title; }
    double duration() const { return m_data.duration; }
    bool isStream() const { return m_data.isStream; }
    QPixmap cover() const { return m_data.cover; }
    // The title, else the file's complete base name.
    QString displayTitle() const;
    // No library track.
    bool isEmpty() const { return m_data.uid == 0; }
    // Something to play, library track or not.
    bool holdsTrack() const { return !m_data.filePath.isEmpty(); }

    void setPlaying(bool playing);
    bool isPlaying() const { return m_state.playing; }
    void setPlaybackProgress(double fraction, double remainingSeconds);
    double playbackFraction() const { return m_state.fraction; }
    double remainingSeconds() const { return m_state.remaining; }
    // With a value: analysing, at that fraction; without: not analysing.
    void setAnalysisProgress(std::optional<double> fraction = std::nullopt);
    bool isAnalysing() const { return m_state.analysing; }
    double analysisProgress() const { return m_state.analysisProgress; }
    void setConnecting(bool connecting);
    bool isConnecting() const { return m_state.connecting; }
    bool isDropHover() const { return m_state.dropHover; }

    // The small text at the bottom right: connecting, the time left while a
    // file plays, analysing, or the duration; empty for a playing stream.
    QString statusText() const;

    // The accessible press action: clicked() when the pad holds a track and
    // is enabled.
    void activate();
    // "Clear Pad" at that position when the pad holds a track.
    void showContextMenu(const QPoint &globalPos);

    // Pad records and library rows that name another library are refused,
    // and a pad drag names this one.
    void setLibraryId(const QString &libraryId) { m_libraryId = libraryId; }
    QString libraryId() const { return m_libraryId; }

    // The drag data of this pad: its record and this library's id.
    QMimeData *createDragData() const;

    static void setShowCoverArt(bool show);
    static bool showCoverArt();
    // "mm:ss", minutes not wrapped into hours, negatives as 0.
    static QString formatMinutesSeconds(double seconds);

    QSize sizeHint() const override;

signals:
    void clicked();
    // trackUid: the dragged row's library uid, -1 when the drag carried none.
    void libraryRowDropped(int row, int trackUid);
    void fileUrlDropped(const QString &filePath);
    void audioUrlDropped(const QString &url);
    void padDataDropped(int uid, const QString &filePath, const QString &title, double duration);
    void draggedOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void updateAccessibleTexts();
    void showMultipleTracksWarning();

    SoundboardPadData m_data;
    SoundboardPadState m_state;
    int m_padNumber = 0;
    QPoint m_pressPos;
    QString m_libraryId;

    static bool s_showCoverArt;
};
