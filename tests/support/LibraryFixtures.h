#pragma once

#include <QString>

// Library files of earlier layouts, written with the sqlite3 shell from the
// layouts the library still has to open. Test thread only.
namespace LibraryFixtures {

// The tracks table as it was before loudness and referenced files existed.
QString oldTracksTableSql();

// A library written before the schema had a version: the old tracks table with
// three rows (uids 1, 2, 5), tags and a metadata table with an identity and two
// flags, user_version 0.
bool writeUnversionedLibrary(const QString &file, const QString &libraryId);

// A small library (one table, two rows) stamped with any user_version.
bool writeLibraryAtVersion(const QString &file, int version);

} // namespace LibraryFixtures
