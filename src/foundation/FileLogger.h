#pragma once

#include "foundation/LastError.h"

#include <QObject>
#include <QString>

class QMessageLogContext;

// The process-wide log writer, installed as the toolkit's message handler:
// filters by LogLevel, writes "time | level | function | text" lines to the
// log file (flushed per line), echoes them to standard output and hides
// credentials. A log that grows past kRotationSize while the program runs
// moves to the older file beside it (one kept, the one before is dropped)
// and starts again, so a loud path cannot fill the disk during a show. All
// state is static; any thread may log, one lock serialises whole messages.
// init() runs once on the GUI thread (main window).
class FileLogger : public QObject, public LastError
{
public:
    enum InitResult : int { InitOk = 0, InitCannotOpen = 1, InitAlreadyDone = 2 };

    // The size past which the running log is rotated; the log and its older
    // file together stay under twice this.
    static constexpr qint64 kRotationSize = 16 * 1024 * 1024;

    FileLogger();
    ~FileLogger() override;

    static int init(const QString &path, bool append, LogLevel level, bool consoleEcho);
    static void setLogLevel(LogLevel level);
    static LogLevel logLevel();
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);
    static bool copyLogFile(const QString &destination);
    static void close();
    static bool isInitialised();

    // The function column: the text before the first '(' and, of that, the
    // part after the last blank.
    static QString functionColumn(const char *signature);
    // The message without a lead that repeats the function column
    // ("Name: " or "[Station] Name: "), so a line names its method once.
    static QString withoutRepeatedName(const QString &function, const QString &message);
    // Masks every Authorization / Proxy-Authorization value (any scheme, any
    // case, quoted or not, up to the line end or the value's closing quote)
    // and drops the user-info part of URLs.
    static QString maskCredentials(const QString &text);
    // Whether a log file of this size is emptied (not appended to) at start.
    static bool startsEmpty(qint64 existingSize);
    // The older file a rotated log moves to: "ORVIX.log" -> "ORVIX.old.log".
    static QString olderLogPath(const QString &path);
    // Tests lower the rotation size; 0 or less restores kRotationSize.
    static void setRotationSize(qint64 bytes);

private:
    static QString maskAuthorizationValues(const QString &text);
};
