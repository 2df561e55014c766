/*
 * Writes small velnrc files, lets a VelnImporter read them and compares the resulting server list,
 * return code and last error. The importer looks for the default file when it is constructed; most
 * tests then set its path to a file of their own before reading. A read fills the list only on
 * success, and an entry with an unusable type is dropped without failing the read. The files go
 * into a temporary folder, except in the default-file test, which works in the test home and
 * removes what it created there.
 */
#include "MessageCapture.h"
#include "TestGuard.h"

#include "streaming/VelnImporter.h"
#include "streaming/ServerType.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

// The VELN server-list import, from velnrc files the tests write.
class TestVelnImporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutDefaultFileThePathIsEmptyAndReadingFails();
    void defaultFileLiesAboveTheDataFolders();
    void unusableFilesAreRefusedAndKeepTheEarlierList_data();
    void unusableFilesAreRefusedAndKeepTheEarlierList();
    void serversAreReadInListOrderWithDefaults();
    void serverTypesMapOrDropEntries_data();
    void serverTypesMapOrDropEntries();
    void noneWordEmptiesMountAndUserOnlyWhenExact_data();
    void noneWordEmptiesMountAndUserOnlyWhenExact();
    void valuesFollowTheIniReadersQuoting_data();
    void valuesFollowTheIniReadersQuoting();
    void printedListMasksPasswords();

private:
    QString write(const QByteArray &content, const QString &name = QStringLiteral("velnrc"));
    // Deletes the folder and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Returns the path of a new file, the name plus a running number such as "velnrc1" and then
// "bad2", or an empty path if it cannot be opened. The file is closed on return, so its content
// has reached the disk before an importer reads it.
QString TestVelnImporter::write(const QByteArray &content, const QString &name)
{
    // A fresh name each time: the INI reader caches files by path and time stamp.
    static int serial = 0;
    const QString path = m_dir.filePath(name + QString::number(++serial));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(content);
    return path;
}

void TestVelnImporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program's names decide where the default file is looked for.
    QCoreApplication::setOrganizationName(QStringLiteral("ORVIX"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVIX"));
}

// Relies on there being no velnrc in the test home. It runs before the test that creates one,
// since Qt Test calls the slots in the order of their declaration.
void TestVelnImporter::withoutDefaultFileThePathIsEmptyAndReadingFails()
{
    VelnImporter importer;
    QVERIFY(!importer.configFileFound);
    QVERIFY(importer.configFilePath.isEmpty());
    QCOMPARE(importer.readVelnServerList(), VelnImporter::ConfigPathEmpty);
    QCOMPARE(importer.getLastErrorMessage(),
        QStringLiteral("VelnImporter::readVelnServerList: Veln config file path is empty"));
    QVERIFY(importer.getLastErrorCode() != 0);
}

void TestVelnImporter::defaultFileLiesAboveTheDataFolders()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The test writes and deletes a velnrc in this folder, so it first makes sure that the folder
    // lies inside the home set up for the tests and not in the user's own.
    QVERIFY(dataHome.startsWith(TestGuard::homeDir()));
    const QString path = dataHome + QStringLiteral("/velnrc");
    QVERIFY(QDir().mkpath(dataHome));
    {
        // The inner scope closes the file, and so flushes it, before the importer looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[main]\nsrv_ent=One\n[One]\naddress=one.example\n");
    }
    // Constructed only now, because the search happens in the constructor. With the names from
    // initTestCase the program's own data folder is ORVIX/ORVIX below XDG_DATA_HOME, while the
    // file is found directly in XDG_DATA_HOME.
    VelnImporter importer;
    QVERIFY(importer.configFileFound);
    QCOMPARE(importer.configFilePath, path);
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.size(), 1);
    QCOMPARE(importer.serverList.first().address, QStringLiteral("one.example"));

    // A folder of that name is not the file.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    VelnImporter folder;
    QVERIFY(!folder.configFileFound);
    QVERIFY(folder.configFilePath.isEmpty());
    // Removed again so that importers constructed later do not come across it.
    QVERIFY(QDir(path).removeRecursively());
}

