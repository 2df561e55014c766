// The user name and password of a stream URL in the library never stand in
// the database file in the clear: kept in the settings' protected form, read
// back when the URL is played, older rows protected when the library opens;
// and the file with its folder for this user only. Built twice: with no
// session bus (the key file), and against a real gnome-keyring-daemon on a
// private bus (ORVIX_TEST_WITH_KEYCHAIN).
#include "LibraryTestRig.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"

#ifdef ORVIX_TEST_WITH_KEYCHAIN
#include "SecretServiceDaemon.h"
#include "settings/KeychainBackend.h"
#endif

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace {

#ifdef ORVIX_TEST_WITH_KEYCHAIN
const QString StoredPrefix = QStringLiteral("[ORVIX keychain] ");
#else
const QString StoredPrefix = QStringLiteral("[ORVIX sealed] ");
#endif

constexpr QFileDevice::Permissions GroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

bool isOwnerOnly(const QString &path)
{
    return QFileInfo::exists(path) && !(QFile::permissions(path) & GroupOrOther);
}

// Every file of the folder (the database, its logs), as bytes.
QByteArray folderBytes(const QString &folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

QList<QByteArray> spellingsOf(const QString &secret)
{
    const QByteArray utf8 = secret.toUtf8();
    return { utf8, utf8.toBase64(), QUrl::toPercentEncoding(secret) };
}

} // namespace

class TestLibraryUrlSecrets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void urlCredentialsAreStoredProtectedAndPlayed_data();
    void urlCredentialsAreStoredProtectedAndPlayed();
    void olderRowsWithClearCredentialsAreProtectedOnOpen();
#ifndef ORVIX_TEST_WITH_KEYCHAIN
    void urlThatCannotBeProtectedIsNotAdded();
#else
    void removedUrlTakesItsKeyringEntryAlong();
#endif
    void databaseAndItsFolderAreOwnerOnly();

private:
    QTemporaryDir m_settingsDir;
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    SecretServiceDaemon m_keyring;
#endif
};

void TestLibraryUrlSecrets::initTestCase()
{
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    QVERIFY2(SecretServiceDaemon::isInstalled(),
        "gnome-keyring-daemon, dbus-daemon and dbus-send are needed (tools/install-deps)");
    QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorOutput()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_keyring.address());
#else
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DISPLAY");
#endif
    QVERIFY(m_settingsDir.isValid());
    QCOMPARE(SettingsManager::instance()->init(m_settingsDir.filePath(QStringLiteral("ORVIX.ini"))),
        SettingsManager::SettingsOk);
}

void TestLibraryUrlSecrets::urlCredentialsAreStoredProtectedAndPlayed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user and password")
        << "http://listener:Zq9plain@radio.example:8000/live.mp3" << "Zq9plain"
        << "http://radio.example:8000/live.mp3";
    QTest::newRow("hash in the password")
        << "http://nu:Notif#Zq9Pw@radio.example/live" << "Notif#Zq9Pw"
        << "http://radio.example/live";
    QTest::newRow("question mark and at sign")
        << "https://dj:Zq9?a@b@radio.example/s?x=1" << "Zq9?a@b" << "https://radio.example/s?x=1";
    QTest::newRow("user name only") << "http://Zq9user@radio.example/" << "Zq9user"
                                    << "http://radio.example/";
}

void TestLibraryUrlSecrets::urlCredentialsAreStoredProtectedAndPlayed()
{
    QFETCH(QString, url);
    QFETCH(QString, secret);
    QFETCH(QString, shown);
    LibraryTestRig rig;
    const auto added = rig.lib->addUrlTrack(url, QString(), QString());
    QVERIFY2(added.added, qPrintable(added.error));
    // Played with them; named without them.
    QCOMPARE(rig.lib->filePathForUid(added.uid), url);
    const LibraryTrack track = rig.lib->track(added.uid);
    QCOMPARE(track.title, shown);
    QCOMPARE(rig.lib->filePathForTrack(track), url);
    // The same URL again is still found as a duplicate.
    QVERIFY(rig.lib->addUrlTrack(url, QString(), QString()).duplicate);

    const QString stored
        = rig.value(QStringLiteral("SELECT source_path FROM tracks WHERE uid = %1;").arg(added.uid));
    QVERIFY2(stored.startsWith(shown.section(QLatin1String("://"), 0, 0) + QStringLiteral("://")
                 + StoredPrefix),
        qPrintable(stored));
    QVERIFY(stored.endsWith(QLatin1Char('@') + shown.section(QLatin1String("://"), 1)));
    rig.lib->close();
    const QByteArray bytes = folderBytes(rig.dir.path());
    for (const QByteArray &spelt : spellingsOf(secret))
        QVERIFY2(!bytes.contains(spelt), spelt.constData());

    // A new start reads it back from the file.
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.lib->filePathForUid(added.uid), url);
}

