/*
 * Writes single edits of tracks and tags through the manager's connection. Each method first
 * checks that the library is open, then runs prepared statements with bound values, so user text
 * never becomes part of the SQL. The metadata, comment and tag-set edits call metadataUpdated once
 * their write has succeeded. Only the tag-set edit needs a unit of work, because it must clear and
 * refill as one step. For the updates, true means that the statement ran, not that a row had the
 * uid.
 */
#include "LibraryTrackEdits.h"

#include "LibraryManager.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Keeps "no value" apart from "empty value": QString() is stored as NULL, QString("") as ''. The
// null is built explicitly because in Qt 6 a QVariant made from a null QString is not itself null.
QVariant nullableText(const QString &text)
{
    return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

// The library and the connection are borrowed and must outlive this object. The hooks are called
// without a test, so each one used here must be filled; an empty std::function throws when called.
LibraryTrackEdits::LibraryTrackEdits(LibraryManager *library, QSqlDatabase &db, Hooks hooks)
    : m_library(library)
    , m_db(db)
    , m_hooks(std::move(hooks))
{ }

// Overwrites all eight columns at once. A caller that wants to change only the title must pass the
// current values of the others, since a null text clears its column.
bool LibraryTrackEdits::updateTrackMetadataNow(int uid, const QString &title, const QString &artist,
    const QString &album, double duration, int sampleRate, int channels, int bitDepth,
    const QString &codec)
{
    const QString method = QStringLiteral("LibraryManager::updateTrackMetadata: ");
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE tracks SET title = ?, artist = ?, album = ?, duration = ?, "
                       "sample_rate = ?, channels = ?, bit_depth = ?, codec = ? WHERE uid = ?"));
    // Values are bound by position, so these calls must follow the order of the question marks,
    // with uid last for the WHERE.
    query.addBindValue(nullableText(title));
    query.addBindValue(nullableText(artist));
    query.addBindValue(nullableText(album));
    query.addBindValue(duration);
    query.addBindValue(sampleRate);
    query.addBindValue(channels);
    query.addBindValue(bitDepth);
    query.addBindValue(nullableText(codec));
    query.addBindValue(uid);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to update metadata: "), query);
        return false;
    }
    // Called after the write, so a receiver that reads the row through this connection gets the
    // new values.
    m_hooks.metadataUpdated(uid);
    return true;
}

bool LibraryTrackEdits::updateTrackCommentNow(int uid, const QString &comment)
{
    const QString method = QStringLiteral("LibraryManager::updateTrackComment: ");
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE tracks SET comment = ? WHERE uid = ?"));
    query.addBindValue(nullableText(comment));
    query.addBindValue(uid);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to update comment: "), query);
        return false;
    }
    m_hooks.metadataUpdated(uid);
    return true;
}

// A stored lufs_integrated is what makes the list reader set hasLoudness, so after this even a
// value of 0.0 counts as measured. SQLite stores a NaN as NULL, which reads back as not measured.
bool LibraryTrackEdits::updateTrackLoudnessNow(int uid, double lufsIntegrated, double truePeakDbtp)
{
    const QString method = QStringLiteral("LibraryManager::updateTrackLoudness: ");
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE tracks SET lufs_integrated = ?, true_peak_dbtp = ? WHERE uid = ?"));
    query.addBindValue(lufsIntegrated);
    query.addBindValue(truePeakDbtp);
    query.addBindValue(uid);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to update loudness: "), query);
        return false;
    }
    return true;
}

// Stores the factor as given, without clamping, and does not call metadataUpdated.
bool LibraryTrackEdits::updateTrackVolumeNow(int uid, double volume)
{
    const QString method = QStringLiteral("LibraryManager::updateTrackVolume: ");
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE tracks SET volume = ? WHERE uid = ?"));
    query.addBindValue(volume);
    query.addBindValue(uid);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to update volume: "), query);
        return false;
    }
    return true;
}

