/*
 * Checks how a crash inside a VST3 plug-in is turned into a report and what the next program start
 * does about it. The tests in this process check the report text, the mapping from signals to
 * fault codes, and when the SIGSEGV handler is installed and given back. Real crashes run in a
 * child process, since they end it; its standard error, log and settings file are then read here.
 * A second settings object on the same file plays the next start, and the loading marker and slot
 * flags stored in that file carry the news from one to the other.
 */
#include "CutPluginBundle.h"
#include "MessageCapture.h"
#include "RealVst3Plugins.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "foundation/MessageBoxPrompts.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3RackService.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace {
// Formats the record into a fixed buffer and strips the first two " | " fields of each line, so
// "critical | vst3Crash | Exception code: 0xc0000005" becomes "Exception code: 0xc0000005".
// section() keeps any later " | " in the text, and empty lines are dropped before the comparison.
QStringList reportLines(const Vst3CrashRecord &record, const char *context = "ctx")
{
    char buf[4096];
    vst3FormatCrashReport(context, record, buf, int(sizeof(buf)));
    QStringList lines;
    for (const QString &l : QString::fromUtf8(buf).split('\n', Qt::SkipEmptyParts))
        lines << l.section(QStringLiteral(" | "), 2);
    return lines;
}

// Does nothing because no test raises SIGSEGV in this process; only its address matters, as a mark
// that shows whose handler is in place.
void dummyHandler(int)
{ }

// Reads the handler without changing it: with a null new action sigaction() only fills in the old
// one. The word struct is needed because a function of the same name hides the type.
struct sigaction currentSegvAction()
{
    struct sigaction sa
    {
    };
    sigaction(SIGSEGV, nullptr, &sa);
    return sa;
}

bool guardHandlesSegv()
{
    const struct sigaction sa = currentSegvAction();
    // SA_SIGINFO is tested before sa_sigaction because that field and sa_handler may share
    // storage, and the flag says which one holds. SA_ONSTACK is required as well: after a stack
    // overflow a handler can run only on an alternate stack.
    return (sa.sa_flags & SA_SIGINFO) && sa.sa_sigaction == vst3CrashSignalHandler
        && (sa.sa_flags & SA_ONSTACK);
}

bool dummyHandlesSegv()
{
    const struct sigaction sa = currentSegvAction();
    // The dummy is installed without SA_SIGINFO, so sa_handler is the valid field here. A guard
    // that gave back the function but with other flags would fail this check too.
    return !(sa.sa_flags & SA_SIGINFO) && sa.sa_handler == dummyHandler;
}

// The dummy handler takes SIGSEGV while it lives; the one before comes back.
struct DummySegvHandler
{
    // Must be created before any guard or watch of the test, so that the handler these give back
    // is a known one. The empty braces zero the flags, which leaves SA_SIGINFO off, as
    // dummyHandlesSegv() expects.
    DummySegvHandler()
    {
        struct sigaction mine
        {
        };
        mine.sa_handler = dummyHandler;
        sigemptyset(&mine.sa_mask);
        sigaction(SIGSEGV, &mine, &before);
    }
    ~DummySegvHandler() { sigaction(SIGSEGV, &before, nullptr); }
    struct sigaction before
    {
    };
};

