#pragma once

#include <Qt>

// Item data roles of the library and show-list tables: written by the player
// window, read by the two delegates. Constants only.
namespace TrackItemRoles {
// Column 2: the library track uid (int); 0 or less = none.
constexpr int TrackUidRole = Qt::UserRole;
// Column 2: the track has a stored cover (bool).
constexpr int HasCoverRole = Qt::UserRole + 1;
// Column 2: the entry is a stream URL, not a file (bool).
constexpr int IsUrlRole = Qt::UserRole + 2;
// Every cell of a row whose file is missing or whose entry is unresolved (bool).
constexpr int MissingRole = Qt::UserRole + 100;
} // namespace TrackItemRoles
