/*
 * Keeps all preset rows in one map behind one mutex, which each call defined here takes before it
 * reaches the map. Rows leave only as copies, so no caller holds a reference into the table after
 * the lock is released. No call removes a row, so a name that contains() has found is still there
 * for a later bands() or copyToManual(). The mutex is not recursive: code that holds the guard
 * must not call another locking member.
 */
#include "effects/EqualizerPresetTable.h"

#include <QMap>

#include <mutex>

namespace {

struct Table
{
    Table();
    std::mutex lock;
    QMap<QString, QList<double>> rows;
};

// The names are keys of the settings and stay English there; the effects
// window shows them in the interface language.
Table::Table()
{
    // Each row needs ten values, one per band index; the compiler does not check the count. In
    // "Bass Booster" index 0 is 6 and indexes 5 to 9 are 0. QT_TRANSLATE_NOOP only marks the text
    // for translation and leaves the key unchanged.
    rows = {
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Manual")), { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Acoustic")), { 5, 5, 4, 1.5, 2.5, 2, 3.5, 4, 3.5, 2.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Bass Booster")), { 6, 4, 3.5, 3, 2, 0, 0, 0, 0, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Bass Reducer")), { -6, -4, -3.5, -3, -2, 0, 0, 0, 0, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Classical")), { 4.5, 3.5, 3, 3, -2, -2, 0, 2.5, 3, 3.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Dance")), { 3.5, 6.5, 5, 0, 2.5, 3.5, 6, 4.5, 4, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Deep")), { 5, 3.5, 2, 1, 3, 3, 2, -2.5, -3.5, 4 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Electronic")), { 4, 3.8, 2, 0, -2.5, 2.5, 2.5, 2, 4, 4.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Flat")), { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "HipHop")), { 5, 4, 2, 3, -1, -1, 2, -0.5, 2.5, 3 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Jazz")), { 4, 3, 2, 2.5, -2, -2, 0, 2, 3, 3.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Latin")), { 4, 3, 0, 0, -2, -2, -2, 0, 3, 4 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Loudness")), { 6.5, 4, 0, 0, -2, 0, -1, -5, 5, 1.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Lounge")), { -3, -2, 0, 1.5, 4, 3, 0, -1.5, 2, 1 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Piano")), { 3, 2.5, 0, 3, 3, 2, 3.5, 4, 3, 3.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Pop")), { -1.5, -1, 0, 2.5, 4, 4, 2.5, 0, -1.5, -2 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "RnB")), { 3, 7.5, 6, 2, -2.5, -2, 2.8, 2.9, 3, 3.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Rock")), { 5.5, 4, 3, 2, -0.5, -1, 1, 2.5, 3.5, 4 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Small Speakers")), { 6, 4, 3.5, 3, 2, 0, -2, -3, -3.5, -4 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Speech")), { -3.5, -0.5, 0, 0.5, 3.5, 4.5, 4.5, 4, 3, 0 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Treble Booster")), { 0, 0, 0, 0, 0, 2, 3, 3.5, 4, 5.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Treble Reducer")), { 0, 0, 0, 0, 0, -2, -3, -3.5, -4, -5.5 } },
        { QStringLiteral(QT_TRANSLATE_NOOP("EffectsWindow", "Vocal Booster")), { -2, -3, -3, 2, 4, 4, 3.5, 2, 0, -2 } },
    };
}

Table &table()
{
    // C++ makes this first initialisation thread-safe, which the mutex could not do, being inside
    // the object.
    static Table instance;
    return instance;
}

} // namespace

QStringList EqualizerPresetTable::keys()
{
    Table &t = table();
    std::lock_guard guard(t.lock);
    // Sorted, not in the order written above: "Manual" comes at index 13, between "Lounge" and
    // "Piano".
    return t.rows.keys();
}

bool EqualizerPresetTable::contains(const QString &name)
{
    Table &t = table();
    std::lock_guard guard(t.lock);
    return t.rows.contains(name);
}

QList<double> EqualizerPresetTable::bands(const QString &name)
{
    Table &t = table();
    std::lock_guard guard(t.lock);
    const auto it = t.rows.constFind(name);
    if (it == t.rows.constEnd())
        return {};
    QList<double> copy = it.value();
    // The copy still shares the row's buffer; detaching under the lock gives the caller its own.
    copy.detach();
    return copy;
}

void EqualizerPresetTable::setManualBand(int band, double valueDb)
{
    if (band < 0 || band >= kBandCount)
        return;
    Table &t = table();
    std::lock_guard guard(t.lock);
    QList<double> &row = t.rows[manualName()];
    // operator[] adds an empty row for a missing key; resizing fills it with zeros, so the write
    // below stays in range.
    if (row.size() < kBandCount)
        row.resize(kBandCount);
    row[band] = valueDb;
}

bool EqualizerPresetTable::copyToManual(const QString &name)
{
    Table &t = table();
    std::lock_guard guard(t.lock);
    // Looked up here and not through bands(), which would lock the mutex a second time.
    const auto it = t.rows.constFind(name);
    if (it == t.rows.constEnd())
        return false;
    QList<double> copy = it.value();
    copy.detach();
    // Copying "Manual" onto itself leaves the same values and returns true.
    t.rows[manualName()] = copy;
    return true;
}
