#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "vst3/Vst3CrashGuard.h"
#include "settings/SettingsManager.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace {
QStringList reportLines(const Vst3CrashRecord &record, const char *context = "ctx")
{
    char buf[4096];
    vst3FormatCrashReport(context, record, buf, int(sizeof(buf)));
    QStringList lines;
    for (const QString &l : QString::fromUtf8(buf).split('\n', Qt::SkipEmptyParts))
        lines << l.section(QStringLiteral(" | "), 2);
    return lines;
}

void dummyHandler(int)
{ }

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
    return (sa.sa_flags & SA_SIGINFO) && sa.sa_sigaction == vst3CrashSignalHandler
        && (sa.sa_flags & SA_ONSTACK);
}

bool dummyHandlesSegv()
{
    const struct sigaction sa = currentSegvAction();
    return !(sa.sa_flags & SA_SIGINFO) && sa.sa_handler == dummyHandler;
}
} // namespace

class TestVst3CrashGuard : public QObject
{
    Q_OBJECT

private slots:
    void reportNamesTheFault_data();
    void reportNamesTheFault();
    void signalsMapToFaultKinds();
    void guardLivesExactlyAsLongAsTheCall();
    void crashInsideAGuardedCallIsReported_data();
    void crashInsideAGuardedCallIsReported();
};

void TestVst3CrashGuard::reportNamesTheFault_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("parameterCount");
    QTest::addColumn<quint64>("access");
    QTest::addColumn<QStringList>("typeLines");

    QTest::newRow("division by zero")
        << 0xC0000094u << 0 << quint64(0)
        << QStringList { "Exception type: EXCEPTION_INT_DIVIDE_BY_ZERO" };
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
    QStringList expected = { "!!! VST3 PLUGIN CRASH DETECTED !!!",
        "Context: initializePlugin() for 'X' from path: /p",
        QStringLiteral("Exception code: 0x%1").arg(code, 8, 16, QLatin1Char('0')),
        "Exception address: 0x00007f00deadbeef" };
    expected << typeLines
             << "The plugin has caused a fatal crash. The application will now terminate."
             << "Please report this issue to the plugin vendor.";
    QCOMPARE(reportLines(record, "initializePlugin() for 'X' from path: /p"), expected);
}

void TestVst3CrashGuard::signalsMapToFaultKinds()
{
    siginfo_t info {};
    info.si_code = FPE_INTDIV;
    QCOMPARE(vst3CrashRecordFromSignal(SIGFPE, &info, nullptr).code, 0xC0000094u);
    info.si_code = FPE_FLTDIV;
    QVERIFY(vst3CrashRecordFromSignal(SIGFPE, &info, nullptr).code != 0xC0000094u);
    QCOMPARE(vst3CrashRecordFromSignal(SIGILL, &info, nullptr).code, 0xC000001Du);
    QCOMPARE(vst3CrashRecordFromSignal(SIGTRAP, &info, nullptr).code, 0x80000003u);
    QCOMPARE(vst3CrashRecordFromSignal(SIGSEGV, &info, nullptr).code, 0xC0000005u);
    // A small buffer is filled and terminated, never overrun.
    char small[16];
    Vst3CrashRecord r;
    QCOMPARE(vst3FormatCrashReport("x", r, small, int(sizeof(small))), 15);
    QCOMPARE(small[15], '\0');
}

void TestVst3CrashGuard::guardLivesExactlyAsLongAsTheCall()
{
    struct sigaction mine
    {
    };
    mine.sa_handler = dummyHandler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before
    {
    };
    sigaction(SIGSEGV, &mine, &before);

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
        QVERIFY(!Vst3CrashGuard::isInstalled());
        QVERIFY(Vst3CrashGuard::currentContext().isEmpty());
    }
    QVERIFY(dummyHandlesSegv());
    sigaction(SIGSEGV, &before, nullptr);
}

void TestVst3CrashGuard::crashInsideAGuardedCallIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("lines"); // must appear in order; empty: no report at all
    QTest::addColumn<bool>("markerStays");

    const QString context
        = QStringLiteral("Context: initializePlugin() for 'Crashing Effect' from path: %1")
              .arg(Vst3TestPlugins::bundle("OrvixCrash"));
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
    // Processing is not guarded: the process ends without a report.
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
    QFile(crashLog).open(QIODevice::WriteOnly);
    const QString slotId = SettingsManager::createVst3SlotId();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVIX_TEST_CRASH_AT", where);
    env.insert("ORVIX_TEST_CRASH_LOG", crashLog);
    // Under a sanitizer the child must leave the crash signals to our guard,
    // and UBSan must let the plug-in's deliberate faults go on to the signal.
    const QString ownSignals = QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0");
    env.insert("ASAN_OPTIONS", ownSignals + QStringLiteral(":detect_leaks=0"));
    env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + QLatin1Char(':') + ownSignals);
    env.insert("UBSAN_OPTIONS", QStringLiteral("halt_on_error=0"));
    child.setProcessEnvironment(env);
    child.setChildProcessModifier([] {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    QStringList args = { Vst3TestPlugins::bundle("OrvixCrash"), settingsPath, slotId };
    if (where == QLatin1String("process"))
        args << "process";
    child.start(TestGuard::binDir() + "/vst3_crash_child", args);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signal);

    const QString err = QString::fromUtf8(child.readAllStandardError());
    QStringList report;
    for (const QString &l : err.split('\n'))
        if (l.startsWith(QLatin1String("critical | vst3Crash | ")))
            report << l.section(QStringLiteral(" | "), 2);
    if (lines.isEmpty()) {
        QVERIFY2(report.isEmpty(), qPrintable(err));
    } else {
        int at = 0;
        for (const QString &line : lines) {
            const int found = report.indexOf(line, at);
            QVERIFY2(found >= at, qPrintable(line + "\n---\n" + report.join('\n')));
            at = found + 1;
        }
        QCOMPARE(report.size(), where == QLatin1String("divide") ? 7 : 8);
        QFile log(crashLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("!!! VST3 PLUGIN CRASH DETECTED !!!"));
    }

    // The loading marker tells the next start which slot crashed while loading.
    SettingsManager next;
    QCOMPARE(next.init(settingsPath), SettingsManager::SettingsOk);
    QCOMPARE(next.readVst3LoadingMarker(), markerStays ? slotId : QString());
}

ORVIX_TEST_MAIN_APP(TestVst3CrashGuard, QCoreApplication)
#include "tst_Vst3CrashGuard.moc"
