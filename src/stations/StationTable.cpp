#include "StationTable.h"

#include "Station.h"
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

StationTable::StationTable(SettingsManager *settings, Widgets widgets, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_widgets(std::move(widgets))
    , m_hooks(std::move(hooks))
{ }

void StationTable::populateStreamerTable()
{
    // A live station's panel holds its encoder and client: the saved list
    // waits until every station is off air, so nothing on air is cut off.
    if (std::any_of(m_stations.cbegin(), m_stations.cend(),
            [](const Station *s) { return s->isActive(); })) {
        if (!m_streamerTableRebuildPending)
            Util::showNotice(m_widgets.window, QMessageBox::Information, tr("Stations"),
                tr("The station list was saved. It takes effect once all stations "
                   "are offline."),
                QString(), {});
        m_streamerTableRebuildPending = true;
        return;
    }
    rebuildStreamerTable();
}

void StationTable::rebuildStreamerTable()
{
    m_streamerTableRebuildPending = false;
    m_hooks.clearSession();
    QTableWidget *table = m_widgets.table;
    for (Station *station : std::as_const(m_stations)) {
        m_hooks.releaseStation(station);
        station->deleteLater();
    }
    for (StreamerWidget *panel : std::as_const(m_panels))
        panel->deleteLater();
    m_stations.clear();
    m_panels.clear();
    table->setRowCount(0);
    // The table always shows at least one station; the record is written
    // at the next save.
    auto &stations = m_settings->stationSettingsList;
    if (stations.isEmpty()) {
        SettingsManager::StationSettings first;
        first.name = QStringLiteral("Station #1");
        first.isEnabled = true;
        first.infoLabelType = 0;
        stations.append(first);
    }
    table->setFocusPolicy(Qt::NoFocus);
    table->setRowCount(int(stations.size()));
    for (int row = 0; row < stations.size(); ++row) {
        const SettingsManager::StationSettings &record = stations.at(row);
        auto *station = new Station(record.name, row, this);
        station->setServerName(record.serverName);
        station->setEncoderName(record.encoderName);
        auto *panel = new StreamerWidget(station);
        panel->setAttribute(Qt::WA_StyledBackground, true);
        m_stations.append(station);
        m_panels.append(panel);
        table->setCellWidget(row, 0, panel);
        connect(station, &Station::connectRequested, this,
            [this, station] { emit connectClicked(station); });
        connect(station, &Station::disconnectRequested, this,
            [this, station] { emit disconnectClicked(station); });
    }
    if (m_stations.size() == 1) {
        // A single station has no enable box: it is always on.
        m_panels.first()->setCheckable(false);
        m_stations.first()->setStationEnabled(true);
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->resize(table->sizeHint());
    updateTabOrder();
    QTimer::singleShot(0, this, &StationTable::fitWindowToStationTable);
}

StreamerWidget *StationTable::panelOf(const Station *station) const
{
    const qsizetype row = m_stations.indexOf(station);
    return row < 0 ? nullptr : m_panels.at(row);
}

void StationTable::updateTabOrder()
{
    // Panels made at run time join the end of the focus chain, behind the
    // recording controls below them.
    QList<QWidget *> order { m_widgets.goLiveButton, m_widgets.goOfflineButton };
    for (StreamerWidget *panel : std::as_const(m_panels)) {
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        }
    }
    order << m_widgets.afterStations;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void StationTable::fitWindowToStationTable()
{
    QMainWindow *window = m_widgets.window;
    QTableWidget *table = m_widgets.table;
    int h = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        h += table->rowHeight(row);
    if (table->horizontalHeader()->isVisible())
        h += table->horizontalHeader()->height();
    h += 2 * table->frameWidth();
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    table->setMinimumHeight(h);
    table->setMaximumHeight(h);
    if (window->centralWidget() && window->centralWidget()->layout()) {
        window->centralWidget()->layout()->invalidate();
        window->centralWidget()->layout()->activate();
    }
    const int wanted = window->minimumSizeHint().height();
    int target = wanted;
    if (QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        const int a = available.bottom() - available.top() - 24;
        if (a < wanted) {
            const int fitted = std::max(table->minimumSizeHint().height(), h + a - wanted);
            table->setMinimumHeight(fitted);
            table->setMaximumHeight(fitted);
            target = a;
        }
    }
    window->setMinimumHeight(0);
    const bool first = !m_windowFittedOnce;
    m_windowFittedOnce = true;
    if (first && m_settings->miscSettings.rememberWindowGeometry && window->height() >= target)
        return;
    window->resize(window->width(), target);
}
