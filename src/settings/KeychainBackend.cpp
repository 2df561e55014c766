#include "KeychainBackend.h"

#include <qt6keychain/keychain.h>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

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

const char *const SecretsName = "org.freedesktop.secrets";
const char *const SecretsPath = "/org/freedesktop/secrets";
const char *const SecretsService = "org.freedesktop.Secret.Service";

bool isKdeDesktop()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

// GLib's shared session-bus connection, or null. Not to be unreferenced (see
// keepRunningWhenTheBusCloses).
GDBusConnection *sessionBus()
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (error)
        g_error_free(error);
    if (bus)
        g_dbus_connection_set_exit_on_close(bus, FALSE);
    return bus;
}

int callTimeoutMs()
{
    return g_quitting ? KeychainBackend::QuitTimeoutMs : KeychainBackend::TimeoutMs;
}

enum class Asked { Answered, NoAnswer, Failed };

// One call to the Secret Service; `reply` is set when it answered.
Asked callService(GDBusConnection *bus, const char *path, const char *interface,
    const char *method, GVariant *arguments, const GVariantType *replyType, GVariant **reply)
{
    GError *error = nullptr;
    *reply = g_dbus_connection_call_sync(bus, SecretsName, path, interface, method, arguments,
        replyType, G_DBUS_CALL_FLAGS_NONE, callTimeoutMs(), nullptr, &error);
    if (*reply)
        return Asked::Answered;
    const bool timedOut = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT);
    if (error)
        g_error_free(error);
    return timedOut ? Asked::NoAnswer : Asked::Failed;
}

// The entries QtKeychain keeps under this program's service name (all of
// them for an empty key), unlocked and locked.
Asked searchEntries(GDBusConnection *bus, const QString &key, QStringList &unlocked,
    QStringList &locked)
{
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "server", ServiceName.toUtf8().constData());
    if (!key.isEmpty())
        g_variant_builder_add(&attributes, "{ss}", "user", key.toUtf8().constData());
    GVariant *reply = nullptr;
    const Asked asked = callService(bus, SecretsPath, SecretsService, "SearchItems",
        g_variant_new("(a{ss})", &attributes), G_VARIANT_TYPE("(aoao)"), &reply);
    if (asked != Asked::Answered)
        return asked;
    GVariantIter *open = nullptr;
    GVariantIter *shut = nullptr;
    g_variant_get(reply, "(aoao)", &open, &shut);
    const gchar *path = nullptr;
    while (g_variant_iter_next(open, "&o", &path))
        unlocked.append(QString::fromUtf8(path));
    while (g_variant_iter_next(shut, "&o", &path))
        locked.append(QString::fromUtf8(path));
    g_variant_iter_free(open);
    g_variant_iter_free(shut);
    g_variant_unref(reply);
    return Asked::Answered;
}

// Whether the keyring a new entry goes to (the default one) is locked.
bool defaultKeyringLocked(GDBusConnection *bus)
{
    GVariant *reply = nullptr;
    if (callService(bus, SecretsPath, SecretsService, "ReadAlias", g_variant_new("(s)", "default"),
            G_VARIANT_TYPE("(o)"), &reply)
        != Asked::Answered)
        return false;
    const gchar *alias = nullptr;
    g_variant_get(reply, "(&o)", &alias);
    const QByteArray collection = alias ? QByteArray(alias) : QByteArray("/");
    g_variant_unref(reply);
    if (collection == "/")
        return false;
    if (callService(bus, collection.constData(), "org.freedesktop.DBus.Properties", "Get",
            g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"),
            G_VARIANT_TYPE("(v)"), &reply)
        != Asked::Answered)
        return false;
    GVariant *value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool locked = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)
        && g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    return locked;
}

enum class Lock { Unknown, Open, Locked, NoAnswer };

// Asked before QtKeychain is: on a locked keyring it would have the service
// prompt for every entry, and a dismissed prompt reads as a missing entry.
Lock lockOf(Kind kind, const QString &key)
{
    if (isKdeDesktop())
        return Lock::Unknown; // KWallet, asked by QtKeychain on its own
    GDBusConnection *bus = sessionBus();
    if (!bus)
        return Lock::Unknown;
    QStringList unlocked;
    QStringList locked;
    const Asked asked = searchEntries(bus, key, unlocked, locked);
    if (asked == Asked::NoAnswer)
        return Lock::NoAnswer;
    if (asked == Asked::Failed)
        return Lock::Unknown;
    if (!unlocked.isEmpty())
        return Lock::Open;
    if (!locked.isEmpty())
        return Lock::Locked;
    if (kind == Kind::Write && defaultKeyringLocked(bus))
        return Lock::Locked;
    return Lock::Unknown;
}