// Runs the crash child with where set in variable; the crash report goes to
// crashLog as well. Returns the report lines it wrote to standard error.
QStringList runCrashChild(QProcess &child, const QString &variable, const QString &where,
    const QString &crashLog, const QStringList &args)
{
    // Starts from the full system environment because setProcessEnvironment() replaces everything
    // the child would inherit. The crash point goes only into this copy, so the same plug-in
    // loaded later in the test process does not see it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, where);
    env.insert("ORVIX_TEST_CRASH_LOG", crashLog);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Under a sanitizer the child must leave the crash signals to our guard,
    // and UBSan must let the plug-in's deliberate faults go on to the signal.
    const QString ownSignals = QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0");
    env.insert("ASAN_OPTIONS", ownSignals + QStringLiteral(":detect_leaks=0"));
    // Appended to what is already set, so options given from outside, such as suppressions, still
    // reach the child; the ASan and UBSan options are replaced outright.
    env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + QLatin1Char(':') + ownSignals);
    env.insert("UBSAN_OPTIONS", QStringLiteral("halt_on_error=0"));
    child.setProcessEnvironment(env);
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed. The
    // core size limit of zero survives the exec, so the deliberate crashes leave no core files,
    // and the limit of the test process stays as it was.
    child.setChildProcessModifier([] {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    child.start(TestGuard::binDir() + "/vst3_crash_child", args);
    // A child that hangs gives the same empty list as one that died without a report, so callers
    // must also check the exit status.
    if (!child.waitForFinished(30000))
        return {};
    QStringList report;
    // Standard error may hold other output, for example from a sanitizer; only lines with the
    // crash prefix count, and the prefix is cut off as in reportLines().
    for (const QString &l : QString::fromUtf8(child.readAllStandardError()).split('\n'))
        if (l.startsWith(QLatin1String("critical | vst3Crash | ")))
            report << l.section(QStringLiteral(" | "), 2);
    return report;
}

// The rack as the program keeps it, around a node that is not connected.
struct RackStart
{
    // The hook captures this, so a RackStart must stay where it was built, neither copied nor
    // moved. The settings are not owned and must outlive it.
    explicit RackStart(SettingsManager *settings)
        : service(settings, &prompts,
              Vst3RackService::Hooks { [this] { return &node; }, [](APVst3FxNode *) {}, [] {},
                  [] {} })
    { }
    APVst3FxNode node;
    // The notices as top-level boxes, as over no window.
    MessageBoxPrompts prompts;
    // Declared last so that it is destroyed first: it holds pointers to the prompts and reaches
    // the node through its hook.
    Vst3RackService service;
};
} // namespace

class TestVst3CrashGuard : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in this order and calls a slot ending in _data first, to fill the
    // table for the test of the same name.
    void reportNamesTheFault_data();
    void reportNamesTheFault();
    void signalsMapToFaultKinds();
    void guardLivesExactlyAsLongAsTheCall();
    void crashInsideAGuardedCallIsReported_data();
    void crashInsideAGuardedCallIsReported();
    void watchKeepsTheHandlerAndScopesNest();
    void crashedPluginIsLeftOutAtTheNextStart_data();
    void crashedPluginIsLeftOutAtTheNextStart();
    void storedModuleCutShortIsLeftUnloaded();
};

void TestVst3CrashGuard::reportNamesTheFault_data()
{
    // QtTest demands that each value streamed into a row has exactly the type of its column, hence
    // the u suffixes and quint64 casts in the rows below.
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("parameterCount");
    QTest::addColumn<quint64>("access");
    QTest::addColumn<QStringList>("typeLines");

    QTest::newRow("division by zero")
        << 0xC0000094u << 0 << quint64(0)
        << QStringList { "Exception type: EXCEPTION_INT_DIVIDE_BY_ZERO" };
    // The parameter count of 2 is what brings the access line into the report. The first parameter
    // chooses its word (0 READ, 1 WRITE, 8 DEP), the second is the address, which the test sets to
    // 0x10 and expects padded to 16 digits.
    QTest::newRow("write violation")
        << 0xC0000005u << 2 << quint64(1)
        << QStringList {
               "Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write "
               "invalid memory)",
               "Access type: WRITE at address: 0x0000000000000010"
           };
    QTest::newRow("read violation")
        << 0xC0000005u << 2 << quint64(0)
        << QStringList {
               "Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write "
               "invalid memory)",
               "Access type: READ at address: 0x0000000000000010"
           };
    QTest::newRow("execution violation")
        << 0xC0000005u << 2 << quint64(8)
        << QStringList {
               "Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write "
               "invalid memory)",
               "Access type: DEP at address: 0x0000000000000010"
           };
    // The test fills both parameters here as well, but the count of 0 says they are not valid, so
    // no access line may appear.
    QTest::newRow("violation without details")
        << 0xC0000005u << 0 << quint64(0)
        << QStringList {
               "Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write "
               "invalid memory)"
           };
    QTest::newRow("stack overflow") << 0xC00000FDu << 0 << quint64(0)
                                    << QStringList { "Exception type: EXCEPTION_STACK_OVERFLOW" };
    QTest::newRow("illegal instruction")
        << 0xC000001Du << 0 << quint64(0)
        << QStringList { "Exception type: EXCEPTION_ILLEGAL_INSTRUCTION" };
    QTest::newRow("breakpoint")
        << 0x80000003u << 0 << quint64(0)
        << QStringList { "Exception type: EXCEPTION_BREAKPOINT (debug breakpoint in plugin)" };
    // A code without a name of its own still gets a full report, with the type given as unknown.
    QTest::newRow("other") << 0x40000015u << 0 << quint64(0)
                           << QStringList { "Exception type: unknown" };
}

