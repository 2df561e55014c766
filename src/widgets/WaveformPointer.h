#pragma once

#include <QObject>

#include <functional>

class QMouseEvent;
class QWheelEvent;
class QWidget;
class WaveformTrack;
class WaveformView;

// Turns the mouse on a waveform into requests: a click or drag seeks, a drag
// in the zoom view scrubs (pausing and resuming playback), a drag on a
// zoomed overview pans it, a drag on a cue marker moves the marker, and the
// wheel zooms. It never seeks by itself: it signals, and the owner acts.
// GUI thread; owned by its waveform widget, whose track and view it edits.
class WaveformPointer : public QObject
{
    Q_OBJECT

public:
    // invalidate: the cached picture is stale; repaint.
    WaveformPointer(QWidget *widget, WaveformTrack &track, WaveformView &view,
        std::function<void()> invalidate);

    // While seeking or scrubbing, position reports wait for the release.
    bool holdsPosition() const;

    // False: the event is not the waveform's; the widget passes it on.
    bool press(QMouseEvent *event);
    bool move(QMouseEvent *event);
    bool release(QMouseEvent *event);
    // Accepts or ignores the event.
    void wheel(QWheelEvent *event);

signals:
    void seekRequested(double positionSeconds);
    void pauseRequested();
    void playRequested();
    void cueMarkerMoved(int cueIndex, double newPositionSeconds);
    void cueMarkerMoveFinished(int cueIndex, double newPositionSeconds);
    void cueMarkerSelected(int cueIndex);
    void overviewZoomChanged();

private:
    enum class Drag { None, Seek, Scrub, Pan, Cue };

    double timeAtX(double x) const;
    int cueAtX(int x) const;
    void seekTo(int x);

    QWidget *m_widget;
    WaveformTrack &m_track;
    WaveformView &m_view;
    std::function<void()> m_invalidate;

    Drag m_drag = Drag::None;
    int m_dragCue = -1;
    int m_dragStartX = 0;
    double m_dragStartPosition = 0.0;
    double m_dragStartZoom = 0.0;
    bool m_panMoved = false;
    bool m_scrubWasPlaying = false;
};