// Result 1 means that there is no such file, 2 that it exists but is refused, 3 that it was read
// and names no servers. The content column matters only for the kinds "unreadable" and "file".
void TestVelnImporter::unusableFilesAreRefusedAndKeepTheEarlierList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const QString prefix = QStringLiteral("VelnImporter::readVelnServerList: ");
    QTest::newRow("missing file") << "missing" << QByteArray() << 1
                                  << prefix + "Veln config file not found";
    QTest::newRow("a folder") << "folder" << QByteArray() << 1
                              << prefix + "Veln config file not found";
    QTest::newRow("unreadable") << "unreadable" << QByteArray("[main]\nsrv_ent=A\n") << 2
                                << prefix + "Veln config file not readable";
    // 5242880 is 5 * 1024 * 1024, the size the test gives the file below, so a file of exactly 5
    // MiB is already refused.
    QTest::newRow("absurdly large")
        << "large" << QByteArray() << 2 << prefix + "Veln config file is too large (5242880 bytes)";
    QTest::newRow("no srv_ent") << "file" << QByteArray("[main]\nother=1\n[A]\nport=1\n") << 3
                                << prefix + "No servers found in the velnrc file";
    // The key exists but in another section, and only [main] counts.
    QTest::newRow("srv_ent outside [main]")
        << "file" << QByteArray("[other]\nsrv_ent=A\n[main]\nx=1\n[A]\nport=1\n") << 3
        << prefix + "No servers found in the velnrc file";
    QTest::newRow("srv_ent without =") << "file" << QByteArray("[main]\nsrv_ent A\n") << 3
                                       << prefix + "No servers found in the velnrc file";
    // Spaces around the key and the equals sign are accepted, but a value of nothing but spaces is
    // treated as no servers.
    QTest::newRow("empty value") << "file" << QByteArray("[main]\n  srv_ent =   \n") << 3
                                 << prefix + "No servers found in the velnrc file";
    QTest::newRow("an empty file")
        << "file" << QByteArray() << 3 << prefix + "No servers found in the velnrc file";
}

void TestVelnImporter::unusableFilesAreRefusedAndKeepTheEarlierList()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(QString, message);

    VelnImporter importer;
    // A successful read comes first, so that there is a list which the failing read could wrongly
    // clear.
    importer.configFilePath = write("[main]\nsrv_ent=Earlier\n[Earlier]\nport=1\n", "good");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.size(), 1);

    // For the kind "missing" nothing is created at this path, which is the point of that row. The
    // other kinds create something here or take a new path.
    QString path = m_dir.filePath(QStringLiteral("bad-") + QTest::currentDataTag());
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("unreadable")) {
        // File permissions do not stop root from reading, so the refusal could not be seen.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        path = write(content, QStringLiteral("unreadable"));
        // Leaves the owner the right to write but not to read.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Extends the file to the wanted length without writing any content.
        QVERIFY(file.resize(5 * 1024 * 1024));
    } else if (kind == QLatin1String("file")) {
        path = write(content, QStringLiteral("bad"));
    }
    // The same importer is used again, and the entry "Earlier" must survive the refusal.
    importer.configFilePath = path;
    QCOMPARE(int(importer.readVelnServerList()), result);
    QCOMPARE(importer.getLastErrorMessage(), message);
    QCOMPARE(importer.getLastErrorCode(), result);
    QCOMPARE(importer.serverList.size(), 1);
    QCOMPARE(importer.serverList.first().name, QStringLiteral("Earlier"));
}

