/*
 * Runs a jackd of the test's own and drives JACK's command-line tools against it. start() claims a
 * server name, clears leftovers of that name when /dev/shm is shared, launches jackd and polls
 * with jack_lsp until a client gets through; only then does it point JACK_DEFAULT_SERVER at the
 * server. stop() continues a paused jackd, ends it and gives the name back. The port queries and
 * connectMetroToInput() go through runTool() and read the text the tools print.
 */
#include "JackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {
constexpr int ServerSlots = 8;

// Set by support/run-with-private-shm once /dev/shm is this process's own.
bool privateShm()
{
    return qEnvironmentVariableIntValue("ORVIX_TEST_PRIVATE_SHM") == 1;
}
}

JackServer::JackServer() = default;

bool JackServer::claimName()
{
    // Still held when an earlier start() could not launch jackd, or jackd ended without stop();
    // the same name is then used again.
    if (m_slotLock)
        return true;
    if (privateShm()) {
        m_name = QStringLiteral("orvix-test");
        return true;
    }
    // Tests run in parallel: wait a little for a slot another test gives back.
    QElapsedTimer timer;
    timer.start();
    do {
        for (int slot = 0; slot < ServerSlots; ++slot) {
            auto lock = std::make_unique<QLockFile>(
                QDir::tempPath() + QStringLiteral("/orvix-test-jack-%1.lock").arg(slot));
            // Turns off expiry by age, as a test may hold its slot for longer than Qt's default of
            // 30 seconds.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                m_slotLock = std::move(lock);
                m_name = QStringLiteral("orvix-test-%1").arg(slot);
                return true;
            }
        }
        QThread::msleep(100);
    } while (timer.elapsed() < 60000);
    return false;
}

JackServer::~JackServer()
{
    stop();
}

void JackServer::removeStaleEntries() const
{
#ifdef Q_OS_LINUX
    // A server of this name killed earlier leaves its socket and semaphores;
    // the slot lock says no live test uses the name.
    const QDir shm(QStringLiteral("/dev/shm"));
    // Slot 3 under user id 1000 gives "jack_orvix-test-3_" and "jack_sem.1000_orvix-test-3_"; the
    // closing underscore keeps longer names from matching.
    const QString socketPrefix = QStringLiteral("jack_%1_").arg(m_name);
    const QString semaphorePrefix = QStringLiteral("jack_sem.%1_%2_").arg(::getuid()).arg(m_name);
    // QDir::System brings in the sockets, which Qt does not list as plain files.
    for (const QString &entry : shm.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!entry.startsWith(socketPrefix) && !entry.startsWith(semaphorePrefix))
            continue;
        const QString path = shm.filePath(entry);
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
#endif
}

bool JackServer::fail(const QString &reason)
{
    m_failure = QStringLiteral("JACK test server \"%1\": %2").arg(m_name, reason);
    return false;
}

bool JackServer::runTool(
    const QString &program, const QStringList &arguments, QString *out, int timeoutMs) const
{
    QProcess tool;
    // The variables go into the tool's own environment because start() calls this before it has
    // set them for the test process; the second keeps a tool from launching a server itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JACK_DEFAULT_SERVER"), m_name);
    env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    // Filled even when the tool then reports failure, but left untouched after a time-out.
    if (out)
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool JackServer::start(int timeoutMs)
{
    if (isRunning())
        return true;
    m_failure.clear();
    m_log.clear();
    if (!claimName())
        return fail(QStringLiteral(
            "all %1 server names of the tests stayed in use by other tests for a minute")
                        .arg(ServerSlots));
    if (!privateShm())
        removeStaleEntries();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // A test that crashes or is killed by its time-out must not leave its
    // server running; a parent gone before the signal was armed counts too.
    const pid_t parent = ::getpid();
    // Runs in the forked child before jackd replaces it. The kernel ties the signal to the thread
    // that forked, so start() belongs on a thread that outlives the server.
    m_process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
    });
