#pragma once

#include <QProxyStyle>

// The program's style: Fusion (the base handed in at start-up) with one change,
// the tick marks of sliders, drawn as faint crisp lines in the window-text
// colour so that they read the same on light and dark palettes. Groove, handle
// and every other control are the base style's. GUI thread; owned by the
// application once set with QApplication::setStyle.
class AppProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit AppProxyStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
};
