#pragma once

#include "foundation/LastError.h"

#include <QColor>
#include <QWidget>

// The vertical gain-reduction meter of the compressor and the limiter: a thin
// bar filled from the top by the smoothed reduction in dB, with an optional dB
// scale beside it. GUI thread; fed by queued level signals of the effect
// nodes; owned by its parent widget (the effects window).
class CompMeterWidget : public QWidget, public LastError
{
    Q_OBJECT

public:
    enum Style : int { BarWithScale = 0, BarOnly = 1 };

    explicit CompMeterWidget(QWidget *parent = nullptr);

    // Any value but the two styles keeps the width and records an error.
    void setMeterStyle(Style style);
    Style meterStyle() const { return m_style; }
    // 0: scale left, bar at the right edge; 1: bar at the left edge, scale right.
    void setScalePosition(int position);
    void setBackgroundColor(const QColor &color);
    void setBarColor(const QColor &color);
    void setSmoothing(float smoothing);
    void setScaleBottom(float bottomDb);

    float level() const { return m_level; }
    // Pixels of the bar that the current level fills at the current height.
    int fillHeight() const;

public slots:
    void updateCompMeterSlot(float compLevelLog);
    void resetCompMeterSlot();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_level = 0.0f;
    float m_smoothing = 0.4f;
    float m_scaleBottom = -12.0f;
    float m_barWidth = 8.0f;
    QColor m_backgroundColor = Qt::darkGray;
    QColor m_barColor = Qt::green;
    Style m_style = BarWithScale;
    int m_scalePosition = 0;
};
