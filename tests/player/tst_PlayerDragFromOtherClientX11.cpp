#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "sources/APFileSourceNode.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Files and folders dragged from another X client (a small Qt drag source in
// a process of its own, offering text/uri-list through the X drag protocol)
// onto the player window's library table and the window itself, on a
// private Xvfb with xdotool.
namespace {

QByteArray g_display;

// The widgets the drops from the other client reached, and what the last
// one carried as the toolkit handed it over (text/uri-list converted from
// the drag's X selection).
class DropRecorder : public QObject
{
public:
    QList<QObject *> targets;
    QStringList formats;
    QByteArray uriList;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Drop && watched->isWidgetType()) {
            const QMimeData *data = static_cast<QDropEvent *>(event)->mimeData();
            targets << watched;
            formats = data ? data->formats() : QStringList();
            uriList = data ? data->data(QStringLiteral("text/uri-list")) : QByteArray();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The drag source: its window at a given place, the paths to offer; stopped
// by closing its input.
class DragSource
{
public:
    ~DragSource() { stop(); }

    bool start(const QPoint &at, const QStringList &paths)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(TestGuard::binDir() + QStringLiteral("/orvix_drag_source_helper"),
            QStringList { QString::number(at.x()), QString::number(at.y()) } + paths);
        if (!m_process.waitForStarted(5000))
            return false;
        return waitForLine("ready") == "ready";
    }
    // The next whole output line starting with prefix, taken with the lines
    // before it (empty when none came within 20 s).
    QByteArray waitForLine(const QByteArray &prefix)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            m_output += m_process.readAllStandardOutput();
            for (qsizetype begin = 0, end; (end = m_output.indexOf('\n', begin)) >= 0; begin = end + 1) {
                const QByteArray line = m_output.mid(begin, end - begin);
                if (line.startsWith(prefix)) {
                    m_output.remove(0, end + 1);
                    return line;
                }
            }
            if (m_process.state() == QProcess::NotRunning)
                return {};
            QTest::qWait(20);
        }
        return {};
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

class TestPlayerDragFromOtherClientX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_settings = nullptr;
    QString m_tone;
    QString m_notes;
    DropRecorder m_recorder;

    // The drag source's window lies right of the player window.
    static constexpr QPoint kSourceAt { 1540, 60 };

    // The import a drop starts runs after the drop has returned; its rows
    // are in the table once it has finished.
    static bool waitForImportedRows(PlayerWindow &w, int rows)
    {
        QElapsedTimer timer;
        timer.start();
        while ((w.libraryTrackCount() != rows || w.fileAdder()->isImportRunning()) && timer.elapsed() < 30000)
            QTest::qWait(20);
        return w.libraryTrackCount() == rows && !w.fileAdder()->isImportRunning();
    }
    static void open(PlayerWindow &w)
    {
        w.applyPlayerSettings();
        w.fileAdder()->setStorageQuery([](const QString &) { return qint64(1) << 40; });
        w.move(0, 0);
        w.resize(1500, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    static QPoint centreOf(const QWidget *widget)
    {
        return widget->mapToGlobal(widget->rect().center());
    }
    // A folder of audio files in nested folders, with a hidden file and a
    // text file that stay out.
    QString makeFolder(const QString &name, int pitch)
    {
        const QString folder = m_dir.filePath(name);
        if (!QDir().mkpath(folder + QStringLiteral("/sub dir")))
            return {};
        if (!LibraryMediaFixtures::makeTone(folder + QStringLiteral("/Caf\u00e9.wav"), 0.5, 22050, 1, pitch)
            || !LibraryMediaFixtures::makeTone(folder + QStringLiteral("/sub dir/it's \"quoted\".wav"),
                0.5, 22050, 1, pitch + 50)
            || !QFile::copy(m_tone, folder + QStringLiteral("/.hidden.wav"))
            || !QFile::copy(m_notes, folder + QStringLiteral("/sub dir/notes.txt")))
            return {};
        return folder;
    }
    // Press in the middle of the source's window, drag to a global position,
    // release; the action the source's drag ended with (-1: it never ended).
    // The source takes it from the target's last answer while dragging, not
    // from the drop itself.
    int dragFromSource(DragSource &source, const QPoint &to)
    {
        m_recorder.targets.clear();
        const QPoint from = kSourceAt + QPoint(80, 80);
        if (!XdoTool::xdotool(XdoTool::dragSteps(from, to)))
            return -1;
        const QByteArray ended = source.waitForLine("drag ended ");
        return ended.isEmpty() ? -1 : ended.mid(11).toInt();
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_tone, 0.5, 22050, 1, 440));
        m_notes = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile notes(m_notes);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not audio\n");
        notes.close();
        qApp->installEventFilter(&m_recorder);
    }

