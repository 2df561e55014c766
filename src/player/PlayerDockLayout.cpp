/*
 * Places and sizes the docks of the player window, locks them, and brings back a saved layout.
 * restoreSaved() uses the saved geometry and state if both are accepted and otherwise falls back
 * to reset(), fitToScreen() or both; with nothing saved it only sizes the window and leaves the
 * placing of the docks alone. reset() and fitToScreen() do not size the docks themselves but queue
 * applyDefaultSizes() for the next pass of the event loop, when the layout has settled.
 */
#include "player/PlayerDockLayout.h"

#include "settings/SettingsManager.h"

#include <QDebug>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const char *kLockedStyle = "QMainWindow::separator {  width: 0px;  height: 0px;  padding: 2px;  "
                           "background: transparent;}QDockWidget { margin: 2px; }";
const char *kUnlockedStyle
    = "QMainWindow::separator {  width: 4px;  height: 4px;  background: transparent;}";

// Larger of the widget's minimum size hint and its minimum size, per dimension.
QSize minimumOf(const QWidget *widget)
{
    // A widget without a layout may give an invalid hint of -1; the minimum size, 0 by default,
    // keeps the result from going negative.
    return widget->minimumSizeHint().expandedTo(widget->minimumSize());
}

} // namespace

// As a child of the window this is deleted with it, and calls still queued by the single-shot
// timers are then dropped.
PlayerDockLayout::PlayerDockLayout(
    QMainWindow *window, const Docks &docks, SettingsManager *settings)
    : QObject(window)
    , m_window(window)
    , m_docks(docks)
    , m_settings(settings)
{ }

QList<QDockWidget *> PlayerDockLayout::docks() const
{
    return { m_docks.deckA, m_docks.deckB, m_docks.crossfader, m_docks.library, m_docks.showList,
        m_docks.soundboard, m_docks.stationStatus, m_docks.mixer };
}

void PlayerDockLayout::setLocked(bool locked)
{
    // DockWidgetClosable is in neither set, so a dock has no close button even when unlocked.
    const QDockWidget::DockWidgetFeatures features = locked
        ? QDockWidget::NoDockWidgetFeatures
        : (QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    for (QDockWidget *dock : docks())
        dock->setFeatures(features);
    // This replaces the whole style sheet of the window, so anything else set there is lost at
    // each change.
    m_window->setStyleSheet(QString::fromLatin1(locked ? kLockedStyle : kUnlockedStyle));
}

void PlayerDockLayout::reset()
{
    // All docks are taken out before the first is placed, so the splits below start from empty
    // areas whatever the layout was. removeDockWidget() also hides the dock, hence the show()
    // further down.
    for (QDockWidget *dock : docks()) {
        if (dock->isFloating())
            dock->setFloating(false);
        m_window->removeDockWidget(dock);
    }
    m_window->addDockWidget(Qt::TopDockWidgetArea, m_docks.stationStatus);
    m_window->addDockWidget(Qt::TopDockWidgetArea, m_docks.deckA);
    m_window->splitDockWidget(m_docks.stationStatus, m_docks.deckA, Qt::Vertical);
    m_window->addDockWidget(Qt::TopDockWidgetArea, m_docks.deckB);
    // Splitting deck A and not the station status puts the decks side by side below the status,
    // which keeps the full width.
    m_window->splitDockWidget(m_docks.deckA, m_docks.deckB, Qt::Horizontal);

    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.crossfader);
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.mixer);
    m_window->splitDockWidget(m_docks.crossfader, m_docks.mixer, Qt::Vertical);
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.showList);
    m_window->splitDockWidget(m_docks.mixer, m_docks.showList, Qt::Vertical);
    // The sound board stands beside the Show List and the library together: in
    // the Show List's row alone its height would squeeze the library (or, on a
    // short screen, overlap it).
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.soundboard);
    m_window->splitDockWidget(m_docks.showList, m_docks.soundboard, Qt::Horizontal);
    // The library has to come after the sound board: it now takes the lower part of the Show
    // List's cell alone, and the board keeps the height of both.
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.library);
    m_window->splitDockWidget(m_docks.showList, m_docks.library, Qt::Vertical);

    for (QDockWidget *dock : docks())
        dock->show();
    // Without a widget the mixer dock would stand there as an empty box.
    if (!m_docks.mixer->widget())
        m_docks.mixer->hide();
    QTimer::singleShot(0, this, &PlayerDockLayout::applyDefaultSizes);
    m_ready = true;
}

