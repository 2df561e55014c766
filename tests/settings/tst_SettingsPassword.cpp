#include "FileCallTrace.h"
#include "TestGuard.h"
#include "UnprivilegedRun.h"
#include "settings/SettingsManager.h"

#include <QMessageBox>
#include <QtTest>

using SM = SettingsManager;

namespace {

// The derived key as an independent implementation computes it.
QByteArray pythonPbkdf2(const QString &password, const QByteArray &saltHex)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import sys,hashlib;"
                           "print(hashlib.pbkdf2_hmac('sha256', sys.argv[1].encode('utf-8'),"
                           " bytes.fromhex(sys.argv[2]), 150000, 32).hex())"),
            password, QString::fromLatin1(saltHex) });
    if (!py.waitForFinished(30000) || py.exitCode() != 0)
        return QByteArray();
    return py.readAllStandardOutput().trimmed();
}

QString iniValue(const QString &path, const QString &key)
{
    const QSettings s(path, QSettings::IniFormat);
    return s.value(key).toString();
}

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Closes the next modal message box and keeps its texts.
struct MessageBoxCatcher
{
    QString title;
    QString text;
    void arm()
    {
        QTimer::singleShot(0, [this] { poll(); });
    }
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [this] { poll(); });
            return;
        }
        title = box->windowTitle();
        text = box->text();
        box->close();
    }
};

} // namespace

