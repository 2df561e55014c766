/*
 * Runs the real orvix program on throwaway folders and checks when it creates, replaces, upgrades
 * or leaves alone a settings file, and with which permissions. Most cases prepare a folder, start
 * a ProgramRun, wait for a line of its output and then read the files from disk, usually while the
 * program is still running. That wait is the only synchronisation, so the awaited line has to come
 * after the file work under test. The last case runs the program under strace instead, as the mode
 * a file had when it was created cannot be read from the finished file.
 */
#include "FileCallTrace.h"
#include "TestGuard.h"
#include "settings/SecretKeyFile.h"
#include "settings/SettingsManager.h"

#include <QCryptographicHash>

#include <QtTest>

namespace {

// Starts the orvix program with a private HOME/XDG tree and offscreen output,
// and kills it when the test is done with it (the program keeps running).
class ProgramRun
{
public:
    ProgramRun(const QString &home, const QStringList &args)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_CONFIG_HOME", home + "/.config");
        e.insert("XDG_DATA_HOME", home + "/.local/share");
        e.insert("XDG_CACHE_HOME", home + "/.cache");
        e.insert("XDG_RUNTIME_DIR", home + "/.runtime");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(home + "/.runtime");
        // The XDG rules want the runtime directory to be accessible to its owner only, and Qt
        // checks this; mkpath() alone leaves the mode to the umask.
        QFile::setPermissions(
            home + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_process.setProcessEnvironment(e);
        // Both output channels land in one text, so a test need not know which of them carries a
        // message.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(TestGuard::binDir() + "/orvix", args);
    }
    // A kill skips the program's own shutdown, so nothing is saved on the way out. The tests
    // declare their temporary folders before the run, so this destructor ends the program before
    // the folders are removed.
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the output holds the text or the program ends.
    bool waitForOutput(const QString &text, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(text) && timer.elapsed() < ms) {
            // An ended program can still have unread output, so the loop gives up early only when
            // that is drained too. A program that failed to start also ends here instead of using
            // up the whole timeout.
            if (m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable())
                break;
            // Waits in short slices, so that the deadline and the program's state are looked at
            // again even when nothing is printed.
            m_process.waitForReadyRead(100);
            m_output += QString::fromUtf8(m_process.readAll());
        }
        return m_output.contains(text);
    }
    // Holds what was read up to the last wait. A message printed after the awaited text may be
    // missing, so wait for the latest message a test needs and then look for the earlier ones
    // here.
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

// The same private tree as ProgramRun sets up, as a value for the strace case, which starts the
// program through FileCallTrace. Change both together, or that case runs in a different
// environment.
QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", home);
    e.insert("XDG_CONFIG_HOME", home + "/.config");
    e.insert("XDG_DATA_HOME", home + "/.local/share");
    e.insert("XDG_CACHE_HOME", home + "/.cache");
    e.insert("XDG_RUNTIME_DIR", home + "/.runtime");
    e.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + "/.runtime");
    QFile::setPermissions(home + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return e;
}