void TestVelnImporter::serversAreReadInListOrderWithDefaults()
{
    VelnImporter importer;
    // Packs several irregularities into one file: CRLF line ends, a comment line, a server section
    // ahead of [main] and spaces around the [main] header. The srv_ent value splits at its
    // semicolons into " ", "Studio A", "", "Backup" and " ", of which the two real names remain.
    // The second srv_ent line has no effect, since the first one counts. As an unquoted semicolon
    // starts a comment for the INI reader, the list cannot be taken from the reader's own value.
    importer.configFilePath = write("; written by VELN\r\n"
                                    "[Studio A]\r\n"
                                    "address=a.example\r\n"
                                    "port=8010\r\n"
                                    "password=secretA\r\n"
                                    "mount=/live\r\n"
                                    "usr=source\r\n"
                                    "type=1\r\n"
                                    "protocol=1\r\n"
                                    "tls=1\r\n"
                                    "  [main]  \r\n"
                                    "version=3\r\n"
                                    "srv_ent= ;Studio A;;Backup; \r\n"
                                    "srv_ent=Ignored\r\n"
                                    "[Backup]\r\n"
                                    "address=b.example\r\n"
                                    "protocol=2\r\n"
                                    "tls=2\r\n"
                                    "[Ignored]\r\n"
                                    "address=x\r\n");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.size(), 2);

    const SettingsManager::ServerSettings &a = importer.serverList.at(0);
    QCOMPARE(a.name, QStringLiteral("Studio A"));
    QCOMPARE(a.address, QStringLiteral("a.example"));
    QCOMPARE(a.port, 8010u);
    QCOMPARE(a.password, QStringLiteral("secretA"));
    QCOMPARE(a.mountpoint, QStringLiteral("/live"));
    QCOMPARE(a.user, QStringLiteral("source"));
    QCOMPARE(a.serverType, int(ServerType::Icecast));
    QCOMPARE(a.icecastProtocol, 1);
    // Only tls=1 turns encryption on; the second server has tls=2 and must come out unencrypted.
    QVERIFY(a.useEncryption);

    // Missing keys take VELN's defaults; everything else a new record's.
    const SettingsManager::ServerSettings &b = importer.serverList.at(1);
    // Starts from a default record and sets just the expected differences, so the comparison also
    // covers the fields that the file does not mention. Port and type are absent from [Backup] and
    // become 8000 and Icecast, while its protocol=2 becomes 0.
    SettingsManager::ServerSettings expected;
    expected.name = QStringLiteral("Backup");
    expected.address = QStringLiteral("b.example");
    expected.port = 8000;
    expected.serverType = int(ServerType::Icecast);
    expected.icecastProtocol = 0;
    expected.useEncryption = false;
    QVERIFY(b == expected);

    // A value the INI reader cannot read as a number gives 0.
    importer.configFilePath = write("[main]\nsrv_ent=N\n[N]\nport=eighty\ntype=icecast\n");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.size(), 1);
    QCOMPARE(importer.serverList.first().port, 0u);
    QCOMPARE(importer.serverList.first().serverType, int(ServerType::Shoutcast));
}

void TestVelnImporter::serverTypesMapOrDropEntries_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("serverType"); // 0: dropped
    QTest::addColumn<int>("errorCode");
    QTest::newRow("0 is SHOUTcast") << QByteArray("0") << int(ServerType::Shoutcast) << 0;
    QTest::newRow("1 is Icecast") << QByteArray("1") << int(ServerType::Icecast) << 0;
    QTest::newRow("2 is SHOUTcast") << QByteArray("2") << int(ServerType::Shoutcast) << 0;
    // Type 3 is a known kind that is left out on purpose, so no error is set; 7 and -1 are unknown
    // and set code 4.
    QTest::newRow("3 is dropped silently") << QByteArray("3") << 0 << 0;
    QTest::newRow("7 is dropped with an error") << QByteArray("7") << 0 << 4;
    QTest::newRow("-1 is dropped with an error") << QByteArray("-1") << 0 << 4;
}

void TestVelnImporter::serverTypesMapOrDropEntries()
{
    QFETCH(QByteArray, type);
    QFETCH(int, serverType);
    QFETCH(int, errorCode);
    VelnImporter importer;
    // The entry under test stands between two good ones, which shows that dropping it neither ends
    // the reading nor disturbs the order.
    importer.configFilePath = write("[main]\nsrv_ent=Before;Typed;After\n[Before]\ntype=1\n"
                                    "[Typed]\ntype="
        + type + "\n[After]\ntype=2\n");
    // The read succeeds even when an entry was dropped. An unknown type can only be noticed from
    // the last error.
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.getLastErrorCode(), errorCode);
    if (errorCode) {
        QCOMPARE(importer.getLastErrorMessage(),
            QStringLiteral("VelnImporter::readVelnServerList: Unknown server type %1")
                .arg(QString::fromLatin1(type)));
    }
    QStringList names;
    for (const auto &server : importer.serverList)
        names << server.name;
    if (serverType == 0) {
        QCOMPARE(names, QStringList({ "Before", "After" }));
    } else {
        // A kept entry has its place from srv_ent, so it is found at index 1.
        QCOMPARE(names, QStringList({ "Before", "Typed", "After" }));
        QCOMPARE(importer.serverList.at(1).serverType, serverType);
    }
}

void TestVelnImporter::noneWordEmptiesMountAndUserOnlyWhenExact_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("expected");
    // Only the exact spelling with brackets and small letters means empty; any other form is taken
    // as a real mount point or user name.
    QTest::newRow("exact") << QByteArray("(none)") << QString();
    QTest::newRow("capitals stay") << QByteArray("(None)") << QStringLiteral("(None)");
    QTest::newRow("without brackets stays") << QByteArray("none") << QStringLiteral("none");
}