// Shares the window's size out among the docks. The crossfader and deck A docks must have their
// widgets by now, as these are used unchecked; the mixer may be without one, and m stays 0 then.
void PlayerDockLayout::applyDefaultSizes()
{
    const int w = m_window->width();
    const int h = m_window->height();
    if (w < 200 || h < 200)
        return;
    m_window->resizeDocks({ m_docks.deckA, m_docks.deckB }, { w / 2, w / 2 }, Qt::Horizontal);
    m_window->resizeDocks(
        { m_docks.showList, m_docks.soundboard }, { w * 70 / 100, w * 30 / 100 }, Qt::Horizontal);

    int c = m_docks.crossfader->widget()->sizeHint().height();
    if (c <= 0)
        c = h * 6 / 100;
    // In a window 1000 high the crossfader gets 50 to 100: a hint of 130 becomes 100, and no hint
    // gives 60. The early return for small windows also keeps the lower bound from passing the
    // upper one.
    c = std::clamp(c, h / 20, h / 10);
    int m = 0;
    if (QWidget *mixer = m_docks.mixer->widget()) {
        m = mixer->sizeHint().height();
        if (m <= 0)
            m = h * 15 / 100;
    }
    int d = m_docks.deckA->widget()->sizeHint().height();
    if (d <= 0)
        d = h * 22 / 100;
    // First estimate of what is left for the Show List and the library, used as it is while the
    // window is not visible: 1000 - (60 + 150 + 220) = 570.
    int r = h - (c + m + d);
    if (m_window->isVisible() && m_docks.showList->isVisible() && m_docks.library->isVisible()) {
        // Once laid out, the column of the crossfader, mixer, Show List and library
        // is measured: the Main Control panel, the dock title bars and the separators
        // take their height too, and a sum of hints alone left the library
        // squeezed to what the sound board's height let it have.
        const auto chrome = [](QDockWidget *dock) {
            return dock->widget() ? dock->height() - dock->widget()->height() : 0;
        };
        // The sound board is not added, since it stands beside the Show List and the library and
        // not in their column.
        int column
            = m_docks.crossfader->height() + m_docks.showList->height() + m_docks.library->height();
        c = m_docks.crossfader->height();
        if (m != 0) {
            column += m_docks.mixer->isVisible() ? m_docks.mixer->height() : 0;
            // The docked mixer takes what its faders need, the library the rest of its share.
            const int least = m_docks.mixer->widget()->minimumSizeHint().height();
            if (least > 0)
                m = std::min(m, least);
            // The hint covers the widget alone while resizeDocks() sizes the whole dock, so the
            // title bar is added.
            m += chrome(m_docks.mixer);
        }
        // With heights of 60, 150, 250 and 240 the column is 700; a mixer that needs 120 plus 20
        // for its title bar leaves 700 - 60 - 140 = 500, which is split into 225 and 275.
        r = column - c - m;
    }
    if (r < 101)
        r = 100;
    // The library gets the remainder and not its own percentage, so rounding loses no pixel: 501
    // gives 225 and 276.
    const int s = r * 45 / 100;
    const int l = r - s;
    if (m != 0)
        m_window->resizeDocks(
            { m_docks.crossfader, m_docks.mixer, m_docks.showList, m_docks.library },
            { c, m, s, l }, Qt::Vertical);
    else
        m_window->resizeDocks(
            { m_docks.crossfader, m_docks.showList, m_docks.library }, { c, s, l }, Qt::Vertical);
}

