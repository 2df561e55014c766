/*
 * Puts a panel for each station into the table whenever the StationTable reports a rebuilt list,
 * then renews the tab order and fits the window's height. The station list, m_panels and the table
 * rows run in parallel, and panelOf relies on that shared index. The height is fitted from the
 * event loop after the panels are in place.
 */
#include "StationTableView.h"

#include "Station.h"
#include "StationTable.h"
#include "StreamerWidget.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"

#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

StationTableView::StationTableView(
    StationTable *stations, SettingsManager *settings, Widgets widgets, QObject *parent)
    : QObject(parent)
    , m_stations(stations)
    , m_settings(settings)
    , m_widgets(std::move(widgets))
{
    connect(m_stations, &StationTable::stationsRebuilt, this, &StationTableView::showStations);
    connect(m_stations, &StationTable::noticeRequested, this,
        [this](const QString &title, const QString &text) {
            Util::showNotice(m_widgets.window, QMessageBox::Information, title, text, QString(), {});
        });
}

void StationTableView::showStations()
{
    QTableWidget *table = m_widgets.table;
    // Deferred deletion lets a panel finish a handler that may still be running. The list is
    // cleared at once, so panelOf can't hand out a panel that is waiting to go.
    for (StreamerWidget *panel : std::as_const(m_panels))
        panel->deleteLater();
    m_panels.clear();
    table->setRowCount(0);
    const QList<Station *> &stations = m_stations->stations();
    table->setFocusPolicy(Qt::NoFocus);
    table->setRowCount(int(stations.size()));
    for (int row = 0; row < stations.size(); ++row) {
        auto *panel = new StreamerWidget(stations.at(row));
        panel->setAttribute(Qt::WA_StyledBackground, true);
        m_panels.append(panel);
        table->setCellWidget(row, 0, panel);
    }
    // A single station has no enable box: it is always on.
    if (m_panels.size() == 1)
        m_panels.first()->setCheckable(false);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->resize(table->sizeHint());
    updateTabOrder();
    // The timer is bound to this object, so the fit is dropped if the view goes first.
    QTimer::singleShot(0, this, &StationTableView::fitWindowToStationTable);
}

StreamerWidget *StationTableView::panelOf(const Station *station) const
{
    const qsizetype row = m_stations->stations().indexOf(station);
    // The upper bound matters while the station list is already longer than the panels: row 2 with
    // two panels gives null.
    return row < 0 || row >= m_panels.size() ? nullptr : m_panels.at(row);
}

void StationTableView::updateTabOrder()
{
    // Panels made at run time join the end of the focus chain, behind the
    // recording controls below them.
    QList<QWidget *> order { m_widgets.goLiveButton, m_widgets.goOfflineButton };
    for (StreamerWidget *panel : std::as_const(m_panels)) {
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            // StrongFocus contains the TabFocus bit and passes; ClickFocus and NoFocus do not.
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        }
    }
    order << m_widgets.afterStations;
    // Each pair begins where the last one ended: A, B, C is linked as A to B, then B to C. Linked
    // out of order, the chain would not come out as listed.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void StationTableView::fitWindowToStationTable()
{
    QMainWindow *window = m_widgets.window;
    QTableWidget *table = m_widgets.table;
    int h = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        h += table->rowHeight(row);
    if (table->horizontalHeader()->isVisible())
        h += table->horizontalHeader()->height();
    // The frame counts above and below the rows: two rows of 90, no header and a frame of 1 give
    // 182.
    h += 2 * table->frameWidth();
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    table->setMinimumHeight(h);
    table->setMaximumHeight(h);
    // The layout caches its size hints; without this the minimum height read next could still
    // belong to the old table height.
    if (window->centralWidget() && window->centralWidget()->layout()) {
        window->centralWidget()->layout()->invalidate();
        window->centralWidget()->layout()->activate();
    }
    const int wanted = window->minimumSizeHint().height();
    int target = wanted;
    if (QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        // QRect's bottom is top + height - 1, so 1040 available pixels give 1015 here.
        const int a = available.bottom() - available.top() - 24;
        if (a < wanted) {
            // On a short screen the table alone gives up the excess: h 600, wanted 1100 and a 1015
            // give 515, but not less than the table's own minimum.
            const int fitted = std::max(table->minimumSizeHint().height(), h + a - wanted);
            table->setMinimumHeight(fitted);
            table->setMaximumHeight(fitted);
            target = a;
        }
    }
    window->setMinimumHeight(0);
    const bool first = !m_windowFittedOnce;
    m_windowFittedOnce = true;
    // Just the first fit respects a remembered height, and then only a sufficient one: 900 stays
    // for a target of 800, 700 is raised. Later fits set the target either way.
    if (first && m_settings->miscSettings.rememberWindowGeometry && window->height() >= target)
        return;
    window->resize(window->width(), target);
}
