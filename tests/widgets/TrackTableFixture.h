#pragma once

#include "widgets/TrackItemRoles.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTableWidget>

// Fills a library or show-list table the way the player window does: texts in
// the title, artist and duration columns, the roles on the cover column and
// the missing flag on every cell of a row.
namespace TrackTableFixture {

inline void addRow(QTableWidget *table, const QString &title, const QString &artist,
    const QString &duration, bool missing = false, bool isUrl = false)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < table->columnCount(); ++column) {
        auto *item = new QTableWidgetItem;
        if (column == 0)
            item->setText(QString::number(row + 1));
        else if (column == 3)
            item->setText(title);
        else if (column == 4)
            item->setText(artist);
        else if (column == 6)
            item->setText(duration);
        if (column == 2) {
            item->setData(TrackItemRoles::TrackUidRole, 0);
            item->setData(TrackItemRoles::HasCoverRole, false);
            item->setData(TrackItemRoles::IsUrlRole, isUrl);
        }
        item->setData(TrackItemRoles::MissingRole, missing);
        table->setItem(row, column, item);
    }
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of a colour inside a rectangle of an image.
inline int count(const QImage &image, const QRect &rect, const QColor &colour, int tolerance = 2)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                ++n;
    return n;
}

// Mean x of the pixels of a colour inside a rectangle; -1 when none.
inline int meanX(const QImage &image, const QRect &rect, const QColor &colour)
{
    qint64 sum = 0;
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(image.pixelColor(x, y), colour)) {
                sum += x;
                ++n;
            }
    return n ? int(sum / n) : -1;
}

// A colour painted at an alpha over another.
inline QColor over(const QColor &base, const QColor &top, int alpha)
{
    const auto mix = [alpha](int b, int t) { return (t * alpha + b * (255 - alpha) + 127) / 255; };
    return QColor(
        mix(base.red(), top.red()), mix(base.green(), top.green()), mix(base.blue(), top.blue()));
}

} // namespace TrackTableFixture
