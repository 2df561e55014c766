/*
 * Turns toolkit messages into masked lines of the log file, with all state in one LoggerState
 * shared by the process. init() opens the file and only then installs messageHandler(), which
 * filters by level, builds the line, lets rotate() start a new file when the line would pass the
 * size limit, and writes under writeLock. copyLogFile() and close() take the same lock, so they
 * run between two lines. After close() the handler stays installed and its lines go to standard
 * error.
 */
#include "FileLogger.h"

#include "foundation/UrlUserInfo.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

// file and fileBytes change only under writeLock; the atomics are set without it, so storing a
// setting does not wait for a line being written.
struct LoggerState
{
    std::unique_ptr<QFile> file;
    // Bytes in the file, counted as they are written: no stat per line.
    qint64 fileBytes = 0;
    std::mutex writeLock;
    std::atomic<qint64> rotationSize {FileLogger::kRotationSize};
    std::atomic<int> level {LOG_DEBUG};
    std::atomic<bool> consoleEcho {false};
    // Stays true after close(), so a second init() in the same process returns InitAlreadyDone.
    std::atomic<bool> initialised {false};
};

// Never destroyed: the process ends without running static destructors, and
// threads may still log while it ends.
LoggerState &state()
{
    static auto *s = new LoggerState;
    return *s;
}

// Per thread, so that only a nested message of the same thread is diverted; other threads wait for
// the lock as usual.
thread_local bool t_inHandler = false;

int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return LOG_DEBUG;
    case QtInfoMsg: return LOG_INFO;
    case QtWarningMsg: return LOG_WARNING;
    case QtCriticalMsg: return LOG_CRITICAL;
    case QtFatalMsg: return LOG_FATAL;
    }
    return LOG_FATAL;
}

QLatin1String labelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QLatin1String(" Debug  ");
    case QtInfoMsg: return QLatin1String("  Info  ");
    case QtWarningMsg: return QLatin1String("Warning ");
    case QtCriticalMsg: return QLatin1String("Critical");
    case QtFatalMsg: return QLatin1String(" Fatal  ");
    }
    return QLatin1String("");
}

QString timestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss,zzz"));
}

void writeStdout(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeStderr(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The four-argument arg() fills all places in one pass, so a "%1" inside the message text stays as
// it is; chained arg() calls would replace it.
QString fileLine(const QString &now, QLatin1String label, const QString &function,
                 const QString &text)
{
    return QStringLiteral("%1 | %2 | %3 | %4\n").arg(now, label, function, text);
}

// Under the write lock. The full log moves to its older file (the one before
// is dropped) and a new one begins with a line that says so. Should the move
// fail, the log is emptied in place: the bound holds either way.
void rotate(LoggerState &s)
{
    const QString path = s.file->fileName();
    const QString older = FileLogger::olderLogPath(path);
    const qint64 reached = s.fileBytes;
    // Closed before the move, since Windows may refuse to rename a file that is still open. The
    // older file has to go first as well: QFile::rename() does not overwrite.
    s.file->close();
    QFile::remove(older);
    const bool moved = QFile::rename(path, older);
    auto file = std::make_unique<QFile>(path);
    s.fileBytes = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, kOwnerOnly)) {
        // Kept closed: later lines go to the default output, as after close().
        s.file = std::move(file);
        writeStderr(
            QStringLiteral("Cannot open the log file %1 again after moving it\n").arg(path));
        return;
    }
    s.file = std::move(file);
    const QString note = moved
        ? QStringLiteral("The log reached %1 bytes; the lines before this one are in %2")
              .arg(reached)
              .arg(QFileInfo(older).fileName())
        : QStringLiteral("The log reached %1 bytes and was emptied; it could not be moved to %2")
              .arg(reached)
              .arg(QFileInfo(older).fileName());
    // A message logged from here would be diverted to standard error, as this thread is already
    // inside messageHandler(); so the line is built and written directly.
    const QByteArray bytes = fileLine(timestamp(), QLatin1String("  Info  "),
                                      QStringLiteral("FileLogger::rotate"), note)
                                 .toUtf8();
    s.file->write(bytes);
    s.fileBytes += bytes.size();
}

} // namespace

FileLogger::FileLogger() = default;

// The file belongs to the process and not to this object, so destroying any FileLogger closes the
// log for all threads.
FileLogger::~FileLogger()
{
    close();
}