void TestVst3CrashGuard::reportNamesTheFault()
{
    QFETCH(quint32, code);
    QFETCH(int, parameterCount);
    QFETCH(quint64, access);
    QFETCH(QStringList, typeLines);

    Vst3CrashRecord record;
    record.code = code;
    record.address = 0x7f00deadbeefULL;
    record.parameterCount = parameterCount;
    record.parameters[0] = access;
    record.parameters[1] = 0x10;
    // The code is expected as eight lower-case hex digits and the address as sixteen, so
    // 0x7f00deadbeef becomes 0x00007f00deadbeef. The whole list is compared, so an extra, missing
    // or moved line fails.
    QStringList expected = { "!!! VST3 PLUGIN CRASH DETECTED !!!",
        "Context: initializePlugin() for 'X' from path: /p",
        QStringLiteral("Exception code: 0x%1").arg(code, 8, 16, QLatin1Char('0')),
        "Exception address: 0x00007f00deadbeef" };
    expected << typeLines
             << "The plugin has caused a fatal crash. The application will now terminate."
             << "Please report this issue to the plugin vendor.";
    QCOMPARE(reportLines(record, "initializePlugin() for 'X' from path: /p"), expected);
}

// Builds records straight from made-up signal data, with no signal raised. The null context must
// be accepted, as there is no interrupted thread to describe.
void TestVst3CrashGuard::signalsMapToFaultKinds()
{
    siginfo_t info {};
    info.si_code = FPE_INTDIV;
    QCOMPARE(vst3CrashRecordFromSignal(SIGFPE, &info, nullptr).code, 0xC0000094u);
    // SIGFPE covers more than integer division, so the si_code has to decide: only FPE_INTDIV may
    // give the integer code. The info keeps this value for the calls below, where the signal
    // number alone is expected to choose the code.
    info.si_code = FPE_FLTDIV;
    QVERIFY(vst3CrashRecordFromSignal(SIGFPE, &info, nullptr).code != 0xC0000094u);
    QCOMPARE(vst3CrashRecordFromSignal(SIGILL, &info, nullptr).code, 0xC000001Du);
    QCOMPARE(vst3CrashRecordFromSignal(SIGTRAP, &info, nullptr).code, 0x80000003u);
    QCOMPARE(vst3CrashRecordFromSignal(SIGSEGV, &info, nullptr).code, 0xC0000005u);
    // A small buffer is filled and terminated, never overrun.
    char small[16];
    Vst3CrashRecord r;
    // The result is the number of characters written without the terminator: 16 bytes hold 15
    // characters, and the zero sits at index 15.
    QCOMPARE(vst3FormatCrashReport("x", r, small, int(sizeof(small))), 15);
    QCOMPARE(small[15], '\0');
}

