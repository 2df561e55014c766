#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Keeps the user name and password of a library stream URL in the settings'
// protected form (keyring or sealed with the settings' key file), never in the
// clear in the database: the form stored in its place, the URL itself when a
// stream opens (read once per form while the library is open), and the
// keyring entries of removed rows, forgotten only once their removal is
// committed. GUI thread (the library manager's); owned by LibraryManager.
class LibraryUrlCredentials
{
public:
    // The URL as the database keeps it; nullopt when its user-info cannot be
    // protected (then it must not be stored).
    std::optional<QString> protect(const QString &url);
    // The URL to open for what the database keeps; without its user-info
    // when that cannot be read now.
    QString reveal(const QString &stored) const;
    // A row that kept `stored` was deleted; inside a transaction its entry
    // waits for the commit.
    void rowRemoved(const QString &stored, bool inTransaction);
    void transactionBegun();
    void transactionEnded(bool committed);
    void clear();

private:
    mutable QHash<QString, QString> m_revealed;
    QStringList m_formsToForget;
};
