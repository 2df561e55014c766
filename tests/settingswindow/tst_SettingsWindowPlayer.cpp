/*
 * Drives the Audio Player page of SettingsWindow against the real SettingsManager and
 * LibraryManager singletons and checks labels, signals, questions and stored values. Most tests
 * open a library in a folder of their own, add rows with the sqlite3 command, and only then create
 * the window that reads them. The singletons outlive each test, so init() puts settings, instance
 * directory and library back to a known state before each test and each data row. Folder choosers,
 * message boxes and URL opening are replaced or answered by the tests, so nothing waits for a
 * person. Files are checked with outside tools where the program's own reading could hide a
 * mistake.
 */
#include "ModalAnswerer.h"
#include "foundation/Translations.h"
#include "TestGuard.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The Audio Player page offscreen against a real library database: the
// statistics, switching and resetting the library folder, the clean-up of the
// track store, the loudness questions, loading quirks of the stored values and
// the [Player] group read back by another INI reader.
class TestSettingsWindowPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statisticsFollowTheLibrary_data();
    void statisticsFollowTheLibrary();
    void choosingAFolderAsksWhatHappens_data();
    void choosingAFolderAsksWhatHappens();
    void aFolderWithOtherFilesWarnsFirst();
    void resetToDefaultStoresAnEmptyPath();
    void instanceDirectoryStillAsksAndSaysTheDatabaseStays();
    void cleanUpRemovesOnlyUnusedStoreFiles();
    void normalisationAsksToAnalyseUnmeasuredTracks_data();
    void normalisationAsksToAnalyseUnmeasuredTracks();
    void analyseButtonCancelsWhileRunning();
    void loadingKeepsStoredValuesUntilChanged();
    void closeWritesThePlayerGroup();

private:
    // Stops the whole run with the missing name; a null pointer would only crash later in a caller
    // that does not check.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // A fresh library in the folder: its database and its track store.
    void openLibrary(const QString &folder)
    {
        // The stored setting, the track store and the database folder are all pointed at the same
        // place before opening. Called again on a folder that already has a library, it returns to
        // that library, which is how a test switches away and back. A failed QVERIFY leaves only
        // this helper; the test is marked failed but goes on.
        LibraryManager *library = LibraryManager::instance();
        QDir().mkpath(folder);
        m_store->playerSettings.trackStorePath = folder;
        library->setTrackStorePath(folder);
        library->setDbFolder(folder);
        QVERIFY(library->ensureOpen());
    }
    // Changes the database from a separate process, past LibraryManager, so the page has to find
    // the data by querying. It waits for the process to end because the next step relies on the
    // row, and the exit code reports a rejected statement.
    void sql(const QString &folder, const QString &statement)
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
            { QDir(folder).filePath(QStringLiteral("orvix_library.db")), statement });
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.exitCode(), 0);
    }
    // Inserts rows only; no audio files are created, so size can be any number. An unmeasured
    // track has NULL in lufs_integrated, a measured one -14.0.
    void addTracks(const QString &folder, int count, const QString &storage, qint64 size,
        bool measured)
    {
        for (int i = 0; i < count; ++i) {
            sql(folder,
                QStringLiteral("INSERT INTO tracks (file_name, extension, file_size, storage, "
                               "lufs_integrated) VALUES ('t%1', 'mp3', %2, '%3', %4);")
                    .arg(m_nextTrack++)
                    .arg(size)
                    .arg(storage, measured ? QStringLiteral("-14.0") : QStringLiteral("NULL")));
        }
    }
    // Shared by all tests in the class, so each picks folder names of its own, often with the data
    // tag in them, to keep one row's library out of another's.
    QTemporaryDir m_dir;
    QString m_home;
    int m_nextTrack = 0;
    SettingsManager *m_store = nullptr;
};

