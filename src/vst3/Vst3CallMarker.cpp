#include "vst3/Vst3CallMarker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <utility>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
QByteArray g_path;
// What the marker holds now: the innermost call (empty: no marker).
QByteArray g_current;
// The same, and since when, for a watch on another thread.
std::mutex g_runningLock;
QByteArray g_running;
QString g_runningPlugin;
std::atomic<qint64> g_runningSinceMs { 0 };

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setRunning(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    const QString plugin = text.isEmpty() ? QString()
                                          : QStringLiteral("%1 (%2)").arg(
                                              QFile::decodeName(lines.value(2)),
                                              QString::fromUtf8(lines.value(1)));
    const std::lock_guard<std::mutex> lock(g_runningLock);
    const bool had = !g_running.isEmpty();
    g_running = text;
    g_runningPlugin = plugin;
    if (text.isEmpty())
        g_runningSinceMs.store(0, std::memory_order_release);
    else if (!had)
        g_runningSinceMs.store(qMax<qint64>(1, steadyMs()), std::memory_order_release);
}

// A slot id, a call and a path of at most the crash mark's length.
constexpr int kMaxMarkerBytes = 4096;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

bool writeAll(int fd, const char *s, qsizetype n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, s, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        s += w;
        n -= w;
    }
    return true;
}

// Beside the marker and renamed over it: a run ended mid-write leaves the
// whole marker or none.
bool writeMarker(const QByteArray &text)
{
    const QByteArray part = g_path + ".part";
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, text.constData(), text.size());
    ::close(fd);
    if (!written || ::rename(part.constData(), g_path.constData()) != 0) {
        ::unlink(part.constData());
        return false;
    }
    return true;
}
} // namespace

Vst3CallMarker::Vst3CallMarker(
    const Vst3CrashGuard::Mark *mark, Vst3CrashGuard::Call call, bool pinsCrash)
    : m_scope(pinsCrash ? mark : nullptr, call)
{
    if (!mark || !mark->slotId[0] || g_path.isEmpty() || !onGuiThread())
        return;
    QByteArray text(mark->slotId);
    text += '\n';
    text += Vst3CrashGuard::callName(call);
    text += '\n';
    // A path with a line break in it would read as another line.
    text += QByteArray(mark->path).replace('\n', ' ');
    text += '\n';
    // A call made inside another one (events run while an editor closes)
    // names its own plug-in until it returns. The watch of the close follows
    // the call even where the disk took no marker.
    m_previous = g_current;
    g_current = text;
    setRunning(text);
    m_active = true;
    static bool toldUnwritable = false;
    if (!writeMarker(text) && !std::exchange(toldUnwritable, true))
        qWarning().noquote() << "The VST3 call marker could not be written:" << markerPath()
                             << "- a plugin call that never returns is not named at the next start";
}

Vst3CallMarker::~Vst3CallMarker()
{
    if (!m_active)
        return;
    g_current = m_previous;
    setRunning(g_current);
    if (g_current.isEmpty() || !writeMarker(g_current))
        ::unlink(g_path.constData());
}

qint64 Vst3CallMarker::runningSinceMs()
{
    return g_runningSinceMs.load(std::memory_order_acquire);
}

QString Vst3CallMarker::runningCall()
{
    const std::lock_guard<std::mutex> lock(g_runningLock);
    const QList<QByteArray> lines = g_running.split('\n');
    return g_running.isEmpty()
        ? QString()
        : QString::fromUtf8(lines.value(0) + '\n' + lines.value(1)).trimmed();
}

QString Vst3CallMarker::runningPlugin()
{
    const std::lock_guard<std::mutex> lock(g_runningLock);
    return g_runningPlugin;
}

void Vst3CallMarker::setMarkerPath(const QString &path)
{
    g_path = path.isEmpty() ? QByteArray() : QFile::encodeName(path);
    Vst3CrashGuard::setCallMarkerPath(path);
}

QString Vst3CallMarker::markerPath()
{
    return QFile::decodeName(g_path);
}

Vst3CallMarker::Left Vst3CallMarker::takeLeft(const QString &path)
{
    const Left left = peek(path);
    QFile::remove(path);
    return left;
}

Vst3CallMarker::Left Vst3CallMarker::peek(const QString &path)
{
    Left left;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return left;
    const QByteArray bytes = file.read(kMaxMarkerBytes + 1);
    file.close();
    // A cut marker is no marker of ours.
    if (bytes.size() > kMaxMarkerBytes)
        return left;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 2)
        return left;
    const QString call = QString::fromUtf8(lines.at(1).trimmed());
    // Only a call of ours counts: anything else is no marker.
    bool known = false;
    for (int i = 0; i <= int(Vst3CrashGuard::Call::EditorEvent); ++i)
        known = known
            || call == QLatin1String(Vst3CrashGuard::callName(Vst3CrashGuard::Call(i)));
    if (!known)
        return left;
    left.slotId = QString::fromUtf8(lines.at(0).trimmed());
    left.call = call;
    left.path = QFile::decodeName(lines.value(2).trimmed());
    return left;
}
