#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QWidget;
class WaveformLiveSpectrum;
class WaveformTrack;
class WaveformView;

// Paints a waveform widget: the peaks (overview or zoom view), the live
// spectrum, the analysis progress and the ruler strip into a cached pixmap at
// device resolution, redrawn only when marked dirty or when the size or pixel
// ratio changed; then the ruler's time texts, the cue markers and the frame
// on top. GUI thread; owned by its waveform widget.
class WaveformPainter
{
public:
    static constexpr int kRulerHeight = 16;

    void setColors(const QColor &played, const QColor &unplayed);
    void markDirty() { m_cacheDirty = true; }
    // How often the cached picture was drawn.
    int cacheRedrawCount() const { return m_cacheRedraws; }

    // The live bars take one step each time the cache is drawn.
    void paint(QWidget *widget, const WaveformTrack &track, const WaveformView &view,
        WaveformLiveSpectrum &live);

    // "mm:ss" under an hour, "h:mm:ss" from an hour on.
    static QString formatTime(double seconds);

private:
    struct Frame
    {
        const WaveformTrack &track;
        const WaveformView &view;
        int width;
        int height;
        int pixelWidth;
        double ratio;
        int waveHeight;
    };

    void drawCache(const Frame &f, WaveformLiveSpectrum &live);
    void drawOverview(QPainter &p, const Frame &f) const;
    void drawZoomView(QPainter &p, const Frame &f) const;
    void drawLiveSpectrum(QPainter &p, const Frame &f, WaveformLiveSpectrum &live) const;
    void drawProgress(QPainter &p, const Frame &f) const;
    static void drawRulerStrip(QPainter &p, const Frame &f);
    static void drawRulerTexts(QPainter &p, const Frame &f);
    static void drawCueMarkers(QPainter &p, const Frame &f);

    QColor m_playedColor { 0xA0, 0xA0, 0xA0 };
    QColor m_unplayedColor { 0xA0, 0xA0, 0xA0 };
    QColor m_progressColor { 0xA0, 0xA0, 0xA0 };
    QPixmap m_cache;
    bool m_cacheDirty = true;
    int m_cacheRedraws = 0;
};
