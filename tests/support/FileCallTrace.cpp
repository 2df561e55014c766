/*
 * Runs a program under strace and turns the trace into lists of created files, with the mode each
 * one really got, and of mode changes. start() launches it, and stop() ends it if needed, gathers
 * its output and parses the trace once, so the lists are filled only after stop(). While parsing,
 * m_existing follows which paths exist, beginning with those from setExistingFiles(), so that
 * opening an existing file with O_CREAT is not taken for a creation.
 */
#include "FileCallTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <csignal>
#include <sys/stat.h>

namespace {

// These names form the strace filter, and parse() picks out the same calls by name, so a new call
// needs a change in both places.
const QStringList TracedCalls { QStringLiteral("open"), QStringLiteral("openat"),
    QStringLiteral("creat"), QStringLiteral("chmod"), QStringLiteral("fchmod"),
    QStringLiteral("fchmodat"), QStringLiteral("rename"), QStringLiteral("renameat"),
    QStringLiteral("renameat2"), QStringLiteral("linkat"), QStringLiteral("unlink"),
    QStringLiteral("unlinkat"), QStringLiteral("umask") };

// Returns the text between each pair of quotes, with escapes left as strace wrote them; a quote
// after a backslash does not end the string.
QStringList quotedStrings(const QString &args)
{
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList out;
    auto it = quoted.globalMatch(args);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// Reads a mode from the end of the arguments: "O_WRONLY|O_CREAT, 0644" gives 0644, which is 420 in
// decimal. Without an octal number at the end the result is -1.
int lastOctal(const QString &args)
{
    static const QRegularExpression octal(QStringLiteral("(?:^|[ ,])(0[0-7]*)\\s*$"));
    const auto match = octal.match(args);
    return match.hasMatch() ? match.captured(1).toInt(nullptr, 8) : -1;
}

} // namespace

FileCallTrace::FileCallTrace() = default;

FileCallTrace::~FileCallTrace()
{
    // stop() parses the trace file, so it has to come before the removal.
    stop();
    if (!m_traceFile.isEmpty())
        QFile::remove(m_traceFile);
}

bool FileCallTrace::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty();
}

void FileCallTrace::setExistingFiles(const QStringList &paths)
{
    // parse() makes its paths absolute in the same way, so that the two compare equal as strings.
    for (const QString &p : paths)
        m_existing.insert(QFileInfo(p).absoluteFilePath());
}

bool FileCallTrace::start(
    const QString &program, const QStringList &args, const QProcessEnvironment &env, int umaskValue)
{
    QTemporaryFile name(QDir::tempPath() + QStringLiteral("/orvix-trace-XXXXXX.txt"));
    // Only the unique name is wanted here: strace writes the file later, and the destructor
    // removes it.
    name.setAutoRemove(false);
    if (!name.open())
        return false;
    m_traceFile = name.fileName();
    name.close();
    m_umask = umaskValue;
    m_process = std::make_unique<QProcess>();
    // LeakSanitizer cannot run under ptrace and would fail the traced program.
    QProcessEnvironment traced = env;
    const QString asan = traced.value(QStringLiteral("ASAN_OPTIONS"));
    // Added at the end because a later option overrides an earlier one: "detect_leaks=1" becomes
    // "detect_leaks=1:detect_leaks=0".
    traced.insert(QStringLiteral("ASAN_OPTIONS"),
        asan.isEmpty() ? QStringLiteral("detect_leaks=0")
                       : asan + QStringLiteral(":detect_leaks=0"));
    m_process->setProcessEnvironment(traced);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    const mode_t mask = mode_t(umaskValue);
    // Runs in the child before strace starts, so the traced program inherits the mask while the
    // test process keeps its own.
    m_process->setChildProcessModifier([mask] { ::umask(mask); });
    // seccomp-bpf stops the program only at the traced calls, not at every
    // system call, so a start-up under a loaded CI machine stays quick.
    QStringList straceArgs { QStringLiteral("-f"), QStringLiteral("--seccomp-bpf"),
        QStringLiteral("-qq"), QStringLiteral("-o"),
        m_traceFile, QStringLiteral("-e"),
        QStringLiteral("trace=") + TracedCalls.join(QLatin1Char(',')), QStringLiteral("-e"),
        QStringLiteral("signal=none"), QStringLiteral("--"), program };
    straceArgs += args;
    m_process->start(QStandardPaths::findExecutable(QStringLiteral("strace")), straceArgs);
    // True means that strace has started, which says nothing yet about the program it runs.
    return m_process->waitForStarted(10000);
}

bool FileCallTrace::waitForFinished(int ms)
{
    return m_process && m_process->waitForFinished(ms);
}

int FileCallTrace::exitCode() const
{
    return m_process ? m_process->exitCode() : -1;
}

QString FileCallTrace::output()
{
    // readAll() empties the process's buffer, so the text is added to m_output and repeated calls
    // still return the whole of it.
    if (m_process)
        m_output += QString::fromUtf8(m_process->readAll());
    return m_output;
}

void FileCallTrace::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // The traced program is the first process in the trace; strace ends with it.
        QFile trace(m_traceFile);
        if (trace.open(QIODevice::ReadOnly)) {
            // With -f each line begins with a process id. An empty trace gives 0 here, and strace
            // is then ended by the fallback below.
            const qint64 pid
                = QString::fromUtf8(trace.readLine()).section(QLatin1Char(' '), 0, 0).toLongLong();
            // The check matters: kill() with 0 would signal the test's own process group.
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    output();
    // m_parsed keeps a second stop(), such as the destructor's, from adding the same entries
    // again.
    if (!m_parsed && !m_traceFile.isEmpty())
        parse();
}

