/*
 * Drives the creator of a new instance directory against a running instance built in a temporary
 * folder, then inspects the files it leaves and the messages it shows. Prompts are replaced by
 * callbacks that read their answers from the fixture and record what was asked, so no dialog
 * opens. Each test sets answers and source files first, runs the creator, and then compares its
 * result with the target folder. Two tests go further and start real processes: one runs the
 * written shell launcher, the other runs this test program again under a system call trace.
 */
#include "FileCallTrace.h"
#include "TestGuard.h"
#include "foundation/InstanceDirectoryCreator.h"
#include "settings/SettingsManager.h"

#include <QtTest>

using Creator = InstanceDirectoryCreator;
using SM = SettingsManager;

namespace {

// One call of the message prompt; the order in the list is the order the user would see the boxes.
struct Shown
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Creates missing parent folders first, so tests can name nested paths directly. A failed check
// marks the running test as failed but leaves only this helper, and the caller carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, the same as an empty file, so tests that care about
// existence ask for it separately.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Needs the owner's read bit as well as no group or other bits, so a missing file, which reports
// no permissions, fails. For example 0600 and 0700 pass, while 0640 fails on the group read bit.
bool isOwnerOnly(const QString &path)
{
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto perms = QFile::permissions(path);
    return (perms & QFileDevice::ReadOwner) && !(perms & others);
}

bool iniHasKey(const QString &path, const QString &key)
{
    // A copy under a fresh name: the toolkit caches parsed files by name.
    const QString probe
        = path + QStringLiteral(".probe") + QString::number(QRandomGenerator::global()->generate());
    QFile::copy(path, probe);
    // The temporary settings object is gone at the end of this statement, so the probe file is no
    // longer in use when it is removed.
    const bool has = QSettings(probe, QSettings::IniFormat).contains(key);
    QFile::remove(probe);
    return has;
}

} // namespace

class TestInstanceDirectoryCreator : public QObject
{
    Q_OBJECT

private:
    // Declared before the store so that at destruction the store goes first, while its folder
    // still exists.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<SM> m_store;
    QString m_source; // the running program's instance directory
    // Answer of the folder prompt; an empty string stands for a cancelled choice.
    QString m_target;
    QList<Shown> m_shown;
    // Counts how often the library question came up, because some cases must not ask it at all.
    int m_libraryQuestions = 0;
    bool m_copyLibrary = true;
    // Answer to the overwrite question. It starts as yes, so a test that expects a refusal has to
    // set it to false.
    bool m_overwrite = true;
    int m_confirmations = 0;