void TestLibraryUrlSecrets::olderRowsWithClearCredentialsAreProtectedOnOpen()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    rig.lib->close();
    const QString url = QStringLiteral("http://dj:Zq9older#pw@radio.example:8000/live");
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, source_path, extension, title, artist, date_added, "
        "file_size, source_hash, file_hash) VALUES (5, '%1', '%1', 'URL', 'Live: %1', '', "
        "'2024-01-01T00:00:00Z', 0, '%2', '');"
        "INSERT INTO tracks (uid, file_name, source_path, extension, title, date_added, "
        "file_size, source_hash, file_hash) VALUES (6, 'a@b.mp3', '/music/a@b.mp3', 'mp3', "
        "'a@b', '2024-01-01T00:00:00Z', 1, 'x', 'y');")
                        .arg(url, digest)));

    QVERIFY(rig.lib->open());
    QCOMPARE(rig.lib->filePathForUid(5), url);
    QCOMPARE(rig.lib->track(5).title, QStringLiteral("Live: http://radio.example:8000/live"));
    QCOMPARE(rig.lib->track(5).fileName, QStringLiteral("http://radio.example:8000/live"));
    // Its key for show files and duplicates stays.
    QCOMPARE(rig.lib->track(5).sourceHash, digest);
    QVERIFY(rig.lib->addUrlTrack(url, QString(), QString()).duplicate);
    // A file's row is no URL: left as it was.
    QCOMPARE(rig.value(QStringLiteral("SELECT source_path || '|' || title FROM tracks WHERE uid = 6;")),
        QStringLiteral("/music/a@b.mp3|a@b"));
    rig.lib->close();
    const QByteArray bytes = folderBytes(rig.dir.path());
    for (const QByteArray &spelt : spellingsOf(QStringLiteral("Zq9older#pw")))
        QVERIFY2(!bytes.contains(spelt), spelt.constData());
    QVERIFY(!bytes.contains("Zq9older"));
}

#ifndef ORVIX_TEST_WITH_KEYCHAIN
void TestLibraryUrlSecrets::urlThatCannotBeProtectedIsNotAdded()
{
    LibraryTestRig rig;
    const QString keyFile = m_settingsDir.filePath(QStringLiteral("ORVIX.key"));
    const QString aside = m_settingsDir.filePath(QStringLiteral("aside.key"));
    const bool hadKey = QFile::rename(keyFile, aside);
    // A folder in the key file's place: nothing can be sealed.
    QVERIFY(QDir().mkpath(keyFile));
    QSignalSpy imported(rig.lib, &LibraryManager::trackImported);
    const auto result
        = rig.lib->addUrlTrack(QStringLiteral("http://dj:Zq9nokey@radio.example/"), {}, {});
    QVERIFY(!result.added);
    QCOMPARE(result.error,
        QStringLiteral("The user name and password of the URL could not be stored protected"));
    QCOMPARE(imported.count(), 0);
    // Without credentials it is added as before.
    QVERIFY(rig.lib->addUrlTrack(QStringLiteral("http://radio.example/"), {}, {}).added);
    rig.lib->close();
    QVERIFY(!folderBytes(rig.dir.path()).contains("Zq9nokey"));
    QVERIFY(QDir(keyFile).removeRecursively());
    if (hadKey)
        QVERIFY(QFile::rename(aside, keyFile));
}
#endif

