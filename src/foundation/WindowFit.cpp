#include "WindowFit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

int cappedToScreen(const QWidget *window, int width)
{
    if (const QScreen *screen = window->screen())
        width = std::min(width, screen->availableGeometry().width());
    return width;
}

// Before the window is shown: the layout works the width out. Each resizable
// scroll area asks for its content's minimum width for a moment, and the
// window's minimum then is the width that needs no sideways scrolling.
void widenByLayout(QWidget *window)
{
    const QList<QScrollArea *> areas = window->findChildren<QScrollArea *>();
    QList<int> kept;
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    for (QScrollArea *area : areas) {
        kept.append(area->minimumWidth());
        if (area->widget() && area->widgetResizable()
            && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            area->setMinimumWidth(std::max(area->minimumWidth(),
                area->widget()->minimumSizeHint().width() + 2 * area->frameWidth() + bar));
    }
    const int needed = window->minimumSizeHint().width();
    for (qsizetype i = 0; i < areas.size(); ++i)
        areas[i]->setMinimumWidth(kept[i]);
    const int width = cappedToScreen(window, needed);
    if (width > window->width())
        window->resize(width, window->height());
}

// Once shown: a visible scroll area whose content is wider than its view
// widens the window by the difference. The view gets only its layout share of
// what the window gains (the page list beside it takes the rest), so the
// measure is taken again until nothing is missing.
int missingWidth(QWidget *window)
{
    int missing = 0;
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->widget() && area->widgetResizable()
            && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            missing = std::max(missing,
                area->widget()->minimumSizeHint().width() - area->viewport()->width());
    }
    return missing;
}

void widenByViews(QWidget *window)
{
    for (int pass = 0; pass < 8; ++pass) {
        const int missing = missingWidth(window);
        const int width = cappedToScreen(window, window->width() + missing);
        if (missing <= 0 || width <= window->width())
            return;
        window->resize(width, window->height());
        if (window->layout())
            window->layout()->activate();
    }
}

// Some pages report their real sizes only once the window is shown: the width
// is looked at again after the first show's layout pass, then the filter goes.
class WidenAtFirstShow : public QObject
{
public:
    explicit WidenAtFirstShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] { widenByViews(window); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void WindowFit::widenToFitScrollAreas(QWidget *window)
{
    // Pages that are not shown first are measured now, with the style sheet
    // applied; the shown ones again when they are.
    window->ensurePolished();
    widenByLayout(window);
    new WidenAtFirstShow(window);
}