// A failed check returns from this helper only: the test is marked as failed, but its body goes
// on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A missing or unreadable file gives an empty array, not an error.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mode bits only (the toolkit adds what the current user may do).
QFileDevice::Permissions modeOf(const QString &path)
{
    // For a 0644 file of the current user, Qt reports the user bits on top of the owner, group and
    // other bits. Without the mask a comparison with WorldReadable would fail.
    return QFile::permissions(path)
        & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Mode 0644. The tests set it on purpose, so that an owner-only result must come from the program
// and a file left alone can be told by its mode.
constexpr QFileDevice::Permissions WorldReadable = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// A settings file from before the plug-in rack, with the plug-in's state inline.
QByteArray legacyPluginLines()
{
    // The checksum is taken over the compressed bytes and appended to them; base64 then keeps the
    // whole blob on one line of the settings file.
    const QByteArray payload = qCompress(QByteArray("legacy plug-in state"));
    const QByteArray blob = payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
    return "[Vst3Fx]\npluginPath=/legacy.vst3\npluginClassUid=0123456789ABCDEF0123456789ABCDEF\n"
           "pluginState="
        + blob.toBase64() + "\n";
}

// Awaited where no save is expected, or where the test must also cover what happens after the
// settings are loaded.
const char *const StartupFinished = "Start-up finished";

// An instance folder as a user leaves it: a server, a mail password sealed
// with the key file beside the settings, and a settings password.
void makeProtectedInstance(const QString &folder)
{
    SettingsManager store;
    QCOMPARE(store.init(folder + "/ORVIX.ini"), SettingsManager::SettingsOk);
    QCOMPARE(store.loadFromFile(), SettingsManager::SettingsOk);
    store.notificationSettings.mailPassword = QStringLiteral("mail-secret");
    // Differs from the "dark" of a new configuration, so the theme tells the old file from a fresh
    // one.
    store.miscSettings.themeName = QStringLiteral("light");
    QCOMPARE(store.saveToFile(), SettingsManager::SettingsOk);
    // Set after the save, so the settings file is already complete when the password is added.
    store.setPassword(QStringLiteral("guard"));
    QVERIFY(store.hasPassword());
    QVERIFY(QFileInfo::exists(folder + "/" + SecretKeyFile::fileName()));
}

// Reads through a new store, so the password has to be unsealed from the file. A failed load gives
// a marker text rather than an empty string, so it cannot pass for a file without a password.
QString mailPasswordOf(const QString &ini)
{
    SettingsManager store;
    if (store.init(ini) != SettingsManager::SettingsOk
        || store.loadFromFile() != SettingsManager::SettingsOk)
        return QStringLiteral("<unreadable>");
    return store.notificationSettings.mailPassword;
}

} // namespace

class TestOrvixNewConfig : public QObject
{
    Q_OBJECT

private slots:
    void newConfigInInstanceDirectory()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        ProgramRun run(home.path(), { "-d", instance.path(), "-n" });
        QVERIFY2(run.waitForOutput("Settings saved to:"), qPrintable(run.output()));
        QVERIFY(run.output().contains("Creating new default config file"));