void TestSettingsWindowPlayer::initTestCase()
{
    // The program's English: its plural forms ("1 track", "2 tracks").
    Translations::install(*QCoreApplication::instance(), QStringLiteral("en"));
    QVERIFY(m_dir.isValid());
    // The default library folder lies under the music folder: keep it in here.
    m_home = m_dir.filePath(QStringLiteral("home"));
    QDir().mkpath(m_home + QStringLiteral("/Music"));
    // Set before anything asks for the default library folder. The check at the end of this
    // function confirms that the folder falls inside the temporary home, so the reset test cannot
    // reach a user's own library.
    qputenv("HOME", m_home.toUtf8());
    qputenv("XDG_MUSIC_DIR", (m_home + QStringLiteral("/Music")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home + QStringLiteral("/.config")).toUtf8());
    m_store = SettingsManager::instance();
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
    QVERIFY(LibraryManager::defaultTrackStorePath().startsWith(m_home));
}

void TestSettingsWindowPlayer::init()
{
    // Qt Test calls this before each test function and each data row. Closing the library also
    // drops whichever database the row before had open.
    m_store->setDefaultSettings();
    m_store->setInstanceDirectory(QString());
    LibraryManager::instance()->close();
}

void TestSettingsWindowPlayer::statisticsFollowTheLibrary_data()
{
    // The bytesEach column goes only into the copied tracks; the referenced ones get a fixed size
    // in the test body.
    QTest::addColumn<int>("copied");
    QTest::addColumn<int>("referenced");
    QTest::addColumn<qint64>("bytesEach");
    QTest::addColumn<QString>("expected");
    // The label joins number and unit with a no-break space (U+00A0); an ordinary space in the
    // expected text would not match.
    const QString nbsp(QChar(0x00A0));
    // 6 copied files of 256 KiB are 1.5 MiB.
    QTest::newRow("long form") << 6 << 4 << qint64(262144)
                               << "10 tracks. 4 of them play from their original location. "
                                  "Copied files: 1.5"
            + nbsp + "MB";
    QTest::newRow("one of them referenced") << 6 << 1 << qint64(262144)
                               << "7 tracks. 1 of them plays from its original location. "
                                  "Copied files: 1.5"
            + nbsp + "MB";
    QTest::newRow("one track, referenced") << 0 << 1 << qint64(0)
                               << "1 track. 1 of them plays from its original location. "
                                  "Copied files: 0.0"
            + nbsp + "KB";
    // Units change in steps of 1024: 2 x 262144 = 524288 bytes is 512.0 KB, while six such files
    // make 1572864 bytes and read 1.5 MB.
    QTest::newRow("short form") << 2 << 0 << qint64(262144)
                                << "2 tracks. Copied files: 512.0" + nbsp + "KB";
    QTest::newRow("one track") << 1 << 0 << qint64(262144)
                                << "1 track. Copied files: 256.0" + nbsp + "KB";
    // 3 x 1073741824 = 3221225472 bytes is beyond a signed 32-bit integer, so this row also needs
    // the sum to be kept in 64 bits.
    QTest::newRow("gigabytes") << 3 << 0 << qint64(1073741824)
                               << "3 tracks. Copied files: 3.0" + nbsp + "GB";
}

