/*
 * Drives a player window through real focus changes on a virtual X server and checks what it does
 * about a music folder that vanishes and returns. main starts the server and sets the environment
 * before QApplication exists; if the server does not start, g_display stays empty and initTestCase
 * skips. initTestCase then starts a second client and keeps its window id, and the two focus
 * helpers switch between that window and the player. The one test imports a tone before it creates
 * the window, then works through three rounds, each starting from the state the last one left.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "XvfbServer.h"
#include "library/ImportWorker.h"
#include "player/LibraryMaintenance.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The player window coming back to the front on a real X server: focus moves
// to another client (xmessage) and back (xdotool), and the window rechecks the
// music folders that went away meanwhile.
namespace {

QByteArray g_display;

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// xdotool with the arguments, to its end, while this thread's event loop runs.
bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // waitForFinished would block this thread, and the player window could not handle its focus
    // events until the tool had ended.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 15000)
        QTest::qWait(20);
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Finds the banner by its wording. A label that has the text but is hidden counts as no banner,
// and isVisibleTo judges that within the library widget, whatever the state of the window around
// it.
QString bannerText(PlayerWindow &w)
{
    for (QLabel *label : w.libraryWidget()->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("can't be found")))
            return label->isVisibleTo(w.libraryWidget()) ? label->text() : QString();
    }
    return {};
}

} // namespace

class TestPlayerMaintenanceX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_other;
    // Window id as the decimal text xdotool printed, passed back to it unchanged.
    QByteArray m_otherWindow;

    bool focusOther()
    {
        return xdotool({ QStringLiteral("windowfocus"), QString::fromLatin1(m_otherWindow) });
    }
    static bool focusPlayer(PlayerWindow &w)
    {
        return xdotool({ QStringLiteral("windowfocus"), QString::number(w.winId()) });
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!haveTool("xdotool") || !haveTool("xmessage"))
            QSKIP("xdotool or xmessage is not installed");
        QVERIFY(m_dir.isValid());
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {};
        m_other.start(QStringLiteral("xmessage"),
            { QStringLiteral("-name"), QStringLiteral("orvixother"), QStringLiteral("-geometry"),
                QStringLiteral("200x80+900+600"), QStringLiteral("another program") });
        QVERIFY(m_other.waitForStarted(5000));
        // A started process need not have its window yet; --sync makes the search wait until a
        // match exists.
        QVERIFY(xdotool({ QStringLiteral("search"), QStringLiteral("--sync"),
                            QStringLiteral("--classname"), QStringLiteral("orvixother") },
            &m_otherWindow));
        // The search prints one id per line, so several matches leave the first. Splitting empty
        // output still yields one, empty, element, which the next check catches.
        m_otherWindow = m_otherWindow.split('\n').first();
        QVERIFY(!m_otherWindow.isEmpty());
    }

    void cleanupTestCase()
    {
        // After a skip the process was never started, so there is nothing to kill.
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished(5000);
        }
    }

    void comingBackToTheFrontRechecksMovedFolders()
    {
        LibraryTestRig rig;
        QTemporaryDir root;
        const QString songs = root.filePath(QStringLiteral("Songs"));
        QVERIFY(QDir().mkpath(songs));
        const QString file = songs + QStringLiteral("/one.wav");
        QVERIFY(LibraryMediaFixtures::makeTone(file, 1.0));
        QVERIFY(rig.lib->open());
        rig.lib->registerMusicFolder(songs);
        const QHash<int, QString> folders = rig.lib->musicFolderMap();
        rig.lib->close();
        {
            // ReferenceInPlace leaves the tone in Songs, so renaming that folder is enough to make
            // the track unavailable.
            ImportWorker worker(
                rig.dir.path(), rig.dir.path(), { file }, ImportWorker::ReferenceInPlace, folders);
            WorkerThread(&worker).run();
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 1);
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The application has to be active once before the rounds begin, or the first return would
        // not be a change from inactive to active.
        QVERIFY(focusPlayer(w));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 20000);

        // Away while the folder is moved, back again: the banner.
        QVERIFY(focusOther());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        // Renamed only once the application is known to be inactive, so the change falls wholly
        // within the time away.
        QVERIFY(QDir().rename(songs, songs + QStringLiteral(".moved")));
        QVERIFY(focusPlayer(w));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QTRY_COMPARE(bannerText(w), QStringLiteral("1 track(s) can't be found."));
        QCOMPARE(w.libraryMaintenance()->unavailableMusicFolders(), QStringList { songs });

        // The folder is back: found again when the window comes to the front.
        QVERIFY(focusOther());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QVERIFY(QDir().rename(songs + QStringLiteral(".moved"), songs));
        QVERIFY(focusPlayer(w));
        QTRY_VERIFY(bannerText(w).isEmpty());
        QVERIFY(w.libraryMaintenance()->unavailableMusicFolders().isEmpty());
        QVERIFY(w.libraryRows().at(0).fileExists);

        // Nothing changed on disk: nothing is rebuilt.
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 20000);
        // Read after the scan has ended, so that its late results cannot pass for a rebuild.
        const int revision = w.libraryRevision();
        QVERIFY(focusOther());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QVERIFY(focusPlayer(w));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        // A change that must not happen cannot be polled for: QTRY_COMPARE would pass at once. The
        // fixed wait gives an unwanted rebuild time to show.
        QTest::qWait(200);
        QCOMPARE(w.libraryRevision(), revision);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    // Declared before app and so destroyed after it: the application still has its display while
    // it shuts down.
    XvfbServer xvfb;
    if (xvfb.start(1280, 800)) {
        g_display = xvfb.display();
        qputenv("DISPLAY", g_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerMaintenanceX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerMaintenanceX11.moc"