void FileCallTrace::parse()
{
    m_parsed = true;
    QFile trace(m_traceFile);
    if (!trace.open(QIODevice::ReadOnly))
        return;
    // With -f a call can be split: "<unfinished ...>" and "<... name resumed>".
    QHash<QString, QString> unfinished;
    // Captures the process id, call name, arguments and result. Lines of another shape, such as
    // exit notices, don't match and are passed over.
    static const QRegularExpression whole(
        QStringLiteral("^(\\d+)\\s+(\\w+)\\((.*)\\)\\s+=\\s+(-?\\d+|\\?)"));
    // The program may change its umask on the way; the calls are in order.
    int currentMask = m_umask;
    // A requested 0666 under mask 022 becomes 0644. A negative mode means that none was found and
    // passes through unchanged.
    const auto applyMask
        = [&currentMask](int mode) { return mode < 0 ? mode : (mode & ~currentMask) & 07777; };
    while (!trace.atEnd()) {
        QString line = QString::fromUtf8(trace.readLine()).trimmed();
        const QString pid = line.section(QLatin1Char(' '), 0, 0);
        if (line.endsWith(QLatin1String("<unfinished ...>"))) {
            // Keyed by process id, since calls of several processes may interleave but each has at
            // most one pending.
            unfinished.insert(pid, line.chopped(int(qstrlen("<unfinished ...>"))).trimmed());
            continue;
        }
        const qsizetype resumed = line.indexOf(QLatin1String(" resumed>"));
        // The 9 is the length of " resumed>". The kept "12 umask(022" and the rest ") = 022" join
        // to "12 umask(022) = 022".
        if (line.contains(QLatin1String("<... ")) && resumed > 0 && unfinished.contains(pid))
            line = unfinished.take(pid) + line.mid(resumed + 9);
        m_lines << line;
        const auto match = whole.match(line);
        if (!match.hasMatch())
            continue;
        const QString call = match.captured(2);
        const QString args = match.captured(3);
        const long long result = match.captured(4).toLongLong();
        // A failed call changed nothing on disk, so it must not touch the lists or m_existing.
        if (result < 0)
            continue;
        if (call == QLatin1String("umask")) {
            // strace prints the mask in octal, so "022" has to be read in base 8, giving 18.
            currentMask = args.trimmed().toInt(nullptr, 8);
            continue;
        }
        const QStringList paths = quotedStrings(args);
        if (call == QLatin1String("open") || call == QLatin1String("openat")
            || call == QLatin1String("creat")) {
            if (paths.isEmpty())
                continue;
            const QString path = QFileInfo(paths.first()).absoluteFilePath();
            if (args.contains(QLatin1String("O_TMPFILE"))) {
                // With O_TMPFILE the path is the folder and the file has no name yet, so nothing
                // goes into m_existing.
                m_creations.append(
                    { path, applyMask(lastOctal(args)), call + QLatin1String(" O_TMPFILE") });
            } else if ((call == QLatin1String("creat") || args.contains(QLatin1String("O_CREAT")))
                && !m_existing.contains(path)) {
                m_creations.append({ path, applyMask(lastOctal(args)), call });
                // A second O_CREAT open of this path is then no longer a creation, until an unlink
                // or rename takes it out again.
                m_existing.insert(path);
            }
        } else if (call == QLatin1String("chmod") || call == QLatin1String("fchmodat")) {
            if (!paths.isEmpty())
                m_modeChanges.append({ paths.first(), lastOctal(args) });
        } else if (call == QLatin1String("fchmod")) {
            // Only the descriptor number is known here: "7, 0600" is listed as "fd 7". The umask
            // is not applied, as it has no effect on chmod calls.
            m_modeChanges.append(
                { QStringLiteral("fd ") + args.section(QLatin1Char(','), 0, 0), lastOctal(args) });
        } else if (call.startsWith(QLatin1String("rename")) || call == QLatin1String("linkat")) {
            if (paths.size() >= 2) {
                // A rename takes the old name away, while linkat leaves it in place. The creation
                // entry keeps the name the file was made under.
                if (call != QLatin1String("linkat"))
                    m_existing.remove(QFileInfo(paths.first()).absoluteFilePath());
                m_existing.insert(QFileInfo(paths.last()).absoluteFilePath());
            }
        } else if (call.startsWith(QLatin1String("unlink"))) {
            if (!paths.isEmpty())
                m_existing.remove(QFileInfo(paths.first()).absoluteFilePath());
        }
    }
}

QList<FileCallTrace::Creation> FileCallTrace::creationsUnder(const QString &folder) const
{
    const QString root = QFileInfo(folder).absoluteFilePath();
    QList<Creation> out;
    for (const Creation &c : m_creations) {
        // The added slash keeps a sibling out: for "/tmp/a", the path "/tmp/ab/x" does not count.
        if (c.path == root || c.path.startsWith(root + QLatin1Char('/')))
            out.append(c);
    }
    return out;
}

QList<FileCallTrace::ModeChange> FileCallTrace::modeChanges() const
{
    return m_modeChanges;
}