void TestSettingsWindowPlayer::statisticsFollowTheLibrary()
{
    QFETCH(int, copied);
    QFETCH(int, referenced);
    QFETCH(qint64, bytesEach);
    QFETCH(QString, expected);
    const QString folder = m_dir.filePath(QStringLiteral("stats_%1").arg(QTest::currentDataTag()));
    openLibrary(folder);
    addTracks(folder, copied, QStringLiteral("copied"), bytesEach, true);
    // Referenced tracks carry 999 bytes that must not count as copied data: the row with one
    // referenced track still expects 0.0 KB. They are unmeasured too, so the analyzed count must
    // equal the copied count.
    addTracks(folder, referenced, QStringLiteral("referenced"), 999, false);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QCOMPARE(child<QLabel>(window, "libraryStatsLabel")->text(), expected);
    // The noun follows the total and not the analyzed number: 6 copied and 4 referenced give "6 of
    // 10 tracks analyzed", a single referenced one gives "0 of 1 track analyzed".
    QCOMPARE(child<QLabel>(window, "loudnessAnalysisStatsLabel")->text(),
        QStringLiteral("%1 of %2 %3 analyzed")
            .arg(copied)
            .arg(copied + referenced)
            .arg(copied + referenced == 1 ? QStringLiteral("track") : QStringLiteral("tracks")));

    // An empty folder holds no library until one is opened there.
    LibraryManager::instance()->close();
    LibraryManager::instance()->setDbFolder(m_dir.filePath(QStringLiteral("nothing")));
    // The library was switched behind the window's back, so the labels are refreshed by hand.
    window.refreshLibraryStats();
    QCOMPARE(child<QLabel>(window, "libraryStatsLabel")->text(),
        QStringLiteral("No library created yet"));
    QCOMPARE(child<QLabel>(window, "loudnessAnalysisStatsLabel")->text(),
        QStringLiteral("0 of 0 tracks analyzed"));
}

void TestSettingsWindowPlayer::choosingAFolderAsksWhatHappens_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    // The kind column says what the chosen folder holds, the answer column which button is
    // pressed. The "current" row expects no question at all.
    QTest::newRow("empty, OK") << "empty" << "OK";
    QTest::newRow("empty, Cancel") << "empty" << "Cancel";
    QTest::newRow("other library") << "library" << "OK";
    QTest::newRow("current folder") << "current" << "";
}

void TestSettingsWindowPlayer::choosingAFolderAsksWhatHappens()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    const QString current = m_dir.filePath(QStringLiteral("current_") + QTest::currentDataTag());
    openLibrary(current);
    QString target = m_dir.filePath(QStringLiteral("target_") + QTest::currentDataTag());
    if (kind == QLatin1String("library")) {
        // Opening the target creates its database; going back to the current folder afterwards
        // makes the choice below a real switch between two existing libraries.
        openLibrary(target);
        addTracks(target, 1, QStringLiteral("copied"), 10, false);
        openLibrary(current);
    } else if (kind == QLatin1String("current")) {
        target = current;
    }
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // Stands in for the folder dialog: it checks the caption and start folder it is given and
    // returns the target as if the user had picked it.
    window.setFolderChooser([&](const QString &caption, const QString &start) {
        // QCOMPARE leaves with a plain return on failure, which is not allowed in a lambda that
        // returns a QString. The inner lambda returns nothing, so the checks compile, and the
        // target is returned even if one fails.
        [&] {
            QCOMPARE(caption, QStringLiteral("Select Library Folder"));
            QCOMPARE(start, current);
        }();
        return target;
    });
    QSignalSpy pathChanged(&window, &SettingsWindow::libraryPathChangedSignal);
    ModalAnswerer answerer({ answer });
    child<QPushButton>(window, "libraryChooseButton")->click();

    if (kind == QLatin1String("current")) {
        QVERIFY(answerer.texts.isEmpty());
    } else {
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Change Library Folder") });
        const QString text = answerer.texts.value(0);
        // The wording depends on what lies in the target: an existing library is switched to, an
        // empty folder starts a new one.
        QVERIFY2(text.startsWith((kind == QLatin1String("library")
                                          ? QStringLiteral("ORVIX will switch to the library in:\n")
                                          : QStringLiteral("ORVIX will start a new, empty library in:\n"))
                     + QDir::toNativeSeparators(target)),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("select its folder again:\n") + current));
        QVERIFY(text.endsWith(QStringLiteral("Save your show first if you want to keep it.")));
    }
    // Cancelling must leave all three untouched: no signal, the old path in the settings and the
    // old database folder.
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(pathChanged.count(), 0);
        QCOMPARE(m_store->playerSettings.trackStorePath, current);
        QCOMPARE(LibraryManager::instance()->dbFolder(), current);
        return;
    }
    // The "current" row comes through here as well: picking the folder already in use asks nothing
    // but still emits the signal once.
    QCOMPARE(pathChanged.count(), 1);
    QCOMPARE(m_store->playerSettings.trackStorePath, target);
    QCOMPARE(LibraryManager::instance()->dbFolder(), target);
    QCOMPARE(child<QLineEdit>(window, "libraryPathLineEdit")->text(), target);
    // A folder with a database is opened at once, whereas an empty one is only remembered, so the
    // library is closed at this point.
    QCOMPARE(LibraryManager::instance()->isOpen(), kind != QLatin1String("empty"));
    if (kind == QLatin1String("empty")) {
        // The empty folder becomes a library when the library next opens.
        QVERIFY(LibraryManager::instance()->ensureOpen());
        QVERIFY(QFile::exists(target + QStringLiteral("/orvix_library.db")));
    }
}