        // Reads the file with plain QSettings, so the check does not lean on the program's own
        // settings code.
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("settingsVersion").toInt(), 9);
        const QStringList presets
            = { "MP3 Encoder (default)", "AAC Encoder (default)", "Opus Encoder (default)",
                  "Vorbis Encoder (default)", "FLAC Encoder (default)", "WAV Encoder (default)" };
        QCOMPARE(s.value("Encoder/size").toInt(), presets.size());
        // QSettings arrays count from 1: presets[0] is found under Encoder/1/name.
        for (int i = 0; i < presets.size(); ++i)
            QCOMPARE(s.value(QStringLiteral("Encoder/%1/name").arg(i + 1)).toString(), presets[i]);
        QCOMPARE(s.value("StreamerWidget/1/name").toString(), QStringLiteral("Station #1"));
        QCOMPARE(s.value("Scheduler/size").toInt(), 2);
        QCOMPARE(s.value("Scheduler/1/name").toString(), QStringLiteral("Scheduler #1"));
        QCOMPARE(s.value("Scheduler/2/name").toString(), QStringLiteral("Scheduler #2"));
        QCOMPARE(s.value("MIDIControlSettings/MIDICommands/size").toInt(), 32);
        QCOMPARE(s.value("RecordSettings/folder").toString(), instance.path() + "/recordings/");

        const auto groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        QVERIFY(!(QFile::permissions(ini) & groupOrOther));
        QVERIFY(QFile::permissions(ini) & QFileDevice::ReadOwner);
    }

    // "-n" over a protected configuration: the old file is kept beside the
    // new one, byte for byte and owner-only, and still opens with its secret.
    void newConfigKeepsTheOldFileBesideIt()
    {
        // No desktop secret store: the key file beside the settings seals.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        // Writes the key file and the password file too; both have to come through the two runs
        // below unchanged.
        makeProtectedInstance(instance.path());
        const QByteArray before = fileBytes(ini);
        QVERIFY(before.contains("[ORVIX sealed] "));
        QVERIFY(!before.contains("mail-secret"));
        const QString keyFile = instance.filePath(SecretKeyFile::fileName());
        const QByteArray key = fileBytes(keyFile);
        const QByteArray passwordFile = fileBytes(instance.filePath("ORVIX.pwd"));
        // With the original at 0644, a copy that merely took over its mode would fail the
        // owner-only check.
        QVERIFY(QFile::setPermissions(ini, WorldReadable));

        const QString copy = ini + ".bak-" + QDate::currentDate().toString(Qt::ISODate);
        // Two rounds on the same day. The first replaces the protected file and takes the plain
        // dated name; the second replaces the defaults written by the first and has to move on to
        // the "-2" name.
        for (const QString &expected : { copy, copy + "-2" }) {
            const QByteArray replaced = fileBytes(ini);
            // Lives for one round only, so the program is killed before the next one starts in the
            // same folder.
            ProgramRun run(home.path(), { "-d", instance.path(), "-n" });
            QVERIFY2(run.waitForOutput("Settings saved to:"), qPrintable(run.output()));
            QVERIFY2(run.output().contains("The previous settings file was kept as " + expected),
                qPrintable(run.output()));
            QCOMPARE(fileBytes(expected), replaced);
            QCOMPARE(modeOf(expected), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Compared again after the second round, which must not have overwritten the first copy.
        QCOMPARE(fileBytes(copy), before);
        // The copy's mail password is sealed with this key, so a new key would make the copy
        // useless.
        QCOMPARE(fileBytes(keyFile), key);
        QCOMPARE(fileBytes(instance.filePath("ORVIX.pwd")), passwordFile);
        // The new file holds the defaults; the copy, renamed back, the old.
        QSettings fresh(ini, QSettings::IniFormat);
        QCOMPARE(fresh.value("MiscSettings/themeName").toString(), QStringLiteral("dark"));
        QCOMPARE(mailPasswordOf(ini), QString());
        QCOMPARE(mailPasswordOf(copy), QStringLiteral("mail-secret"));
    }

    // Without its copy the old file is not replaced: it is loaded as it is.
    void newConfigWithoutACopyKeepsTheOldFile()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        writeFile(ini, "[General]\nsettingsVersion=9\n[MiscSettings]\nthemeName=light\n");
        const QString copy = ini + ".bak-" + QDate::currentDate().toString(Qt::ISODate);
        // Every name the copy could take is held by something else.
        QVERIFY(QDir().mkpath(copy));
        // Together with the plain name this blocks a hundred names, up to "-100". Directories
        // stand in the way, so no file can be created or renamed over them.
        for (int n = 2; n <= 100; ++n)
            QVERIFY(QDir().mkpath(copy + "-" + QString::number(n)));
        ProgramRun run(home.path(), { "-d", instance.path(), "-n" });
        // No save is expected here, so the end of the start-up is awaited instead of the save
        // message.
        QVERIFY2(run.waitForOutput(StartupFinished), qPrintable(run.output()));
        QVERIFY2(run.output().contains("could not be copied"), qPrintable(run.output()));
        QVERIFY(!run.output().contains("Creating new default config file"));
        QVERIFY(run.output().contains("No new configuration was made"));
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("MiscSettings/themeName").toString(), QStringLiteral("light"));
    }

    // What a first save cut short by a kill used to leave: an empty file. It
    // holds nothing of the user's, so the first-run defaults are written.
    void emptySettingsFileGetsTheFirstRunDefaults()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        writeFile(ini, QByteArray());
        // Started without "-n": the empty file alone has to bring about the defaults.
        ProgramRun run(home.path(), { "-d", instance.path() });
        QVERIFY2(run.waitForOutput(StartupFinished), qPrintable(run.output()));
        QVERIFY2(run.output().contains("Settings saved to:"), qPrintable(run.output()));
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("settingsVersion").toInt(), 9);
        QCOMPARE(s.value("Encoder/size").toInt(), 6);
        QCOMPARE(s.value("StreamerWidget/1/name").toString(), QStringLiteral("Station #1"));
        QCOMPARE(s.value("Scheduler/size").toInt(), 2);
        // Qt's permission flags use one hex digit each for owner, user, group and other, so 0x0077
        // covers group and other. A 0644 file reads 0x6644 and leaves 0x44, which fails; a 0600
        // file reads 0x6600 and leaves 0.
        QVERIFY(!(QFile::permissions(ini) & 0x0077));
    }

    // The section header lacks its closing bracket, which makes the file malformed. It is named
    // with "-c" here, not found through an instance folder.
    void unreadableSettingsFileIsKept()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        const QString ini = folder.filePath("broken.ini");
        const QByteArray broken = "[General\nsettingsVersion=9\n[MiscSettings]\nthemeName=light\n";
        {
            // The inner scope closes the file, so all bytes are on disk before the program starts.
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(broken);
        }
        ProgramRun run(home.path(), { "-c", ini });
        QVERIFY2(run.waitForOutput("Setting log level to"), qPrintable(run.output()));
        QVERIFY(run.output().contains("Failed to initialize settings"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), broken);
        // The program must not leave a file with "probe" in its name beside the settings, hidden
        // ones included.
        QCOMPARE(QDir(folder.path()).entryList({"*probe*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // "orvix -d D" on a settings file that fails to load: the file stays
    // byte for byte and mode for mode, and nothing is made from it, also
    // after the event loop has run.
    void brokenInstanceFileIsLeftAsItWas_data()
    {
        // Each row has the same broken header, so each load fails. The rows differ in what an
        // upgrade would otherwise work on: an old version with a password, an inline plug-in
        // state, and a negative version number.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("old version")
            << QByteArray("[General\nsettingsVersion=1\n[StreamerServer]\n1\\password=secret\n"
                          "size=1\n[MiscSettings]\nconfirmOnClose=true\n");
        QTest::newRow("legacy plug-in") << "[General\nsettingsVersion=9\n" + legacyPluginLines();
        QTest::newRow("forged version") << QByteArray("[General\nsettingsVersion=-2147483647\n");
    }
    void brokenInstanceFileIsLeftAsItWas()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        writeFile(ini, content);
        QVERIFY(QFile::setPermissions(ini, WorldReadable));
        // Taken after the file is prepared and before the program starts, so even a rewrite with
        // identical bytes would show as a later time.
        const QDateTime modified = QFileInfo(ini).lastModified();
        ProgramRun run(home.path(), { "-d", instance.path() });
        QVERIFY2(run.waitForOutput(StartupFinished), qPrintable(run.output()));
        QVERIFY(run.output().contains("Failed to initialize settings"));
        QCOMPARE(fileBytes(ini), content);
        QCOMPARE(modeOf(ini), WorldReadable);
        QCOMPARE(QFileInfo(ini).lastModified(), modified);
        QStringList entries
            = QDir(instance.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Plain string order puts capitals first, so ORVIX.ini comes before instance.lock whatever
        // order the directory listing used.
        entries.sort();
        // Only the lock and the log folder may be added: no key file, no backup and no plug-in
        // state folder.
        QCOMPARE(entries, QStringList({ "ORVIX.ini", "instance.lock", "logs" }));
    }

    // A forged settingsVersion runs the eight steps from 0, not two billion.
    void forgedVersionStartsAtOnce()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        writeFile(instance.filePath("ORVIX.ini"), "[General]\nsettingsVersion=-2147483647\n");
        QElapsedTimer timer;
        timer.start();
        ProgramRun run(home.path(), { "-d", instance.path() });
        // The failure message is cut to 4000 characters, as a program counting up from the forged
        // number would print a flood of upgrade lines.
        QVERIFY2(run.waitForOutput(StartupFinished), qPrintable(run.output().left(4000)));
        // An exact count: fewer lines would mean skipped steps, more would mean a start below
        // version 0.
        QCOMPARE(run.output().count("Upgrading settings from version"), 9);
        QVERIFY(run.output().contains("Upgrading settings from version 0 to 1"));
        QVERIFY(run.output().contains("Settings loaded from:"));
        // The time is only reported. The limit that can fail the test is the default 20 seconds of
        // waitForOutput().
        qInfo("start-up with a forged version took %lld ms", timer.elapsed());
    }

    // With a umask of 022, every file the program writes in the instance
    // folder is owner-only from the moment it exists. Seen through strace.
    void instanceFilesAreOwnerOnlyFromTheirFirstByte_data()
    {
        // The rows cover three ways to a written settings file: none there before, an old one
        // saved again because of its plug-in state, and one replaced through "-n".
        QTest::addColumn<QByteArray>("content"); // empty: no settings file yet
        QTest::addColumn<QStringList>("extraArgs");
        QTest::newRow("new instance folder") << QByteArray() << QStringList();
        QTest::newRow("legacy plug-in, saved at start")
            << "[General]\nsettingsVersion=9\n[StreamerServer]\n1\\password=secret\nsize=1\n"
                + legacyPluginLines()
            << QStringList();
        QTest::newRow("new configuration over a 0644 file")
            << QByteArray("[General]\nsettingsVersion=9\n") << QStringList { "-n" };
    }
    void instanceFilesAreOwnerOnlyFromTheirFirstByte()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, extraArgs);
        if (!FileCallTrace::available())
            QSKIP("strace is not installed (tools/install-deps installs it)");
        QTemporaryDir home;
        QTemporaryDir parent;
        // A subfolder that does not exist yet: in the row without content the program has to
        // create it itself.
        const QString instance = parent.filePath("D");
        const QString ini = instance + "/ORVIX.ini";
        FileCallTrace trace;
        if (!content.isEmpty()) {
            QVERIFY(QDir().mkpath(instance));
            writeFile(ini, content);
            QVERIFY(QFile::setPermissions(ini, WorldReadable));
            trace.setExistingFiles({ ini });
        }
        // Under umask 022 a file created with the usual 0666 ends up as 0644, and 0644 & 077 is
        // 044, so a creation that does not ask for owner-only shows up below.
        QVERIFY(trace.start(TestGuard::binDir() + "/orvix", QStringList { "-d", instance } + extraArgs,
            programEnvironment(home.path()), 022));
        // Three times the usual limit, as strace slows down each call it follows.
        QTRY_VERIFY2_WITH_TIMEOUT(trace.output().contains(StartupFinished),
            qPrintable(trace.output().right(3000)), 60000);
        trace.stop();

        const auto created = trace.creationsUnder(instance);
        QStringList names;
        for (const auto &c : created) {
            names << QFileInfo(c.path).fileName();
            QVERIFY2((c.mode & 077) == 0,
                qPrintable(QStringLiteral("%1 created with mode %2 by %3")
                        .arg(c.path, QString::number(c.mode, 8), c.call)));
        }
        // Also proves that the trace recorded something: with an empty list the loop above would
        // pass without checking a file.
        QVERIFY2(names.contains("ORVIX.log"), qPrintable(names.join(' ')));
        // A kill at any moment leaves the settings file absent or complete: it
        // is never opened empty at its own name, only renamed into place.
        QVERIFY2(!names.contains("ORVIX.ini"), qPrintable(trace.lines().right(6000)));
        QVERIFY2(names.contains("instance.lock"), qPrintable(names.join(' ')));
        for (const auto &change : trace.modeChanges()) {
            // Skips absolute paths outside the instance folder. A target that is not an absolute
            // path cannot be placed, so it is checked as well.
            if (change.target.startsWith('/') && !change.target.startsWith(instance))
                continue;
            QVERIFY2((change.mode & 077) == 0,
                qPrintable(QStringLiteral("%1 set to mode %2")
                        .arg(change.target, QString::number(change.mode, 8))));
        }
        QVERIFY(!(QFile::permissions(ini) & 0x0077));
        QVERIFY(!(QFile::permissions(instance + "/logs/ORVIX.log") & 0x0077));
        const QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("settingsVersion").toInt(), 9);
        // Applies to the legacy row only: the state has to leave the settings file for a file of
        // its own, and the plug-in becomes the first entry of the rack's list.
        if (content.contains("pluginState")) {
            QVERIFY(!s.contains("Vst3Fx/pluginState"));
            QCOMPARE(s.value("Vst3Fx/plugins/1/pluginPath").toString(), QStringLiteral("/legacy.vst3"));
            const QFileInfoList states = QDir(instance + "/vst3_states").entryInfoList(QDir::Files);
            QCOMPARE(states.size(), 1);
            // Like the settings file, the state file must not be seen created under its final
            // name, so a kill cannot leave half a state there.
            QVERIFY2(!names.contains(states.first().fileName()), qPrintable(names.join(' ')));
            QVERIFY(!(QFile::permissions(states.first().absoluteFilePath()) & 0x0077));
        }
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixNewConfig, QCoreApplication)
#include "tst_OrvixNewConfig.moc"