#endif
    m_process->start(QStringLiteral("jackd"),
        { QStringLiteral("--no-realtime"), QStringLiteral("-n"), m_name, QStringLiteral("-d"),
            QStringLiteral("dummy"), QStringLiteral("-r"), QString::number(m_sampleRate),
            QStringLiteral("-p"), QString::number(m_period) });
    if (!m_process->waitForStarted(5000))
        return fail(QStringLiteral("jackd could not be started: ") + m_process->errorString());

    QElapsedTimer timer;
    timer.start();
    bool ready = false;
    while (timer.elapsed() < timeoutMs && isRunning()) {
        // jackd may be running well before it accepts clients, so a jack_lsp that succeeds is the
        // sign of readiness. Each try has up to 2 s, so the loop can end somewhat after timeoutMs.
        if (runTool(QStringLiteral("jack_lsp"), {}, nullptr, 2000)) {
            ready = true;
            break;
        }
        QThread::msleep(50);
    }
    if (!ready) {
        const bool exited = !isRunning();
        // Ends jackd but keeps the QProcess, whose remaining output and exit code are read below.
        stop();
        m_log += QString::fromLocal8Bit(m_process->readAll());
        if (m_log.contains(QLatin1String("Too many servers already active")))
            return fail(QStringLiteral(
                "JACK's registry in /dev/shm has no free server slot: %1 servers, running or "
                "killed without clean-up by other processes, hold them all. Run the test "
                "through CTest as root, which gives it a /dev/shm of its own, or end those "
                "servers.")
                            .arg(ServerSlots));
        if (exited)
            return fail(QStringLiteral("jackd ended before it accepted clients (exit code %1)")
                            .arg(m_process->exitCode()));
        return fail(QStringLiteral("jackd accepted no client within %1 ms").arg(timeoutMs));
    }
    m_hadPreviousServer = qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER");
    m_previousServer = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
    qputenv("JACK_NO_START_SERVER", "1");
    return true;
}

bool JackServer::pause()
{
    if (!isRunning() || ::kill(pid_t(m_process->processId()), SIGSTOP) != 0)
        return false;
    m_paused = true;
    return true;
}

bool JackServer::resume()
{
    if (!isRunning() || ::kill(pid_t(m_process->processId()), SIGCONT) != 0)
        return false;
    m_paused = false;
    return true;
}

void JackServer::stop()
{
    if (!m_process)
        return;
    // A stopped process does not act on SIGTERM until it is continued, so without this the wait
    // below would run its full 5 s and end in a kill.
    if (m_paused)
        resume();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    if (m_hadPreviousServer)
        qputenv("JACK_DEFAULT_SERVER", m_previousServer);
    else
        qunsetenv("JACK_DEFAULT_SERVER");
    m_hadPreviousServer = false;
    // Comes last, so that no other test can claim the name while this jackd still uses it.
    m_slotLock.reset();
}

bool JackServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString JackServer::output() const
{
    // readAll() empties the process's buffer, so the text is gathered in m_log and repeated calls
    // still return what was read before.
    if (m_process)
        m_log += QString::fromLocal8Bit(m_process->readAll());
    return m_failure.isEmpty() ? m_log : m_failure + QLatin1Char('\n') + m_log;
}

QString JackServer::clientPort(const QString &prefix) const
{
    QString ports;
    runTool(QStringLiteral("jack_lsp"), {}, &ports);
    for (const QString &port : ports.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = port.trimmed();
        // Passes over the backend's ports and jack_metro's. Of "ORVIX:in_1" the part after the
        // last colon, "in_1", is compared with the prefix.
        if (!name.startsWith(QLatin1String("system:")) && !name.startsWith(QLatin1String("metro"))
            && name.section(QLatin1Char(':'), -1).startsWith(prefix))
            return name;
    }
    return {};
}

QStringList JackServer::linksOf(const QString &port) const
{
    QString listing;
    if (!runTool(QStringLiteral("jack_lsp"), { QStringLiteral("-c"), port }, &listing, 2000))
        return {};
    // The port's own line, then one indented line per link.
    QStringList links;
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t')))
            links.append(line.trimmed());
    }
    return links;
}

bool JackServer::connectMetroToInput(int timeoutMs) const
{
    // Events are processed between tries, so a program under test in this process can go on to
    // register its ports.
    return QTest::qWaitFor(
        [this] {
            QString ports;
            runTool(QStringLiteral("jack_lsp"), {}, &ports);
            const QStringList metro = ports.split(QLatin1Char('\n')).filter(QStringLiteral("metro:"));
            const QString in = clientPort(QStringLiteral("in"));
            if (metro.isEmpty() || in.isEmpty())
                return false;
            QString connections;
            runTool(QStringLiteral("jack_lsp"), { QStringLiteral("-c"), in }, &connections);
            // A link that exists counts as success without jack_connect, which reports failure for
            // ports already joined.
            return connections.contains(QStringLiteral("metro:"))
                || runTool(QStringLiteral("jack_connect"), { metro.first().trimmed(), in });
        },
        timeoutMs);
}
