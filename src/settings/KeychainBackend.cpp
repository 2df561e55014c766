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
std::mutex g_reasonMutex;
QString g_reason;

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

enum class Kind { Read, Write, Remove };

KeychainBackend::Result run(Kind kind, const QString &key, const QString &value, QString *out)
{
    if (g_unavailable)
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
    if (!outcome->done.wait_for(lock, std::chrono::milliseconds(KeychainBackend::TimeoutMs),
            [&outcome] { return outcome->finished; })) {
        lock.unlock();
        markUnavailable(QStringLiteral("it did not answer within %1 s")
                            .arg(KeychainBackend::TimeoutMs / 1000));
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