// Adds up the docks' minimum sizes as reset() arranges them, so a change to that arrangement needs
// the same change here. Docks that the user has moved are not taken into account.
void PlayerDockLayout::updateMinimumSize()
{
    // Width and height contribution of a dock, or the fallbacks when it has no widget.
    auto part = [](QDockWidget *dock, int extraW, int extraH, int missingW, int missingH) {
        QWidget *widget = dock ? dock->widget() : nullptr;
        if (!widget)
            return QSize(missingW, missingH);
        const QSize s = minimumOf(widget);
        return QSize(s.width() + extraW, s.height() + extraH);
    };
    const QSize station = part(m_docks.stationStatus, 4, 54, 0, 30);
    const QSize mixer = part(m_docks.mixer, 4, 24, 0, 0);
    const QSize deckA = part(m_docks.deckA, 10, 24, 6, 0);
    const QSize deckB = part(m_docks.deckB, 4, 24, 0, 0);
    const QSize fader = part(m_docks.crossfader, 4, 24, 0, 0);
    const QSize show = part(m_docks.showList, 10, 24, 6, 0);
    const QSize board = part(m_docks.soundboard, 4, 24, 0, 0);
    const QSize library = part(m_docks.library, 10, 24, 6, 0);

    // The widest row decides. Docks side by side are added and stacked ones compared: decks of 606
    // and 604 need 1210, a library of 510 with a board of 304 needs 814, so the width is 1214.
    const int width = 4
        + std::max({ station.width(), mixer.width(), deckA.width() + deckB.width(), fader.width(),
            std::max(show.width(), library.width()) + board.width() });
    int height = 4 + station.height() + mixer.height() + fader.height()
        + std::max(deckA.height(), deckB.height())
        + std::max(show.height() + library.height(), board.height());
    // isVisibleTo() also answers correctly before the window itself is shown, when isVisible()
    // would be false.
    if (m_window->menuBar()->isVisibleTo(m_window))
        height += m_window->menuBar()->sizeHint().height();
    m_window->setMinimumSize(width, height);
}

void PlayerDockLayout::restoreSaved()
{
    const auto &p = m_settings->playerSettings;
    if (p.dockState.isEmpty() || p.windowGeometry.isEmpty()) {
        fitToScreen();
        return;
    }
    const bool geometryRestored = m_window->restoreGeometry(p.windowGeometry);
    // The state is tried only after the geometry was accepted, so the docks are laid out in a
    // window of the saved size. The 0 is the state's version; one saved under another number is
    // refused.
    if (geometryRestored && m_window->restoreState(p.dockState, 0)) {
        m_ready = true;
        ensureMixerDockPlaced();
        // A size saved below what the docks need lays controls over each other.
        const QSize least = m_window->minimumSize().expandedTo(m_window->minimumSizeHint());
        // Only the side that is too short grows: 900 x 500 with a least size of 800 x 600 becomes
        // 900 x 600.
        if (m_window->width() < least.width() || m_window->height() < least.height())
            m_window->resize(m_window->size().expandedTo(least));
        return;
    }
    qWarning() << "Stale or corrupted saved dock state detected. Falling back to default layout.";
    reset();
    // A geometry that was accepted is kept, and only the docks go back to their default places.
    if (!geometryRestored)
        fitToScreen();
}

// A restored state places only the docks it knows, so one saved without the mixer can leave that
// dock in no area. It then goes below the crossfader, as in reset(); a floating mixer counts as
// placed.
void PlayerDockLayout::ensureMixerDockPlaced()
{
    if (m_window->dockWidgetArea(m_docks.mixer) != Qt::NoDockWidgetArea
        || m_docks.mixer->isFloating())
        return;
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_docks.mixer);
    m_window->splitDockWidget(m_docks.crossfader, m_docks.mixer, Qt::Vertical);
    m_docks.mixer->setVisible(m_docks.mixer->widget() != nullptr);
}

void PlayerDockLayout::fitToScreen()
{
    QScreen *screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize hint = m_window->minimumSizeHint();
    int w = std::min(area.width() * 90 / 100, 1400);
    int h = std::min(area.height() * 90 / 100, 1050);
    // The hint may raise the size above the 90 percent and the fixed cap, but the screen's area
    // has the last word.
    w = std::min(std::max(w, hint.width()), area.width());
    h = std::min(std::max(h, hint.height()), area.height());
    // resize() does not count the window frame, so its height is taken off when both would not
    // fit: 1070 with a frame of 30 on 1080 becomes 1050. Before the frame is known the difference
    // is 0 and nothing changes.
    const int frameExtra = m_window->frameGeometry().height() - m_window->height();
    if (frameExtra > 0 && h + frameExtra > area.height())
        h = area.height() - frameExtra;
    m_window->resize(w, h);
    // Read after the resize, so that the centring uses the new size. The area's own left and top
    // matter on a second screen or beside a panel.
    const QRect frame = m_window->frameGeometry();
    m_window->move(area.left() + (area.width() - frame.width()) / 2,
        area.top() + (area.height() - frame.height()) / 2);
    QTimer::singleShot(0, this, &PlayerDockLayout::applyDefaultSizes);
}