KeychainBackend::Result run(Kind kind, const QString &key, const QString &value, QString *out)
{
    if (g_unavailable || !probeAllows())
        return KeychainBackend::Result::Unavailable;
    switch (lockOf(kind, key)) {
    case Lock::Locked:
        return KeychainBackend::Result::Locked;
    case Lock::NoAnswer:
        markUnavailable(QStringLiteral("it did not answer within %1 ms").arg(callTimeoutMs()));
        return KeychainBackend::Result::Unavailable;
    case Lock::Open:
    case Lock::Unknown:
        break;
    }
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

// The prompt's answer, from its Completed signal.
struct PromptAnswer
{
    bool completed = false;
    bool dismissed = true;
};

void onPromptCompleted(GDBusConnection *, const gchar *, const gchar *, const gchar *,
    const gchar *, GVariant *parameters, gpointer data)
{
    auto *answer = static_cast<PromptAnswer *>(data);
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(bv)")))
        return;
    gboolean dismissed = TRUE;
    GVariant *result = nullptr;
    g_variant_get(parameters, "(bv)", &dismissed, &result);
    if (result)
        g_variant_unref(result);
    answer->dismissed = dismissed;
    answer->completed = true;
}

gboolean onTick(gpointer)
{
    return G_SOURCE_CONTINUE;
}

// Runs the service's prompt and waits for its answer (on the calling thread,
// which must be one of its own: it waits up to PromptTimeoutMs).
bool runPrompt(GDBusConnection *bus, const QByteArray &prompt)
{
    GMainContext *context = g_main_context_new();
    g_main_context_push_thread_default(context);
    PromptAnswer answer;
    const guint subscription = g_dbus_connection_signal_subscribe(bus, SecretsName,
        "org.freedesktop.Secret.Prompt", "Completed", prompt.constData(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, onPromptCompleted, &answer, nullptr);
    GVariant *reply = nullptr;
    const bool asked = callService(bus, prompt.constData(), "org.freedesktop.Secret.Prompt",
                           "Prompt", g_variant_new("(s)", ""), nullptr, &reply)
        == Asked::Answered;
    if (reply)
        g_variant_unref(reply);
    // Wakes the wait now and then, so that quitting ends it.
    GSource *tick = g_timeout_source_new(200);
    g_source_set_callback(tick, onTick, nullptr, nullptr);
    g_source_attach(tick, context);
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(KeychainBackend::PromptTimeoutMs);
    while (asked && !answer.completed && !g_quitting && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(context, TRUE);
    if (asked && !answer.completed) {
        if (callService(bus, prompt.constData(), "org.freedesktop.Secret.Prompt", "Dismiss",
                nullptr, nullptr, &reply)
            == Asked::Answered)
            g_variant_unref(reply);
    }
    g_source_destroy(tick);
    g_source_unref(tick);
    g_dbus_connection_signal_unsubscribe(bus, subscription);
    while (g_main_context_iteration(context, FALSE)) { }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return answer.completed && !answer.dismissed;
}

// True when none of this program's entries is locked any more.
bool unlockEntries()
{
    if (g_unavailable || g_quitting || isKdeDesktop())
        return false;
    GDBusConnection *bus = sessionBus();
    if (!bus)
        return false;
    QStringList unlocked;
    QStringList locked;
    if (searchEntries(bus, QString(), unlocked, locked) != Asked::Answered)
        return false;
    if (locked.isEmpty())
        return true;
    GVariantBuilder objects;
    g_variant_builder_init(&objects, G_VARIANT_TYPE("ao"));
    for (const QString &path : std::as_const(locked))
        g_variant_builder_add(&objects, "o", path.toUtf8().constData());
    GVariant *reply = nullptr;
    if (callService(bus, SecretsPath, SecretsService, "Unlock", g_variant_new("(ao)", &objects),
            G_VARIANT_TYPE("(aoo)"), &reply)
        != Asked::Answered)
        return false;
    GVariantIter *done = nullptr;
    const gchar *promptPath = nullptr;
    g_variant_get(reply, "(ao&o)", &done, &promptPath);
    const QByteArray prompt(promptPath ? promptPath : "/");
    g_variant_iter_free(done);
    g_variant_unref(reply);
    if (prompt != "/" && !runPrompt(bus, prompt))
        return false;
    unlocked.clear();
    locked.clear();
    return searchEntries(bus, QString(), unlocked, locked) == Asked::Answered && locked.isEmpty();
}

struct UnlockQuestion
{
    std::mutex mutex;
    bool open = false;
    QList<std::pair<QPointer<QObject>, std::function<void(bool)>>> waiting;
};

UnlockQuestion &unlockQuestion()
{
    // Never destroyed: its thread may still wait on the prompt at the end.
    static UnlockQuestion *question = new UnlockQuestion;
    return *question;
}

} // namespace

void KeychainBackend::requestUnlock(QObject *context, const std::function<void(bool)> &done)
{
    UnlockQuestion &question = unlockQuestion();
    {
        const std::lock_guard<std::mutex> lock(question.mutex);
        question.waiting.append({ QPointer<QObject>(context), done });
        if (question.open)
            return;
        question.open = true;
    }
    std::thread([] {
        const bool unlocked = unlockEntries();
        UnlockQuestion &q = unlockQuestion();
        QList<std::pair<QPointer<QObject>, std::function<void(bool)>>> waiting;
        {
            const std::lock_guard<std::mutex> lock(q.mutex);
            waiting = std::exchange(q.waiting, {});
            q.open = false;
        }
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        // The pointers are made and read on the GUI thread only.
        QMetaObject::invokeMethod(
            app,
            [waiting = std::move(waiting), unlocked] {
                for (const auto &[receiver, callback] : waiting) {
                    if (receiver)
                        callback(unlocked);
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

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