void TestSettingsWindowPlayer::aFolderWithOtherFilesWarnsFirst()
{
    const QString current = m_dir.filePath(QStringLiteral("warn_current"));
    openLibrary(current);
    const QString music = m_dir.filePath(QStringLiteral("music"));
    QDir().mkpath(music);
    // An empty file is enough: the folder is no longer empty, yet it holds no library.
    QFile song(music + QStringLiteral("/song.mp3"));
    QVERIFY(song.open(QIODevice::WriteOnly));
    song.close();
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    window.setFolderChooser([&](const QString &, const QString &) { return music; });
    QSignalSpy pathChanged(&window, &SettingsWindow::libraryPathChangedSignal);
    {
        // Answering No to the warning ends the matter, so the normal question never appears and
        // one text is recorded. The block destroys this answerer before the next one starts
        // answering.
        ModalAnswerer answerer({ QStringLiteral("&No") });
        child<QPushButton>(window, "libraryChooseButton")->click();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith(music + QStringLiteral(" already contains other files.")));
        QCOMPARE(pathChanged.count(), 0);
    }
    // Answers are given in the order the boxes open: Yes to the warning, then OK to the usual
    // question. Both boxes have the same title, hence the repeated entry below.
    ModalAnswerer answerer({ QStringLiteral("&Yes"), QStringLiteral("OK") });
    child<QPushButton>(window, "libraryChooseButton")->click();
    QCOMPARE(answerer.titles,
        (QStringList { QStringLiteral("Change Library Folder"), QStringLiteral("Change Library Folder") }));
    QCOMPARE(pathChanged.count(), 1);
    QCOMPARE(m_store->playerSettings.trackStorePath, music);
}

void TestSettingsWindowPlayer::resetToDefaultStoresAnEmptyPath()
{
    openLibrary(m_dir.filePath(QStringLiteral("reset_current")));
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    ModalAnswerer answerer({ QStringLiteral("OK") });
    child<QPushButton>(window, "libraryResetDefaultButton")->click();
    QCOMPARE(answerer.texts.size(), 1);
    const QString defaultFolder = LibraryManager::defaultTrackStorePath();
    // The setting stores an empty path for "use the default", while the line edit and the library
    // show the folder it resolves to.
    QVERIFY(m_store->playerSettings.trackStorePath.isEmpty());
    QCOMPARE(child<QLineEdit>(window, "libraryPathLineEdit")->text(),
        QDir::toNativeSeparators(defaultFolder));
    QCOMPARE(LibraryManager::instance()->dbFolder(), defaultFolder);
    QCOMPARE(changed.count(), 1);
    // Already in the default folder: no question the second time.
    child<QPushButton>(window, "libraryResetDefaultButton")->click();
    QCOMPARE(answerer.texts.size(), 1);
}

