#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

void WindowPlacement::keepOnScreen(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible()
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = parent && parent->isVisible() ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // A window larger than the screen keeps its size (its content decides it) and
    // its top left corner, title bar included, on the screen.
    const int maxX = std::max(area.left(), area.left() + area.width() - frame.width());
    const int maxY = std::max(area.top(), area.top() + area.height() - frame.height());
    const QPoint to(
        std::clamp(frame.x(), area.left(), maxX), std::clamp(frame.y(), area.top(), maxY));
    if (to != frame.topLeft())
        window->move(to);
}

namespace {

// Puts the window back on the screen whenever it moves or grows in the first
// moments after it was shown, while the window manager frames and places it
// and its layout settles; then goes.
class PlacementWatch : public QObject
{
public:
    static constexpr const char *kName = "windowPlacementWatch";

    explicit PlacementWatch(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
        // The frame's extents come from the window manager without a move of the
        // window itself: looked at again a few times besides the events.
        for (int delay : { 0, 150, 500, 1000, 1900 })
            QTimer::singleShot(delay, this, [this] { WindowPlacement::keepOnScreen(m_window); });
        QTimer::singleShot(2000, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // After the toolkit has handled the event, so that the frame is current;
            // a few times at most, should the window manager insist on its place.
            if (m_checks++ < 8)
                QTimer::singleShot(0, this, [this] { WindowPlacement::keepOnScreen(m_window); });
        }
        return false;
    }

private:
    QWidget *m_window;
    int m_checks = 0;
};

} // namespace

void WindowPlacement::keepOnScreenWhenShown(QWidget *window)
{
    if (!window)
        return;
    // One watch at a time: a later show replaces it.
    const QString name = QString::fromLatin1(PlacementWatch::kName);
    for (QObject *old : window->findChildren<QObject *>(name, Qt::FindDirectChildrenOnly))
        delete old;
    new PlacementWatch(window);
}