// A failed open changes no state, so init() may be tried again with another path. The handler is
// installed last: the first message it receives finds the file, the level and the echo setting in
// place.
int FileLogger::init(const QString &path, bool append, LogLevel level, bool consoleEcho)
{
    LoggerState &s = state();
    if (s.initialised.load())
        return InitAlreadyDone;
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode = QIODevice::Text
        | (append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate);
    // The log names hosts, stations and files: owner-only from its first byte,
    // also when an older log was readable by others.
    if (!file->open(mode, kOwnerOnly))
        return InitCannotOpen;
    // The mode given to open() counts only for a file it creates; an existing log keeps its old
    // mode until here. The User flags are let through because Qt reports the current user's rights
    // in them too.
    if (file->permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
        file->setPermissions(kOwnerOnly);
    {
        std::lock_guard lock(s.writeLock);
        s.fileBytes = file->size();
        s.file = std::move(file);
    }
    s.level.store(level);
    s.consoleEcho.store(consoleEcho);
    s.initialised.store(true);
    qInstallMessageHandler(&FileLogger::messageHandler);
    return InitOk;
}

// The message is sent before the new level is stored, so the old level decides whether it is
// written.
void FileLogger::setLogLevel(LogLevel level)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).critical("Setting log level to %d", int(level));
    state().level.store(level);
}

LogLevel FileLogger::logLevel()
{
    return LogLevel(state().level.load());
}

bool FileLogger::isInitialised()
{
    return state().initialised.load();
}

bool FileLogger::startsEmpty(qint64 existingSize)
{
    return existingSize > 5242879;
}

// Only the last suffix moves behind ".old": "a.b.log" becomes "a.b.old.log", and "a" becomes
// "a.old".
QString FileLogger::olderLogPath(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString name = suffix.isEmpty()
        ? info.fileName() + QStringLiteral(".old")
        : info.completeBaseName() + QStringLiteral(".old.") + suffix;
    return info.dir().filePath(name);
}

void FileLogger::setRotationSize(qint64 bytes)
{
    state().rotationSize.store(bytes > 0 ? bytes : kRotationSize);
}

// "void A::b(int)" is cut to "void A::b" and then to "A::b"; with "char *A::b()" the star stays in
// the column. A null signature, as in release builds without message context, gives an empty
// column.
QString FileLogger::functionColumn(const char *signature)
{
    if (!signature)
        return {};
    QByteArray text(signature);
    const qsizetype paren = text.indexOf('(');
    if (paren >= 0)
        text.truncate(paren);
    const qsizetype blank = text.lastIndexOf(' ');
    if (blank >= 0)
        text.remove(0, blank + 1);
    return QString::fromUtf8(text);
}

// With the function "A::b", "[S1] A::b: ready" becomes "[S1] ready": at is 5, just after "] ", and
// the six characters of "A::b: " are left out. The name elsewhere in the text stays.
QString FileLogger::withoutRepeatedName(const QString &function, const QString &message)
{
    if (function.isEmpty() || !message.contains(function))
        return message;
    qsizetype at = 0;
    if (message.startsWith(QLatin1Char('['))) {
        const qsizetype close = message.indexOf(QLatin1String("] "));
        if (close < 0)
            return message;
        at = close + 2;
    }
    const QString lead = function + QLatin1String(": ");
    if (QStringView(message).mid(at).startsWith(lead))
        return message.left(at) + message.mid(at + lead.size());
    return message;
}

QString FileLogger::maskCredentials(const QString &text)
{
    QString result = text;
    if (result.contains(QLatin1String("uthorization"), Qt::CaseInsensitive))
        result = maskAuthorizationValues(result);
    // Up to the last '@' before the path: a password may hold '@', '#' or
    // '?' as typed, and none of it may reach the log.
    return UrlUserInfo::removeFrom(result);
}