void TestSettingsWindowPlayer::instanceDirectoryStillAsksAndSaysTheDatabaseStays()
{
    const QString instance = m_dir.filePath(QStringLiteral("instance"));
    QDir().mkpath(instance);
    // Set before the library is opened, so that the page sees an instance in which database and
    // track store start out in the same folder.
    m_store->setInstanceDirectory(instance);
    openLibrary(instance);
    const QString target = m_dir.filePath(QStringLiteral("instance_store"));
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    window.setFolderChooser([&](const QString &, const QString &) { return target; });
    QSignalSpy pathChanged(&window, &SettingsWindow::libraryPathChangedSignal);
    {
        // Cancel comes first so that the wording can be checked while nothing has changed yet.
        ModalAnswerer answerer({ QStringLiteral("Cancel") });
        child<QPushButton>(window, "libraryChooseButton")->click();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(QStringLiteral("library database in its instance folder:\n") + instance));
        QCOMPARE(pathChanged.count(), 0);
    }
    ModalAnswerer answerer({ QStringLiteral("OK") });
    child<QPushButton>(window, "libraryChooseButton")->click();
    QCOMPARE(pathChanged.count(), 1);
    // With an instance directory the choice moves only the track store; the database folder stays
    // where it was.
    QCOMPARE(LibraryManager::instance()->trackStorePath(), target);
    QCOMPARE(LibraryManager::instance()->dbFolder(), instance);
    // Choosing the store it already uses switches without asking.
    child<QPushButton>(window, "libraryChooseButton")->click();
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(pathChanged.count(), 2);
}

void TestSettingsWindowPlayer::cleanUpRemovesOnlyUnusedStoreFiles()
{
    const QString folder = m_dir.filePath(QStringLiteral("cleanup"));
    openLibrary(folder);
    // Store files lie in a folder named after the first two characters of their hash. This row's
    // file_hash is 64 times "a", so it matches the file aa/aaa..._audio.mp3 and keeps it in use.
    const QString used(64, QLatin1Char('a'));
    sql(folder,
        QStringLiteral("INSERT INTO tracks (file_name, extension, file_size, storage, file_hash, "
                       "source_hash) VALUES ('%1', 'mp3', 100, 'copied', '%1', '%1');")
            .arg(used));
    QDir().mkpath(folder + QStringLiteral("/aa"));
    QDir().mkpath(folder + QStringLiteral("/bb"));
    // One file to keep is referenced by the row above. The other, notes.txt, belongs to no track
    // but is not named like a store file, so the clean-up must leave it alone.
    const QStringList keep = { folder + "/aa/" + used + "_audio.mp3", folder + "/bb/notes.txt" };
    // All three have a 64-character name with an _audio or _img ending and no row that refers to
    // them. They differ only in the last character of the hash, the ending and the extension.
    const QStringList orphans = { folder + "/bb/" + QString(64, 'b') + "_audio.mp3",
        folder + "/bb/" + QString(63, 'b') + "c_img.jpg", folder + "/bb/" + QString(63, 'b') + "d_audio.ogg" };
    for (const QString &path : keep + orphans) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The orphans add up to exactly 2 KB: 2048 / 3 is 682 in integer division and the first
        // file gets 2 bytes more, so 684 + 682 + 682 = 2048, shown as "2.0 KB".
        file.write(QByteArray(orphans.contains(path) ? 2048 / 3 + (path == orphans.first() ? 2 : 0) : 10, 'x'));
    }
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy cleaned(&window, &SettingsWindow::cleanupLibraryRequestedSignal);
    {
        // Refusing must delete nothing and send no signal. The later count of 1 therefore belongs
        // to the second click alone.
        ModalAnswerer answerer({ QStringLiteral("&No") });
        child<QPushButton>(window, "libraryCleanUpButton")->click();
        QCOMPARE(cleaned.count(), 0);
        QVERIFY(QFile::exists(orphans.first()));
    }
    ModalAnswerer answerer({ QStringLiteral("&Yes"), QStringLiteral("OK") });
    child<QPushButton>(window, "libraryCleanUpButton")->click();
    // Index 1 is the second box, the report; index 0 was the question answered with Yes.
    QCOMPARE(answerer.texts.value(1), QStringLiteral("Removed 3 orphaned files, freed 2.0 KB."));
    QCOMPARE(cleaned.count(), 1);
    QProcess find;
    // Lists the files left on disk, leaving out the database with any files that share its name
    // prefix and the contents of .orvix-libraries, neither of which the test created as track
    // files.
    find.start(QStringLiteral("find"), { folder, QStringLiteral("-type"), QStringLiteral("f"),
                                           QStringLiteral("-not"), QStringLiteral("-name"),
                                           QStringLiteral("orvix_library.db*"), QStringLiteral("-not"),
                                           QStringLiteral("-path"), QStringLiteral("*/.orvix-libraries/*") });
    QVERIFY(find.waitForFinished(10000));
    QStringList left = QString::fromUtf8(find.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The order in which find lists files is not fixed, so the result is sorted; keep is already
    // in sorted order, with aa before bb.
    left.sort();
    QCOMPARE(left, keep);
}