    // The callbacks capture the fixture and not its values, so each answer is read when the prompt
    // is called. The fixture must therefore outlive the creator that holds them.
    Creator::Prompts prompts()
    {
        Creator::Prompts p;
        p.chooseFolder = [this](QWidget *, const QString &, const QString &) { return m_target; };
        p.confirm = [this](QWidget *, const QString &, const QString &) {
            ++m_confirmations;
            return m_overwrite;
        };
        p.copyLibrary = [this](QWidget *) {
            ++m_libraryQuestions;
            return m_copyLibrary;
        };
        p.message
            = [this](QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text) {
                  m_shown.append({ icon, title, text });
              };
        return p;
    }
    // Runs with a fixed program path that the tests using this helper never start; the launcher
    // test needs a real program and builds its own creator.
    Creator::Result runCreator()
    {
        Creator creator(m_store.get(), prompts());
        creator.setExecutablePath(QStringLiteral("/opt/orvix/bin/orvix"));
        return creator.run(nullptr);
    }
    // Resolves against the current target, so a test that changes the target folder must do so
    // before it asks for paths.
    QString target(const char *name) const { return QDir(m_target).filePath(QLatin1String(name)); }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const Shown &s : m_shown)
            out << s.text;
        return out;
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so every row
    // starts with fresh folders, a fresh store and zeroed counters.
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_source = m_tmp->filePath(QStringLiteral("running"));
        // The space in the name makes every run cover a path that needs quoting.
        m_target = m_tmp->filePath(QStringLiteral("new instance"));
        QVERIFY(QDir().mkpath(m_source));
        QVERIFY(QDir().mkpath(m_target));
        m_store = std::make_unique<SM>();
        m_store->setInstanceDirectory(m_source);
        QCOMPARE(m_store->init(m_source + QStringLiteral("/ORVIX.ini")), SM::SettingsOk);
        // Both show keys are given values and saved, so the source settings hold something that
        // the copy can either keep or drop.
        m_store->playerSettings.currentShowPath = QStringLiteral("/shows/evening.orvixshow");
        m_store->playerSettings.showDirty = true;
        QCOMPARE(m_store->saveToFile(), SM::SettingsOk);
        m_shown.clear();
        m_libraryQuestions = 0;
        m_confirmations = 0;
        m_copyLibrary = true;
        m_overwrite = true;
    }

    // Which library answer keeps the show keys in the copied settings.
    void copiesConfigurationAndLibrary_data()
    {
        // The keys survive only when a library exists, the user wants it copied and there is a
        // show to go with it. In the second row the show is missing, in the third the answer is
        // no, and in the fourth there is no library, so each of those drops them.
        QTest::addColumn<bool>("database");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("copyLibrary");
        QTest::addColumn<bool>("keysKept");
        QTest::newRow("library and show copied") << true << true << true << true;
        QTest::newRow("library without a show") << true << false << true << false;
        QTest::newRow("empty library chosen") << true << true << false << false;
        QTest::newRow("no library at all") << false << true << true << false;
    }
    void copiesConfigurationAndLibrary()
    {
        QFETCH(bool, database);
        QFETCH(bool, show);
        QFETCH(bool, copyLibrary);
        QFETCH(bool, keysKept);
        m_copyLibrary = copyLibrary;
        writeBytes(m_store->getAudioDeviceCachePath(), "cache");
        // A hidden file in a subfolder shows that the copy descends and does not skip names
        // starting with a dot, which directory listings leave out by default.
        writeBytes(m_store->getVst3StatesDirectory() + QStringLiteral("/sub/.hidden.state"), "s1");
        writeBytes(m_store->getVst3StatesDirectory() + QStringLiteral("/top.state"), "s2");
        // Creates the password file that is compared byte for byte with its copy below.
        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        if (database)
            writeBytes(m_source + QStringLiteral("/orvix_library.db"), "sqlite");
        if (show)
            writeBytes(Creator::autosavedShowPath(m_source), "show");

        QCOMPARE(runCreator(), Creator::Result::Created);

        // Without a database there is nothing to ask about, so the fourth row expects no question
        // even though its prepared answer is yes.
        QCOMPARE(m_libraryQuestions, database ? 1 : 0);
        // The target starts empty, so nothing can be overwritten and the confirmation must stay
        // silent.
        QCOMPARE(m_confirmations, 0);
        QCOMPARE(readBytes(target("audio_devices.cache")), QByteArray("cache"));
        QCOMPARE(readBytes(target("vst3_states/sub/.hidden.state")), QByteArray("s1"));
        QCOMPARE(readBytes(target("vst3_states/top.state")), QByteArray("s2"));
        QCOMPARE(readBytes(target("ORVIX.pwd")), readBytes(m_store->getPasswordFilePath()));
        QCOMPARE(QFile::exists(target("orvix_library.db")), database && copyLibrary);
        // The show file follows the same rule as the keys that point to it, so the new settings
        // never name a show that was left behind.
        QCOMPARE(QFile::exists(target("autosave.orvixshow")), keysKept);
        // The plug-in state folder is checked as well as the file in it, since a folder open to
        // others would reveal its file names.
        for (const char *name : { "ORVIX.ini", "ORVIX.pwd", "audio_devices.cache", "vst3_states",
                 "vst3_states/top.state" })
            QVERIFY2(isOwnerOnly(target(name)), name);
        QCOMPARE(
            iniHasKey(target("ORVIX.ini"), QStringLiteral("Player/currentShowPath")), keysKept);
        QCOMPARE(iniHasKey(target("ORVIX.ini"), QStringLiteral("Player/showDirty")), keysKept);
        // A copied library finds its copied files where they are; an empty one
        // keeps its own in the new instance's folder.
        QCOMPARE(QSettings(target("ORVIX.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("Player/trackStorePath"))
                     .toString(),
            database && copyLibrary ? m_source : QString());
        // Present in every row, which shows that dropping the show keys leaves the other settings
        // in place.
        QVERIFY(iniHasKey(target("ORVIX.ini"), QStringLiteral("settingsVersion")));

        // Exactly one box, the success message; any warning on the way would raise the count.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].icon, QMessageBox::Information);
        QCOMPARE(m_shown[0].title, QStringLiteral("Instance directory created"));
        QVERIFY(m_shown[0].text.startsWith(
            QStringLiteral("A new ORVIX instance was prepared in:\n\n%1\n\nDouble-click \"%2\"")
                .arg(QDir::toNativeSeparators(m_target), Creator::ShellLauncherName)));
    }

    // The copy's passwords are usable in the new folder on their own, and
    // never in the clear there.
    void theNewInstanceReadsItsPasswordsOnItsOwn()
    {
        // These values are set in memory and not saved here, so the test passes only if the
        // creator carries over the current settings and not just what the last save left on disk.
        m_store->notificationSettings.mailPassword = QStringLiteral("Zq9mail-for-instance");
        m_store->orvixLinkSettings.serverPassword = QStringLiteral("Zq9link-for-instance");
        m_store->webRemoteSettings.cloudPassword = QStringLiteral("Zq9token-for-instance");
        QCOMPARE(runCreator(), Creator::Result::Created);
        // Searches the raw bytes of the file, so a plain password is found under whatever key it
        // might be stored.
        const QByteArray copied = readBytes(target("ORVIX.ini"));
        for (const char *secret :
            { "Zq9mail-for-instance", "Zq9link-for-instance", "Zq9token-for-instance" })
            QVERIFY2(!copied.contains(secret), secret);
        // Nothing of the running instance's folder is needed there.
        QFile::remove(m_source + QStringLiteral("/ORVIX.key"));
        // A second manager given nothing but the copied file, the way a program started on the new
        // folder would meet it.
        SM instance;
        QCOMPARE(instance.init(target("ORVIX.ini")), SM::SettingsOk);
        QCOMPARE(instance.loadFromFile(), SM::SettingsOk);
        QCOMPARE(instance.notificationSettings.mailPassword, QStringLiteral("Zq9mail-for-instance"));
        QCOMPARE(instance.orvixLinkSettings.serverPassword, QStringLiteral("Zq9link-for-instance"));
        QCOMPARE(instance.webRemoteSettings.cloudPassword, QStringLiteral("Zq9token-for-instance"));
        // A key file in the new folder is optional here, but if there is one it must be closed to
        // others.
        if (QFile::exists(target("ORVIX.key")))
            QVERIFY(isOwnerOnly(target("ORVIX.key")));
    }

    void refusesOwnConfigurationFolder()
    {
        // A plain comparison of the two strings would miss this match, so the check has to
        // recognise the folder itself.
        m_target = m_source + QStringLiteral("/."); // same folder, other spelling
        QCOMPARE(runCreator(), Creator::Result::Refused);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].icon, QMessageBox::Warning);
        QVERIFY(m_shown[0].text.startsWith(
            QStringLiteral("The chosen folder is ORVIX's own configuration folder.")));

        m_shown.clear();
        // The default configuration folder is refused too, even though the running instance uses
        // another one. It is created first so that the refusal can't come from a missing folder.
        m_target = m_store->getDefaultConfigDirectory();
        QVERIFY(QDir().mkpath(m_target));
        QCOMPARE(runCreator(), Creator::Result::Refused);
        QVERIFY(!QFile::exists(target("ORVIX.ini")));
    }

    void cancelledChoiceDoesNothing()
    {
        m_target.clear();
        QCOMPARE(runCreator(), Creator::Result::Cancelled);
        // Cancelling is the user's own choice, so it gives no message at all.
        QVERIFY(m_shown.isEmpty());
    }

    void keepsExistingSettingsWhenAskedNo()
    {
        // Existing settings in the target are what triggers the confirmation.
        writeBytes(target("ORVIX.ini"), "[General]\nmine=1\n");
        m_overwrite = false;
        QCOMPARE(runCreator(), Creator::Result::NotOverwritten);
        QCOMPARE(m_confirmations, 1);
        QCOMPARE(readBytes(target("ORVIX.ini")), QByteArray("[General]\nmine=1\n"));
        // The full listing proves that the answer no comes before any write: no password file,
        // launcher or state folder may appear beside the old settings.
        QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "ORVIX.ini" });
    }

    void failedSettingsCopyStops()
    {
        // The subfolder keeps the blocking folder from being empty, so it can be neither replaced
        // as a file nor removed by a simple folder removal.
        QVERIFY(QDir().mkpath(target("ORVIX.ini/blocker"))); // a folder in the file's place
        QCOMPARE(runCreator(), Creator::Result::CopyFailed);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].icon, QMessageBox::Critical);
        QCOMPARE(m_shown[0].text,
            QStringLiteral("Failed to copy %1 to %2.")
                .arg(QDir::toNativeSeparators(m_store->getPath()),
                    QDir::toNativeSeparators(target("ORVIX.ini"))));
        // A launcher without settings would start a broken instance, so it must not be written
        // once the settings copy has failed.
        QVERIFY(!QFile::exists(target(Creator::ShellLauncherName)));
    }

    // Side files that fail: the password and the launcher are reported, the
    // missing plug-in folder is not a failure.
    void reportsSideFileFailures()
    {
        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        // Both obstacles are non-empty folders standing where a file has to go.
        QVERIFY(QDir().mkpath(target("ORVIX.pwd/blocker")));
        QVERIFY(QDir().mkpath(target(Creator::ShellLauncherName) + QStringLiteral("/blocker")));
        // The password failure alone does not stop the run: the creator still reaches the
        // launcher, and the launcher's failure decides the result.
        QCOMPARE(runCreator(), Creator::Result::LauncherFailed);
        const QStringList texts = shownTexts();
        // One warning per failure, in the order the files are written, password first.
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].startsWith(QStringLiteral("The settings password file")));
        QVERIFY(texts[1].contains(QStringLiteral("the launcher could not be written")));
        for (const Shown &s : m_shown)
            QCOMPARE(s.icon, QMessageBox::Warning); // and no success box
    }

    void batchLauncherBytes_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QByteArray>("setLine");
        QTest::newRow("plain") << "/opt/orvix/orvix"
                               << QByteArray("set \"ORVIX_EXE=/opt/orvix/orvix\"");
        // Batch files treat a percent sign as the start of a variable even inside quotes, so 100%
        // has to be written as 100%%. The ampersand, caret and apostrophe are literal within the
        // quotes and stay as they are.
        QTest::newRow("shell characters")
            << "/x/R&B 100%^ it's/orvix"
            << QByteArray("set \"ORVIX_EXE=/x/R&B 100%%^ it's/orvix\"");
    }
    void batchLauncherBytes()
    {
        QFETCH(QString, exe);
        QFETCH(QByteArray, setLine);
        const QByteArray rule = "REM " + QByteArray(67, '=');
        const QByteArray expected = "@echo off\r\n" + rule
            + "\r\nREM ORVIX instance launcher (Windows)\r\nREM\r\n"
              "REM Double-click this file to start ORVIX using the configuration in\r\n"
              "REM this folder. If you move ORVIX.exe, edit the path on the line\r\n"
              "REM below.\r\n"
            + rule + "\r\n" + setLine + "\r\nstart \"\" \"%ORVIX_EXE%\" -d \"%~dp0.\"\r\n";
        QCOMPARE(Creator::batchLauncher(exe), expected);
    }

    // The written shell launcher starts the program on its own folder, also
    // after the folder was moved, whatever characters the paths hold.
    void shellLauncherStartsProgram()
    {
        // Each character breaks some way of quoting: the apostrophe ends a single-quoted string,
        // while $HOME and the backticks would be expanded inside double quotes.
        const QString odd = QStringLiteral("R&B 100% ^x it's $HOME `id`");
        const QString exeDir = m_tmp->filePath(odd + QStringLiteral(" bin"));
        QVERIFY(QDir().mkpath(exeDir));
        const QString exe = exeDir + QStringLiteral("/fake orvix");
        const QString out = m_tmp->filePath(QStringLiteral("args.txt"));
        writeBytes(
            exe, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ARGS_OUT\"\n");
        // Writing the file does not make it executable, and the launcher could not start it
        // without the owner's execute bit.
        QVERIFY(QFile::setPermissions(
            exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        m_target = m_tmp->filePath(odd + QStringLiteral(" instance"));
        QVERIFY(QDir().mkpath(m_target));
        Creator creator(m_store.get(), prompts());
        creator.setExecutablePath(exe);
        QCOMPARE(creator.run(nullptr), Creator::Result::Created);
        // Ten line ends, as in the expected text of the batch test; the odd characters in the path
        // must not add or lose a line.
        QCOMPARE(readBytes(target(Creator::BatchLauncherName)).count("\r\n"), 10);

        const QString moved = m_tmp->filePath(odd + QStringLiteral(" moved"));
        // Renaming after the run means that a folder path written into the launcher at creation
        // would now point nowhere; it has to find its own location.
        QVERIFY(QDir().rename(m_target, moved));
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ARGS_OUT"), out);
        launcher.setProcessEnvironment(env);
        // Starting from the root folder keeps the launcher from passing by using the current
        // directory.
        launcher.setWorkingDirectory(QDir::rootPath());
        launcher.start(
            moved + QLatin1Char('/') + QLatin1String(Creator::ShellLauncherName), QStringList());
        QVERIFY(launcher.waitForFinished(10000));
        QCOMPARE(launcher.exitCode(), 0);
        // Exactly two arguments are expected. The folder is compared in canonical form, because
        // the temporary folder may be reached through a symbolic link.
        QCOMPARE(QString::fromUtf8(readBytes(out)),
            QStringLiteral("-d\n") + QFileInfo(moved).canonicalFilePath() + QLatin1Char('\n'));
    }

    void copyHelpers()
    {
        // A missing source counts as success and leaves nothing at the destination, so optional
        // files need no check by the caller.
        const QString missing = m_tmp->filePath(QStringLiteral("missing"));
        QVERIFY(Creator::copyFileIfExists(missing, m_tmp->filePath(QStringLiteral("x"))));
        QVERIFY(!QFile::exists(m_tmp->filePath(QStringLiteral("x"))));
        QVERIFY(Creator::copyDirectoryRecursively(missing, m_tmp->filePath(QStringLiteral("y"))));
        const QString empty = m_tmp->filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        // An empty source folder differs from a missing one: its destination is still created.
        QVERIFY(Creator::copyDirectoryRecursively(empty, m_tmp->filePath(QStringLiteral("z"))));
        QVERIFY(QFileInfo(m_tmp->filePath(QStringLiteral("z"))).isDir());

        // An existing destination file is replaced.
        writeBytes(m_tmp->filePath(QStringLiteral("a")), "new");
        // The old contents are longer than the new, so bytes left over from overwriting without
        // truncating would show in the comparison.
        writeBytes(m_tmp->filePath(QStringLiteral("b")), "old contents");
        QVERIFY(Creator::copyFileIfExists(
            m_tmp->filePath(QStringLiteral("a")), m_tmp->filePath(QStringLiteral("b"))));
        QCOMPARE(readBytes(m_tmp->filePath(QStringLiteral("b"))), QByteArray("new"));
    }

    // Traced from outside: no copy may exist with group or other bits, not for
    // a moment, even when the files it copies are readable by others.
    void copiesAreOwnerOnlyFromTheirFirstByte()
    {
        const QString traced = qEnvironmentVariable("ORVIX_TRACE_FOLDER");
        // This branch runs in the traced child process, which the lower half of the function
        // starts with the variable set. It works in the folder named there, so the parent can
        // inspect it afterwards.
        if (!traced.isEmpty()) {
            const QString running = traced + QStringLiteral("/running");
            m_target = traced + QStringLiteral("/new instance");
            QVERIFY(QDir().mkpath(running));
            QVERIFY(QDir().mkpath(m_target));
            m_store = std::make_unique<SM>();
            m_store->setInstanceDirectory(running);
            QCOMPARE(m_store->init(running + QStringLiteral("/ORVIX.ini")), SM::SettingsOk);
            QCOMPARE(m_store->saveToFile(), SM::SettingsOk);
            QVERIFY(m_store->setPassword(QStringLiteral("pw")));
            writeBytes(m_store->getAudioDeviceCachePath(), "cache");
            writeBytes(m_store->getVst3StatesDirectory() + QStringLiteral("/top.state"), "s");
            writeBytes(running + QStringLiteral("/orvix_library.db"), "sqlite");
            // The sources are made readable by everyone, mode 0644, so a copy that took over their
            // permissions, even briefly, would be caught.
            const auto wide = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadGroup | QFileDevice::ReadOther;
            for (const QString &f : { m_store->getPath(), m_store->getPasswordFilePath(),
                     m_store->getAudioDeviceCachePath() })
                QVERIFY(QFile::setPermissions(f, wide));
            QCOMPARE(runCreator(), Creator::Result::Created);
            // The child stops here; going on would start another trace from inside the traced
            // process.
            return;
        }
        if (!FileCallTrace::available())
            QSKIP("strace is not installed (tools/install-deps installs it)");
        QTemporaryDir folder;
        FileCallTrace trace;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVIX_TRACE_FOLDER"), folder.path());
        // Passes the name of the current test function, so the child runs this test and no other.
        QVERIFY(trace.start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(QTest::currentTestFunction()) }, env, 022));
        QVERIFY(trace.waitForFinished(120000));
        trace.stop();
        // A failed check in the child gives a non-zero exit code, so its failures surface here
        // together with its output.
        QVERIFY2(trace.exitCode() == 0, qPrintable(trace.output()));

        const QString target = folder.filePath(QStringLiteral("new instance"));
        QStringList names;
        for (const auto &c : trace.creationsUnder(target)) {
            names << QFileInfo(c.path).fileName();
            if (QFileInfo(c.path).isDir() || c.path.endsWith(QLatin1String(".sh"))
                || c.path.endsWith(QLatin1String(".bat")))
                continue; // folders and launchers hold no secret
            // Tests the mode at creation and not the final one. For example 0600 & 077 is 0 and
            // passes, while 0644 & 077 is 044 and fails even if the file is narrowed later.
            QVERIFY2((c.mode & 077) == 0,
                qPrintable(QStringLiteral("%1 created with mode %2 by %3")
                               .arg(c.path, QString::number(c.mode, 8), c.call)));
        }
        // Without this an empty trace would pass, because the loop above would have nothing to
        // check.
        for (const char *name : { "ORVIX.ini", "ORVIX.pwd", "audio_devices.cache" })
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(' ')));
        // Later mode changes must not open a file either. Modes with the owner's execute bit are
        // let through for folders and launchers: 0755 passes because of 0100, while 0644 has
        // neither property and fails.
        for (const auto &change : trace.modeChanges())
            if (change.target.startsWith(target))
                QVERIFY2((change.mode & 077) == 0 || (change.mode & 0100),
                    qPrintable(QStringLiteral("%1 set to mode %2")
                                   .arg(change.target, QString::number(change.mode, 8))));
    }

    void autosavedShowLocation()
    {
        QCOMPARE(Creator::autosavedShowPath(QStringLiteral("/srv/inst")),
            QStringLiteral("/srv/inst/autosave.orvixshow"));
        // With no instance directory the show lies in the platform's application data folder.
        QCOMPARE(Creator::autosavedShowPath(QString()),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                + QStringLiteral("/autosave.orvixshow"));
    }
};

ORVIX_TEST_MAIN(TestInstanceDirectoryCreator)
#include "tst_InstanceDirectoryCreator.moc"