// Checks the guard before, during and after its scope, once for a normal exit and once for an
// exception. Each time the context must be empty afterwards and SIGSEGV must belong to the dummy
// again, not to the system default.
void TestVst3CrashGuard::guardLivesExactlyAsLongAsTheCall()
{
    const DummySegvHandler dummy;

    QVERIFY(!Vst3CrashGuard::isInstalled());
    {
        Vst3CrashGuard guard(QStringLiteral("Module::create() for path: /x"));
        QVERIFY(Vst3CrashGuard::isInstalled());
        QCOMPARE(Vst3CrashGuard::currentContext(), QStringLiteral("Module::create() for path: /x"));
        QVERIFY(guardHandlesSegv());
    }
    QVERIFY(!Vst3CrashGuard::isInstalled());
    QVERIFY(Vst3CrashGuard::currentContext().isEmpty());
    QVERIFY(dummyHandlesSegv());

    // A thrown exception passing through removes the guard as well.
    try {
        Vst3CrashGuard guard(QStringLiteral("throwing"));
        throw std::runtime_error("plug-in threw");
    } catch (const std::exception &) {
        // The stack is unwound before the catch block runs, so the guard's destructor has already
        // done its work here.
        QVERIFY(!Vst3CrashGuard::isInstalled());
        QVERIFY(Vst3CrashGuard::currentContext().isEmpty());
    }
    QVERIFY(dummyHandlesSegv());
}

void TestVst3CrashGuard::crashInsideAGuardedCallIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("lines"); // must appear in order; empty: no report at all
    QTest::addColumn<bool>("markerStays");

    // Must match the context the crash child gives its guard, word for word, since the test looks
    // for the whole line.
    const QString context
        = QStringLiteral("Context: initializePlugin() for 'Crashing Effect' from path: %1")
              .arg(Vst3TestPlugins::bundle("OrvixCrash"));
    // The lines name what must be found in order, not the whole report: the exception address is
    // left out because it differs from run to run. The marker stays because the crash comes before
    // loading is over.
    QTest::newRow("invalid write in initialise")
        << "initialize" << SIGSEGV
        << QStringList { "!!! VST3 PLUGIN CRASH DETECTED !!!", context,
               "Exception code: 0xc0000005",
               "Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write "
               "invalid memory)",
               "Access type: WRITE at address: 0x0000000000000000",
               "The plugin has caused a fatal crash. The application will now terminate.",
               "Please report this issue to the plugin vendor." }
        << true;
    QTest::newRow("division by zero in initialise")
        << "divide" << SIGFPE
        << QStringList { "!!! VST3 PLUGIN CRASH DETECTED !!!", context,
               "Exception code: 0xc0000094", "Exception type: EXCEPTION_INT_DIVIDE_BY_ZERO",
               "The plugin has caused a fatal crash. The application will now terminate.",
               "Please report this issue to the plugin vendor." }
        << true;
    // A bare host's block is pinned on no rack slot: the process ends without a report.
    QTest::newRow("crash in process") << "process" << SIGSEGV << QStringList() << false;
}

void TestVst3CrashGuard::crashInsideAGuardedCallIsReported()
{
    QFETCH(QString, where);
    QFETCH(int, signal);
    QFETCH(QStringList, lines);
    QFETCH(bool, markerStays);

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath("ORVIX.ini");
    const QString crashLog = dir.filePath("orvix.log");
    // Creates the empty log at once; the temporary object closes it at the end of the statement.
    // The later open therefore succeeds even if the child wrote nothing, and a missing report
    // shows up as missing text.
    QFile(crashLog).open(QIODevice::WriteOnly);
    const QString slotId = SettingsManager::createVst3SlotId();

    QStringList args = { Vst3TestPlugins::bundle("OrvixCrash"), settingsPath, slotId };
    if (where == QLatin1String("process"))
        args << "process";
    QProcess child;
    const QStringList report = runCrashChild(child, "ORVIX_TEST_CRASH_AT", where, crashLog, args);
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // On Unix QProcess gives the signal number as the exit code of a child killed by a signal. The
    // report must therefore not turn the crash into a normal exit or into another signal.
    QCOMPARE(child.exitCode(), signal);
    const QString err = report.join('\n');

    if (lines.isEmpty()) {
        QVERIFY2(report.isEmpty(), qPrintable(err));
    } else {
        // Each search starts after the previous match, which enforces the order. A missing line
        // gives -1, which is below any start position and fails.
        int at = 0;
        for (const QString &line : lines) {
            const int found = report.indexOf(line, at);
            QVERIFY2(found >= at, qPrintable(line + "\n---\n" + report.join('\n')));
            at = found + 1;
        }
        // Counts the exception address line that the rows leave out: 6 listed lines plus 1 make 7
        // for the division, and 7 plus 1 make 8 for the write, which also has an access line.
        QCOMPARE(report.size(), where == QLatin1String("divide") ? 7 : 8);
        QFile log(crashLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("!!! VST3 PLUGIN CRASH DETECTED !!!"));
    }

    // The loading marker tells the next start which slot crashed while loading.
    SettingsManager next;
    QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
    // A crash while loading leaves the slot id behind. In the "process" row loading was finished,
    // so the marker must be empty again.
    QCOMPARE(next.readVst3LoadingMarker(), markerStays ? slotId : QString());
}