void TestSettingsWindowPlayer::normalisationAsksToAnalyseUnmeasuredTracks_data()
{
    // The requests column counts how often the page must ask for an analysis: only "Analyze Now"
    // leads to one.
    QTest::addColumn<bool>("unmeasured");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("requests");
    QTest::newRow("analyze now") << true << "Analyze Now" << 1;
    QTest::newRow("when loaded") << true << "Measure When Loaded" << 0;
    QTest::newRow("all measured") << false << "" << 0;
}

void TestSettingsWindowPlayer::normalisationAsksToAnalyseUnmeasuredTracks()
{
    QFETCH(bool, unmeasured);
    QFETCH(QString, answer);
    QFETCH(int, requests);
    const QString folder = m_dir.filePath(QStringLiteral("norm_") + QTest::currentDataTag());
    openLibrary(folder);
    // Two measured tracks are present in each row, so the question depends on the one unmeasured
    // track and not on whether the library has tracks.
    addTracks(folder, 2, QStringLiteral("copied"), 10, true);
    if (unmeasured)
        addTracks(folder, 1, QStringLiteral("copied"), 10, false);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy analyse(&window, &SettingsWindow::analyzeAllLoudnessRequested);
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    ModalAnswerer answerer({ answer });
    child<QCheckBox>(window, "normalizationEnabledCheckBox")->click();
    // The option is switched on whatever the answer; the question decides only about measuring the
    // tracks now.
    QVERIFY(m_store->playerSettings.normalizationEnabled);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(answerer.titles.size(), unmeasured ? 1 : 0);
    if (unmeasured)
        QCOMPARE(answerer.titles.first(), QStringLiteral("Analyze Loudness Now?"));
    QCOMPARE(analyse.count(), requests);
    // Turning it off never asks.
    child<QCheckBox>(window, "normalizationEnabledCheckBox")->click();
    QVERIFY(!m_store->playerSettings.normalizationEnabled);
    // The count is compared with the same value as before, so a second box on switching off would
    // show up here.
    QCOMPARE(answerer.titles.size(), unmeasured ? 1 : 0);
}

