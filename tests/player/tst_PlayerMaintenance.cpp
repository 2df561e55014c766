/*
 * Drives a real PlayerWindow against library databases in temporary folders and checks what ends
 * up in its rows, its status line and the SQLite file. Most tests seed a library through
 * importInto(), blank its metadata with SQL if a scan is to be watched, and only then create the
 * window, whose applyPlayerSettings() loads the library and starts the scan. The LibraryManager
 * and SettingsManager singletons are shared, so the folders must be set before an import and the
 * player settings are reset before each test. Worker results reach the window through the event
 * loop, so the tests choose between blocking on a thread and spinning the loop to decide when a
 * batch can arrive.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "SqliteShell.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/ImportWorker.h"
#include "library/MetadataLoaderWorker.h"
#include "player/LibraryMaintenance.h"
#include "player/LibraryTableController.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/SoundboardWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// One import worker run on the library of the singleton's current folders.
QList<int> importInto(const QString &folder, const QStringList &files, int mode,
    const QHash<int, QString> &musicFolders = {})
{
    // Opening the library once creates the database file the worker needs. This goes through the
    // singleton's current folder, so that folder must already be the one passed in here.
    LibraryManager *lib = LibraryManager::instance();
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("orvix_library.db")))) {
        lib->open();
        lib->close();
    }
    ImportWorker worker(folder, folder, files, mode, musicFolders);
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread(&worker).run();
    // Uids are collected in the order of the signals. Callers index them by position in the file
    // list, so uids.at(1) is taken as the uid of the second file.
    QList<int> uids;
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    return uids;
}

// How often the status line showed exactly this text.
int shownCount(const QSignalSpy &messages, const QString &text)
{
    int n = 0;
    for (const auto &args : messages)
        n += args.at(0).toString() == text ? 1 : 0;
    return n;
}

// An empty result means either that no such label exists or that it is hidden. Visibility is asked
// relative to the library widget, because the tests never show the window and plain isVisible()
// would be false for every label.
QString bannerText(PlayerWindow &w)
{
    for (QLabel *label : w.libraryWidget()->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("can't be found")))
            return label->isVisibleTo(w.libraryWidget()) ? label->text() : QString();
    }
    return {};
}

} // namespace

// Library maintenance of the player window: the metadata scan (dealing,
// batches, End cues, covers, late batches of stopped scans), missing music
// folders and tracks with the locate questions, coming back to the
// foreground, and switching the library folder while work runs.
class TestPlayerMaintenance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_settings = nullptr;
    QString m_wav2, m_wav5, m_coverMp3;

    // Both accessors return references to the window's own lists, so a test can append rows
    // without any database and sees later changes in place.
    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }
    static QList<MetadataLoaderWorker *> &workers(PlayerWindow &w) { return w.libraryMaintenance()->m_metadataWorkers; }

    // Durations, covers and cues taken away again, as an old library has them.
    static void forgetMetadata(LibraryTestRig &rig)
    {
        // A failing QVERIFY returns from this helper only. The calling test is marked as failed
        // but runs on to its next line.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET duration = 0, has_cover = 0; "
                                       "DELETE FROM cue_points;")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // The settings singleton gets an ini file inside the temporary folder before anything is
        // loaded from it.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        m_wav2 = m_dir.filePath(QStringLiteral("two.wav"));
        // The lengths differ on purpose: a duration near 2 s or 5 s tells which of the two files a
        // scan result came from.
        QVERIFY(LibraryMediaFixtures::makeTone(m_wav2, 2.0));
        m_wav5 = m_dir.filePath(QStringLiteral("five.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_wav5, 5.0, 44100, 2, 660));
        const QString cover = m_dir.filePath(QStringLiteral("cover.png"));
        QVERIFY(LibraryMediaFixtures::makePicture(cover, 64, 64));
        m_coverMp3 = m_dir.filePath(QStringLiteral("covered.mp3"));
        // The one test file with both a title tag and an embedded picture, used to see that a scan
        // brings title and cover into the library.
        QVERIFY(LibraryMediaFixtures::makeTagged(
            m_coverMp3, QStringLiteral("mp3"), QStringLiteral("Covered"), cover, 3.0));
    }

    // QtTest calls this before each test function and each data row. Without it, settings changed
    // in one test would stay in the singleton for the next.
    void init() { m_settings->playerSettings = SettingsManager::PlayerSettings {}; }

    // ---- metadata scan ---------------------------------------------------------------------

    void scanDealsJobsInTurnAndAppliesEachBatchOnce()
    {
        // No library file: the rows are the window's own, nothing is written.
        LibraryTestRig rig;
        PlayerWindow w;
        // Called while the row list is still empty. In the other tests this call starts a scan of
        // the loaded rows; here the only scan to be counted is the one started explicitly below.
        w.applyPlayerSettings();
        for (int i = 0; i < 100; ++i) {
            LibraryRow row;
            row.rowId = i + 1;
            // Consecutive uids let the dealing check below compute which row belongs to which
            // worker.
            row.uid = 1000 + i;
            row.extension = QStringLiteral("wav");
            row.filePath = m_wav2;
            row.isReferenced = true;
            rows(w).append(row);
        }
        // A stream entry and a missing file are never scanned.
        LibraryRow url;
        url.uid = 5000;
        url.extension = QStringLiteral("url");
        url.filePath = QStringLiteral("http://127.0.0.1:9/live");
        rows(w).append(url);
        LibraryRow gone;
        gone.uid = 5001;
        gone.filePath = m_dir.filePath(QStringLiteral("gone.wav"));
        gone.fileExists = false;
        rows(w).append(gone);
        w.libraryTable()->refreshLibraryTable();
        // Pins the thread count, so the expected number of workers does not depend on the
        // machine's processor.
        w.libraryMaintenance()->setMetadataIdealThreadCount(4);
        QAbstractItemModel *model = w.libraryWidget()->libraryTable()->model();
        // The spies and the revision are taken after the table refresh, so that only changes made
        // by the scan are counted.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        const int revision = w.libraryRevision();

        w.libraryMaintenance()->startMetadataScan();
        QCOMPARE(workers(w).size(), 4);
        // Jobs are dealt like cards: row n goes to worker n % 4. Worker 1 gets uids 1001, 1005 and
        // so on up to 1000 + 1 + 4 * 24 = 1097.
        for (int j = 0; j < 4; ++j) {
            const auto &jobs = workers(w).at(j)->jobs();
            QCOMPARE(jobs.size(), 25);
            for (int k = 0; k < jobs.size(); ++k)
                QCOMPARE(jobs.at(k).uid, 1000 + j + 4 * k);
        }
        QVERIFY(w.libraryMaintenance()->isMetadataScanRunning());
        // The list holds 102 rows, but the message counts 100: the stream entry and the missing
        // file are left out before the jobs are dealt.
        QCOMPARE(shownCount(messages, QStringLiteral("Scanning metadata for 100 track(s)...")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            shownCount(messages, QStringLiteral("Metadata scan complete.")), 1, 30000);
        QVERIFY(!w.libraryMaintenance()->isMetadataScanRunning());
        QVERIFY(workers(w).isEmpty());
        // One batch of 25 per worker, one change notification each.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(w.libraryRevision(), revision + 4);
        for (int i = 0; i < 100; ++i)
            QVERIFY(qAbs(rows(w).at(i).duration - 2.0) < 0.05);
        // Row 100 is the stream entry, which keeps its duration of 0.
        QCOMPARE(rows(w).at(100).duration, 0.0);
        // Keeps the event loop running a little longer, so that a second completion message would
        // show up in the count.
        QTest::qWait(100);
        QCOMPARE(shownCount(messages, QStringLiteral("Metadata scan complete.")), 1);
    }

    void workerCountFollowsJobsAndTheEightThreadLimit_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("ideal");
        QTest::addColumn<int>("workers");
        QTest::newRow("more threads than jobs") << 3 << 16 << 3;
        QTest::newRow("never above eight") << 40 << 16 << 8;
        QTest::newRow("one thread") << 5 << 1 << 1;
    }

    // The expected count is the smallest of the jobs, the ideal thread count and 8. So 3 jobs on
    // 16 threads give 3 workers, 40 jobs on 16 threads give 8, and 5 jobs on one thread give 1.
    void workerCountFollowsJobsAndTheEightThreadLimit()
    {
        QFETCH(int, jobs);
        QFETCH(int, ideal);
        QFETCH(int, workers);
        LibraryTestRig rig;
        PlayerWindow w;
        for (int i = 0; i < jobs; ++i) {
            LibraryRow row;
            row.uid = i + 1;
            row.filePath = m_wav2;
            rows(w).append(row);
        }
        w.libraryMaintenance()->setMetadataIdealThreadCount(ideal);
        w.libraryMaintenance()->startMetadataScan();
        // The local variable from QFETCH hides the accessor of the same name, hence the explicit
        // this->.
        QCOMPARE(this->workers(w).size(), workers);
        // Stopping takes effect at once: the running flag is checked without returning to the
        // event loop.
        w.libraryMaintenance()->stopMetadataScan();
        QVERIFY(!w.libraryMaintenance()->isMetadataScanRunning());
    }

    void scanFillsDurationsEndCuesAndCovers()
    {
        LibraryTestRig rig;
        QTemporaryDir music;
        const QString a = music.filePath(QStringLiteral("a.wav"));
        const QString b = music.filePath(QStringLiteral("b.wav"));
        QVERIFY(QFile::copy(m_wav2, a));
        QVERIFY(QFile::copy(m_wav5, b));
        // The order of the files matters: uids 0, 1 and 2 stand for the 2 s tone, the 5 s tone and
        // the tagged MP3 in all checks that follow.
        const QList<int> uids
            = importInto(rig.dir.path(), { a, b, m_coverMp3 }, ImportWorker::CopyIntoStore);
        QCOMPARE(uids.size(), 3);
        forgetMetadata(rig);
        // a: an automatic End cue at 0 s; b: one set by hand; the MP3: none.
        QVERIFY(rig.sql(QStringLiteral(
            "INSERT INTO cue_points (track_uid, role, position_seconds, set_by_hand) VALUES "
            "(%1, 'end', 0, 0), (%2, 'end', 1.5, 1);")
                            .arg(uids.at(0))
                            .arg(uids.at(1))));
        // Guards the rest of the test: if a duration from the import were left, the checks below
        // could pass without any scan.
        QVERIFY(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks WHERE duration > 0;"))
            == QLatin1String("0"));

        PlayerWindow w;
        // Thread count and message spy have to be in place before applyPlayerSettings(), which
        // starts the scan.
        w.libraryMaintenance()->setMetadataIdealThreadCount(4);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        // The Show List holds all three: one rebuild for the burst of batches.
        int showRevision = -1;
        w.applyPlayerSettings();
        w.showList()->entries().clear();
        for (int uid : uids)
            w.showList()->entries().append({ uid, QString(), w.showList()->takeEntryId() });
        w.showList()->rebuildShowTable();
        // Read after the rebuild made by hand, so that the baseline already includes it and the
        // scan may add exactly one.
        showRevision = w.showListRevision();
        QTRY_COMPARE_WITH_TIMEOUT(
            shownCount(messages, QStringLiteral("Metadata scan complete.")), 1, 30000);
        // Three jobs on four threads mean three workers, each with its own batch, yet the show
        // list may be rebuilt only once. The wait that follows leaves time for a surplus rebuild
        // to appear.
        QTRY_COMPARE(w.showListRevision(), showRevision + 1);
        QTest::qWait(700);
        QCOMPARE(w.showListRevision(), showRevision + 1);

        const double durA
            = rig.value(
                     QStringLiteral("SELECT duration FROM tracks WHERE uid = %1;").arg(uids.at(0)))
                  .toDouble();
        QVERIFY(qAbs(durA - 2.0) < 0.05);
        // The automatic cue must equal the stored duration exactly, not roughly 2 s: it moves from
        // 0 to the very value the scan wrote. The cue set by hand stays at 1.5 although its track
        // lasts 5 s.
        QCOMPARE(rig.value(QStringLiteral("SELECT position_seconds FROM cue_points WHERE "
                                          "track_uid = %1 AND role = 'end';")
                               .arg(uids.at(0)))
                     .toDouble(),
            durA);
        QCOMPARE(rig.value(QStringLiteral("SELECT position_seconds FROM cue_points WHERE "
                                          "track_uid = %1 AND role = 'end';")
                               .arg(uids.at(1))),
            QStringLiteral("1.5"));
        const double durMp3
            = rig.value(
                     QStringLiteral("SELECT duration FROM tracks WHERE uid = %1;").arg(uids.at(2)))
                  .toDouble();
        // Only a lower bound, as MP3 encoding can make the file slightly longer than the requested
        // 3 s. The End cue the scan created is then compared with the measured length.
        QVERIFY(durMp3 > 2.5);
        QVERIFY(qAbs(rig.value(QStringLiteral("SELECT position_seconds FROM cue_points WHERE "
                                              "track_uid = %1 AND role = 'end';")
                                   .arg(uids.at(2)))
                         .toDouble()
                    - durMp3)
            < 0.001);
        QCOMPARE(
            rig.value(
                QStringLiteral("SELECT has_cover FROM tracks WHERE uid = %1;").arg(uids.at(2))),
            QStringLiteral("1"));
        QVERIFY(QFileInfo::exists(rig.lib->coverFilePathForUid(uids.at(2))));
        // The row is looked up by uid, so the check does not rely on the table having the order of
        // the import.
        const LibraryRow &mp3 = rows(w).at(w.libraryTable()->indexOfLibraryUid(uids.at(2)));
        QVERIFY(mp3.hasCover);
        QCOMPARE(mp3.title, QStringLiteral("Covered"));

        // A result without title or duration changes neither.
        MetadataResult empty;
        empty.uid = uids.at(1);
        // Has to be a copy. A reference would point at the row being updated, and the comparisons
        // below would compare it with itself.
        const LibraryRow before = rows(w).at(w.libraryTable()->indexOfLibraryUid(uids.at(1)));
        w.libraryMaintenance()->applyMetadataBatch({ empty }, 1);
        const LibraryRow &after = rows(w).at(w.libraryTable()->indexOfLibraryUid(uids.at(1)));
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.duration, before.duration);
        QCOMPARE(after.cuePoints, before.cuePoints);
    }

    void batchesOfAStoppedScanNeverArrive()
    {
        LibraryTestRig rig;
        QTemporaryDir music;
        const QString a = music.filePath(QStringLiteral("a.wav"));
        QVERIFY(QFile::copy(m_wav2, a));
        const QList<int> uids = importInto(rig.dir.path(), { a }, ImportWorker::ReferenceInPlace);
        forgetMetadata(rig);
        PlayerWindow w;
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.applyPlayerSettings();
        QCOMPARE(workers(w).size(), 1);
        // The worker is done and its batch waits in the queue when the scan stops.
        for (QThread *thread : std::as_const(w.libraryMaintenance()->m_metadataThreads))
            QVERIFY(thread->wait(20000));
        w.libraryMaintenance()->stopMetadataScan();
        QTest::qWait(200);
        // Checked in the window's row and in the database, since an applied batch changes both.
        QCOMPARE(rows(w).at(0).duration, 0.0);
        QCOMPARE(rig.value(QStringLiteral("SELECT duration FROM tracks;")).toDouble(), 0.0);
        QCOMPARE(shownCount(messages, QStringLiteral("Metadata scan complete.")), 0);
    }

    void batchesOfTheOldLibraryNeverReachTheNewOne()
    {
        LibraryTestRig rig;
        QTemporaryDir other;
        QTemporaryDir music;
        const QString a = music.filePath(QStringLiteral("a.wav"));
        const QString b = music.filePath(QStringLiteral("b.wav"));
        QVERIFY(QFile::copy(m_wav2, a));
        QVERIFY(QFile::copy(m_wav5, b));
        // Two libraries whose first tracks share uid 1.
        rig.lib->close();
        // The library is closed before its folders change, and importInto() then creates the
        // second database in the new place.
        rig.lib->setDbFolder(other.path());
        rig.lib->setTrackStorePath(other.path());
        QCOMPARE(importInto(other.path(), { b }, ImportWorker::ReferenceInPlace), QList<int> { 1 });
        // Goes straight to the other database file, because forgetMetadata() works on the rig's
        // own library.
        QVERIFY(SqliteShell::exec(QDir(other.path()).filePath(QStringLiteral("orvix_library.db")),
            QStringLiteral("UPDATE tracks SET duration = 0;")));
        rig.lib->close();
        rig.lib->setDbFolder(rig.dir.path());
        rig.lib->setTrackStorePath(rig.dir.path());
        QCOMPARE(
            importInto(rig.dir.path(), { a }, ImportWorker::ReferenceInPlace), QList<int> { 1 });
        forgetMetadata(rig);

        PlayerWindow w;
        w.applyPlayerSettings();
        // Leaves a result for uid 1 with about 2 s waiting in the queue while the library is
        // switched.
        for (QThread *thread : std::as_const(w.libraryMaintenance()->m_metadataThreads))
            QVERIFY(thread->wait(20000));
        rig.lib->close();
        rig.lib->setDbFolder(other.path());
        rig.lib->setTrackStorePath(other.path());
        w.onLibraryPathChangedSlot();
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(rows(w).at(0).filePath, b);
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 20000);
        QTest::qWait(100);
        // Uid 1 exists in both libraries, so the uid alone cannot reveal a stale batch. If the old
        // one got through, this row could show 2 s; the new library's own scan must give 5 s.
        QVERIFY2(qAbs(rows(w).at(0).duration - 5.0) < 0.05,
            qPrintable(QString::number(rows(w).at(0).duration)));
        rig.lib->close();
        QVERIFY(
            qAbs(SqliteShell::value(QDir(other.path()).filePath(QStringLiteral("orvix_library.db")),
                     QStringLiteral("SELECT duration FROM tracks;"))
                     .toDouble()
                - 5.0)
            < 0.05);
        // The old library must not have received the late batch either, so its duration is still
        // 0.
        QCOMPARE(rig.value(QStringLiteral("SELECT duration FROM tracks;")).toDouble(), 0.0);
    }

    // ---- missing tracks --------------------------------------------------------------------

    void movedFoldersAreAskedForAndRelocated()
    {
        LibraryTestRig rig;
        QTemporaryDir root;
        // "Beta" sorts before "alpha" in exact text order.
        const QString alpha = root.filePath(QStringLiteral("alpha"));
        const QString beta = root.filePath(QStringLiteral("Beta"));
        const QString loose = root.filePath(QStringLiteral("loose"));
        for (const QString &folder : { alpha, beta, loose })
            QVERIFY(QDir().mkpath(folder));
        // Four different files: the library keeps one track per content.
        QStringList files;
        for (const QString &name : { alpha + "/1.wav", alpha + "/2.wav", beta + "/3.wav" }) {
            // The pitch follows the number of files made so far: 300, 400 and 500 Hz. With 900 Hz
            // for the loose file, no two contents are equal.
            QVERIFY(LibraryMediaFixtures::makeTone(name, 1.0, 44100, 2, 300 + 100 * files.size()));
            files << name;
        }
        QVERIFY(LibraryMediaFixtures::makeTone(loose + "/4.wav", 1.0, 44100, 2, 900));
        QVERIFY(rig.lib->open());
        // Only alpha and Beta are registered. The loose track is imported with an empty folder
        // map, so it belongs to no music folder and takes the single-track path further down.
        rig.lib->registerMusicFolder(alpha);
        rig.lib->registerMusicFolder(beta);
        const QHash<int, QString> folders = rig.lib->musicFolderMap();
        rig.lib->close();
        importInto(rig.dir.path(), files, ImportWorker::ReferenceInPlace, folders);
        importInto(rig.dir.path(), { loose + "/4.wav" }, ImportWorker::ReferenceInPlace);

        PlayerWindow w;
        w.applyPlayerSettings();
        // A running scan raises the library revision too, so it has to be over before the revision
        // is used to prove that nothing was rebuilt.
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 20000);
        QCOMPARE(rows(w).size(), 4);
        QVERIFY(bannerText(w).isEmpty());

        // Back in front with nothing changed: nothing is rebuilt.
        int revision = w.libraryRevision();
        w.libraryMaintenance()->onApplicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(w.libraryRevision(), revision);

        QVERIFY(QDir().rename(alpha, alpha + "2"));
        QVERIFY(QDir().rename(beta, beta + "2"));
        w.libraryMaintenance()->onApplicationStateChanged(Qt::ApplicationActive);
        // alpha comes first in this list, while the questions below start with Beta. "B" is
        // character 66 and "a" is 97, so an exact text comparison puts Beta first.
        QCOMPARE(w.libraryMaintenance()->unavailableMusicFolders(), (QStringList { alpha, beta }));
        // Two tracks from alpha and one from Beta; the loose track is still in place.
        QCOMPARE(bannerText(w), QStringLiteral("3 track(s) can't be found."));
        QCOMPARE(w.libraryMaintenance()->missingReferencedTracks().size(), 3);

        const QString empty = root.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        // Consumed in this order: the empty folder is tried for Beta, Retry asks again and gets
        // the right one, then alpha gets its own. That makes three folder choices but four message
        // boxes.
        QStringList picks { empty, beta + "2", alpha + "2" };
        QStringList chooserTitles;
        // Stands in for the folder dialog. It captures the list by reference, so refilling picks
        // later is enough for the next round; an exhausted list returns an empty string, as a
        // cancelled dialog does.
        w.libraryMaintenance()->setFolderChooser([&](const QString &title) {
            chooserTitles << title;
            return picks.isEmpty() ? QString() : picks.takeFirst();
        });
        QList<bool> skipOffered;
        ModalAnswerer answerer({ QStringLiteral("Choose Folder..."), QStringLiteral("Retry"),
            QStringLiteral("Choose Folder..."), QStringLiteral("Choose Folder...") });
        answerer.setWhileOpen([&](const QString &title) {
            // Only the question boxes are recorded. The warning that no track was found has
            // another icon and must not add an entry to skipOffered.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (title == QLatin1String("Locate Missing Tracks") && box
                && box->icon() == QMessageBox::Question) {
                bool skip = false;
                for (QAbstractButton *button : box->buttons())
                    skip = skip || button->text() == QLatin1String("Skip");
                skipOffered << skip;
            }
        });
        w.libraryMaintenance()->locateMissingTracks();
        QCOMPARE(answerer.texts.size(), 4);
        QCOMPARE(answerer.texts.at(0),
            QStringLiteral("1 track(s) can't be found in:\n%1\n\nWhere is this folder now?")
                .arg(QDir::toNativeSeparators(beta)));
        QVERIFY(answerer.texts.at(1).startsWith(
            QLatin1String("None of the checked tracks were found in\n")));
        QVERIFY(answerer.texts.at(1).endsWith(QLatin1String("Use it anyway?")));
        QCOMPARE(answerer.texts.at(3),
            QStringLiteral("2 track(s) can't be found in:\n%1\n\nWhere is this folder now?")
                .arg(QDir::toNativeSeparators(alpha)));
        // Skip is offered only while another folder is still to be asked for: both times for Beta,
        // but not for alpha, which is the last one.
        QCOMPARE(skipOffered, (QList<bool> { true, true, false }));
        QCOMPARE(chooserTitles.size(), 3);
        QVERIFY(w.libraryMaintenance()->unavailableMusicFolders().isEmpty());
        QVERIFY(w.libraryMaintenance()->missingReferencedTracks().isEmpty());
        QVERIFY(bannerText(w).isEmpty());
        // The pattern matches paths ending in 2, so both folders must be stored under their new
        // names.
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM library_folders WHERE path LIKE "
                                          "'%2';")),
            QStringLiteral("2"));

        // A single moved track outside music folders.
        QVERIFY(QDir().rename(loose, loose + "2"));
        w.libraryMaintenance()->onApplicationStateChanged(Qt::ApplicationActive);
        // Row 3 is the loose track. The refresh of the table runs later through the event loop, so
        // it is awaited before the missing tracks are counted.
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(w.libraryTable()->indexOfLibraryUid(rows(w).at(3).uid)));
        QTRY_VERIFY(!w.libraryTable()->isLibraryRefreshPending());
        QCOMPARE(w.libraryMaintenance()->missingReferencedTracks().size(), 1);
        picks = QStringList { loose + "2" };
        answerer.texts.clear();
        answerer.setAnswers({ QStringLiteral("Choose Folder...") });
        skipOffered.clear();
        w.libraryMaintenance()->locateMissingTracks();
        QCOMPARE(skipOffered, QList<bool> { false });
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("1 track(s) located."));
        QVERIFY(w.libraryMaintenance()->missingReferencedTracks().isEmpty());
        QCOMPARE(rows(w).at(w.libraryTable()->indexOfLibraryUid(rows(w).at(3).uid)).filePath, loose + "2/4.wav");

        // Reappeared files are picked up when the window becomes active.
        QVERIFY(QDir().rename(loose + "2", loose + "3"));
        // No activation this time: asking whether the row can be played is enough to notice the
        // lost file, and the pending refresh then adds it to the missing tracks.
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(3));
        QTRY_VERIFY(!w.libraryTable()->isLibraryRefreshPending());
        QCOMPARE(w.libraryMaintenance()->missingReferencedTracks().size(), 1);
        QVERIFY(QDir().rename(loose + "3", loose + "2"));
        revision = w.libraryRevision();
        w.libraryMaintenance()->onApplicationStateChanged(Qt::ApplicationActive);
        QVERIFY(w.libraryRevision() > revision);
        QVERIFY(w.libraryMaintenance()->missingReferencedTracks().isEmpty());
    }

    // ---- library folder change -------------------------------------------------------------

    void sameFolderKeepsShowAndPadsAnotherEmptiesThem()
    {
        LibraryTestRig rig;
        QTemporaryDir other;
        QTemporaryDir music;
        const QString a = music.filePath(QStringLiteral("a.wav"));
        QVERIFY(QFile::copy(m_wav2, a));
        const QList<int> uids = importInto(rig.dir.path(), { a }, ImportWorker::CopyIntoStore);
        PlayerWindow w;
        w.applyPlayerSettings();
        w.showList()->addLibraryRowsToShow({ 0 });
        w.soundboard()->assignPad(
            0, 3, uids.at(0), rows(w).at(0).audioPath(), QStringLiteral("A"), 2.0);

        // The folder is unchanged, so this reloads the same library, and the show entry and pad
        // must still refer to the same uid.
        w.onLibraryPathChangedSlot();
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(w.showEntries().size(), 1);
        QCOMPARE(w.showEntries().at(0).uid, uids.at(0));
        QCOMPARE(w.soundboard()->padUid(0, 3), uids.at(0));

        // An import running into the old library is cancelled, not finished there.
        QStringList big;
        for (int i = 0; i < 6; ++i) {
            big << music.filePath(QStringLiteral("big%1.wav").arg(i));
            // Each file is one byte longer than the one before, so none counts as a duplicate.
            // Together they are about 96 MiB, enough to keep the import busy during the switch.
            QVERIFY(LibraryMediaFixtures::makeLargeWav(big.last(), 16 * 1024 * 1024 + i));
        }
        auto *thread = new QThread;
        auto *worker = new ImportWorker(
            rig.dir.path(), rig.dir.path(), big, ImportWorker::CopyIntoStore, {});
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &ImportWorker::process);
        // The QThread object belongs to the main thread, so a default connection would queue
        // quit() there. A direct one ends the thread even while the main thread is blocked waiting
        // for it.
        connect(worker, &ImportWorker::finished, thread, &QThread::quit, Qt::DirectConnection);
        // Hands the import to the window as if it had started it. The switch is expected to stop
        // the thread and clear both pointers, and the test deletes neither object itself.
        w.m_importThread = thread;
        w.m_importWorker = worker;
        thread->start();
        // No timed wait: on a loaded machine the whole import could end in it.
        QTRY_VERIFY(thread->isRunning());

        // The show has unsaved changes: offered for saving before the list goes.
        w.showFiles()->setShowDirty(true);
        rig.lib->close();
        rig.lib->setDbFolder(other.path());
        rig.lib->setTrackStorePath(other.path());
        // Must exist before the slot is called, because the question about unsaved changes is
        // modal and blocks inside that call.
        ModalAnswerer answerer({ QStringLiteral("Discard") });
        w.onLibraryPathChangedSlot();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Unsaved Show Changes") });
        QVERIFY(!w.m_importThread);
        QVERIFY(!w.m_importWorker);
        QVERIFY(rows(w).isEmpty());
        QVERIFY(w.showEntries().isEmpty());
        QVERIFY(!w.isShowModified());
        QCOMPARE(w.soundboard()->padUid(0, 3), 0);
        QVERIFY(w.m_padsRestored);
        const int imported
            = SqliteShell::value(rig.file(), QStringLiteral("SELECT COUNT(*) FROM tracks;"))
                  .toInt();
        // One track was there before, so a completed import would give 1 + 6 = 7. Fewer than 7
        // shows that it was cut short; how many got through depends on timing.
        QVERIFY2(imported < 1 + big.size(), qPrintable(QString::number(imported)));
        QFile autosave(w.showFiles()->autosaveShowPath());
        QVERIFY(autosave.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(autosave.readAll()).object();
        // A missing key would also read as an empty array, so its presence is checked first. The
        // autosave must hold an emptied show, not the old entries.
        QVERIFY(saved.contains(QStringLiteral("tracks")));
        QVERIFY(saved.value(QStringLiteral("tracks")).toArray().isEmpty());
        // Gives late signals of the cancelled import a chance to arrive; they must not add rows to
        // the new library.
        QTest::qWait(100);
        QVERIFY(rows(w).isEmpty());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// Q_OBJECT code to be built.
ORVIX_TEST_MAIN(TestPlayerMaintenance)
#include "tst_PlayerMaintenance.moc"
