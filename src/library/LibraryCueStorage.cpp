#include "LibraryCueStorage.h"

#include "LibraryManager.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// set_by_hand of a cue as stored: only Start and End cues keep their origin.
QVariant originColumn(const CuePoint &cue)
{
    if (!isStartOrEndCueRole(cue.role) || cue.origin == CueOrigin::Unset)
        return QVariant(QMetaType::fromType<int>());
    return cue.origin == CueOrigin::ByHand ? 1 : 0;
}

QVariant thresholdColumn(const CuePoint &cue)
{
    if (!isStartOrEndCueRole(cue.role) || !cue.detectedThresholdDb)
        return QVariant(QMetaType::fromType<double>());
    return *cue.detectedThresholdDb;
}

QString colorColumn(const QColor &color)
{
    return color.isValid() ? color.name() : QStringLiteral("");
}

} // namespace

LibraryCueStorage::LibraryCueStorage(LibraryManager *library, QSqlDatabase &db, Hooks hooks)
    : m_library(library)
    , m_db(db)
    , m_hooks(std::move(hooks))
{ }

bool LibraryCueStorage::cueRowId(const QString &method, int uid, CueRole role, int *id)
{
    *id = 0;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id FROM cue_points WHERE track_uid = ? AND role = ? ORDER BY id LIMIT 1"));
    query.addBindValue(uid);
    query.addBindValue(cuePointKindToString(role));
    if (!query.exec()) {
        m_hooks.recordSqlError(method, QStringLiteral("Failed to query cue point: "), query);
        return false;
    }
    if (query.next())
        *id = query.value(0).toInt();
    return true;
}

bool LibraryCueStorage::setCuePointsNow(int uid, const QList<CuePoint> &cues)
{
    if (!m_library->isOpen())
        return false;
    static constexpr const char *Unit = "set_cue_points";
    if (!m_hooks.beginUnit(QStringLiteral("LibraryManager::setCuePoints: "), Unit))
        return false;
    QSqlQuery clear(m_db);
    clear.prepare(QStringLiteral("DELETE FROM cue_points WHERE track_uid = ?"));
    clear.addBindValue(uid);
    if (!clear.exec()) {
        m_hooks.recordSqlError(QStringLiteral("LibraryManager::setCuePoints: "),
            QStringLiteral("Failed to clear cue points: "), clear);
        m_hooks.rollbackUnit(Unit);
        return false;
    }
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const CuePoint &cue = cues.at(i);
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral(
            "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, "
            "sort_order, set_by_hand, detected_threshold_db) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(uid);
        insert.addBindValue(cuePointKindToString(cue.role));
        insert.addBindValue(cue.label.isNull() ? QStringLiteral("") : cue.label);
        insert.addBindValue(cue.positionSeconds);
        insert.addBindValue(colorColumn(cue.color));
        insert.addBindValue(int(i));
        insert.addBindValue(originColumn(cue));
        insert.addBindValue(thresholdColumn(cue));
        if (!insert.exec()) {
            m_hooks.recordSqlError(QStringLiteral("LibraryManager::setCuePoints: "),
                QStringLiteral("Failed to insert cue point: "), insert);
            m_hooks.rollbackUnit(Unit);
            return false;
        }
    }
    return m_hooks.commitUnit(QStringLiteral("LibraryManager::setCuePoints: "), Unit);
}

bool LibraryCueStorage::setWellKnownCue(
    int uid, CueRole role, double positionSeconds, const QColor &color)
{
    if (!m_library->isOpen())
        return false;
    const int order = cueRoleInsertOrder(role);
    if (order < 0)
        return false;
    int id = 0;
    if (!cueRowId(QStringLiteral("LibraryManager::setWellKnownCue: "), uid, role, &id))
        return false;
    QSqlQuery query(m_db);
    if (id > 0) {
        if (color.isValid()) {
            query.prepare(QStringLiteral(
                "UPDATE cue_points SET position_seconds = ?, color = ? WHERE id = ?"));
            query.addBindValue(positionSeconds);
            query.addBindValue(color.name());
        } else {
            query.prepare(
                QStringLiteral("UPDATE cue_points SET position_seconds = ? WHERE id = ?"));
            query.addBindValue(positionSeconds);
        }
        query.addBindValue(id);
        if (!query.exec()) {
            m_hooks.recordSqlError(QStringLiteral("LibraryManager::setWellKnownCue: "),
                QStringLiteral("Failed to update cue point: "), query);
            return false;
        }
        return true;
    }
    query.prepare(
        QStringLiteral("INSERT INTO cue_points (track_uid, role, label, position_seconds, color, "
                       "sort_order) VALUES (?, ?, '', ?, ?, ?)"));
    query.addBindValue(uid);
    query.addBindValue(cuePointKindToString(role));
    query.addBindValue(positionSeconds);
    query.addBindValue(colorColumn(color));
    query.addBindValue(order);
    if (!query.exec()) {
        m_hooks.recordSqlError(QStringLiteral("LibraryManager::setWellKnownCue: "),
            QStringLiteral("Failed to insert cue point: "), query);
        return false;
    }
    return true;
}