void TestVst3CrashGuard::watchKeepsTheHandlerAndScopesNest()
{
    const DummySegvHandler dummy;

    // The watch takes over SIGSEGV for as long as it runs, with the same handler as a guard. It
    // does not count as a guard: isInstalled() is false once the guard inside it has ended,
    // although the handler stays.
    Vst3CrashGuard::watchRunningPlugins(QStringLiteral("/nonexistent/marker"));
    QVERIFY(Vst3CrashGuard::isWatchingRunningPlugins());
    QVERIFY(guardHandlesSegv());
    {
        Vst3CrashGuard guard(QStringLiteral("loading"));
        QVERIFY(guardHandlesSegv());
    }
    // The guard's end leaves the watch's handler in place.
    QVERIFY(!Vst3CrashGuard::isInstalled());
    QVERIFY(guardHandlesSegv());
    {
        // The mark keeps its path in a fixed array, so 5000 characters are cut to the array size
        // less one and still terminated. It is declared before the scopes because the outer one
        // holds a pointer to it.
        const Vst3CrashGuard::Mark mark(QStringLiteral("slot"), QStringLiteral("X"),
            QString(5000, QLatin1Char('p')));
        QCOMPARE(qstrlen(mark.path), sizeof(mark.path) - 1);
        const Vst3CrashGuard::Scope outer(&mark, Vst3CrashGuard::Call::Process);
        // A scope without a mark is allowed inside one with a mark. The two end in reverse order,
        // the inner one first.
        const Vst3CrashGuard::Scope inner(nullptr, Vst3CrashGuard::Call::State);
    }
    Vst3CrashGuard::stopWatchingRunningPlugins();
    QVERIFY(!Vst3CrashGuard::isWatchingRunningPlugins());
    // Only the end of the watch gives SIGSEGV back to the handler that was there before it.
    QVERIFY(dummyHandlesSegv());
    QCOMPARE(Vst3CrashGuard::callName(Vst3CrashGuard::Call::SetActive), "setActive");
}

// An empty call means a crash while loading, which covers the constructor and initialize;
// "setActive" and "process" come later, when the plug-in is running. The call chooses the log
// message and the notice text that the test expects.
void TestVst3CrashGuard::crashedPluginIsLeftOutAtTheNextStart_data()
{
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QString>("variable"); // where the plug-in reads its crash point
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("context"); // how the report's context line starts
    QTest::addColumn<QString>("call"); // the marker's call; empty while loading
    QTest::addColumn<bool>("real");

    const QString own = Vst3TestPlugins::bundle("OrvixCrash");
    const QString ownVar = QStringLiteral("ORVIX_TEST_CRASH_AT");
    QTest::newRow("own, initialize") << own << ownVar << "initialize"
                                     << "initializePlugin() for 'Crashing Effect'" << "" << false;
    QTest::newRow("own, setActive")
        << own << ownVar << "setActive" << "setActive() for 'Crashing Effect'" << "setActive"
        << false;
    QTest::newRow("own, process") << own << ownVar << "process"
                                  << "process() for 'Crashing Effect'" << "process" << false;

    const QString real = RealVst3Plugins::bundle("crash-gain");
    const QString realVar = QStringLiteral("CRASH_GAIN_AT");
    // The contexts of the real plug-in stop at the opening quote, so the rows do not depend on the
    // name it reports.
    QTest::newRow("crash-gain, ctor")
        << real << realVar << "ctor" << "createInstance<IComponent> for plugin '" << "" << true;
    QTest::newRow("crash-gain, initialize")
        << real << realVar << "initialize" << "initializePlugin() for '" << "" << true;
    QTest::newRow("crash-gain, setActive")
        << real << realVar << "setActive" << "setActive() for '" << "setActive" << true;
    QTest::newRow("crash-gain, process")
        << real << realVar << "process" << "process() for '" << "process" << true;
}