void TestSettingsWindowPlayer::analyseButtonCancelsWhileRunning()
{
    const QString folder = m_dir.filePath(QStringLiteral("analyse"));
    openLibrary(folder);
    addTracks(folder, 1, QStringLiteral("copied"), 10, false);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *button = child<QPushButton>(window, "loudnessAnalyzeAllButton");
    auto *bar = child<QProgressBar>(window, "loudnessAnalysisProgressBar");
    QSignalSpy analyse(&window, &SettingsWindow::analyzeAllLoudnessRequested);
    QSignalSpy cancel(&window, &SettingsWindow::cancelAnalyzeAllLoudnessRequested);
    // isHidden() is used because the window is never shown: isVisible() would be false for the bar
    // even after the page had made it appear.
    QVERIFY(bar->isHidden());
    button->click();
    QCOMPARE(analyse.count(), 1);
    // No analyser is connected to the request signal, so the test plays its part and feeds in the
    // progress and the running state itself.
    window.setLoudnessAnalysisProgress(0, 1, 0, 1);
    window.setLoudnessAnalysisRunning(true);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->maximum(), 1);
    // During a run the same button sends the cancel signal. Its text stays "Cancel" until
    // setLoudnessAnalysisRunning(false) reports that the run has really ended.
    button->click();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    window.setLoudnessAnalysisProgress(1, 1, 1, 1);
    QCOMPARE(child<QLabel>(window, "loudnessAnalysisStatsLabel")->text(),
        QStringLiteral("1 of 1 track analyzed"));
    window.setLoudnessAnalysisRunning(false);
    QCOMPARE(button->text(), QStringLiteral("Analyze tracks now"));
    QVERIFY(bar->isHidden());

    // Nothing left to measure: a notice, no request.
    sql(folder, QStringLiteral("UPDATE tracks SET lufs_integrated = -12;"));
    ModalAnswerer answerer({ QStringLiteral("OK") });
    button->click();
    QCOMPARE(answerer.texts, QStringList { QStringLiteral("All tracks are already analyzed.") });
    QCOMPARE(analyse.count(), 1);
}

void TestSettingsWindowPlayer::loadingKeepsStoredValuesUntilChanged()
{
    QFile ini(m_dir.filePath(QStringLiteral("load.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each value tests a loading quirk: import mode 2 must load as 0, -50.7 has a fraction that a
    // whole-number spin box cannot show, and encoding 1 must select the Cyrillic entry.
    ini.write("[General]\nsettingsVersion=9\n[Player]\nlibraryImportMode=2\nsilenceThresholdDb=-50.7\nicyMetadataLegacyEncoding=1\n");
    ini.close();
    QCOMPARE(m_store->init(ini.fileName()), SettingsManager::SettingsOk);
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    // The store is a singleton and now points at load.ini. Going back to ORVIX.ini matters because
    // closeWritesThePlayerGroup reads that file. The guard is declared before the windows, so it
    // runs after they are destroyed.
    const auto back = qScopeGuard([this] { m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))); });
    QCOMPARE(m_store->playerSettings.libraryImportMode, 0);
    QCOMPARE(m_store->playerSettings.silenceThresholdDb, -50.7);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QVERIFY(child<QRadioButton>(window, "libraryImportCopyRadioButton")->isChecked());
    QVERIFY(child<QLabel>(window, "libraryImportHintLabel")->text().startsWith(
        QStringLiteral("Added files are copied into the library folder.")));
    auto *threshold = child<QSpinBox>(window, "silenceSkipThresholdSpinBox");
    // The box shows -50.7 as -50, so the fraction is dropped and not rounded to -51. The stored
    // value must stay -50.7, since filling in the page is not an edit by the user.
    QCOMPARE(threshold->value(), -50);
    QCOMPARE(m_store->playerSettings.silenceThresholdDb, -50.7);
    QCOMPARE(child<QComboBox>(window, "icyMetadataEncodingComboBox")->currentText(),
        QStringLiteral("Cyrillic (Windows-1251)"));
    // A real change does replace the stored value, fraction included.
    threshold->setValue(-60);
    QCOMPARE(m_store->playerSettings.silenceThresholdDb, -60.0);

    child<QRadioButton>(window, "libraryImportReferenceRadioButton")->click();
    QCOMPARE(m_store->playerSettings.libraryImportMode, 1);
    QVERIFY(child<QLabel>(window, "libraryImportHintLabel")->text().startsWith(
        QStringLiteral("Added files stay where they are")));

    // Here the stored value lies above what the box accepts: it shows -10 while the store keeps
    // -5. A second window is made so that its controls are filled from the new value.
    m_store->playerSettings.silenceThresholdDb = -5;
    SettingsWindow second(&parent);
    second.setSettingsWidgets();
    QCOMPARE(child<QSpinBox>(second, "silenceSkipThresholdSpinBox")->value(), -10);
    QCOMPARE(m_store->playerSettings.silenceThresholdDb, -5.0);
}