bool LibraryCueStorage::storeStartEndCueNow(int uid, const CuePoint &cue)
{
    if (!m_library->isOpen())
        return false;
    int id = 0;
    if (!cueRowId(QStringLiteral("LibraryManager::storeStartEndCue: "), uid, cue.role, &id))
        return false;
    QSqlQuery query(m_db);
    if (id > 0) {
        query.prepare(QStringLiteral("UPDATE cue_points SET position_seconds = ?, set_by_hand = ?, "
                                     "detected_threshold_db = ? WHERE id = ?"));
        query.addBindValue(cue.positionSeconds);
        query.addBindValue(originColumn(cue));
        query.addBindValue(thresholdColumn(cue));
        query.addBindValue(id);
    } else {
        query.prepare(QStringLiteral(
            "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, "
            "sort_order, set_by_hand, detected_threshold_db) VALUES (?, ?, '', ?, ?, ?, ?, ?)"));
        query.addBindValue(uid);
        query.addBindValue(cuePointKindToString(cue.role));
        query.addBindValue(cue.positionSeconds);
        query.addBindValue(colorColumn(cue.color));
        query.addBindValue(qMax(0, cueRoleInsertOrder(cue.role)));
        query.addBindValue(originColumn(cue));
        query.addBindValue(thresholdColumn(cue));
    }
    if (!query.exec()) {
        m_hooks.recordSqlError(QStringLiteral("LibraryManager::storeStartEndCue: "),
            QStringLiteral("Failed to store cue point: "), query);
        return false;
    }
    return true;
}

bool LibraryCueStorage::detectedStartEndPair(int uid, double startSeconds, double endSeconds,
    double thresholdDb, CuePoint *start, CuePoint *end)
{
    {
        QSqlQuery exists(m_db);
        exists.setForwardOnly(true);
        exists.prepare(QStringLiteral("SELECT 1 FROM tracks WHERE uid = ?"));
        exists.addBindValue(uid);
        if (!exists.exec() || !exists.next())
            return {};
    }
    // Cues that could not be read are not replaced by the supplied pair:
    // that would overwrite the stored ones, those set by hand included.
    bool read = false;
    QList<CuePoint> cues = m_library->cuePoints(uid, &read);
    if (!read)
        return false;
    applyDetectedStartEndCues(cues, startSeconds, endSeconds, thresholdDb);
    *start = *findCuePoint(cues, CueRole::Start);
    *end = *findCuePoint(cues, CueRole::End);
    return true;
}

bool LibraryCueStorage::storeDetectedStartEndCuesNow(
    int uid, double startSeconds, double endSeconds, double thresholdDb)
{
    static constexpr const char *Unit = "store_detected_cues";
    if (!m_hooks.beginUnit(QStringLiteral("LibraryManager::storeDetectedStartEndCues: "), Unit))
        return false;
    // Read inside the unit: what is stored follows the cues as they are now.
    CuePoint start;
    CuePoint end;
    if (!detectedStartEndPair(uid, startSeconds, endSeconds, thresholdDb, &start, &end)
        || !storeStartEndCueNow(uid, start) || !storeStartEndCueNow(uid, end)) {
        m_hooks.rollbackUnit(Unit);
        return false;
    }
    return m_hooks.commitUnit(QStringLiteral("LibraryManager::storeDetectedStartEndCues: "), Unit);
}

bool LibraryCueStorage::storeMissingStartEndCuesNow(int uid, const QList<CuePoint> &cues)
{
    if (!m_library->isOpen())
        return false;
    // Inside the caller's transaction this is a savepoint: a failure undoes
    // only this call's part and leaves the transaction to its owner.
    static constexpr const char *Unit = "store_missing_cues";
    if (!m_hooks.beginUnit(QStringLiteral("LibraryManager::storeMissingStartEndCues: "), Unit))
        return false;
    for (CueRole role : { CueRole::Start, CueRole::End }) {
        const CuePoint *cue = findCuePoint(cues, role);
        if (!cue)
            continue;
        int id = 0;
        if (!cueRowId(QStringLiteral("LibraryManager::storeMissingStartEndCues: "), uid, role, &id)
            || (id == 0 && !storeStartEndCueNow(uid, *cue))) {
            m_hooks.rollbackUnit(Unit);
            return false;
        }
    }
    return m_hooks.commitUnit(QStringLiteral("LibraryManager::storeMissingStartEndCues: "), Unit);
}

bool LibraryCueStorage::resetAllStartEndCuesToAutomatic()
{
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(
            QStringLiteral("UPDATE cue_points SET set_by_hand = 0, detected_threshold_db = NULL "
                           "WHERE role IN ('start', 'end')"))) {
        m_hooks.recordSqlError(QStringLiteral("LibraryManager::resetAllStartEndCuesToAutomatic: "),
            QStringLiteral("Failed to reset Start/End cue points: "), query);
        return false;
    }
    return true;
}