class TestSettingsPassword : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SM> m_store;
    QString pwdPath() const { return m_dir->filePath(QStringLiteral("ORVIX.pwd")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<SM>();
        QCOMPARE(m_store->init(m_dir->filePath(QStringLiteral("ORVIX.ini"))), SM::SettingsOk);
    }

    void passwordFileHoldsIndependentlyCheckedHash()
    {
        QCOMPARE(m_store->getPasswordFilePath(), pwdPath());
        QVERIFY(!m_store->hasPassword());
        const QString password = QString::fromUtf8("Grüße & \"quotes\"");
        QVERIFY(m_store->setPassword(password));
        QVERIFY(m_store->hasPassword());

        const QString hash = iniValue(pwdPath(), QStringLiteral("Password/hash"));
        const QString salt = iniValue(pwdPath(), QStringLiteral("Password/salt"));
        QCOMPARE(hash.size(), 64);
        QCOMPARE(salt.size(), 32);
        QCOMPARE(hash, hash.toLower());
        QCOMPARE(salt, salt.toLower());
        QCOMPARE(pythonPbkdf2(password, salt.toLatin1()), hash.toLatin1());

        const auto perms = QFile::permissions(pwdPath());
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY(perms & QFileDevice::ReadOwner);
        QVERIFY(!(perms & others));
        // The flags are written with the hash, in the password file only.
        for (const char *key : { "Protection/settings", "Protection/stationManager",
                 "Protection/serverManager", "Protection/encoderManager", "Protection/scheduler",
                 "Protection/effects", "Protection/mixer" })
            QCOMPARE(iniValue(pwdPath(), QLatin1String(key)), QStringLiteral("true"));
        QCOMPARE(m_store->saveToFile(), SM::SettingsOk);
        const QSettings ini(m_dir->filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
        QVERIFY(!ini.childGroups().contains(QStringLiteral("Protection")));
        QVERIFY(!ini.childGroups().contains(QStringLiteral("Password")));
    }

    void verifyIsExact_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same") << "Secret1" << true;
        QTest::newRow("trailing blank") << "Secret1 " << false;
        QTest::newRow("other case") << "secret1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void verifyIsExact()
    {
        QFETCH(QString, attempt);
        QFETCH(bool, accepted);
        QVERIFY(m_store->setPassword(QStringLiteral("Secret1")));
        QCOMPARE(m_store->verifyPassword(attempt), accepted);
    }

    void sameAgainGetsNewSalt()
    {
        QVERIFY(m_store->setPassword(QStringLiteral("again")));
        const QString hash1 = iniValue(pwdPath(), QStringLiteral("Password/hash"));
        const QString salt1 = iniValue(pwdPath(), QStringLiteral("Password/salt"));
        QVERIFY(m_store->setPassword(QStringLiteral("again")));
        QVERIFY(iniValue(pwdPath(), QStringLiteral("Password/salt")) != salt1);
        QVERIFY(iniValue(pwdPath(), QStringLiteral("Password/hash")) != hash1);
        QVERIFY(m_store->verifyPassword(QStringLiteral("again")));
    }

    // Files that count as no password, and one that refuses everything.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasPassword");
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("empty hash") << QByteArray("[Password]\nhash=\nsalt=00112233\n") << false;
        QTest::newRow("only flags") << QByteArray("[Protection]\nsettings=true\n") << false;
        QTest::newRow("salt missing")
            << QByteArray("[Password]\nhash=" + QByteArray(64, 'a') + "\n") << true;
        QTest::newRow("salt not hex")
            << QByteArray("[Password]\nhash=" + QByteArray(64, 'a') + "\nsalt=zz\n") << true;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasPassword);
        writeRaw(pwdPath(), content);
        QCOMPARE(m_store->hasPassword(), hasPassword);
        for (int w = 0; w < 7; ++w)
            QCOMPARE(m_store->isProtected(SM::ProtectedWindow(w)), hasPassword);
        // Without a password anything passes; with an unreadable salt nothing does.
        QCOMPARE(m_store->verifyPassword(QStringLiteral("anything")), !hasPassword);
        QCOMPARE(m_store->verifyPassword(QString()), !hasPassword);
    }

    void protectionFollowsFlagsAndBounds()
    {
        QVERIFY(!m_store->isProtected(SM::ProtectSettings)); // no password yet
        QVERIFY(!m_store->saveProtectionFlags());
        QVERIFY(!QFile::exists(pwdPath()));

        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        m_store->setProtectionFlag(SM::ProtectEffects, false);
        QVERIFY(m_store->saveProtectionFlags());
        QCOMPARE(
            iniValue(pwdPath(), QStringLiteral("Protection/effects")), QStringLiteral("false"));
        QVERIFY(!m_store->isProtected(SM::ProtectEffects));
        QVERIFY(m_store->isProtected(SM::ProtectMixer));
        QVERIFY(!m_store->isProtected(SM::ProtectedWindow(7)));
        QVERIFY(!m_store->isProtected(SM::ProtectedWindow(-1)));
    }

    void loadingReadsFlagsFromPasswordFile()
    {
        QCOMPARE(m_store->saveToFile(), SM::SettingsOk);
        writeRaw(pwdPath(),
            "[Password]\nhash=" + QByteArray(64, 'b') + "\nsalt=" + QByteArray(32, 'c')
                + "\n[Protection]\nscheduler=false\nmixer=false\n");
        SM other;
        QCOMPARE(other.init(m_dir->filePath(QStringLiteral("ORVIX.ini"))), SM::SettingsOk);
        QCOMPARE(other.loadFromFile(), SM::SettingsOk);
        QVERIFY(!other.protectionFlag(SM::ProtectScheduler));
        QVERIFY(!other.protectionFlag(SM::ProtectMixer));
        QVERIFY(other.protectionFlag(SM::ProtectSettings)); // missing key: true

        // Protection keys in the settings file are not the flags.
        {
            QSettings ini(m_dir->filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Protection/settings"), false);
        }
        SM fromIni;
        QCOMPARE(fromIni.init(m_dir->filePath(QStringLiteral("ORVIX.ini"))), SM::SettingsOk);
        QCOMPARE(fromIni.loadFromFile(), SM::SettingsOk);
        QVERIFY(fromIni.protectionFlag(SM::ProtectSettings));

        // An empty password file leaves the flags as they are.
        writeRaw(pwdPath(), QByteArray());
        other.setProtectionFlag(SM::ProtectSettings, false);
        QCOMPARE(other.loadFromFile(), SM::SettingsOk);
        QVERIFY(!other.protectionFlag(SM::ProtectSettings));
        QVERIFY(other.protectionFlag(SM::ProtectEffects));
    }

    void removeResetsFlags()
    {
        m_store->setProtectionFlag(SM::ProtectStations, false);
        QVERIFY(m_store->removePassword()); // no file: flags stay
        QVERIFY(!m_store->protectionFlag(SM::ProtectStations));

        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        QVERIFY(m_store->removePassword());
        QVERIFY(!QFile::exists(pwdPath()));
        QVERIFY(!m_store->hasPassword());
        for (int w = 0; w < 7; ++w)
            QVERIFY(m_store->protectionFlag(SM::ProtectedWindow(w)));
    }

    // A folder that cannot take the file: the write is reported, never taken
    // as protection, and the writability check says so with the path.
    void unwritableFolderIsReported()
    {
        QTemporaryDir root;
        const QString sub = root.filePath(QStringLiteral("sub"));
        QVERIFY(QDir().mkpath(sub));
        SM store;
        QCOMPARE(store.init(sub + QStringLiteral("/ORVIX.ini")), SM::SettingsOk);
        // A plain file where the folder was: no write can succeed, even for root.
        QVERIFY(QDir(sub).removeRecursively());
        writeRaw(sub, "not a folder");

        QVERIFY(!store.setPassword(QStringLiteral("pw")));
        QVERIFY(store.getLastErrorCode() != 0);
        QVERIFY(!store.hasPassword());

        QVERIFY(QFile::remove(sub)); // a missing folder is not writable either
        MessageBoxCatcher catcher;
        catcher.arm();
        QVERIFY(!store.isPasswordFileWritable());
        QCOMPARE(catcher.title, QStringLiteral("Error"));
        QCOMPARE(catcher.text,
            QStringLiteral("The password settings cannot be changed because the file or its "
                           "folder is not writable.\n\nPlease check the permissions for:\n%1")
                .arg(QDir::toNativeSeparators(sub + QStringLiteral("/ORVIX.pwd"))));
    }

    // init refused the settings file: the password beside it still protects,
    // and the side files stay in that folder instead of moving to "/".
    void refusedSettingsFileKeepsItsFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("settings path is a folder") << "folder";
        QTest::newRow("read-only settings file") << "read-only file";
        QTest::newRow("read-only folder") << "read-only folder";
    }
    void refusedSettingsFileKeepsItsFolder()
    {
        QFETCH(QString, kind);
        if (kind != QLatin1String("folder"))
            ORVIX_RUN_ROW_UNPRIVILEGED();
        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        const QString ini = m_dir->filePath(QStringLiteral("ORVIX.ini"));
        const auto folderMode = QFile::permissions(m_dir->path());
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(ini));
        } else if (kind == QLatin1String("read-only file")) {
            writeRaw(ini, "[General]\nsettingsVersion=9\n");
            QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner));
        } else {
            QVERIFY(QFile::setPermissions(
                m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        SM store;
        QCOMPARE(store.init(ini), SM::SettingsFileError);
        const QString dir = m_dir->path() + QLatin1Char('/');
        QCOMPARE(store.getConfigDirectory(), dir);
        QCOMPARE(store.getPasswordFilePath(), dir + QStringLiteral("ORVIX.pwd"));
        QCOMPARE(store.getVst3StatesDirectory(), dir + QStringLiteral("vst3_states/"));
        QCOMPARE(store.getAudioDeviceCachePath(), dir + QStringLiteral("audio_devices.cache"));
        QVERIFY(store.hasPassword());
        for (int w = 0; w < 7; ++w)
            QVERIFY(store.isProtected(SM::ProtectedWindow(w)));
        QVERIFY(!store.verifyPassword(QStringLiteral("wrong")));
        QVERIFY(store.verifyPassword(QStringLiteral("pw")));
        QFile::setPermissions(m_dir->path(), folderMode);
    }

    void withoutInitTheDefaultFolderIsUsed()
    {
        SM store;
        QCOMPARE(store.getPasswordFilePath(),
            store.getDefaultConfigDirectory() + QStringLiteral("ORVIX.pwd"));
        QVERIFY(store.getPasswordFilePath().startsWith(TestGuard::homeDir()));
    }

    // A password file that exists but cannot be read: every window stays
    // protected and no password is accepted, not even the right one.
    void unreadablePasswordFileProtectsEverything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("no read permission") << "unreadable";
        QTest::newRow("settings folder not searchable") << "unsearchable";
    }
    void unreadablePasswordFileProtectsEverything()
    {
        QFETCH(QString, kind);
        if (kind != QLatin1String("folder"))
            ORVIX_RUN_ROW_UNPRIVILEGED();
        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        m_store->setProtectionFlag(SM::ProtectEffects, false);
        QVERIFY(m_store->saveProtectionFlags());
        QVERIFY(!m_store->isProtected(SM::ProtectEffects));
        const auto folderMode = QFile::permissions(m_dir->path());
        if (kind == QLatin1String("folder")) {
            QVERIFY(QFile::remove(pwdPath()));
            QVERIFY(QDir().mkpath(pwdPath()));
        } else if (kind == QLatin1String("unreadable")) {
            QVERIFY(QFile::setPermissions(pwdPath(), QFileDevice::WriteOwner));
        } else {
            QVERIFY(QFile::setPermissions(
                m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }

        const bool hasPassword = m_store->hasPassword();
        const bool unreadable = m_store->isPasswordFileUnreadable();
        bool everyWindow = true;
        for (int w = 0; w < 7; ++w)
            everyWindow = everyWindow && m_store->isProtected(SM::ProtectedWindow(w));
        const bool rightOne = m_store->verifyPassword(QStringLiteral("pw"));
        const bool empty = m_store->verifyPassword(QString());
        QFile::setPermissions(m_dir->path(), folderMode);
        QFile::setPermissions(pwdPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        QVERIFY(hasPassword);
        QVERIFY(unreadable);
        QVERIFY(everyWindow);
        QVERIFY(!rightOne);
        QVERIFY(!empty);
    }

    // With a umask of 022 no file the store writes exists with more than owner
    // permissions for a moment: a new password file, a new settings file and
    // the save of an existing 0644 settings file. Seen through strace.
    void filesAreOwnerOnlyFromTheirFirstByte()
    {
        const QString tracedFolder = qEnvironmentVariable("ORVIX_TRACE_FOLDER");
        if (!tracedFolder.isEmpty()) {
            // The traced copy of this test program: only the writes.
            SM store;
            QCOMPARE(store.init(tracedFolder + QStringLiteral("/ORVIX.ini")), SM::SettingsOk);
            QCOMPARE(store.loadFromFile(), SM::SettingsOk);
            QVERIFY(store.setPassword(QStringLiteral("pw")));
            store.setProtectionFlag(SM::ProtectMixer, false);
            QVERIFY(store.saveProtectionFlags());
            SM old;
            QCOMPARE(old.init(tracedFolder + QStringLiteral("/old.ini")), SM::SettingsOk);
            QCOMPARE(old.loadFromFile(), SM::SettingsOk);
            QCOMPARE(old.saveToFile(), SM::SettingsOk);
            return;
        }
        if (!FileCallTrace::available())
            QSKIP("strace is not installed (tools/install-deps installs it)");
        QTemporaryDir folder;
        const QString old = folder.filePath(QStringLiteral("old.ini"));
        {
            QSettings s(old, QSettings::IniFormat);
            s.setValue(QStringLiteral("StreamerServer/size"), 1);
            s.setValue(QStringLiteral("StreamerServer/1/password"), QStringLiteral("secret"));
        }
        QVERIFY(QFile::setPermissions(old,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadOther));

        FileCallTrace trace;
        trace.setExistingFiles({ old });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVIX_TRACE_FOLDER"), folder.path());
        QVERIFY(trace.start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(QTest::currentTestFunction()) }, env, 022));
        QVERIFY(trace.waitForFinished(120000));
        trace.stop();
        QVERIFY2(trace.exitCode() == 0, qPrintable(trace.output()));

        const auto created = trace.creationsUnder(folder.path());
        QStringList names;
        for (const auto &c : created) {
            names << QFileInfo(c.path).fileName();
            QVERIFY2((c.mode & 077) == 0,
                qPrintable(QStringLiteral("%1 created with mode %2 by %3")
                               .arg(c.path, QString::number(c.mode, 8), c.call)));
        }
        // The files themselves are never opened empty at their own names (a kill
        // then would leave an empty file): they are owner-only temporary copies,
        // counted above, put into place complete.
        QVERIFY2(!names.contains(QStringLiteral("ORVIX.pwd")), qPrintable(names.join(' ')));
        QVERIFY2(!names.contains(QStringLiteral("ORVIX.ini")), qPrintable(names.join(' ')));
        for (const char *name : { "ORVIX.pwd", "ORVIX.ini" })
            QVERIFY2(QFileInfo(folder.filePath(QLatin1String(name))).size() > 0, name);
        // The toolkit's own lock files are among them.
        QVERIFY2(names.contains(QStringLiteral("ORVIX.pwd.lock")), qPrintable(names.join(' ')));
        for (const auto &change : trace.modeChanges())
            QVERIFY2((change.mode & 077) == 0,
                qPrintable(QStringLiteral("%1 set to mode %2")
                               .arg(change.target, QString::number(change.mode, 8))));
        for (const char *name : { "ORVIX.pwd", "ORVIX.ini", "old.ini" })
            QVERIFY2(!(QFile::permissions(folder.filePath(QLatin1String(name))) & 0x0077), name);
    }

    void readOnlyFileIsReported()
    {
        ORVIX_RUN_ROW_UNPRIVILEGED();
        QVERIFY(m_store->setPassword(QStringLiteral("pw")));
        QFile::setPermissions(pwdPath(), QFileDevice::ReadOwner);
        MessageBoxCatcher catcher;
        catcher.arm();
        QVERIFY(!m_store->saveProtectionFlags());
        QVERIFY(catcher.text.endsWith(QDir::toNativeSeparators(pwdPath())));
    }
};

ORVIX_TEST_MAIN(TestSettingsPassword)
#include "tst_SettingsPassword.moc"