void TestSettingsWindowPlayer::closeWritesThePlayerGroup()
{
    // A folder other than the default is stored first, because the Reset button is enabled only
    // when there is something to reset.
    m_store->playerSettings.showsFolder = m_dir.filePath(QStringLiteral("old shows"));
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *resetShows = child<QPushButton>(window, "showsFolderResetButton");
    QVERIFY(resetShows->isEnabled());
    resetShows->click();
    QVERIFY(!resetShows->isEnabled());
    QCOMPARE(child<QLineEdit>(window, "showsFolderLineEdit")->text(),
        QDir::toNativeSeparators(SettingsManager::getDefaultShowsFolder()));
    const QString shows = m_dir.filePath(QStringLiteral("shows"));
    // Answers by caption, so only the request for the shows folder gets a path and another chooser
    // would get an empty one.
    window.setFolderChooser([&](const QString &caption, const QString &) {
        return caption == QLatin1String("Select Shows Folder") ? shows : QString();
    });
    child<QPushButton>(window, "showsFolderChooseButton")->click();
    QVERIFY(resetShows->isEnabled());
    child<QCheckBox>(window, "skipLeadingSilenceCheckBox")->click();
    child<QCheckBox>(window, "padSkipTrailingSilenceCheckBox")->click();
    child<QDoubleSpinBox>(window, "normalizationTargetLufsSpinBox")->setValue(-23);
    child<QDoubleSpinBox>(window, "normalizationCeilingSpinBox")->setValue(-2.5);
    child<QDoubleSpinBox>(window, "normalizationMaxBoostSpinBox")->setValue(12);
    // The index chosen here is what the file must contain, as the last expected line
    // "icyMetadataLegacyEncoding=8" shows.
    child<QComboBox>(window, "icyMetadataEncodingComboBox")->setCurrentIndex(8);
    child<QRadioButton>(window, "libraryImportCopyRadioButton")->click();
    QList<QUrl> opened;
    // Records the URL and reports success, so no file manager is started on the desktop.
    window.setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    child<QPushButton>(window, "showsFolderOpenButton")->click();
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(shows) });
    // The test only names this folder and never creates it, so its existence shows that the window
    // made it.
    QVERIFY(QFileInfo(shows).isDir());
    window.show();
    // The file is read only after close() has returned, since closing is the step that must have
    // written the group by then.
    QVERIFY(window.close());
    // Python's configparser lower-cases keys by default; optionxform = str keeps their case. With
    // interpolation off, a "%" in a value is left as it is. An absent key prints "<missing>", so
    // the comparison names it.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "s = c['Player']\n"
        "for k in ['libraryImportMode', 'skipLeadingSilence', 'padSkipTrailingSilence',\n"
        "          'normalizationTargetLufs', 'normalizationTruePeakCeilingDbtp',\n"
        "          'normalizationMaxBoostDb', 'showsFolder', 'icyMetadataLegacyEncoding']:\n"
        "    print(k + '=' + s.get(k, '<missing>'))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, m_dir.filePath(QStringLiteral("ORVIX.ini")) });
    QVERIFY(python.waitForFinished(10000));
    // Values are compared as raw text, which fixes their form in the file as well: whole numbers
    // appear without decimals (-23, 12) and switches as "true".
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        (QStringList { "libraryImportMode=0", "skipLeadingSilence=true",
            "padSkipTrailingSilence=true", "normalizationTargetLufs=-23", "normalizationTruePeakCeilingDbtp=-2.5",
            "normalizationMaxBoostDb=12", "showsFolder=" + shows, "icyMetadataLegacyEncoding=8" }));
}

ORVIX_TEST_MAIN(TestSettingsWindowPlayer)
#include "tst_SettingsWindowPlayer.moc"