void TestVelnImporter::noneWordEmptiesMountAndUserOnlyWhenExact()
{
    QFETCH(QByteArray, word);
    QFETCH(QString, expected);
    VelnImporter importer;
    // The same word goes into both keys, because both follow the same rule.
    importer.configFilePath
        = write("[main]\nsrv_ent=S\n[S]\nmount=" + word + "\nusr=" + word + "\n");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.first().mountpoint, expected);
    QCOMPARE(importer.serverList.first().user, expected);
}

void TestVelnImporter::valuesFollowTheIniReadersQuoting_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QByteArray("p4ss") << QStringLiteral("p4ss");
    QTest::newRow("quoted semicolon") << QByteArray("\"a;b\"") << QStringLiteral("a;b");
    QTest::newRow("quoted comma") << QByteArray("\"a, b\"") << QStringLiteral("a, b");
    // In the file the value reads "say \"hi\"" with its backslashes; the reader removes the outer
    // quotes and the escapes.
    QTest::newRow("escaped quote")
        << QByteArray("\"say \\\"hi\\\"\"") << QStringLiteral("say \"hi\"");
    // Unquoted, the value ends at the semicolon and only "a" is left. The quoted row above keeps
    // its semicolon.
    QTest::newRow("unquoted semicolon starts a comment")
        << QByteArray("a;b") << QStringLiteral("a");
    // The reader would make a list of it, empty as text: the value stays as written.
    QTest::newRow("unquoted comma is kept") << QByteArray("a, b,c") << QStringLiteral("a, b,c");
    // The four bytes after "gr" are two UTF-8 characters. Read as Latin-1 they would give four
    // characters and a wrong password.
    QTest::newRow("UTF-8") << QByteArray("gr\xc3\xbc\xc3\x9f") << QStringLiteral("gr\u00fc\u00df");
}

void TestVelnImporter::valuesFollowTheIniReadersQuoting()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, password);
    VelnImporter importer;
    importer.configFilePath
        = write("[main]\nsrv_ent=S\n[S]\naddress=h\npassword=" + written + "\n");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    QCOMPARE(importer.serverList.first().password, password);
    // The line before the password must come through unchanged, however the password is written.
    QCOMPARE(importer.serverList.first().address, QStringLiteral("h"));
}

void TestVelnImporter::printedListMasksPasswords()
{
    VelnImporter importer;
    {
        // The inner scope ends this capture before the second one starts, so the message about the
        // empty list does not turn up among the lines compared later.
        MessageCapture log;
        importer.printServers();
        QCOMPARE(log.count(QtDebugMsg, "No servers available to print."), 1);
    }
    // The two entries differ where the printout does: one is Icecast with a password and a
    // protocol, the other Shoutcast with encryption and no password. Neither gives a port, so both
    // print 8000.
    importer.configFilePath = write("[main]\nsrv_ent=Ice;Shout\n"
                                    "[Ice]\naddress=i.example\npassword=TopSecret1\ntype=1\n"
                                    "protocol=1\nusr=u\n"
                                    "[Shout]\naddress=s.example\ntype=2\ntls=1\n");
    QCOMPARE(importer.readVelnServerList(), VelnImporter::Success);
    MessageCapture log;
    importer.printServers();
    // Searches the complete output, so the password would also be found inside a line other than
    // the one labelled for it.
    QCOMPARE(log.countContaining(QStringLiteral("TopSecret1")), 0);
    QStringList lines;
    for (const auto &message : log.messages()) {
        // The printout must consist of debug messages alone; a stray warning fails here and not as
        // a puzzling difference between the lists.
        QCOMPARE(message.type, QtDebugMsg);
        lines << message.text;
    }
    // The mask is eight asterisks although the password has ten characters, so it does not give
    // away the length, while a missing password prints as empty. The protocol line appears for the
    // Icecast server only, where protocol 1 reads SOURCE.
    const QStringList expected = {
        "\n========== Found Servers ==========",
        "Total servers found: 2",
        "",
        "Server #1: Ice",
        "  Address: i.example",
        "  Port: 8000",
        "  User: u",
        "  Password: ********",
        "  Mountpoint: ",
        "  Server Type: Icecast",
        "  Protocol: SOURCE",
        "  Encryption: Disabled",
        "",
        "Server #2: Shout",
        "  Address: s.example",
        "  Port: 8000",
        "  User: ",
        "  Password: ",
        "  Mountpoint: ",
        "  Server Type: Shoutcast",
        "  Encryption: Enabled",
        "",
        "====================================\n",
    };
    QCOMPARE(lines, expected);
}

ORVIX_TEST_MAIN(TestVelnImporter)
#include "tst_VelnImporter.moc"
