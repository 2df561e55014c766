#pragma once

#include "foundation/LastError.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Appends one CSV row per song taken on air to the song protocol file (date,
// time, artist, title, the song text, listeners), UTF-8 without a byte-order
// mark, CR LF row ends, a header in each new or empty file. Folder and file
// name may hold strftime placeholders and are expanded at every write. Cells
// are written as they are: one that begins with = + - or @ is not defused
// (spreadsheets may read it as a formula), so the file stays plain CSV.
// GUI thread; created and owned by the main window (its parent).
class SongProtocolWriter : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NoFile = 1,
        OpenFailed = 2,
        NotSplit = 3,
        EmptySong = 4,
    };

    explicit SongProtocolWriter(QObject *parent = nullptr);

    void setEnabled(bool enabled);
    void setFolder(const QString &folder);
    void setFileName(const QString &fileName);
    void setFormat(const QString &format);
    void setDelimiter(const QString &text);
    bool isEnabled() const;
    QString delimiter() const;
    QString filePath() const;
    QString filePathAt(const QDateTime &when) const;

    ErrorCode write(const QString &song, int totalListeners);

    // The moment a row is written at and the file name is expanded for;
    // tests put a fixed clock here.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

    // The song text with each run of control characters made one blank, trimmed.
    static QString cleanSong(const QString &song);
    // Artist and title out of a cleaned song text by the song format; both
    // empty when it does not match (the title is then the whole text).
    static void splitSong(
        const QString &song, const QString &format, QString &artist, QString &title);

private:
    QString quoted(const QString &cell) const;
    QString row(const QStringList &cells) const;

    bool m_enabled = false;
    QString m_folder;
    QString m_fileName;
    QString m_format = QStringLiteral("%ARTIST% - %TITLE%");
    QString m_delimiter = QStringLiteral(",");
    Clock m_clock;
};
