#pragma once

#include <QProxyStyle>

// The program's style: the given base style (Fusion at start-up), of which it
// changes only the drawing of sliders: a slim rounded groove filled in the
// highlight colour up to the handle, and a round handle. GUI thread; owned by
// the application once set with QApplication::setStyle.
class AppProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit AppProxyStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
