/*
 * Draws a pad from back to front: body, cover or globe, outline, status text, title, progress bar
 * and, last, the focus frame. A drop hover takes precedence over the other looks, and both it and
 * an empty file path leave out the texts and the bar. Positions are worked out from the widget's
 * current width and height on each call.
 */
#include "SoundboardPadPainter.h"

#include "SoundboardPadData.h"
#include "SoundboardPadState.h"
#include "foundation/Util.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>

namespace {

QColor pick(bool light, const char *lightColor, const char *darkColor)
{
    return QColor(QLatin1String(light ? lightColor : darkColor));
}

} // namespace

void SoundboardPadPainter::paint(QWidget *pad, const SoundboardPadData &data,
    const SoundboardPadState &state, const QString &statusText, bool showCoverArt)
{
    QPainter p(pad);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = Util::isLightMode();
    const int w = pad->width();
    const int h = pad->height();
    const QRectF body(1, 1, w - 2, h - 2);
    // A 1-pixel line centred on the pixel row, so that it stays crisp.
    const QRectF outline = body.adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal radius = 3.0;

    if (state.dropHover) {
        // The 2-pixel pen is centred on the edge of body, so its outer half fills the 1-pixel
        // margin around it instead of being cut off.
        p.setPen(QPen(QColor(QStringLiteral("#48C85F")), 2));
        p.setBrush(pick(light, "#D2EBD7", "#1A2A20"));
        p.drawRoundedRect(body, radius, radius);
    } else if (data.filePath.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(pick(light, "#E6E6E6", "#1E1E1E"));
        p.drawRoundedRect(body, radius, radius);
        p.setPen(QPen(pick(light, "#BEBEBE", "#373737"), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outline, radius, radius);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(
            state.playing ? pick(light, "#D2E1D2", "#2D372D") : pick(light, "#E1E1E1", "#323232"));
        p.drawRoundedRect(body, radius, radius);

        if (showCoverArt && !data.cover.isNull()) {
            // Expanding fills the area and lets one side overflow. With an inner area of 62 x 42 a
            // square cover becomes 62 x 62 and is drawn from y = 1 - 10 = -9, so that its middle
            // shows; the clip cuts the rest.
            const QPixmap scaled = data.cover.scaled(
                QSize(w - 2, h - 2), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            // Clip and opacity must not reach the outline and texts drawn later, hence the save
            // and restore.
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(body, radius, radius);
            p.setClipPath(clip);
            p.setOpacity(0.25);
            p.drawPixmap(
                1 + (w - 2 - scaled.width()) / 2, 1 + (h - 2 - scaled.height()) / 2, scaled);
            p.restore();
        } else if (data.isStream && std::min(w - 2, h - 2) > 16) {
            // The check above leaves at least 17 pixels here, so the globe is 9 pixels or larger.
            const int size = std::min(w - 2, h - 2) - 8;
            const QPixmap globe = Util::globeIcon(size, pick(light, "#969696", "#5A5A5A"));
            p.save();
            p.setOpacity(0.35);
            p.drawPixmap((w - size) / 2, (h - size) / 2, globe);
            p.restore();
        }

        p.setPen(QPen(
            state.playing ? pick(light, "#8CB48C", "#3C6E3C") : pick(light, "#B4B4B4", "#464646"),
            1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outline, radius, radius);

        const bool bar = state.playing || state.analysing;
        // With a bar the text area ends at row h - 7, just above the bar's top at h - 6.
        const int textBottom = h - 2 - (bar ? 5 : 0);

        QFont statusFont = pad->font();
        statusFont.setPixelSize(7);
        int titleBottom = textBottom;
        if (!statusText.isEmpty()) {
            p.setFont(statusFont);
            p.setPen(pick(light, "#646464", "#8C8C8C"));
            p.drawText(QRect(QPoint(4, 3), QPoint(w - 5, textBottom)),
                Qt::AlignRight | Qt::AlignBottom, statusText);
            // The title gives up the height of the status line and one more pixel, so a long title
            // doesn't run into it.
            titleBottom = textBottom - (QFontMetrics(statusFont).height() + 1);
        }
        if (!data.title.isEmpty()) {
            QFont titleFont = pad->font();
            titleFont.setPixelSize(8);
            p.setFont(titleFont);
            p.setPen(pick(light, "#282828", "#DCDCDC"));
            p.drawText(QRect(QPoint(4, 3), QPoint(w - 5, titleBottom)),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, data.title);
        }

        if (bar) {
            const qreal track = w - 6;
            p.setPen(Qt::NoPen);
            p.setBrush(pick(light, "#CDCDCD", "#232323"));
            p.drawRoundedRect(QRectF(3, h - 6, track, 3), 1, 1);
            // Playback wins when the pad plays and is analysed at the same time.
            const double value = state.playing ? state.fraction : state.analysisProgress;
            if (value > 0.0) {
                // On a track of 60 pixels, 0.01 gives 0 and is raised to a visible 2, while 1.2
                // gives 72 and is cut to 60. The inner max keeps the upper bound from dropping
                // below 2 on a very narrow pad, which std::clamp doesn't permit.
                const int filled = std::clamp(int(value * track), 2, std::max(2, int(track)));
                p.setBrush(QColor(QLatin1String(state.playing ? "#1EB43C" : "#4682DC")));
                p.drawRoundedRect(QRectF(3, h - 6, filled, 3), 1, 1);
            }
        }
    }

    // Outside the branches above, so that keyboard focus also shows on an empty pad.
    if (pad->hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(pad);
        option.backgroundColor = pad->palette().color(pad->backgroundRole());
        pad->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, pad);
    }
}