#ifdef ORVIX_TEST_WITH_KEYCHAIN
void TestLibraryUrlSecrets::removedUrlTakesItsKeyringEntryAlong()
{
    LibraryTestRig rig;
    const auto entryOf = [&](int uid) {
        const QString stored
            = rig.value(QStringLiteral("SELECT source_path FROM tracks WHERE uid = %1;").arg(uid));
        return QStringLiteral("AudioLibrary/sourcePath ")
            + stored.section(QLatin1Char('@'), 0, 0).mid(QStringLiteral("http://").size()
                + StoredPrefix.size());
    };
    const int alone = rig.lib->addUrlTrack(QStringLiteral("http://a:Zq9one@radio.example/"), {}, {}).uid;
    const int inBatch = rig.lib->addUrlTrack(QStringLiteral("http://b:Zq9two@radio.example/"), {}, {}).uid;
    const int rolledBack
        = rig.lib->addUrlTrack(QStringLiteral("http://c:Zq9three@radio.example/"), {}, {}).uid;
    const QString first = entryOf(alone), second = entryOf(inBatch), third = entryOf(rolledBack);
    QString value;
    QCOMPARE(KeychainBackend::read(second, value), KeychainBackend::Result::Ok);
    QCOMPARE(value, QStringLiteral("b:Zq9two"));

    QVERIFY(rig.lib->removeTrack(alone));
    QCOMPARE(KeychainBackend::read(first, value), KeychainBackend::Result::NotFound);
    // Inside a transaction only once it is committed.
    QVERIFY(rig.lib->beginTransaction());
    QVERIFY(rig.lib->removeTrack(inBatch));
    QCOMPARE(KeychainBackend::read(second, value), KeychainBackend::Result::Ok);
    QVERIFY(rig.lib->commitTransaction());
    QCOMPARE(KeychainBackend::read(second, value), KeychainBackend::Result::NotFound);
    // A transaction that never commits (the library closes) keeps its row and entry.
    QVERIFY(rig.lib->beginTransaction());
    QVERIFY(rig.lib->removeTrack(rolledBack));
    rig.lib->close();
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.lib->filePathForUid(rolledBack), QStringLiteral("http://c:Zq9three@radio.example/"));
    QCOMPARE(KeychainBackend::read(third, value), KeychainBackend::Result::Ok);
}
#endif

void TestLibraryUrlSecrets::databaseAndItsFolderAreOwnerOnly()
{
    LibraryManager *lib = LibraryManager::instance();
    QTemporaryDir base;
    // A folder made by the library.
    {
        LibraryTestRig rig;
        const QString folder = rig.dir.filePath(QStringLiteral("made/here"));
        lib->setDbFolder(folder);
        lib->setTrackStorePath(folder);
        QVERIFY(lib->open());
        QVERIFY(lib->addUrlTrack(QStringLiteral("http://radio.example/"), {}, {}).added);
        QVERIFY(isOwnerOnly(folder));
        QCOMPARE(QFile::permissions(folder) & QFileDevice::ExeOwner, QFileDevice::ExeOwner);
        QVERIFY(isOwnerOnly(lib->databaseFilePath()));
        if (QFileInfo::exists(lib->databaseFilePath() + QStringLiteral("-wal")))
            QVERIFY(isOwnerOnly(lib->databaseFilePath() + QStringLiteral("-wal")));
    }
    // An older library left readable by all: the file is mended; a folder the
    // user chose keeps its mode, the library's default folder does not.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    const auto open = readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup
        | QFileDevice::ExeOther;
    for (const QString &folder :
        { base.filePath(QStringLiteral("chosen")), LibraryManager::defaultTrackStorePath() }) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, open));
        lib->close();
        lib->setDbFolder(folder);
        lib->setTrackStorePath(folder);
        QVERIFY(lib->open());
        lib->close();
        QVERIFY(QFile::setPermissions(lib->databaseFilePath(), readable));
        QVERIFY(lib->open());
        QVERIFY(isOwnerOnly(lib->databaseFilePath()));
        QCOMPARE(isOwnerOnly(folder), folder == LibraryManager::defaultTrackStorePath());
        lib->close();
    }
    lib->setDbFolder(QString());
    lib->setTrackStorePath(QString());
}

ORVIX_TEST_MAIN(TestLibraryUrlSecrets)
#include "tst_LibraryUrlSecrets.moc"
