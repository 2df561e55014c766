/*
 * Drives a real PlayerWindow over libraries written to disk and checks what it shows and does.
 * Most cases first fill a LibraryTestRig by import or URL entries, adjust columns with SQL, and
 * only then build the window and call applyPlayerSettings, so that the rows are loaded from the
 * finished library. Checks then read the row list, table cells, banner, status bar, decks and
 * pads. Audio fixtures, settings and announcer are shared by the cases, and init puts the last two
 * back to a known state. Cases that play on decks attach source nodes held on their own stack and
 * detach them at the end. Some state is set directly through private members, so that shows and
 * scans can be checked without running them.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/ConsolidateWorker.h"
#include "library/ImportWorker.h"
#include "foundation/Translations.h"
#include "player/LibraryMaintenance.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"
#include "widgets/TrackItemRoles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The files of one import, copied into the store or referenced in place; the
// uids in file order (0 for a file that failed).
QList<int> importFiles(LibraryTestRig &rig, const QStringList &files, int mode,
    const QHash<int, QString> &folders = {})
{
    // A case may import before it has opened its library, and then there is no library file yet.
    // Opening and closing once gives the worker an existing library to write to, and leaves no
    // connection open from this step.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    // The folders map goes from the id of a registered music folder to its path, as in { upperId,
    // upper }. Cases that import files outside a registered folder leave it empty.
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, mode, folders);
    QList<int> uids;
    // The spy must exist before the thread runs, since QSignalSpy records only what is emitted
    // after its construction.
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    // One uid is added for each recorded signal, so the size of the returned list tells callers
    // how many files were reported. A file that failed still takes its place as 0, which keeps the
    // indexes in step with the file list.
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    return uids;
}

// Finds the banner by its wording, since it looks through the labels of the library widget for the
// fixed part of the sentence. An absent banner and a hidden one give the same empty result, so
// callers test "no banner" with isEmpty. A changed wording would make those checks pass without
// looking at anything, but the cases that compare the whole sentence would then fail.
QString bannerText(PlayerWindow &w)
{
    // isVisibleTo asks whether the label would show if the library widget did. The cases here
    // never call show() on the window, so plain isVisible would not be a usable test.
    for (QLabel *label : w.libraryWidget()->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("can't be found")))
            return label->isVisibleTo(w.libraryWidget()) ? label->text() : QString();
    }
    return {};
}

// What was handed to the screen reader or waits for its turn.
QStringList announced()
{
    QStringList out;
    for (const Announcer::Spoken &spoken : Announcer::instance()->spokenTexts())
        out << spoken.text;
    // Queued texts are included so that a check made right after an action does not depend on
    // whether the queue has been worked off yet.
    return out + Announcer::instance()->pendingTexts();
}

// Reads the window's row list and not the table, so a sort can be checked in the data itself; the
// sort case compares the table with that list separately. The uids are strings because callers
// join them to "2,1,4,3" or put them into a set.
QStringList uidsInRowOrder(const PlayerWindow &w)
{
    QStringList out;
    for (const LibraryRow &row : w.libraryRows())
        out << QString::number(row.uid);
    return out;
}

} // namespace

// The player window's library table (columns, roles, missing files, banner,
// filter, sort, statistics), the loading of rows onto decks and pads and the
// crossfade hints, on real libraries written by the import worker and read
// back with the sqlite3 shell.
class TestPlayerLibrary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The shared settings object from SettingsManager::instance(); it is not deleted here. A
    // change made by one case would be seen by the next if init did not reset the player settings.
    SettingsManager *m_settings = nullptr;
    QString m_music; // referenced files live here
    // Paths of the audio fixtures, all inside m_dir and removed together with it.
    QString m_wav, m_mp3, m_flac, m_ogg, m_songFinal, m_long;

    // Puts the window into the state of a metadata scan with chosen counters, without a scan
    // running. The labels change only when updateLibraryStats is called, so it comes last. A total
    // of 0 means that no scan is going on.
    static void setScan(PlayerWindow &w, int total, int processed)
    {
        w.libraryMaintenance()->m_metadataScanTotal = total;
        w.libraryMaintenance()->m_metadataScanProcessed = processed;
        w.libraryTable()->updateLibraryStats();
    }
    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }
    // Makes the window believe that a show is running with the given list, without starting one,
    // so no deck is loaded or played. current and next are positions in uids and not uids
    // themselves; -1 as next means that nothing is planned. The decks of the show are left to the
    // caller.
    static void setShow(PlayerWindow &w, const QList<int> &uids, int current, int next)
    {
        // Cleared first, so that positions in the Show List are the same as positions in uids.
        w.showList()->entries().clear();
        // Each entry its own identity, as the Show List gives them.
        for (int uid : uids)
            w.showList()->entries().append({ uid, QString(), w.showList()->takeEntryId() });
        w.m_show->m_showRunning = true;
        // The show ends after its last entry: nothing wraps round to the top.
        w.m_show->m_showEndAction = PlayerWindow::StopShow;
        w.m_show->m_currentShowRow = current;
        w.m_show->m_nextShowRow = next;
    }
    // Gives the uids in list order with duplicates kept, which the case that lists track 1 twice
    // depends on.
    static QList<int> showUids(const PlayerWindow &w)
    {
        QList<int> out;
        for (const auto &entry : w.showList()->entries())
            out << entry.uid;
        return out;
    }

private slots:
    // Qt Test calls this once before the first case, and a failed check in it keeps all cases from
    // running. Cases that delete or damage a referenced file work on a copy of a fixture, because
    // the fixtures have to last for the whole run.
    void initTestCase()
    {
        // English as the program runs it: with its plural forms.
        Translations::install(*qApp, QStringLiteral("en"));
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // The settings file lies in the temporary directory, so the run does not touch the
        // settings of the user. init has to name the file before loadFromFile can read it.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        // The probe answers yes on every machine, so the announcement checks do not depend on a
        // screen reader being active.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        m_music = m_dir.filePath(QStringLiteral("music"));
        QVERIFY(QDir().mkpath(m_music));
        const QString cover = m_dir.filePath(QStringLiteral("cover.png"));
        QVERIFY(LibraryMediaFixtures::makePicture(cover, 64, 64));
        // Two seconds long, so the cue positions used for the pads, up to 1.8, lie inside the
        // file.
        m_wav = m_dir.filePath(QStringLiteral("plain.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_wav, 2.0));
        m_mp3 = m_dir.filePath(QStringLiteral("tagged.mp3"));
        QVERIFY(LibraryMediaFixtures::makeTagged(m_mp3, QStringLiteral("mp3"),
            QStringLiteral("Tagged MP3"), cover));
        m_flac = m_dir.filePath(QStringLiteral("tagged.flac"));
        QVERIFY(LibraryMediaFixtures::makeTagged(m_flac, QStringLiteral("flac"),
            QStringLiteral("Tagged FLAC"), QString()));
        m_ogg = m_dir.filePath(QStringLiteral("tagged.ogg"));
        QVERIFY(LibraryMediaFixtures::makeTagged(m_ogg, QStringLiteral("ogg"),
            QStringLiteral("Tagged Ogg"), cover));
        // An MP3 without tags whose name has a second dot.
        const QString tone = m_dir.filePath(QStringLiteral("song.src.wav"));
        // The length matters later: the deck has to report 3.0 seconds to within 0.1 for the MP3
        // made from this tone, and the table then shows 00:03.
        QVERIFY(LibraryMediaFixtures::makeTone(tone, 3.0));
        m_songFinal = m_dir.filePath(QStringLiteral("song.final.mp3"));
        QVERIFY(SoundFixtures::lameMp3(tone, m_songFinal));
        // Long enough that the deck playing it is still playing when the crossfade hints are
        // updated and compared.
        m_long = m_dir.filePath(QStringLiteral("long.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_long, 30.0));
    }

    // Qt Test calls this before each case and, for a case with data, before each of its rows. The
    // pad range case changes silence and loudness settings on the shared object, so without the
    // reset its last row would leak into whatever runs next.
    void init()
    {
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        Announcer::instance()->clearSpoken();
    }

    // ---- table ---------------------------------------------------------------------------

    void tableMatchesTheLibraryWithMissingRowsAndBanner()
    {
        LibraryTestRig rig;
        const QString refFlac = m_music + QStringLiteral("/ref.flac");
        const QString refOgg = m_music + QStringLiteral("/sub/ref.ogg");
        QVERIFY(QDir().mkpath(m_music + QStringLiteral("/sub")));
        // QFile::copy does not overwrite. The music folder is shared by the cases, so a file left
        // there earlier would make the copy below fail.
        QFile::remove(refFlac);
        QFile::remove(refOgg);
        QVERIFY(QFile::copy(m_flac, refFlac));
        QVERIFY(QFile::copy(m_ogg, refOgg));
        const QList<int> copied
            = importFiles(rig, { m_wav, m_mp3 }, ImportWorker::CopyIntoStore);
        // Imported after the copied files and before the URL entry. This order gives out the uids
        // that the row numbers further down rely on.
        const QList<int> referenced
            = importFiles(rig, { refFlac, refOgg }, ImportWorker::ReferenceInPlace);
        QCOMPARE(copied.size(), 2);
        QCOMPARE(referenced.size(), 2);
        QVERIFY(rig.lib->open());
        // A URL entry is the third kind of row beside copied and referenced tracks. Nothing has to
        // answer at the address for the row to count as present.
        const auto url = rig.lib->addUrlTrack(
            QStringLiteral("http://127.0.0.1:9/live.ogg"), QStringLiteral("Live"), {});
        QVERIFY(url.added);
        // Both numbers need rounding, so the checks can tell the displayed text from the stored
        // value: 125.4 seconds becomes 02:05 and -14.04 becomes -14.0. The second track gets
        // neither value, and its cells have to stay empty.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET duration = 125.4, title = 'Plain', "
                                       "comment = 'a comment', lufs_integrated = -14.04, "
                                       "true_peak_dbtp = -1 WHERE uid = %1;")
                            .arg(copied.at(0))));
        QVERIFY(rig.sql(
            QStringLiteral("UPDATE tracks SET has_cover = 1 WHERE uid = %1;").arg(copied.at(1))));
        // The tags are created and assigned as Rock, Chill, while the cell is expected to read
        // "Chill, Rock". The cell therefore does not follow the order in which they were added.
        const int rock = rig.lib->addTag(QStringLiteral("Rock"));
        const int chill = rig.lib->addTag(QStringLiteral("Chill"));
        QVERIFY(rig.lib->setTrackTags(copied.at(0), { rock, chill }));

        // The store copy of the first file and the referenced FLAC go away.
        const QStringList stored
            = rig.value(QStringLiteral("SELECT file_hash, extension FROM tracks WHERE uid = %1;")
                            .arg(copied.at(0)))
                  .split(QLatin1Char('|'));
        QCOMPARE(stored.size(), 2);
        // The path in the store follows from the file hash and the extension alone. The shell
        // returns the two columns joined by a bar, hence the split above.
        const QString storeFile = rig.lib->audioFilePath(stored.at(0), stored.at(1));
        QVERIFY(QFile::remove(storeFile));
        QVERIFY(QFile::remove(refFlac));

        // Built only after both files are gone, so the missing marks come from the first load and
        // not from a later check.
        PlayerWindow w;
        w.applyPlayerSettings();
        // The table as loaded, without the metadata scan that would fill it in.
        w.libraryMaintenance()->stopMetadataScan();
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QCOMPARE(table->columnCount(), 11);
        // The sqlite3 shell's view of the library, row for row.
        const QStringList expected
            = rig.lines(QStringLiteral("SELECT uid, duration FROM tracks ORDER BY uid;"));
        QCOMPARE(table->rowCount(), expected.size());
        // Column 2 carries the uid, column 0 the row number counted from 1. Columns 0 and 6 also
        // hold the plain number under Qt::UserRole, so the exact duration of 125.4 can be compared
        // although the cell shows only 02:05.
        for (int r = 0; r < table->rowCount(); ++r) {
            const QStringList parts = expected.at(r).split(QLatin1Char('|'));
            QCOMPARE(table->item(r, 2)->data(TrackItemRoles::TrackUidRole).toInt(),
                parts.at(0).toInt());
            QCOMPARE(table->item(r, 0)->text(), QString::number(r + 1));
            QCOMPARE(table->item(r, 0)->data(Qt::UserRole).toInt(), r + 1);
            QCOMPARE(table->item(r, 6)->data(Qt::UserRole).toDouble(), parts.at(1).toDouble());
        }
        // Row numbers, not uids. The rows are loaded in uid order, and the two imports followed by
        // the URL entry received their uids in just this order.
        const int plain = 0, tagged = 1, flac = 2, ogg = 3, live = 4;
        QCOMPARE(table->item(plain, 3)->text(), QStringLiteral("Plain"));
        // The MP3 does have a title tag, but with the scan stopped the row has no title yet and
        // falls back to the file name.
        QCOMPARE(table->item(tagged, 3)->text(), QStringLiteral("tagged.mp3")); // file name
        QCOMPARE(table->item(plain, 6)->text(), QStringLiteral("02:05"));
        QVERIFY(table->item(tagged, 6)->text().isEmpty()); // duration unknown
        QCOMPARE(table->item(plain, 7)->text(), QDir::toNativeSeparators(storeFile));
        QCOMPARE(table->item(flac, 7)->text(), QDir::toNativeSeparators(refFlac));
        QCOMPARE(table->item(live, 7)->text(), QStringLiteral("http://127.0.0.1:9/live.ogg"));
        QCOMPARE(table->item(plain, 8)->text(), QStringLiteral("Chill, Rock"));
        QCOMPARE(table->item(plain, 9)->text(), QStringLiteral("-14.0"));
        QCOMPARE(table->item(plain, 9)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(table->item(tagged, 9)->text().isEmpty());
        QCOMPARE(table->item(plain, 10)->text(), QStringLiteral("a comment"));
        QCOMPARE(table->item(tagged, 2)->data(TrackItemRoles::HasCoverRole).toBool(), true);
        QCOMPARE(table->item(plain, 2)->data(TrackItemRoles::HasCoverRole).toBool(), false);
        QCOMPARE(table->item(live, 2)->data(TrackItemRoles::IsUrlRole).toBool(), true);
        QCOMPARE(table->item(plain, 2)->data(TrackItemRoles::IsUrlRole).toBool(), false);

        // Missing: the copied track and the referenced one; every cell but Deck.
        for (int r : { plain, flac }) {
            for (int c = 0; c < 11; ++c)
                QCOMPARE(table->item(r, c)->data(TrackItemRoles::MissingRole).toBool(), c != 1);
        }
        for (int r : { tagged, ogg, live })
            QVERIFY(!table->item(r, 3)->data(TrackItemRoles::MissingRole).toBool());
        // Only the referenced one counts, listed by its folder.
        QCOMPARE(bannerText(w), QStringLiteral("1 track can't be found."));
        // Missing tracks stay in the count and in the total. The 02:05 comes from the first row
        // alone, whose store file has been deleted.
        QCOMPARE(w.libraryTrackCount(), 5);
        QCOMPARE(w.libraryWidget()->libraryStatsLabel()->text(),
            QStringLiteral("5 tracks | Total: 02:05"));
    }

    void bannerListsTheUnavailableFoldersByExactPath()
    {
        LibraryTestRig rig;
        QTemporaryDir home;
        // Two music folders whose names differ only in letter case: two folders here.
        const QString upper = home.filePath(QStringLiteral("Music"));
        const QString lower = home.filePath(QStringLiteral("music"));
        QStringList files;
        for (const QString &folder : { upper, lower }) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/a")));
            for (int i = 0; i < 2; ++i) {
                files << folder + QStringLiteral("/a/t%1.wav").arg(i);
                // The list has already grown when the tone is made, so the last argument is 250,
                // 300, 350 and 400 for the four files. No two of them get the same tone.
                QVERIFY(LibraryMediaFixtures::makeTone(
                    files.last(), 1.0, 44100, 2, 200 + 50 * files.size()));
            }
        }
        QVERIFY(rig.lib->open());
        const int upperId = rig.lib->registerMusicFolder(upper);
        const int lowerId = rig.lib->registerMusicFolder(lower);
        // If the two spellings were taken for one folder, both calls would give the same id and
        // the rest of the case would prove nothing.
        QVERIFY(upperId > 0 && lowerId > 0 && upperId != lowerId);
        // The rig lets go of the library before the worker writes to the same one.
        rig.lib->close();
        QCOMPARE(importFiles(rig, files, ImportWorker::ReferenceInPlace,
                     { { upperId, upper }, { lowerId, lower } })
                     .size(),
            4);
        // The folders go only after the import, which needed to read the files. From here on the
        // library refers to four files that no longer exist.
        QVERIFY(QDir(upper).removeRecursively());
        QVERIFY(QDir(lower).removeRecursively());
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(bannerText(w), QStringLiteral("4 tracks can't be found."));
        QCOMPARE(w.libraryMaintenance()->m_unavailableMusicFolders, QStringList({ upper, lower }));
        // The function returns the folders without repeats and counts the tracks through the
        // pointer. Two files in each of two folders give a list of 2 and a count of 4.
        int count = 0;
        // Each track under its own unavailable folder, not its file's subfolder.
        QCOMPARE(w.libraryTable()->missingReferencedTrackFolders(&count), QStringList({ upper, lower }));
        QCOMPARE(count, 4);
    }

    void filterSearchesFiveColumnsCaseBlindUntrimmed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("title, other case") << QStringLiteral("ROCK") << QList<int> { 0 };
        QTest::newRow("leading blank kept") << QStringLiteral(" Rock") << QList<int> {};
        QTest::newRow("inner blank") << QStringLiteral("k Anth") << QList<int> { 0 };
        QTest::newRow("artist") << QStringLiteral("singer") << QList<int> { 1 };
        QTest::newRow("album") << QStringLiteral("greatest") << QList<int> { 1 };
        QTest::newRow("tags") << QStringLiteral("mellow") << QList<int> { 2 };
        QTest::newRow("comment") << QStringLiteral("NIGHT") << QList<int> { 2 };
        QTest::newRow("path is not searched") << QStringLiteral("127.0.0.1") << QList<int> {};
        QTest::newRow("everything") << QStringLiteral("e") << QList<int> { 0, 1, 2 };
    }
    void filterSearchesFiveColumnsCaseBlindUntrimmed()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, shown);
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        const int a = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/a"),
                                QStringLiteral("Rock Anthem"), {})
                          .uid;
        const int b = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/b"),
                                QStringLiteral("Ballad"), {})
                          .uid;
        const int c = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/c"),
                                QStringLiteral("Lullaby"), {})
                          .uid;
        QVERIFY(a > 0 && b > 0 && c > 0);
        // Artist, album and comment are not passed to addUrlTrack, so they are written straight
        // into the database. This has to happen before the window is built, which then loads them
        // with the rows.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET artist = 'The Singer', album = "
                                       "'Greatest' WHERE uid = %1; UPDATE tracks SET comment = "
                                       "'late night' WHERE uid = %2;")
                            .arg(b)
                            .arg(c)));
        QVERIFY(rig.lib->setTrackTags(c, { rig.lib->addTag(QStringLiteral("Mellow")) }));
        PlayerWindow w;
        w.applyPlayerSettings();
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // The filter has to work at once: the hidden rows are read right below without running the
        // event loop.
        w.libraryWidget()->filterLineEdit()->setText(text);
        QList<int> visible;
        for (int r = 0; r < table->rowCount(); ++r) {
            if (!table->isRowHidden(r))
                visible << r;
        }
        QCOMPARE(visible, shown);
        // The singular is used for exactly one hit, so no hits read "0 results found.".
        const QString found = shown.size() == 1
            ? QStringLiteral("1 result found.")
            : QStringLiteral("%1 results found.").arg(shown.size());
        QCOMPARE(w.statusBar()->currentMessage(), found);
        // The result count is shown, not announced.
        QVERIFY(!announced().contains(found));
        // Hidden rows still count.
        QVERIFY(w.libraryWidget()->libraryStatsLabel()->text().startsWith(
            QStringLiteral("3 tracks")));
        // A rebuild applies the filter again.
        w.libraryTable()->refreshLibraryTable();
        for (int r = 0; r < table->rowCount(); ++r)
            QCOMPARE(table->isRowHidden(r), !shown.contains(r));
        // An empty filter is not a search with three hits. All rows return and the message is
        // cleared, so no result count is left standing.
        w.libraryWidget()->filterLineEdit()->clear();
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(!table->isRowHidden(r));
    }

    void sortFollowsTheComparison_data()
    {
        // order is 0 for ascending and 1 for descending. Text is compared without regard to case:
        // the titles sort as Alpha, beta, Delta, gamma, which is 2,1,4,3, while a comparison by
        // character code would put Delta before beta and give 2,4,1,3. An empty text comes first,
        // which puts track 2 at the head of the tags and track 4 at the head of the comments.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("uids");
        // Rows (uid: title, duration, lufs, tags, comment), loaded in uid order:
        // 1: "beta", 30, -9, "Pop", "b"; 2: "Alpha", 10, none, "", "C";
        // 3: "gamma", 20, -20, "jazz", "a"; 4: "Delta", 40, none, "Ambient", "".
        QTest::newRow("title asc") << 3 << 0 << QStringLiteral("2,1,4,3");
        QTest::newRow("title desc") << 3 << 1 << QStringLiteral("3,4,1,2");
        QTest::newRow("duration asc") << 6 << 0 << QStringLiteral("2,3,1,4");
        QTest::newRow("duration desc") << 6 << 1 << QStringLiteral("4,1,3,2");
        QTest::newRow("tags asc") << 8 << 0 << QStringLiteral("2,4,3,1");
        QTest::newRow("comment asc") << 10 << 0 << QStringLiteral("4,3,1,2");
        // The path column does not sort by path. The paths of tracks 1 to 4 end in z, y, x and w,
        // so a real path sort would give 4,3,2,1 for ascending order; expected is the load order,
        // and its reverse for descending.
        QTest::newRow("path keeps load order") << 7 << 0 << QStringLiteral("1,2,3,4");
        QTest::newRow("path desc reverses load order") << 7 << 1 << QStringLiteral("4,3,2,1");
        QTest::newRow("# desc") << 0 << 1 << QStringLiteral("4,3,2,1");
    }
    void sortFollowsTheComparison()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, uids);
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // Paths in reverse alphabetical order, so a path sort would show.
        const char *titles[] = { "beta", "Alpha", "gamma", "Delta" };
        const char *paths[] = { "http://127.0.0.1:9/z", "http://127.0.0.1:9/y",
            "http://127.0.0.1:9/x", "http://127.0.0.1:9/w" };
        // The uids are checked here because the SQL, the tags and the expected orders below name
        // them as fixed numbers.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.lib
                         ->addUrlTrack(QLatin1String(paths[i]), QLatin1String(titles[i]), {})
                         .uid,
                i + 1);
        QVERIFY(rig.sql(QStringLiteral(
            "UPDATE tracks SET duration = 30, lufs_integrated = -9, comment = 'b' WHERE uid = 1;"
            "UPDATE tracks SET duration = 10, comment = 'C' WHERE uid = 2;"
            "UPDATE tracks SET duration = 20, lufs_integrated = -20, comment = 'a' WHERE uid = 3;"
            "UPDATE tracks SET duration = 40, comment = '' WHERE uid = 4;")));
        QVERIFY(rig.lib->setTrackTags(1, { rig.lib->addTag(QStringLiteral("Pop")) }));
        QVERIFY(rig.lib->setTrackTags(3, { rig.lib->addTag(QStringLiteral("jazz")) }));
        QVERIFY(rig.lib->setTrackTags(4, { rig.lib->addTag(QStringLiteral("Ambient")) }));
        PlayerWindow w;
        w.applyPlayerSettings();
        // The start order is pinned down first, since the path and # rows of the data are defined
        // by it.
        QCOMPARE(uidsInRowOrder(w).join(QLatin1Char(',')), QStringLiteral("1,2,3,4"));
        w.libraryTable()->sortLibraryRows(column, order);
        QCOMPARE(uidsInRowOrder(w).join(QLatin1Char(',')), uids);
        // The table shows the list row for row.
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Sorting must move the cells along with the list. If the two came apart, an action on a
        // table row would reach a different track.
        for (int r = 0; r < table->rowCount(); ++r)
            QCOMPARE(table->item(r, 2)->data(TrackItemRoles::TrackUidRole).toInt(),
                w.libraryRows().at(r).uid);
    }

    void lufsSortPutsUnmeasuredFirstAscendingLastDescending()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(rig.lib
                        ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/%1").arg(i),
                            QStringLiteral("t%1").arg(i), {})
                        .added);
        // 1 and 4 unmeasured; a measured -999 still sorts above them.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET lufs_integrated = -9, true_peak_dbtp = "
                                       "0 WHERE uid = 2; UPDATE tracks SET lufs_integrated = "
                                       "-999, true_peak_dbtp = 0 WHERE uid = 3;")));
        PlayerWindow w;
        w.applyPlayerSettings();
        w.libraryTable()->sortLibraryRows(9, 0);
        const QStringList asc = uidsInRowOrder(w);
        // The two unmeasured tracks are equal for the sort and their order between themselves is
        // left open, so they are compared as a set. The measured ones have a fixed order: -999 for
        // uid 3 comes before -9 for uid 2.
        QCOMPARE(QSet<QString>(asc.begin(), asc.begin() + 2),
            QSet<QString>({ QStringLiteral("1"), QStringLiteral("4") }));
        QCOMPARE(asc.mid(2), QStringList({ QStringLiteral("3"), QStringLiteral("2") }));
        w.libraryTable()->sortLibraryRows(9, 1);
        const QStringList desc = uidsInRowOrder(w);
        // Descending is the mirror image: -9, then -999, then the unmeasured ones. A missing value
        // thus behaves as lower than any measured one in this data and not as a number of its own.
        QCOMPARE(desc.mid(0, 2), QStringList({ QStringLiteral("2"), QStringLiteral("3") }));
        QCOMPARE(QSet<QString>(desc.begin() + 2, desc.end()),
            QSet<QString>({ QStringLiteral("1"), QStringLiteral("4") }));
    }

    void formatDurationRoundsHalvesAway_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // The seconds are rounded to a whole number before they are split into minutes and hours.
        // So 59.5 becomes 60 and reads 01:00, and 3599.5 becomes 3600 and moves up to 1:00:00,
        // while 3599.4 stays at 59:59. Negative values count as zero. Hours appear only when
        // needed and are not padded, whereas minutes always have two digits.
        QTest::newRow("zero") << 0.0 << QStringLiteral("00:00");
        QTest::newRow("negative") << -3.0 << QStringLiteral("00:00");
        QTest::newRow("59.5") << 59.5 << QStringLiteral("01:00");
        QTest::newRow("3:25") << 205.0 << QStringLiteral("03:25");
        QTest::newRow("3599.4") << 3599.4 << QStringLiteral("59:59");
        QTest::newRow("3599.5") << 3599.5 << QStringLiteral("1:00:00");
        QTest::newRow("1:02:05") << 3725.0 << QStringLiteral("1:02:05");
        QTest::newRow("36000") << 36000.0 << QStringLiteral("10:00:00");
    }
    void formatDurationRoundsHalvesAway()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(LibraryTableController::formatDuration(seconds), text);
    }

    void statisticsLineWithAndWithoutScan()
    {
        LibraryTestRig rig;
        {
            // The window for the empty library lives in its own scope, so it is gone before tracks
            // are added and cannot react to them.
            PlayerWindow empty;
            empty.applyPlayerSettings();
            QCOMPARE(empty.libraryWidget()->libraryStatsLabel()->text(),
                QStringLiteral("0 tracks | Total: 00:00"));
            QVERIFY(bannerText(empty).isEmpty());
            empty.libraryWidget()->filterLineEdit()->setText(QStringLiteral("x"));
            QCOMPARE(empty.statusBar()->currentMessage(), QStringLiteral("0 results found."));
        }
        QVERIFY(rig.lib->open());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(rig.lib
                        ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/%1").arg(i),
                            QStringLiteral("t%1").arg(i), {})
                        .added);
        // Three tracks of 12000 seconds make 36000, shown as 10:00:00. The two-digit hour matters
        // for the width check below.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET duration = 12000;")));
        PlayerWindow w;
        w.applyPlayerSettings();
        QLabel *label = w.libraryWidget()->libraryStatsLabel();
        QProgressBar *bar = w.libraryWidget()->metadataScanProgressBar();
        QCOMPARE(label->text(), QStringLiteral("3 tracks | Total: 10:00:00"));
        QCOMPARE(w.libraryTotalDuration(), 36000.0);

        // The processed count is padded to the number of digits of the total: 7 of 120 takes two
        // extra blanks beside the one after the colon.
        setScan(w, 120, 7);
        QCOMPARE(label->text(),
            QStringLiteral("3 tracks | Total: 10:00:00 | Scanning metadata:   7 of 120"));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->maximum(), 120);
        QCOMPARE(bar->value(), 7);
        // Because of the padding the text is equally long for 7 and for 120. The width is measured
        // with a run of zeros and not with the text itself, so it stays the same whichever digits
        // are showing.
        const int width = label->minimumWidth();
        // The duration part (8 characters here) counts as at least 10.
        QCOMPARE(width,
            label->fontMetrics().horizontalAdvance(
                QString(label->text().size() + 2, QLatin1Char('0'))));
        setScan(w, 120, 130); // processed never shows above the total
        QVERIFY(label->text().endsWith(QStringLiteral("120 of 120")));
        QCOMPARE(bar->value(), 120);
        // With the total back at 0 the scan part disappears, and the bar and the reserved width
        // have to go with it.
        setScan(w, 0, 0);
        QCOMPARE(label->text(), QStringLiteral("3 tracks | Total: 10:00:00"));
        QVERIFY(bar->isHidden());
        QCOMPARE(label->minimumWidth(), 0);
    }

    void movedMusicFolderAndConsolidationReachRowsAndPads()
    {
        LibraryTestRig rig;
        QTemporaryDir home;
        const QString oldFolder = home.filePath(QStringLiteral("old"));
        const QString newFolder = home.filePath(QStringLiteral("new"));
        QVERIFY(QDir().mkpath(oldFolder));
        const QString one = oldFolder + QStringLiteral("/one.wav");
        const QString two = oldFolder + QStringLiteral("/two.wav");
        QVERIFY(LibraryMediaFixtures::makeTone(one, 1.0, 44100, 2, 330));
        QVERIFY(LibraryMediaFixtures::makeTone(two, 1.0, 44100, 2, 440));
        QVERIFY(rig.lib->open());
        const int folder = rig.lib->registerMusicFolder(oldFolder);
        rig.lib->close();
        const QList<int> uids = importFiles(
            rig, { one, two }, ImportWorker::ReferenceInPlace, { { folder, oldFolder } });
        QCOMPARE(uids.size(), 2);
        QVERIFY(QDir().rename(oldFolder, newFolder)); // the drive came back elsewhere
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(bannerText(w), QStringLiteral("2 tracks can't be found."));
        w.soundboard()->assignPad(0, 5, uids.at(0), one, QStringLiteral("One"), 1.0);
        // Created after the pad was assigned by hand, so the single signal counted later can only
        // come from the move of the folder.
        QSignalSpy assigned(w.soundboard(), &SoundboardWidget::padFileAssigned);
        const int revision = w.libraryRevision();

        QString error;
        // The window is not told separately about the move. Rows, banner, table and pad are read
        // right after the call without running the event loop, so the change must have reached
        // them before it returns.
        QVERIFY2(rig.lib->relocateMusicFolder(folder, newFolder, &error), qPrintable(error));
        QCOMPARE(w.libraryRows().at(0).filePath, newFolder + QStringLiteral("/one.wav"));
        QCOMPARE(w.libraryRows().at(1).filePath, newFolder + QStringLiteral("/two.wav"));
        QVERIFY(w.libraryRows().at(0).fileExists);
        QVERIFY(bannerText(w).isEmpty());
        QVERIFY(w.libraryRevision() > revision);
        QCOMPARE(w.libraryWidget()->libraryTable()->item(1, 7)->text(),
            QDir::toNativeSeparators(newFolder + QStringLiteral("/two.wav")));
        QCOMPARE(assigned.count(), 1); // the pad follows its track
        QCOMPARE(assigned.at(0).at(1).toString(), newFolder + QStringLiteral("/one.wav"));

        // Copied into the store: the row plays from the store file from now on.
        {
            // The worker gets only paths, uids and the folder map. It changes the library on disk,
            // and in this case nothing connects it to the open library object.
            ConsolidateWorker worker(
                rig.dir.path(), rig.dir.path(), { uids.at(1) }, rig.lib->musicFolderMap());
            QSignalSpy done(&worker, &ConsolidateWorker::finished);
            WorkerThread thread(&worker);
            thread.run();
            QCOMPARE(done.count(), 1);
        }
        // Called by hand in place of a connected signal. The open library learns here that the
        // track now lives in the store, and the row of the window must follow.
        rig.lib->onConsolidateFinished({ uids.at(1) });
        // The reference is taken only after the handler has run, because the handler changes the
        // rows and could leave an older reference pointing at nothing.
        const LibraryRow &copied = w.libraryRows().at(1);
        QVERIFY(!copied.isReferenced);
        QVERIFY(!copied.fileHash.isEmpty());
        QVERIFY(copied.audioPath() != newFolder + QStringLiteral("/two.wav"));
        QVERIFY(QFileInfo::exists(copied.audioPath()));
        QVERIFY(QFile::remove(newFolder + QStringLiteral("/two.wav")));
        QVERIFY(w.libraryTable()->isLibraryRowPlayable(1)); // the original may go now
    }

    // ---- availability -----------------------------------------------------------------------

    void twoPlayabilityChecksInOnePassCauseOneRefresh()
    {
        LibraryTestRig rig;
        const QString one = m_music + QStringLiteral("/gone1.wav");
        const QString two = m_music + QStringLiteral("/gone2.wav");
        QFile::remove(one);
        QFile::remove(two);
        QVERIFY(QFile::copy(m_wav, one));
        QVERIFY(LibraryMediaFixtures::makeTone(two, 1.0, 44100, 2, 550));
        QCOMPARE(importFiles(rig, { one, two }, ImportWorker::ReferenceInPlace).size(), 2);
        PlayerWindow w;
        w.applyPlayerSettings();
        QVERIFY(bannerText(w).isEmpty());
        QVERIFY(QFile::remove(one));
        QVERIFY(QFile::remove(two));
        // Taken before the two checks, which discover the loss of the files. Each check must give
        // its own answer at once, but the rebuild of the table has to wait for the event loop and
        // happen once for both.
        const int revision = w.libraryRevision();
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(0));
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(1));
        QVERIFY(w.libraryTable()->isLibraryRefreshPending());
        QCOMPARE(w.libraryRevision(), revision); // deferred
        QTRY_VERIFY(!w.libraryTable()->isLibraryRefreshPending());
        // One more round of events after the pending flag has dropped. A second refresh waiting in
        // the queue would run here and show up as revision + 2.
        QApplication::processEvents();
        QCOMPARE(w.libraryRevision(), revision + 1);
        QCOMPARE(bannerText(w), QStringLiteral("2 tracks can't be found."));
        QVERIFY(w.libraryWidget()->libraryTable()->item(0, 3)->data(TrackItemRoles::MissingRole)
                    .toBool());
        // A row out of the list and a URL entry need no file.
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(7));
        // Rows 7 and -1 lie on either side of a list with two rows. Both have to be answered with
        // false.
        QVERIFY(!w.libraryTable()->isLibraryRowPlayable(-1));
    }

    void missingFileIsReportedAndNothingLoaded()
    {
        LibraryTestRig rig;
        const QString file = m_music + QStringLiteral("/vanishing.wav");
        QFile::remove(file);
        QVERIFY(QFile::copy(m_wav, file));
        QCOMPARE(importFiles(rig, { file }, ImportWorker::ReferenceInPlace).size(), 1);
        // Declared before the window so that they outlive it, since locals are destroyed in
        // reverse order. The window gets plain pointers to them, in the first place for deck A and
        // the third for deck B.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        // Deleted after the window has loaded its rows, so the row still counts the file as
        // present. The load has to look at the disk itself to notice.
        QVERIFY(QFile::remove(file));
        QSignalSpy changed(&w, &PlayerWindow::trackChanged);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(file)));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        // A refused load leaves no trace: no track on the deck, no uid remembered for it and no
        // trackChanged signal.
        QVERIFY(!w.deckA()->hasTrack());
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), 0);
        QCOMPARE(changed.count(), 0);
        QMessageBox *notice = nullptr;
        // The load call has already returned, so the message box must not block it, and it may
        // appear only once events are handled. The box is looked up by its title among the
        // top-level windows. The cast on the last return gives the lambda one return type, and the
        // result is kept in notice for the checks that follow.
        QTRY_VERIFY((notice = [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(top);
                if (box && box->windowTitle() == QLatin1String("File Not Found"))
                    return box;
            }
            return static_cast<QMessageBox *>(nullptr);
        }()));
        QCOMPARE(notice->text(),
            QStringLiteral("The file could not be found:\n%1").arg(QDir::toNativeSeparators(file)));
        notice->close();
        // The pad refuses it the same way.
        w.trackLoader()->loadLibraryRowToPad(0, 0, 0);
        QVERIFY(w.soundboard()->isPadEmpty(0, 0));
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        // The refused pad may have queued a message box of its own. Events are handled once so
        // that it can open, and all boxes still there are closed, so none is left over for a later
        // case.
        QApplication::processEvents();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(top))
                top->close();
        }
    }

    // ---- loading ------------------------------------------------------------------------

    void loadingAnnouncesTheBaseNameAndLearnsTheDuration()
    {
        LibraryTestRig rig;
        const QList<int> uids
            = importFiles(rig, { m_songFinal, m_wav }, ImportWorker::CopyIntoStore);
        QCOMPARE(uids.size(), 2);
        // The import leaves the duration at 0. This is the starting point for the rest of the
        // case, in which the deck supplies the value.
        QCOMPARE(rig.value(QStringLiteral("SELECT duration FROM tracks WHERE uid = %1;")
                               .arg(uids.at(0)))
                     .toDouble(),
            0.0);
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        // The deck, not the metadata scan, is to fill in the duration here.
        w.libraryMaintenance()->stopMetadataScan();
        QSignalSpy changed(&w, &PlayerWindow::trackChanged);
        const int revision = w.libraryRevision();
        // The status bar keeps only the latest message, and another one follows during the load.
        // The spy keeps them all, so the first can still be read.
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 0);
        // The deck's waveform analysis reports right after it.
        QVERIFY(!messages.isEmpty());
        // The name is cut at the first dot and not at the last, so song.final.mp3 is announced as
        // "song".
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Loaded \"song\" into Deck B."));
        QVERIFY(announced().contains(QStringLiteral("Loaded \"song\" into Deck B.")));
        QVERIFY(w.deckB()->hasTrack());
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), uids.at(0));
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), 0);
        QCOMPARE(w.lastLoadedLibraryRow(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString()); // no title of its own
        // The deck's duration fills the row, once.
        const double deckDuration = w.deckB()->durationSeconds();
        // Encoding to MP3 can change the length a little, hence the tolerance against 3.0. The row
        // is then compared exactly, because it has to hold the very value that the deck reports.
        QVERIFY(std::abs(deckDuration - 3.0) < 0.1);
        QCOMPARE(w.libraryRows().at(0).duration, deckDuration);
        QCOMPARE(w.libraryRevision(), revision + 1);
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("00:03"));
        QCOMPARE(table->item(0, 6)->data(Qt::UserRole).toDouble(), deckDuration);
        QCOMPARE(w.libraryWidget()->libraryStatsLabel()->text(),
            QStringLiteral("2 tracks | Total: 00:03"));
        // The database is not written here.
        QCOMPARE(rig.value(QStringLiteral("SELECT duration FROM tracks WHERE uid = %1;")
                               .arg(uids.at(0)))
                     .toDouble(),
            0.0);
        // A second load of a row that now has a duration leaves the revision alone.
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        // The revision rises only when a row changes. The first load filled in the duration and
        // counted once; the second finds it already there.
        QCOMPARE(w.libraryRevision(), revision + 1);
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void aDeckThatRefusesTheTrackIsReportedAndForgotten()
    {
        LibraryTestRig rig;
        const QString file = m_music + QStringLiteral("/spoilt.wav");
        QFile::remove(file);
        QVERIFY(QFile::copy(m_wav, file));
        QCOMPARE(importFiles(rig, { file }, ImportWorker::ReferenceInPlace).size(), 1);
        // Without a title the messages would use the name of the file. The title makes the
        // expected texts independent of it.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET title = 'Spoilt';")));
        {
            // Still there, but no longer audio.
            QFile f(file);
            // Truncated after the import and not deleted, so the path still exists and the check
            // for a missing file passes. The failure then has to come from the deck that tries to
            // read the content.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        }
        APFileSourceNode nodeA(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 1);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        // Two messages follow each other: the load is reported first, and the refusal of the deck
        // then replaces it. The first can be seen only through the spy, the second is what stays
        // in the status bar.
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Loaded \"Spoilt\" into Deck A."));
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Could not load \"Spoilt\" into Deck A."));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        // The load had been noted as done, so the refusal has to undo it: the uid of the deck goes
        // back to 0 and the last loaded row to -1, both of which mean none.
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), 0);
        QCOMPARE(w.lastLoadedLibraryRow(), -1);
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void padsGetTheirPlayRange_data()
    {
        // A range end of 0.0 means that the pad plays to the end of the file. A cue counts only if
        // its skip setting is on. An end cue that is not behind the start is dropped: start 1.8
        // with end 1.0 gives 1.8 to the end of the file, and the same holds when both are 1.5.
        QTest::addColumn<bool>("skipLeading");
        QTest::addColumn<bool>("skipTrailing");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("rangeStart");
        QTest::addColumn<double>("rangeEnd");
        QTest::newRow("both cues") << true << true << 0.5 << 1.5 << 0.5 << 1.5;
        QTest::newRow("start at the end cue") << true << true << 1.5 << 1.5 << 1.5 << 0.0;
        QTest::newRow("start after the end cue") << true << true << 1.8 << 1.0 << 1.8 << 0.0;
        QTest::newRow("leading only") << true << false << 0.5 << 1.5 << 0.5 << 0.0;
        QTest::newRow("trailing only") << false << true << 0.5 << 1.5 << 0.0 << 1.5;
        QTest::newRow("neither") << false << false << 0.5 << 1.5 << 0.0 << 0.0;
    }
    void padsGetTheirPlayRange()
    {
        QFETCH(bool, skipLeading);
        QFETCH(bool, skipTrailing);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, rangeStart);
        QFETCH(double, rangeEnd);
        LibraryTestRig rig;
        const QList<int> uids = importFiles(rig, { m_wav }, ImportWorker::CopyIntoStore);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        // The gain follows from these values and the target of -16 set below: -16 minus -20 is 4
        // dB, a factor of about 1.585. The true peak would rise from -6 to -2 dBTP and so stays
        // below full scale.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET title = 'Jingle', lufs_integrated = "
                                       "-20, true_peak_dbtp = -6;")));
        // The list is edited as a local copy. The new positions reach the library only through
        // setCuePoints, which must run before the pad is triggered.
        QList<CuePoint> cues = rig.lib->cuePoints(uids.at(0));
        setCuePointPosition(cues, CueRole::Start, start);
        setCuePointPosition(cues, CueRole::End, end);
        QVERIFY(rig.lib->setCuePoints(uids.at(0), cues));
        // A reference to the shared settings and not a copy, so the values are in force when
        // applyPlayerSettings is called on the new window.
        auto &p = m_settings->playerSettings;
        p.padSkipLeadingSilence = skipLeading;
        p.padSkipTrailingSilence = skipTrailing;
        p.normalizationEnabled = true;
        p.normalizationTargetLufs = -16;
        PlayerWindow w;
        w.applyPlayerSettings();
        // Bank and pad are counted from 0 in the code and from 1 in the message, so (1, 4) is
        // reported as Bank 2, Pad 5.
        w.trackLoader()->loadLibraryRowToPad(1, 4, 0);
        QCOMPARE(w.soundboard()->padUid(1, 4), uids.at(0));
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Loaded \"Jingle\" into Sound Board (Bank 2, Pad 5)."));
        // Called directly, so nothing has to play. The handler looks up the track by uid and
        // leaves range and gain on the sound board for the pad to use.
        w.trackLoader()->onPadTriggered(uids.at(0));
        QCOMPARE(w.soundboard()->playbackRangeStart(), rangeStart);
        QCOMPARE(w.soundboard()->playbackRangeEnd(), rangeEnd);
        // -20 LUFS to -16: 4 dB up.
        QVERIFY(std::abs(w.soundboard()->normalizationGain() - std::pow(10.0, 4.0 / 20.0)) < 1e-6);
        // Unknown uid: unnormalised, whole file.
        w.trackLoader()->onPadTriggered(9999);
        // The sound board still holds the gain and range of the track before. An unknown uid has
        // to overwrite them with neutral values, or the next sound would play with those of
        // another track.
        QCOMPARE(w.soundboard()->normalizationGain(), 1.0);
        QCOMPARE(w.soundboard()->playbackRangeStart(), 0.0);
        QCOMPARE(w.soundboard()->playbackRangeEnd(), 0.0);
        // Outside the grid: nothing assigned, no message.
        w.statusBar()->clearMessage();
        // Both indexes count from 0, so bank 4 and pad 16 fall outside. The message was cleared
        // just before, so an empty status bar shows that neither call wrote one.
        w.trackLoader()->loadLibraryRowToPad(4, 0, 0);
        w.trackLoader()->loadLibraryRowToPad(0, 16, 0);
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
    }

    void crossfadeHintsFollowTheModes_data()
    {
        // mode is the index in the crossfade box: 0 off, 1 show only, 2 manual only, 3 both. hint
        // says whether deck B offers a crossfade while deck A plays. Only the modes that include
        // manual use do so, and during a show only if B is the deck the show goes to next.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("nextIsB");
        QTest::addColumn<bool>("hint");
        QTest::newRow("off") << 0 << false << true << false;
        QTest::newRow("show only") << 1 << false << true << false;
        QTest::newRow("show only, show runs") << 1 << true << true << false;
        QTest::newRow("manual only") << 2 << false << true << true;
        QTest::newRow("manual only, B is the show's next deck") << 2 << true << true << true;
        QTest::newRow("manual only, B is not the next deck") << 2 << true << false << false;
        QTest::newRow("show + manual") << 3 << false << true << true;
    }
    void crossfadeHintsFollowTheModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, show);
        QFETCH(bool, nextIsB);
        QFETCH(bool, hint);
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(mode);
        // The decks are loaded straight from files, so this case needs no library. A gets the long
        // tone because it has to keep playing; B is loaded but stays stopped.
        QVERIFY(w.deckA()->loadTrack(m_long, QStringLiteral("A"), {}, {}, {}, false, false, {}));
        QVERIFY(w.deckB()->loadTrack(m_wav, QStringLiteral("B"), {}, {}, {}, false, false, {}));
        // Both decks must be on air for a hint to appear; the end of the case takes B off air
        // again to show that.
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        if (show) {
            w.m_show->m_showRunning = true;
            // The show flag and its two decks are set directly. With nextIsB false the roles are
            // swapped, so B counts as the current deck although A is the one playing.
            w.m_show->m_showCurrentDeck = nextIsB ? w.deckA() : w.deckB();
            w.m_show->m_showNextDeck = nextIsB ? w.deckB() : w.deckA();
        }
        w.deckA()->play();
        QTRY_VERIFY(w.deckA()->isPlaying());
        // Called explicitly, so the tool tip can be compared at once without waiting for the
        // window to refresh it.
        w.showPlayback()->updateCrossfadeHints();
        QCOMPARE(w.deckB()->playPauseButton()->toolTip(),
            hint ? QStringLiteral("Play (crossfade from Deck A)") : QStringLiteral("Play"));
        // The playing deck never offers one.
        QVERIFY(!w.deckA()->playPauseButton()->toolTip().contains(QLatin1String("crossfade")));
        // Off air, no hint.
        w.deckB()->setOnAir(false);
        w.showPlayback()->updateCrossfadeHints();
        QVERIFY(!w.deckB()->playPauseButton()->toolTip().contains(QLatin1String("crossfade")));
        // The flag goes down before deck A is stopped, so the stop is not taken for the end of a
        // track in a running show.
        w.m_show->m_showRunning = false;
        w.deckA()->stop();
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void manualNextTrackIsAdoptedByTheShow_data()
    {
        // show, after and the two next columns describe the Show List before and after the
        // adoption. current, next and nextAfter are positions in that list, with -1 for none.
        // dirty tells whether the list counts as modified, which is so only where an entry was
        // moved.
        QTest::addColumn<QList<int>>("show");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("loaded"); // library row put on the next deck (uid = row + 1)
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("nextAfter");
        QTest::addColumn<bool>("override");
        QTest::addColumn<bool>("dirty");
        // uids 1..4; the show plays 1 (current) with 2 planned next.
        QTest::newRow("the planned next track")
            << QList<int> { 1, 2, 3, 4 } << 0 << 1 << 1 << QList<int> { 1, 2, 3, 4 } << 1 << false
            << false;
        // Track 1 is at positions 1 and 3, and the one at 1 is playing. The search takes the first
        // entry with the uid, so next becomes 1, the same position as the current one. Nothing is
        // moved, and the list stays unmodified.
        QTest::newRow("the current track, first entry")
            << QList<int> { 2, 1, 3, 1 } << 1 << 2 << 0 << QList<int> { 2, 1, 3, 1 } << 1 << false
            << false;
        // Library row 3 is uid 4, at position 3. It is moved in front of the planned entry at
        // position 1, so the list becomes 1,4,2,3 and next stays at 1, which is now track 4. The
        // entry that was planned moves down and is not lost.
        QTest::newRow("further down: moved before the next")
            << QList<int> { 1, 2, 3, 4 } << 0 << 1 << 3 << QList<int> { 1, 4, 2, 3 } << 1 << false
            << true;
        // Track 4 at position 1 is playing and the show would go on with track 3. Track 1 is taken
        // from the top and put before it. Removing it moves the current entry up to position 0, so
        // the new next is position 1 and not 2.
        QTest::newRow("no next planned: before what the show would pick")
            << QList<int> { 1, 4, 3 } << 1 << -1 << 0 << QList<int> { 4, 1, 3 } << 1 << false
            << true;
        // The last entry is playing and the show stops at its end, so there is nothing to insert
        // before. Track 1 goes behind the current entry: the list becomes 2,4,1, with track 4 now
        // at position 1 and next at 2.
        QTest::newRow("nothing left to pick: after the current")
            << QList<int> { 1, 2, 4 } << 2 << -1 << 0 << QList<int> { 2, 4, 1 } << 2 << false
            << true;
        // Library row 2 is uid 3, which the list does not contain. The list is left alone, no
        // position can name the track, so next is -1 and the override flag records that the deck
        // holds a track from outside the show.
        QTest::newRow("not in the list: override")
            << QList<int> { 1, 2 } << 0 << 1 << 2 << QList<int> { 1, 2 } << -1 << true << false;
    }
    void manualNextTrackIsAdoptedByTheShow()
    {
        QFETCH(QList<int>, show);
        QFETCH(int, current);
        QFETCH(int, next);
        QFETCH(int, loaded);
        QFETCH(QList<int>, after);
        QFETCH(int, nextAfter);
        QFETCH(bool, override);
        QFETCH(bool, dirty);
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // The data takes the uid to be the library row plus 1, so the numbering is checked while
        // the entries are added.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(rig.lib
                         ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/%1").arg(i),
                             QStringLiteral("t%1").arg(i), {})
                         .uid,
                i);
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        setShow(w, show, current, next);
        // setShow leaves the decks open. B has to be known as the next deck of the show, since the
        // track loaded onto it is the one to be adopted.
        w.m_show->m_showCurrentDeck = w.deckA();
        w.m_show->m_showNextDeck = w.deckB();
        // The manual path: load onto the show's next deck, then adopt.
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), loaded);
        // The adoption needs to know which track is on the deck. These are URL entries, so the uid
        // has to be recorded by the load call itself, without a file to read.
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), loaded + 1);
        // Takes no argument, so the list, the positions, both decks and the loaded uid must all be
        // in place before the call.
        w.showPlayback()->adoptManualNextTrack();
        QCOMPARE(showUids(w), after);
        QCOMPARE(w.m_show->m_nextShowRow, nextAfter);
        QCOMPARE(w.m_show->m_manualNextOverride, override);
        QCOMPARE(w.isShowModified(), dirty);
        // The show is switched off before the nodes are taken away, so the window does not lose
        // its decks in the middle of a running show.
        w.m_show->m_showRunning = false;
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object is created, so that Qt and the settings do not pick up
    // the real home directory at start.
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    // Names such as icons:play.svg are resolved through this search path. It points into the
    // source tree, so the icons are found wherever the test program is started from.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    // qExec runs the private slots in the order of their declaration and returns the number of
    // failed tests, which becomes the exit code. The guard above is in place before the first of
    // them starts.
    TestPlayerLibrary tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerLibrary.moc"