    void init() { m_settings->playerSettings = SettingsManager::PlayerSettings {}; }

    // Copy mode: a file and a folder onto the library table are copied in;
    // the folder is not registered.
    void filesAndFoldersOntoTheLibraryTableAreCopiedIn()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 0;
        const QString file = m_dir.filePath(QStringLiteral("\u00dcn\u00efcode & \"quoted\" name.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(file, 0.5, 22050, 1, 300));
        const QString folder = makeFolder(QStringLiteral("copied folder"), 500);
        QVERIFY(!folder.isEmpty());
        PlayerWindow w;
        open(w);
        DragSource source;
        QVERIFY(source.start(kSourceAt, { file, folder }));
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QCOMPARE(dragFromSource(source, centreOf(table->viewport())), 1);
        QCOMPARE(m_recorder.targets, QList<QObject *> { table->viewport() });
        QVERIFY(m_recorder.formats.contains(QStringLiteral("text/uri-list")));
        QVERIFY(waitForImportedRows(w, 3));
        QCOMPARE(rig.lines(QStringLiteral("SELECT source_path FROM tracks ORDER BY source_path;")),
            (QStringList { folder + QStringLiteral("/Caf\u00e9.wav"),
                folder + QStringLiteral("/sub dir/it's \"quoted\".wav"), file }));
        QCOMPARE(rig.lines(QStringLiteral("SELECT IFNULL(storage, 'copied') FROM tracks;")),
            QStringList(3, QStringLiteral("copied")));
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM library_folders;")), QStringLiteral("0"));
    }

    // Reference mode: a folder dropped on the window is registered and its
    // files play from where they are; the text file beside it stays out.
    void aFolderOntoTheWindowIsRegisteredWhenReferencing()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        const QString folder = makeFolder(QStringLiteral("referenced folder"), 700);
        QVERIFY(!folder.isEmpty());
        PlayerWindow w;
        open(w);
        DragSource source;
        QVERIFY(source.start(kSourceAt, { folder, m_notes }));
        QCOMPARE(dragFromSource(source, centreOf(w.statusBar())), 1);
        QCOMPARE(m_recorder.targets, QList<QObject *> { &w });
        QVERIFY(waitForImportedRows(w, 2));
        QCOMPARE(rig.lines(QStringLiteral("SELECT path FROM library_folders;")), QStringList { folder });
        QCOMPARE(rig.lines(QStringLiteral("SELECT rel_path FROM tracks ORDER BY rel_path;")),
            (QStringList { QStringLiteral("Caf\u00e9.wav"),
                QStringLiteral("sub dir/it's \"quoted\".wav") }));
    }

    // Only files the library cannot take: the drop arrives and nothing starts.
    void onlyUnsupportedFilesAddNothing()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        open(w);
        DragSource source;
        QVERIFY(source.start(kSourceAt, { m_notes }));
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QVERIFY(dragFromSource(source, centreOf(table->viewport())) >= 0);
        QCOMPARE(m_recorder.targets, QList<QObject *> { table->viewport() });
        QCOMPARE(m_recorder.uriList.trimmed(), QUrl::fromLocalFile(m_notes).toEncoded());
        QTest::qWait(100);
        QVERIFY(!w.fileAdder()->isImportRunning());
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("0"));
    }

    // A file onto a deck is added to the library and its row loaded there;
    // the same file onto a pad loads the row it already has.
    void aFileOntoADeckAndAPadIsAddedOnceAndLoaded()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        open(w);
        // A pad of the bank in view.
        SoundboardButton *pad = nullptr;
        for (SoundboardButton *button : w.soundboard()->findChildren<SoundboardButton *>())
            if (!pad && button->isVisible())
                pad = button;
        QVERIFY(pad);
        DragSource source;
        QVERIFY(source.start(kSourceAt, { m_tone }));
        QCOMPARE(dragFromSource(source, centreOf(w.deckA())), 1);
        QCOMPARE(m_recorder.targets, QList<QObject *> { w.deckA() });
        QVERIFY(waitForImportedRows(w, 1));
        const int uid = rig.value(QStringLiteral("SELECT uid FROM tracks WHERE source_path = '%1';")
                                      .arg(m_tone)).toInt();
        QVERIFY(uid > 0);
        QTRY_COMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), uid);

        QCOMPARE(dragFromSource(source, centreOf(pad)), 1);
        QCOMPARE(m_recorder.targets, QList<QObject *> { pad });
        QTRY_VERIFY(w.soundboard()->padUids().contains(uid));
        QVERIFY(waitForImportedRows(w, 1));
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("1"));
        w.deckA()->stop();
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    if (xvfb.start(1720, 1050)) {
        g_display = xvfb.display();
        qputenv("DISPLAY", g_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerDragFromOtherClientX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerDragFromOtherClientX11.moc"