// Gives the uid of the tag with this name, whether new or already there, or -1 when the library is
// closed, the name is blank or the database fails. Trimming makes " Jazz " and "Jazz" the same
// tag.
int LibraryTrackEdits::addTag(const QString &name)
{
    const QString method = QStringLiteral("LibraryManager::addTag: ");
    if (!m_library->isOpen())
        return -1;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return -1;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO tags (name) VALUES (?)"));
    query.addBindValue(trimmed);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to add tag: "), query);
        return -1;
    }
    // Only the row count tells a new tag from an ignored clash; the last
    // insert id may belong to an earlier statement.
    if (query.numRowsAffected() > 0)
        return query.lastInsertId().toInt();
    // The insert was ignored, so the name already exists. The search must use the same trimmed
    // text as the insert to find the row it clashed with.
    QSqlQuery lookup(m_db);
    lookup.setForwardOnly(true);
    lookup.prepare(QStringLiteral("SELECT uid FROM tags WHERE name = ?"));
    lookup.addBindValue(trimmed);
    if (!lookup.exec() || !lookup.next())
        return -1;
    return lookup.value(0).toInt();
}

bool LibraryTrackEdits::deleteTag(int tagUid)
{
    if (!m_library->isOpen())
        return false;
    // Links go before the tag, so they are removed even where foreign keys are not enforced and
    // the cascade would not act.
    QSqlQuery links(m_db);
    links.prepare(QStringLiteral("DELETE FROM track_tags WHERE tag_uid = ?"));
    links.addBindValue(tagUid);
    links.exec();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM tags WHERE uid = ?"));
    query.addBindValue(tagUid);
    return query.exec();
}

// Replaces the whole set instead of adding to it: a track with tags 1 and 2 given the list 2, 3
// ends with 2 and 3, and an empty list removes all its tags.
bool LibraryTrackEdits::setTrackTagsNow(int uid, const QList<int> &tagUids)
{
    const QString method = QStringLiteral("LibraryManager::setTrackTags: ");
    if (!m_library->isOpen())
        return false;
    // Begin, commit and rollback must name the same unit, hence one constant.
    static constexpr const char *Unit = "set_track_tags";
    if (!m_hooks.units.beginUnit(method, Unit))
        return false;
    QSqlQuery clear(m_db);
    clear.prepare(QStringLiteral("DELETE FROM track_tags WHERE track_uid = ?"));
    clear.addBindValue(uid);
    if (!clear.exec()) {
        // The error is recorded before the rollback, while the query still describes this failure;
        // the rollback then brings back the tags the track had.
        m_hooks.units.recordSqlError(method, QStringLiteral("Failed to clear tags: "), clear);
        m_hooks.units.rollbackUnit(Unit);
        return false;
    }
    // A tag uid listed twice, an unknown tag or an unknown track inserts
    // nothing; only a database error stops the call.
    for (int tagUid : tagUids) {
        QSqlQuery link(m_db);
        // The SELECT yields one row when both the track and the tag exist, and none otherwise. A
        // plain VALUES insert would not do: OR IGNORE covers a repeated pair but not a foreign key
        // error, so an unknown tag could fail the whole call.
        link.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO track_tags (track_uid, tag_uid) "
            "SELECT t.uid, g.uid FROM tracks t, tags g WHERE t.uid = ? AND g.uid = ?"));
        link.addBindValue(uid);
        link.addBindValue(tagUid);
        if (!link.exec()) {
            m_hooks.units.recordSqlError(
                method, QStringLiteral("Failed to add tag to track: "), link);
            m_hooks.units.rollbackUnit(Unit);
            return false;
        }
    }
    if (!m_hooks.units.commitUnit(method, Unit))
        return false;
    // Waits for the commit, so no receiver sees the track between clearing and refilling.
    m_hooks.metadataUpdated(uid);
    return true;
}