// Goes through three steps on one settings file: a child that crashes with the plug-in in its
// rack, a next start that must leave the plug-in out, and the user adding it again, which must
// load it.
void TestVst3CrashGuard::crashedPluginIsLeftOutAtTheNextStart()
{
    QFETCH(QString, bundle);
    QFETCH(QString, variable);
    QFETCH(QString, where);
    QFETCH(QString, context);
    QFETCH(QString, call);
    QFETCH(bool, real);
    if (real && !QFileInfo(bundle).isDir())
        QSKIP(qPrintable(bundle + QStringLiteral(" does not exist")));

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath("ORVIX.ini");
    const QString crashLog = dir.filePath("ORVIX.log");
    QFile(crashLog).open(QIODevice::WriteOnly);
    SettingsManager::Vst3PluginSlot slot;
    slot.slotId = SettingsManager::createVst3SlotId();
    slot.pluginPath = bundle;
    {
        // The block ends this settings object before the child opens the same file, so the two
        // never hold it at once.
        SettingsManager first;
        first.init(settingsPath);
        first.vst3FxSettings.plugins = { slot };
        QCOMPARE(first.saveToFile(), SettingsManager::SettingsOk);
    }

    // The start that crashed: the rack is loaded, set up and run as the program does.
    QProcess child;
    const QStringList report
        = runCrashChild(child, variable, where, crashLog, { "rack", settingsPath });
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), SIGSEGV);
    // value() gives an empty string for a missing index where at() would assert, so an empty
    // report ends in a readable failure.
    QVERIFY2(report.value(0) == QLatin1String("!!! VST3 PLUGIN CRASH DETECTED !!!"),
        qPrintable(report.join('\n')));
    const QString contextLine = report.value(1);
    QVERIFY2(contextLine.startsWith("Context: " + context)
            && contextLine.endsWith("from path: " + bundle),
        qPrintable(contextLine));
    QFile log(crashLog);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QVERIFY(logged.contains("critical | vst3Crash | !!! VST3 PLUGIN CRASH DETECTED !!!"));
    QVERIFY(logged.contains("critical | vst3Crash | " + contextLine.toUtf8()));

    // The next start leaves the plug-in out and says why.
    SettingsManager next;
    QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
    QCOMPARE(next.loadFromFile(), SettingsManager::SettingsOk);
    RackStart start(&next);
    // Must exist before loadRack(), since the messages counted below are logged during that call.
    MessageCapture messages;
    start.service.loadRack();
    QVERIFY(next.vst3FxSettings.plugins.at(0).crashedWhileLoading);
    // A plug-in that is left out still takes its place in the rack, with its slot id, so that node
    // positions and the stored list keep matching.
    QCOMPARE(start.node.pluginCount(), 1);
    QVERIFY(!start.node.isPluginLoaded(0));
    QCOMPARE(start.node.getPluginSlotId(0), slot.slotId);
    const QString said = call.isEmpty()
        ? QStringLiteral("ORVIX crashed while it loaded the VST3 plugin %1 the last time").arg(bundle)
        : QStringLiteral("ORVIX crashed inside the VST3 plugin %1 (%2) the last time")
              .arg(bundle, call);
    QCOMPARE(messages.countContaining(said), 1);
    QCOMPARE(messages.countContaining("is not loaded: it crashed ORVIX while it was loaded before"), 1);
    // The marker is used up by this start. What lasts is the flag in the settings file, read here
    // through a separate QSettings; its arrays count from 1, so plugins/1 is the list's entry 0.
    QVERIFY(next.readVst3LoadingMarker().isEmpty());
    QSettings ini(settingsPath, QSettings::IniFormat);
    QVERIFY(ini.value("Vst3Fx/plugins/1/crashedWhileLoading").toBool());
    QMessageBox *notice = nullptr;
    // The notice may come up only after events have run, so the search is repeated until it is
    // found. The cast gives both returns of the lambda the same type, and the extra parentheses
    // mark the assignment as intended.
    QTRY_VERIFY((notice = qobject_cast<QMessageBox *>([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("vst3CrashNotice") && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    }())));
    QVERIFY(notice->text().contains('"' + QFileInfo(bundle).fileName() + '"'));
    QCOMPARE(notice->text().contains("while it was running"), !call.isEmpty());
    // Deleted here so that the search by object name in the next row cannot find this box again.
    delete notice;

    // Enabled again the way the effects window does it: removed, then added.
    next.vst3FxSettings.plugins.removeAt(0);
    // The settings list is changed before the service is told, for the removal and for the
    // addition alike. The slot id is needed beside the position because the entry is already gone
    // from the list.
    start.service.onPluginRemoved(0, slot.slotId);
    SettingsManager::Vst3PluginSlot again;
    again.slotId = SettingsManager::createVst3SlotId();
    again.pluginPath = bundle;
    next.vst3FxSettings.plugins.append(again);
    start.service.onPluginAdded(again.slotId, bundle, QString());
    QCOMPARE(start.node.pluginCount(), 1);
    // Loads without crashing because runCrashChild() set the crash point in the child's
    // environment only. The new entry has a fresh slot id and no crash flag, which is what lets it
    // load.
    QVERIFY(start.node.isPluginLoaded(0));
    QVERIFY(!next.vst3FxSettings.plugins.at(0).crashedWhileLoading);
    QVERIFY(next.readVst3LoadingMarker().isEmpty());
}

