#include "PrivateSessionBus.h"
#include "TestGuard.h"
#include "platform/FileBrowser.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <optional>

namespace {

// The stand-in file manager: records what ShowItems was asked to show.
class FileManagerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList uris;
    QString startupId;

public slots:
    void ShowItems(const QStringList &items, const QString &startup)
    {
        uris = items;
        startupId = startup;
    }
};

} // namespace

// Revealing a file in the desktop's file browser: the file manager on a
// private session bus (watched by dbus-monitor), else the folder opener found
// first on PATH (a stand-in that writes its arguments), always as an argument
// list, whatever the path holds.
class TestFileBrowser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Written by the fake opener; absent until the opener has run in the current test.
    QString m_log;
    QString m_file;
    // PATH as it was before initTestCase put the bin folder in front, kept to rebuild it later.
    QByteArray m_path;

    // Reads back what the fake opener was given, one entry per argument. An absent log gives an
    // empty list, so callers can poll this until the opener has run.
    QStringList openerArguments() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        QList<QByteArray> parts = log.readAll().split('\0');
        // Each argument ends with a NUL, so the split leaves an empty piece at the end: "a\0b\0"
        // gives "a", "b" and "", and the last one is dropped.
        parts.removeLast();
        for (const QByteArray &part : parts)
            out << QString::fromUtf8(part);
        return out;
    }

    // Waits up to ten seconds for the route. A timeout gives nullopt, which equals no Route, so
    // the caller's QCOMPARE fails instead of hanging.
    static std::optional<FileBrowser::Route> reveal(const QString &path, const QDBusConnection &bus)
    {
        std::optional<FileBrowser::Route> route;
        FileBrowser::showItem(path, bus, [&route](FileBrowser::Route r) { route = r; });
        if (!QTest::qWaitFor([&route] { return route.has_value(); }, 10000))
            return std::nullopt;
        return route;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        m_log = m_dir.filePath(QStringLiteral("opener.args"));
        QFile opener(bin + QStringLiteral("/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, and since no argument can hold a NUL,
        // spaces, quotes and newlines in a path stay unambiguous. The output goes to a .tmp file
        // first and is then renamed, so a test that sees the log sees it complete.
        opener.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + m_log.toUtf8() + ".tmp'\nmv '"
            + m_log.toUtf8() + ".tmp' '" + m_log.toUtf8() + "'\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_path = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8() + ':' + m_path);

        // If this name ever went through a shell, the substitution would create a file called
        // pwned, and the spaces and semicolon would split the path.
        const QString folder = m_dir.filePath(QStringLiteral("it's \"odd\" $(touch pwned); a b"));
        QVERIFY(QDir().mkpath(folder));
        m_file = folder + QStringLiteral("/song; $(x).wav");
        QFile song(m_file);
        QVERIFY(song.open(QIODevice::WriteOnly));
    }

    void init() { QFile::remove(m_log); }

    void fileManagerOnTheBusGetsTheFileUri()
    {
        if (!PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon or dbus-monitor is not installed");
        PrivateSessionBus bus;
        QVERIFY(bus.start());
        QVERIFY(bus.startMonitor());
        QDBusConnection standInBus = QDBusConnection::connectToBus(
            QString::fromLatin1(bus.address()), QStringLiteral("file-manager"));
        QVERIFY(standInBus.isConnected());
        FileManagerStandIn standIn;
        // The object is exported before the service name is taken, so nobody can find the name
        // while the object is still missing.
        QVERIFY(standInBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"),
            &standIn, QDBusConnection::ExportAllSlots));
        QVERIFY(standInBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QDBusConnection program = QDBusConnection::connectToBus(
            QString::fromLatin1(bus.address()), QStringLiteral("program"));
        QVERIFY(program.isConnected());

        QCOMPARE(reveal(m_file, program), FileBrowser::Route::FileManager);
        QCOMPARE(standIn.uris.size(), 1);
        // Decoding the URI must give the exact path back, including the characters that a URI has
        // to percent-encode.
        QCOMPARE(QUrl(standIn.uris.at(0)).toLocalFile(), m_file);
        QCOMPARE(standIn.startupId, QString());
        QVERIFY(!QFileInfo::exists(m_log));
        // dbus-monitor is a process of its own and its output may lag behind the call, hence the
        // retry.
        QTRY_VERIFY(bus.monitorOutput().contains("member=ShowItems"));
        QVERIFY(bus.monitorOutput().contains(QUrl::fromLocalFile(m_file).toEncoded()));

        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
    }

    void withoutFileManagerTheFolderOpenerGetsOneArgument()
    {
        if (!PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon or dbus-monitor is not installed");
        PrivateSessionBus bus;
        QVERIFY(bus.start());
        // Nothing on this bus owns the file manager's name, so a working connection alone must not
        // count as success.
        QDBusConnection program = QDBusConnection::connectToBus(
            QString::fromLatin1(bus.address()), QStringLiteral("lonely"));
        QVERIFY(program.isConnected());
        QCOMPARE(reveal(m_file, program), FileBrowser::Route::FolderOpener);
        QTRY_VERIFY(QFileInfo::exists(m_log));
        // The opener gets the containing folder, not the file, and as a single argument despite
        // the spaces.
        QCOMPARE(openerArguments(), QStringList { QFileInfo(m_file).absolutePath() });
        QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

    void withoutBusOrOpenerTheFailureIsLogged()
    {
        // No socket exists at this path, which gives a connection object that was never connected.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")),
            QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        QCOMPARE(reveal(m_file, none), FileBrowser::Route::FolderOpener);
        QTRY_COMPARE(openerArguments(), QStringList { QFileInfo(m_file).absolutePath() });

        // With PATH reduced to a folder that was never created, even the fake opener cannot be
        // found.
        qputenv("PATH", m_dir.filePath(QStringLiteral("empty")).toUtf8());
        // Has to be set up before the call; QtTest fails the test if the expected warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^The folder opener xdg-open could not be started")));
        QCOMPARE(reveal(m_file, none), FileBrowser::Route::Failed);
        qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toUtf8() + ':' + m_path);
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }
};

ORVIX_TEST_MAIN_APP(TestFileBrowser, QCoreApplication)
#include "tst_FileBrowser.moc"
