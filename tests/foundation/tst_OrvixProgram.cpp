/*
 * Starts the built orvix program as a child process and judges it from outside: by its exit code,
 * its two output streams and the files it leaves. Each test row gets a temporary home folder, and
 * OrvixRun points the child's HOME and XDG variables into it, so settings, log and lock file of
 * one row do not meet those of another. Tests of a refused start wait for the child to end; tests
 * of a running program poll its log file or stderr for a known line before they look at anything
 * else.
 */
#include "TestGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One run of the orvix program with its own HOME/XDG folders.
class OrvixRun
{
public:
    // The order of the steps decides who wins: the defaults come first, then env overrides them,
    // then unset removes names, even ones env has just set. A caller can so replace the offscreen
    // platform or take it away altogether. The constructor does not wait for the child, so callers
    // must finish() or poll.
    OrvixRun(const QString &home, const QStringList &args, const QMap<QString, QString> &env = {},
             const QStringList &unset = {})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_CONFIG_HOME", home + "/.config");
        e.insert("XDG_DATA_HOME", home + "/.local/share");
        e.insert("XDG_CACHE_HOME", home + "/.cache");
        e.insert("XDG_RUNTIME_DIR", home + "/.runtime");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        // A scale factor from the tester's own session would change the pixel ratio the tests
        // compare; a test that wants one passes it in env.
        e.remove("QT_SCALE_FACTOR");
        for (auto it = env.cbegin(); it != env.cend(); ++it)
            e.insert(it.key(), it.value());
        for (const QString &name : unset)
            e.remove(name);
        QDir().mkpath(home + "/.runtime");
        // Qt warns on stderr about a runtime directory that others can enter, and several tests
        // compare stderr exactly.
        QFile::setPermissions(home + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_process.setProcessEnvironment(e);
        m_process.start(TestGuard::binDir() + "/orvix", args);
    }
    // A test that fails half way returns early and may leave its child running. It is killed here,
    // while the home folder it writes to still exists, as init() replaces that folder only later.
    ~OrvixRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Reading drains the process buffer, so the text is gathered in m_out and each call returns
    // everything since the start. This lets a test poll with it and compare the whole output
    // later.
    QString out()
    {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_out;
    }
    QString err()
    {
        m_err += QString::fromUtf8(m_process.readAllStandardError());
        return m_err;
    }
    // False means the time ran out, but waitForFinished also returns false for a process already
    // known to have ended. Call it once, before exitCode() or crashed().
    bool finish(int ms = 15000) { return m_process.waitForFinished(ms); }
    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    bool running() const { return m_process.state() == QProcess::Running; }
    // The program gets no chance to tidy up, so its lock file stays behind, which the takeover
    // test relies on.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QString m_out;
    QString m_err;
};

