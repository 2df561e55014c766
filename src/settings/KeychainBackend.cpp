#include "KeychainBackend.h"

#include <qt6keychain/keychain.h>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString ServiceName = QStringLiteral("ORVIX");

// What one job hands back to the waiting caller. Shared, since a job that
// outlives its time-out still finishes into it. Standard locks, not Qt's:
// QWaitCondition releases a QMutex inside Qt, where ThreadSanitizer does not
// see it, so the waiting caller would seem to hold the lock the job takes.
struct JobOutcome
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;
};

std::atomic<bool> g_unavailable { false };
std::atomic<bool> g_quitting { false };
std::mutex g_reasonMutex;
QString g_reason;

// The start's question. Never destroyed: its thread may still wait on the bus
// when the process ends.
struct Probe
{
    std::mutex mutex;
    std::condition_variable done;
    bool started = false;
    bool finished = false;
    std::chrono::steady_clock::time_point deadline;
};

Probe &probe()
{
    static Probe *p = new Probe;
    return *p;
}

void markUnavailable(const QString &reason)
{
    {
        const std::lock_guard<std::mutex> lock(g_reasonMutex);
        if (g_reason.isEmpty())
            g_reason = reason;
    }
    g_unavailable = true;
}

// QtKeychain queues its jobs on an executor object that lives in the thread of
// the first job, so that thread must stay the same for the whole process.
// Deliberately never stopped: the program ends without running exit handlers.
QObject *jobContext()
{
    static QThread *thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("Keychain"));
        t->start();
        return t;
    }();
    static QObject *context = [] {
        auto *object = new QObject;
        object->moveToThread(thread);
        return object;
    }();
    return context;
}

// The Secret Service is reached through GLib's shared session-bus
// connection, which by default ends the process with SIGTERM when the bus
// goes away. A broadcast must not stop because a desktop service did.
void keepRunningWhenTheBusCloses()
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    // The reference is kept: the shared connection lives only while someone
    // holds it, and a new one would have the default again.
    if (bus)
        g_dbus_connection_set_exit_on_close(bus, FALSE);
    if (error)
        g_error_free(error);
}

// Whether the Secret Service can keep a value: it answers, and it has a
// default keyring (without one a write waits for a prompt nobody sees). An
// empty text is a yes. A KDE desktop's store is KWallet, which QtKeychain
// asks on its own: not judged here.
QString secretServiceProblem()
{
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return QString();
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        const QString reason = QStringLiteral("no session bus: %1")
                                   .arg(QString::fromUtf8(error ? error->message : "unknown error"));
        if (error)
            g_error_free(error);
        return reason;
    }
    // Kept, as in keepRunningWhenTheBusCloses.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.secrets",
        "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "ReadAlias",
        g_variant_new("(s)", "default"), G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE,
        KeychainBackend::TimeoutMs, nullptr, &error);
    if (!reply) {
        QString reason;
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
            reason = QStringLiteral("it did not answer within %1 s").arg(KeychainBackend::TimeoutMs / 1000);
        else
            reason = QString::fromUtf8(error ? error->message : "unknown error");
        if (error)
            g_error_free(error);
        return reason;
    }
    const gchar *path = nullptr;
    g_variant_get(reply, "(&o)", &path);
    const bool noDefault = !path || qstrcmp(path, "/") == 0;
    g_variant_unref(reply);
    return noDefault ? QStringLiteral("it has no default keyring") : QString();
}

// Waits for the start's question, if one was asked. False when the store
// counts as absent now.
bool probeAllows()
{
    Probe &p = probe();
    std::unique_lock<std::mutex> lock(p.mutex);
    if (!p.started || p.finished)
        return !g_unavailable;
    if (g_quitting)
        return false;
    if (!p.done.wait_until(lock, p.deadline, [&p] { return p.finished; })) {
        p.finished = true;
        lock.unlock();
        markUnavailable(QStringLiteral("it did not answer within %1 s")
                            .arg(KeychainBackend::TimeoutMs / 1000));
        return false;
    }
    return !g_unavailable;
}

enum class Kind { Read, Write, Remove };

KeychainBackend::Result run(Kind kind, const QString &key, const QString &value, QString *out)
{
    if (g_unavailable || !probeAllows())
        return KeychainBackend::Result::Unavailable;
    auto outcome = std::make_shared<JobOutcome>();
    QMetaObject::invokeMethod(
        jobContext(),
        [kind, key, value, outcome] {
            static const bool prepared = (keepRunningWhenTheBusCloses(), true);
            Q_UNUSED(prepared);
            QKeychain::Job *job = nullptr;
            if (kind == Kind::Read) {
                job = new QKeychain::ReadPasswordJob(ServiceName);
            } else if (kind == Kind::Write) {
                auto *write = new QKeychain::WritePasswordJob(ServiceName);
                write->setTextData(value);
                job = write;
            } else {
                job = new QKeychain::DeletePasswordJob(ServiceName);
            }
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, [outcome](QKeychain::Job *finished) {
                const std::lock_guard<std::mutex> lock(outcome->mutex);
                outcome->error = finished->error();
                outcome->errorText = finished->errorString();
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                    outcome->text = read->textData();
                outcome->finished = true;
                outcome->done.notify_all();
            });
            job->start();
        },
        Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(outcome->mutex);
    const int timeoutMs = g_quitting ? KeychainBackend::QuitTimeoutMs : KeychainBackend::TimeoutMs;
    if (!outcome->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
            [&outcome] { return outcome->finished; })) {
        lock.unlock();
        markUnavailable(QStringLiteral("it did not answer within %1 ms").arg(timeoutMs));
        return KeychainBackend::Result::Unavailable;
    }
    switch (outcome->error) {
    case QKeychain::NoError:
        if (out)
            *out = outcome->text;
        return KeychainBackend::Result::Ok;
    case QKeychain::EntryNotFound:
        return KeychainBackend::Result::NotFound;
    default:
        // A failed removal leaves an entry behind; it says nothing about
        // whether the store can keep the next value.
        if (kind == Kind::Remove)
            return KeychainBackend::Result::Unavailable;
        markUnavailable(outcome->errorText.isEmpty()
                ? QStringLiteral("error %1").arg(int(outcome->error))
                : outcome->errorText);
        return KeychainBackend::Result::Unavailable;
    }
}

} // namespace

void KeychainBackend::startProbe()
{
    Probe &p = probe();
    {
        const std::lock_guard<std::mutex> lock(p.mutex);
        if (p.started)
            return;
        p.started = true;
        p.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    }
    std::thread([] {
        const QString problem = secretServiceProblem();
        Probe &p = probe();
        const std::lock_guard<std::mutex> lock(p.mutex);
        // A caller that gave up waiting has decided already.
        if (p.finished)
            return;
        if (!problem.isEmpty())
            markUnavailable(problem);
        p.finished = true;
        p.done.notify_all();
    }).detach();
}

void KeychainBackend::stopWaiting()
{
    g_quitting = true;
}

KeychainBackend::Result KeychainBackend::read(const QString &key, QString &value)
{
    return run(Kind::Read, key, QString(), &value);
}

KeychainBackend::Result KeychainBackend::write(const QString &key, const QString &value)
{
    return run(Kind::Write, key, value, nullptr);
}

KeychainBackend::Result KeychainBackend::remove(const QString &key)
{
    return run(Kind::Remove, key, QString(), nullptr);
}

bool KeychainBackend::isAvailable()
{
    return !g_unavailable;
}

QString KeychainBackend::unavailableReason()
{
    const std::lock_guard<std::mutex> lock(g_reasonMutex);
    return g_reason;
}