// A module that fails to load is not a crash: it keeps its place in the rack unloaded, gets no
// crash flag and leaves no marker, so a later start may try it again.
void TestVst3CrashGuard::storedModuleCutShortIsLeftUnloaded()
{
    // An interrupted copy in the stored rack: the start goes on without it.
    QTemporaryDir dir;
    const QString cut = makeCutPluginBundle(dir.path(), Vst3TestPlugins::binary("OrvixGain"));
    QVERIFY(!cut.isEmpty());
    SettingsManager settings;
    QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
    SettingsManager::Vst3PluginSlot broken;
    broken.slotId = SettingsManager::createVst3SlotId();
    broken.pluginPath = cut;
    SettingsManager::Vst3PluginSlot gain;
    gain.slotId = SettingsManager::createVst3SlotId();
    gain.pluginPath = Vst3TestPlugins::bundle("OrvixGain");
    // The broken module comes first, so that the loaded second one shows that the loop went on
    // after the failure.
    settings.vst3FxSettings.plugins = { broken, gain };

    RackStart start(&settings);
    MessageCapture messages;
    start.service.loadRack();
    QCOMPARE(start.node.pluginCount(), 2);
    QVERIFY(!start.node.isPluginLoaded(0));
    QVERIFY(start.node.isPluginLoaded(1));
    QCOMPARE(messages.countContaining(
                 "Failed to load VST3 module: Invalid plugin file format (too small)."),
        1);
    QVERIFY(!settings.vst3FxSettings.plugins.at(0).crashedWhileLoading);
    QVERIFY(settings.readVst3LoadingMarker().isEmpty());
}

// Needs QApplication rather than QCoreApplication, because the notices are real message boxes,
// which are widgets.
ORVIX_TEST_MAIN_APP(TestVst3CrashGuard, QApplication)
#include "tst_Vst3CrashGuard.moc"