// A file that cannot be opened reads as an empty string, so a test can poll a log the program has
// not created yet.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// --help and --version answer on a terminal without any display.
void versionAndHelp_data()
{
    QTest::addColumn<QStringList>("unset");
    QTest::newRow("offscreen") << QStringList();
    QTest::newRow("no display at all") << QStringList {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
}

// A failed check returns from this helper only: the test is marked as failed, but its caller goes
// on with the next statement.
void checkHelpText(const QString &out)
{
    // The toolkit wraps the descriptions at 80 columns.
    const QString flowing = out.simplified();
    for (const char *line : {"-v, --version", "-h, --help", "Displays this help.", "-c, --config <configFile>",
                             "-d, --directory <instanceDirectory>", "-n, --new-config",
                             "Start with a new configuration file; the current one is kept beside it as a backup"})
        QVERIFY2(flowing.contains(line), line);
    // What the program passes to itself is not offered to the user.
    QVERIFY2(!out.contains("relaunch"), qPrintable(out));
}

// Taking out QT_QPA_PLATFORM as well matters, since OrvixRun sets it to offscreen and the program
// would then start without any display.
const QStringList kNoDisplay {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

// Always written: the first level change is announced at critical level.
const char *kReadyLine = "Setting log level to";

} // namespace

class TestOrvixProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString home() const { return m_home->path(); }

private slots:
    void init()
    {
        // The assignment destroys the previous folder together with its files, so nothing may be
        // kept in it from one row to the next.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }

    void version_data() { versionAndHelp_data(); }
    void version()
    {
        QFETCH(QStringList, unset);
        OrvixRun run(home(), {"--version"}, {}, unset);
        QVERIFY(run.finish());
        QVERIFY2(run.exitCode() == 0, qPrintable(run.err()));
        QCOMPARE(run.out(), QString("ORVIX 1.5.0\n"));
        QCOMPARE(run.err(), QString());
    }

    void help_data() { versionAndHelp_data(); }
    void help()
    {
        QFETCH(QStringList, unset);
        for (const char *option : {"-h", "--help"}) {
            OrvixRun run(home(), {option}, {}, unset);
            QVERIFY(run.finish());
            QVERIFY2(run.exitCode() == 0, qPrintable(run.err()));
            checkHelpText(run.out());
            QCOMPARE(run.err(), QString());
        }
    }
    void refusedCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList {"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("missing value") << QStringList {"-d"} << "Missing value after '-d'";
        QTest::newRow("-c with -d") << QStringList {"-c", "a.ini", "-d", "@HOME@/D"}
                                    << "ORVIX: -c and -d are mutually exclusive. Pick one.\n";
        // Nobody can make a directory under /proc, not even root, so this row fails the same way
        // whoever runs the tests.
        QTest::newRow("instance directory cannot be made") << QStringList {"-d", "/proc/orvix-test/inst"}
                                                           << "Could not create instance directory:\n/proc/orvix-test/inst";
    }
    void refusedCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The rows carry @HOME@ because Qt Test calls the data function before init(): there
        // m_home is still null or holds the folder of an earlier test.
        args.replaceInStrings("@HOME@", home());
        OrvixRun run(home(), args);
        QVERIFY(run.finish());
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(run.err().contains(message), qPrintable(run.err()));
        // With both -c and -d given, the refusal must come before the instance directory is made.
        QVERIFY(!QFileInfo::exists(home() + "/D"));
    }

    // A wrong command line is answered by one line and nothing before it, with
    // a display or without one; a start that needs a window and cannot have
    // one says so in one line. Never a signal, nothing made on disk.
    void oneLineAndNoSignal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("line");
        const QStringList none;
        QTest::newRow("unknown option, offscreen") << QStringList {"--bogus"} << none << ""
                                                   << "ORVIX: Unknown option 'bogus'.";
        QTest::newRow("unknown option, no display") << QStringList {"--bogus"} << kNoDisplay << ""
                                                    << "ORVIX: Unknown option 'bogus'.";
        QTest::newRow("missing value, no display") << QStringList {"-d"} << kNoDisplay << ""
                                                   << "ORVIX: Missing value after '-d'.";
        QTest::newRow("-c with -d, no display") << QStringList {"-c", "a.ini", "-d", "@HOME@/D"} << kNoDisplay << ""
                                                << "ORVIX: -c and -d are mutually exclusive. Pick one.";
        QTest::newRow("instance, no display")
            << QStringList {"-d", "@HOME@/D"} << kNoDisplay << ""
            << "ORVIX: no display to show the window on (DISPLAY is not set). Start ORVIX in a "
               "desktop session, or set DISPLAY or QT_QPA_PLATFORM.";
        // This row keeps QT_QPA_PLATFORM out of the unset list, because the test sets it to xcb.
        // The @NO DISPLAY@ mark asks for a comparison of the start of the line only.
        QTest::newRow("X11 asked, no display")
            << QStringList {"-n"} << QStringList {"DISPLAY", "WAYLAND_DISPLAY"} << "" << "@NO DISPLAY@";
        // A display that no server answers: the platform plug-in itself fails.
        QTest::newRow("display nobody answers")
            << QStringList {"-d", "@HOME@/D"} << QStringList {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"} << ":4093"
            << "ORVIX: cannot open a window on display :4093 (could not connect to display :4093)";
    }
    void oneLineAndNoSignal()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, unset);
        QFETCH(QString, display);
        QFETCH(QString, line);
        args.replaceInStrings("@HOME@", home());
        QMap<QString, QString> env;
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        // The choice hangs on the row's name. If the row is renamed without this line, offscreen
        // stays in force and the case is no longer tested.
        if (QByteArray(QTest::currentDataTag()) == "X11 asked, no display")
            env.insert("QT_QPA_PLATFORM", "xcb");
        OrvixRun run(home(), args, env, unset);
        QVERIFY(run.finish());
        // Asked before the exit code, which has no meaning after a process was ended by a signal.
        QVERIFY(!run.crashed());
        QCOMPARE(run.exitCode(), 1);
        const QString err = run.err();
        QCOMPARE(err.count('\n'), 1);
        if (line == "@NO DISPLAY@")
            QVERIFY2(err.startsWith("ORVIX: no display to show the window on"), qPrintable(err));
        else
            QCOMPARE(err, line + "\n");
        QCOMPARE(run.out(), QString());
        QVERIFY(!QFileInfo::exists(home() + "/D"));
    }

    void instanceDirectoryLockAndLog()
    {
        // Neither shows nor monday exists yet, so the program has to make the whole path.
        const QString dir = home() + "/shows/monday";
        OrvixRun first(home(), {"-d", dir});
        const QString log = dir + "/logs/ORVIX.log";
        // Once this line is in the log, the directory and its lock are expected to be there, so
        // the checks below need no polling.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(log).contains(kReadyLine), 15000);
        QVERIFY(QFileInfo::exists(dir + "/instance.lock"));
        // Neither the group nor others may read the directory: mode 0700 passes, while 0750 leaves
        // ReadGroup set and fails.
        QCOMPARE(QFileInfo(dir).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // Matches a whole line such as "01-01-2026 00:00:00,000 | Critical |
        // FileLogger::setLogLevel | Setting log level to 4". The multiline option lets ^ and $
        // match at every line, so the entry may stand anywhere in the log.
        const QRegularExpression line(
            "^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d,\\d{3} \\| Critical \\| FileLogger::setLogLevel \\| "
            "Setting log level to \\d$",
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(readFile(log)).hasMatch(), qPrintable(readFile(log)));
        // The console echo has no level column.
        QTRY_VERIFY(first.out().contains(" | FileLogger::setLogLevel | Setting log level to "));

        // A second start gives up after the first try and ten retries.
        QElapsedTimer timer;
        timer.start();
        OrvixRun second(home(), {"-d", dir});
        QVERIFY(second.finish());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(second.err().contains("Another ORVIX instance is already using:\n" + dir), qPrintable(second.err()));
        // The lower bound shows that the second start really kept trying before it gave up.
        QVERIFY(timer.elapsed() >= 1500);
        QVERIFY(first.running());

        // A lock left by a killed process is taken over.
        first.kill();
        QVERIFY(QFileInfo::exists(dir + "/instance.lock"));
        OrvixRun third(home(), {"-d", dir});
        // The log is continued from start to start, so the line of the first run and that of the
        // third make two.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(log).count(kReadyLine) == 2, 15000);
        QVERIFY(third.running());
    }

    void relaunchWaitsForThePredecessor()
    {
        const QString dir = home() + "/inst";
        auto first = std::make_unique<OrvixRun>(home(), QStringList {"-d", dir});
        QTRY_VERIFY_WITH_TIMEOUT(readFile(dir + "/logs/ORVIX.log").contains(kReadyLine), 15000);
        OrvixRun second(home(), {"-d", dir, "--relaunch"});
        QTest::qWait(2500); // longer than a normal start would wait
        // A plain second start has ended with code 1 by now; this one must still be waiting for
        // the lock.
        QVERIFY(second.running());
        first->kill();
        QTRY_VERIFY_WITH_TIMEOUT(readFile(dir + "/logs/ORVIX.log").count(kReadyLine) == 2, 10000);
    }

    // Two runs with different -c files still exclude each other: the lock lies in the default
    // configuration folder, not beside the file named. Lock and log paths follow from the XDG
    // folders that OrvixRun sets.
    void configFilesShareTheDefaultLock()
    {
        OrvixRun first(home(), {"-c", home() + "/a.ini"});
        const QString log = home() + "/.local/share/ORVIX/logs/ORVIX.log";
        QTRY_VERIFY_WITH_TIMEOUT(readFile(log).contains(kReadyLine), 15000);
        QVERIFY(QFileInfo::exists(home() + "/.config/ORVIX/instance.lock"));
        OrvixRun second(home(), {"-c", home() + "/b.ini"});
        QVERIFY(second.finish());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(second.err().contains("ORVIX is already running.\n\nYou can't start a second copy"),
                 qPrintable(second.err()));
    }

    void logTruncatedAtFiveMebibytes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("emptied");
        // The limit is 5 * 1024 * 1024 = 5242880 bytes and belongs to the emptied side; one byte
        // less is kept.
        QTest::newRow("5,242,880 bytes: emptied") << 5242880 << true;
        QTest::newRow("5,242,879 bytes: appended") << 5242879 << false;
    }
    void logTruncatedAtFiveMebibytes()
    {
        QFETCH(int, size);
        QFETCH(bool, emptied);
        const QString dir = home() + "/inst";
        QVERIFY(QDir().mkpath(dir + "/logs"));
        const QString log = dir + "/logs/ORVIX.log";
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Growing an empty file by resize fills it with zero bytes, which serve below as the
            // mark of the old content. The block closes the file before the program opens it.
            QVERIFY(f.resize(size));
        }
        OrvixRun run(home(), {"-d", dir});
        QTRY_VERIFY_WITH_TIMEOUT(readFile(log).contains(kReadyLine), 15000);
        // Emptied, the log holds just a few new lines and is far smaller than before. Appended to,
        // it has grown beyond the old size and still begins with a zero byte.
        QCOMPARE(QFileInfo(log).size() < size, emptied);
        QCOMPARE(readFile(log).startsWith(QChar(0)), !emptied);
    }

    void uiScaleBeforeTheApplication_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inherited");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("ratio");
        // The stored percentage is divided by 100, so 150 gives 1.5. The inherited factor 2 must
        // not survive even where the result is 1, and 10 percent would be 0.1 but stops at 0.25.
        QTest::newRow("100 drops an inherited factor") << "100" << "2" << QStringList() << "1";
        QTest::newRow("150") << "150" << "" << QStringList() << "1.5";
        QTest::newRow("10 clamps to 0.25") << "10" << "" << QStringList() << "0.25";
        QTest::newRow("not a number is 0.25") << "big" << "" << QStringList() << "0.25";
        QTest::newRow("new config ignores the file") << "150" << "2" << QStringList {"-n"} << "1";
    }
    void uiScaleBeforeTheApplication()
    {
        QFETCH(QString, stored);
        QFETCH(QString, inherited);
        QFETCH(QStringList, extra);
        QFETCH(QString, ratio);
        const QString dir = home() + "/inst";
        QVERIFY(QDir().mkpath(dir));
        {
            // QSettings writes its file at the latest when it is destroyed, so the block must end
            // before the program starts.
            QSettings s(dir + "/ORVIX.ini", QSettings::IniFormat);
            s.setValue("MiscSettings/uiScalePercent", stored);
        }
        QMap<QString, QString> env;
        if (!inherited.isEmpty())
            env.insert("QT_SCALE_FACTOR", inherited);
        OrvixRun run(home(), QStringList {"-d", dir} + extra, env);
        QTRY_VERIFY_WITH_TIMEOUT(run.err().contains("device pixel ratio ="), 15000);
        // The line break closes the number: without it an expected 1 would also accept 1.5.
        QVERIFY2(run.err().contains("device pixel ratio = " + ratio + "\n"), qPrintable(run.err()));
    }

    void languageBeforeTheFirstWindow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("systemLanguages");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<bool>("translated");
        // de_AT has no translation of its own and falls to de_DE by its language part, ahead of
        // en_US, which comes second in the list.
        QTest::newRow("system, language part") << "system" << "de_AT:en_US" << "de_DE" << true;
        QTest::newRow("system, unlisted") << "system" << "ja_JP" << "en" << false;
        QTest::newRow("explicit") << "es_ES" << "de_DE" << "es_ES" << true;
        // An explicit code must match exactly. The system language is de_DE here, yet the result
        // is en, so a wrong code does not fall back to the system.
        QTest::newRow("explicit, wrong case") << "de_de" << "de_DE" << "en" << false;
        QTest::newRow("english installs nothing") << "en" << "de_DE" << "en" << false;
    }
    void languageBeforeTheFirstWindow()
    {
        QFETCH(QString, stored);
        QFETCH(QString, systemLanguages);
        QFETCH(QString, resolved);
        QFETCH(bool, translated);
        const QString dir = home() + "/inst";
        QVERIFY(QDir().mkpath(dir));
        {
            QSettings s(dir + "/ORVIX.ini", QSettings::IniFormat);
            s.setValue("MiscSettings/languageCode", stored);
        }
        const QString first = systemLanguages.section(':', 0, 0);
        // LANG takes the first entry of the list, so "de_AT:en_US" gives de_AT.UTF-8. LC_ALL and
        // LC_MESSAGES would outrank LANG; set to empty they count as not set, whatever the
        // tester's session holds.
        OrvixRun run(home(), {"-d", dir},
                     {{"LANGUAGE", systemLanguages}, {"LANG", first + ".UTF-8"}, {"LC_ALL", ""},
                      {"LC_MESSAGES", ""}});
        QTRY_VERIFY_WITH_TIMEOUT(run.err().contains("device pixel ratio ="), 15000);
        // The text is taken once, when the pixel ratio appears, so the language line must have
        // been written before it.
        const QString err = run.err();
        QVERIFY2(err.contains("- configured language: " + stored + " - using: " + resolved + "\n"), qPrintable(err));
        // Qt's own translation files may be absent on the test machine, so that message is
        // accepted for a translated language, provided it names the resolved one. A failure to
        // load the program's translation is not.
        QVERIFY(!err.contains("could not load the translation"));
        // Without a program translation the toolkit's is not even looked for.
        if (!translated)
            QVERIFY(!err.contains("no Qt base translation"));
        else if (err.contains("no Qt base translation"))
            QVERIFY(err.contains("ORVIX: no Qt base translation for " + resolved + " - Qt's own dialogs stay English"));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixProgram, QCoreApplication)
#include "tst_OrvixProgram.moc"