// Finds the value ranges in the unchanged text first and replaces them afterwards. In
// "Authorization: Basic abc" the name ends at 13, the value starts at 15, the scheme word is
// stepped over to 21, and 21 to 24 becomes the mask.
QString FileLogger::maskAuthorizationValues(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("(?:proxy-)?authorization"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto isQuote = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    const auto isSchemeChar = [](QChar c) {
        return c.isLetterOrNumber() || QStringView(u"!#$%&'*+.^_`|~-").contains(c);
    };

    QString result = text;
    QList<QPair<qsizetype, qsizetype>> values; // start, length
    auto it = name.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const qsizetype size = text.size();
        qsizetype pos = match.capturedEnd();
        // A quoted name ("Authorization", 'authorization') needs its closing quote.
        const qsizetype start = match.capturedStart();
        if (start > 0 && isQuote(text.at(start - 1))) {
            if (pos >= size || text.at(pos) != text.at(start - 1))
                continue;
            ++pos;
        }
        while (pos < size && isBlank(text.at(pos)))
            ++pos;
        bool separated = false;
        if (pos < size && QStringView(u":=,").contains(text.at(pos))) {
            separated = true;
            ++pos;
            while (pos < size && isBlank(text.at(pos)))
                ++pos;
        }
        QChar quote;
        if (pos < size && isQuote(text.at(pos)))
            quote = text.at(pos++);
        // "Authorization failed" is prose, not a header.
        if (!separated && quote.isNull())
            continue;

        qsizetype end = pos;
        while (end < size && !isLineEnd(text.at(end))) {
            if (!quote.isNull() && text.at(end) == QLatin1Char('\\') && end + 1 < size) {
                end += 2;
                continue;
            }
            if (!quote.isNull() && text.at(end) == quote)
                break;
            ++end;
        }
        end = std::min(end, size);
        // The scheme word (Basic, Bearer, Digest) stays readable.
        qsizetype value = pos;
        while (value < end && isSchemeChar(text.at(value)) && text.at(value) != quote)
            ++value;
        // Only a first word followed by a blank counts as a scheme. In "Authorization: abc" the
        // word reaches the end, so value goes back to pos and all of it is masked.
        if (value > pos && value < end && isBlank(text.at(value))) {
            while (value < end && isBlank(text.at(value)))
                ++value;
        } else {
            value = pos;
        }
        values.append({value, end - value});
    }
    // From the back, so that a replacement of another length does not shift the start positions
    // still to be used.
    for (auto v = values.crbegin(); v != values.crend(); ++v)
        result.replace(v->first, v->second, QStringLiteral("********"));
    return result;
}

void FileLogger::messageHandler(QtMsgType type, const QMessageLogContext &context,
                                const QString &message)
{
    LoggerState &s = state();
    if (t_inHandler) {
        // A message raised while this thread writes a line: the lock is not
        // recursive, so it goes to the default output instead.
        writeStderr(maskCredentials(message) + QLatin1Char('\n'));
        return;
    }
    // Set before the lock is taken: a toolkit warning raised by the write below then takes the
    // branch above and does not wait for a lock its own thread holds.
    t_inHandler = true;
    {
        std::lock_guard lock(s.writeLock);
        if (levelOf(type) <= s.level.load()) {
            const QString function = functionColumn(context.function);
            // Masked once, for the file and the console alike: the time, the
            // label and the function column hold no credentials.
            const QString text = maskCredentials(withoutRepeatedName(function, message));
            const QString now = timestamp();
            const QString line = fileLine(now, labelOf(type), function, text);
            if (s.file && s.file->isOpen()) {
                const QByteArray bytes = line.toUtf8();
                // Checked before the write, so the line that would pass the limit goes to the new
                // file: with a limit of 100 and 90 bytes written, a line of 20 rotates first. An
                // empty file is not rotated, so a line longer than the limit is still written.
                if (s.fileBytes > 0 && s.fileBytes + bytes.size() > s.rotationSize.load())
                    rotate(s);
                if (s.file->isOpen()) {
                    s.file->write(bytes);
                    s.file->flush();
                    s.fileBytes += bytes.size();
                } else {
                    writeStderr(line);
                }
            } else {
                // Closed log: nothing is written to a discarded file.
                writeStderr(line);
            }
            if (s.consoleEcho.load())
                writeStdout(QStringLiteral("%1 | %2 | %3\n").arg(now, function, text));
        }
    }
    t_inHandler = false;
}

// Holds the lock for the whole copy, so no line is added and no rotation moves the file meanwhile.
// Errors are printed, not logged: a logged message would wait for the lock held here.
bool FileLogger::copyLogFile(const QString &destination)
{
    LoggerState &s = state();
    std::lock_guard lock(s.writeLock);
    if (!s.file) {
        writeStdout(QStringLiteral("Log file is not initialized\n"));
        return false;
    }
    // exists() follows a link and is false for one whose target is gone, so isSymLink() is asked
    // too. The old file has to go because QFile::copy() does not overwrite.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        QFile::remove(destination);
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
            writeStdout(QStringLiteral("Failed to remove existing log file: ") + destination
                        + QLatin1Char('\n'));
            return false;
        }
    }
    s.file->flush();
    if (!QFile::copy(s.file->fileName(), destination)) {
        writeStdout(QStringLiteral("Copying log file to ") + destination + QStringLiteral(" failed\n"));
        return false;
    }
    return true;
}

void FileLogger::close()
{
    LoggerState &s = state();
    std::lock_guard lock(s.writeLock);
    if (s.file) {
        s.file->close();
        s.file.reset();
    }
}
