#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

class QSqlDatabase;

// One prepared statement read straight through SQLite, for lists where the
// Qt driver's QVariant per value and its UTF-16 conversion per text cost
// most of the time. The values read as QSqlQuery::value() would give them
// for the same column. Used on the thread that owns the connection, by
// whoever reads; lives for one read.
class SqliteStatement
{
public:
    // The connection under a Qt SQLite database; null for any other driver.
    static sqlite3 *handleOf(const QSqlDatabase &db);

    SqliteStatement(sqlite3 *db, const char *text)
        : m_db(db)
    {
        m_code = db ? sqlite3_prepare_v2(db, text, -1, &m_statement, nullptr) : SQLITE_MISUSE;
    }
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement && m_code == SQLITE_OK; }
    // False at the end and on an error; failed() tells them apart.
    bool next()
    {
        if (!isValid())
            return false;
        m_code = sqlite3_step(m_statement);
        if (m_code == SQLITE_ROW) {
            m_code = SQLITE_OK;
            return true;
        }
        if (m_code == SQLITE_DONE)
            m_code = SQLITE_OK;
        return false;
    }
    bool failed() const { return m_code != SQLITE_OK || !m_statement; }
    QSqlError error() const
    {
        const QString text = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                  : QStringLiteral("no SQLite connection");
        return QSqlError(QString(), text, QSqlError::StatementError,
            QString::number(m_db ? sqlite3_extended_errcode(m_db) : m_code));
    }

    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    QString text(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_TEXT: {
            // An empty text stays an empty string, not a null one.
            const auto *data
                = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
            return QString::fromUtf8(data ? data : "", sqlite3_column_bytes(m_statement, column));
        }
        case SQLITE_NULL:
            return QString();
        default:
            return valueOf(column).toString();
        }
    }
    qint64 integer(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(m_statement, column);
        case SQLITE_NULL:
            return 0;
        default:
            return valueOf(column).toLongLong();
        }
    }
    int integer32(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return int(sqlite3_column_int64(m_statement, column));
        case SQLITE_NULL:
            return 0;
        default:
            return valueOf(column).toInt();
        }
    }
    double real(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return double(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_NULL:
            return 0.0;
        default:
            return valueOf(column).toDouble();
        }
    }
    bool textEquals(int column, QLatin1String expected) const
    {
        if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
            return text(column) == expected;
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return data && QLatin1String(data, sqlite3_column_bytes(m_statement, column)) == expected;
    }

private:
    // The rare value stored under another type than its column's: converted
    // as the Qt driver's QVariant would be.
    QVariant valueOf(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_statement, column));
        case SQLITE_BLOB: {
            const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(m_statement, column)));
        }
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        default: {
            const auto *data
                = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
            return QVariant(
                QString::fromUtf8(data ? data : "", sqlite3_column_bytes(m_statement, column)));
        }
        }
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    int m_code = SQLITE_OK;
};
