/*
 * Drives a real PlayerWindow and its FileAdder through imports and playlists, then compares three
 * results: the status bar text, the modal messages gathered by ModalAnswerer, and the rows a
 * LibraryTestRig reads from the database. Each test builds its own rig before its window, so the
 * window is gone before the library it works on. The import mode must be set in the shared
 * settings before an import starts. Imports run on a worker thread and report back through the
 * event loop, so a test starts one, pumps events in waitForImport and checks afterwards. Where
 * timing matters, HeldRead stops the worker inside a file read, which makes the running state last
 * as long as the test needs it.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "ScriptedReadDevice.h"
#include "TestGuard.h"
#include "library/ImportWorker.h"
#include "foundation/Translations.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "player/FileAdder.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/Announcer.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using Entries = QList<ImportWorker::ImportedEntry>;

// The results one importFiles call hands to its completion.
struct Completion
{
    // Tells a completion with an empty list of entries from one that never came; a refused or
    // unanswered import must leave it false.
    bool called = false;
    bool cancelled = false;
    Entries entries;
    // The returned function writes through this, so results land in the object it was taken from,
    // not in a copy of it. A second completion overwrites the first.
    FileAdder::ImportCompletion callback()
    {
        return [this](const Entries &e, bool c) {
            called = true;
            cancelled = c;
            entries = e;
        };
    }
};

// Holds each import's worker in its first read of a file until the test lets
// it go; that read fails, so the held file is never imported. The state is
// shared with the worker, so a test that fails early leaves it nothing dangling.
class HeldRead
{
public:
    HeldRead()
        : m_state(std::make_shared<State>())
    { }
    // Lets a blocked worker go on even when a failed check returns from the test early. Where it
    // is declared matters: after the window, it releases the worker before the window is
    // destroyed; before the window, the worker is still held while the window goes.
    ~HeldRead() { release(); }

    // Must run before importFiles, because the hooks are put on the worker while the import sets
    // it up. The first read of a file signals the test through one semaphore and then waits on the
    // other.
    void install(FileAdder &adder)
    {
        // The lambdas copy this pointer instead of capturing this, so a worker that outlives the
        // HeldRead still has valid semaphores.
        const std::shared_ptr<State> state = m_state;
        adder.setImportWorkerSetup([state](ImportWorker &worker) {
            // Connected without a receiver object, so the lambda runs directly in the thread that
            // emits finished. It needs no event loop and no living window, and it is the reason
            // why ended is atomic.
            QObject::connect(&worker, &ImportWorker::finished, [state] { state->ended = true; });
            worker.setDeviceOpener([state](const QString &path) -> std::unique_ptr<QIODevice> {
                auto device = std::make_unique<ScriptedReadDevice>(path);
                device->failAt(0);
                device->setAfterRead([state](int reads) {
                    // Blocks once per opened device. Any later read on the same device passes
                    // without using up a permit.
                    if (reads != 1)
                        return;
                    // Arrival is announced before blocking; the other way round, waitUntilHeld
                    // would run into its timeout because the worker would already be asleep.
                    state->arrived.release();
                    state->released.acquire();
                });
                if (!device->open(QIODevice::ReadOnly))
                    return nullptr;
                return device;
            });
        });
    }
    // Blocks the test thread without processing events, so nothing the worker has queued for the
    // window is delivered meanwhile. It uses up one arrival, and false means that no read began
    // within ms.
    bool waitUntilHeld(int ms) { return m_state->arrived.tryAcquire(1, ms); }
    // Far more permits than files, because every further file takes one at its first read: an
    // import of three files needs up to three. Calling it again, as the destructor does after an
    // explicit release, only adds permits.
    void release() { m_state->released.release(1000); }
    // The worker has sent its end (on its own thread).
    bool ended() const { return m_state->ended.load(); }

private:
    // Both semaphores start at zero, so the first acquire on either side waits for the other side.
    struct State
    {
        QSemaphore arrived;
        QSemaphore released;
        std::atomic_bool ended { false };
    };
    std::shared_ptr<State> m_state;
};

// Creates missing parent folders and replaces an existing file. An empty array succeeds as well,
// since 0 bytes written equals size 0; the tests use that to make audio files without content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Adding files and folders to the library from the player window (busy rules,
// filters, the large-copy notice, progress, cancel, summaries and failure
// reports) and M3U play-lists into the library and the Show List, on real
// libraries checked with the sqlite3 shell.
class TestPlayerImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_settings = nullptr;
    QStringList m_tones; // distinct audio files
    QString m_nested;    // a folder tree with awkward names and hidden entries

    // Pumps the event loop until the import has ended or ms have passed, because its progress and
    // end are delivered to this thread. Events are processed before the first check, so even a
    // call with no import running does one round. The result is taken after the extra rounds:
    // false means that an import is still running, so callers wrap the call in QVERIFY.
    static bool waitForImport(PlayerWindow &w, int ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!w.fileAdder()->isImportRunning())
                break;
        }
        // The reports are posted after the end.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !w.fileAdder()->isImportRunning();
    }
    static QString status(PlayerWindow &w) { return w.statusBar()->currentMessage(); }
    // Looks for an exact text among the messages recorded so far. Needed where a later message may
    // already have replaced the wanted one, so that currentMessage would miss it.
    static bool wasShown(const QSignalSpy &shown, const QString &text)
    {
        for (const QList<QVariant> &message : shown) {
            if (message.value(0).toString() == text)
                return true;
        }
        return false;
    }
    // Replaces the file and folder dialogs with a fixed answer, so no dialog opens. An empty
    // answer stands for a cancelled dialog. The title is recorded before the answer is given, and
    // titles is kept as a pointer, so the list must live as long as the chooser may be called.
    static void setChooser(PlayerWindow &w, const QStringList &answer, QStringList *titles = nullptr)
    {
        w.setPathChooser([answer, titles](FileAdder::PathDialog, const QString &title,
                             const QString &, const QString &) {
            if (titles)
                titles->append(title);
            return answer;
        });
    }
    // Valid for 0 to 3, the files made in initTestCase.
    QString tone(int i) const { return m_tones.at(i); }

private slots:
    // Runs once before the tests and makes what they share: settings in a temporary ini file, four
    // tones and the nested folder. A failed check here keeps the tests from running on half-made
    // files.
    void initTestCase()
    {
        // English as the program runs it: with its plural forms.
        Translations::install(*qApp, QStringLiteral("en"));
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // The settings live in the temporary folder, so the user's own are left alone. The
        // large-copy test later reads this same ini file back.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        for (int i = 0; i < 4; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("tones/tone %1.wav").arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The last argument runs through 300, 400, 500 and 600, which keeps the contents
            // different. Equal contents would count as duplicates and spoil the expected track
            // counts.
            QVERIFY(LibraryMediaFixtures::makeTone(path, 0.5, 44100, 2, 300 + 100 * i));
            m_tones << path;
        }
        m_nested = m_dir.filePath(QStringLiteral("nested"));
        // Five names, of which three should reach the library. The accents, spaces, apostrophe and
        // double quotes check that paths survive the trip into the database; the hidden file and
        // the text file must be left out.
        const QStringList names { QStringLiteral("Caf\u00e9 d'\u00e9t\u00e9.wav"),
            QStringLiteral("sub dir/it's \"quoted\".wav"), QStringLiteral("sub dir/deeper/x.flac"),
            QStringLiteral(".hidden.wav"), QStringLiteral("sub dir/notes.txt") };
        for (int i = 0; i < names.size(); ++i) {
            // The names contain subfolders, so the parent folder is made for each file, down to
            // "sub dir/deeper".
            const QString path = m_nested + QLatin1Char('/') + names.at(i);
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (path.endsWith(QLatin1String(".txt")))
                QVERIFY(writeBytes(path, "text"));
            else
                QVERIFY(LibraryMediaFixtures::makeTone(path, 0.3, 22050, 1, 700 + 50 * i));
        }
    }

    // Runs before each test. The settings object is a singleton, so without this reset an import
    // mode or a shown large-copy notice would carry over into the next test.
    void init()
    {
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        Announcer::instance()->clearSpoken();
    }

    // ---- busy rules and refusals --------------------------------------------------------

    void refusesWhileAnotherLibraryJobRuns()
    {
        // Two different jobs block an import, each with its own message. In both cases the refusal
        // must come at once and start nothing.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        PlayerWindow w;
        w.applyPlayerSettings();
        ModalAnswerer answers;
        // A consolidation is running: only the copying message.
        w.m_consolidateThread = new QThread;
        w.fileAdder()->importFiles({ tone(0) });
        // The thread was never started: that the pointer is set is enough for the refusal. It is
        // deleted directly and the pointer cleared, or the import below would be refused for the
        // same reason.
        delete w.m_consolidateThread;
        w.m_consolidateThread = nullptr;
        QVERIFY(!w.fileAdder()->isImportRunning());
        QCOMPARE(answers.titles, QStringList { QStringLiteral("Adding Files") });
        QCOMPARE(answers.texts.value(0),
            QStringLiteral("Tracks are being copied into the library. Please wait for that to "
                           "finish (or cancel it) before adding more."));

        // An import runs (held in a read): the second request is refused and the
        // running dialog is brought forward.
        m_settings->playerSettings.libraryImportMode = 1;
        // Without the hold, this short import could end before the second request is made, and
        // that request would then be accepted.
        HeldRead held;
        held.install(*w.fileAdder());
        w.fileAdder()->importFiles({ tone(3) });
        QVERIFY(w.fileAdder()->isImportRunning());
        QVERIFY(w.fileAdder()->importProgressDialog() && w.fileAdder()->importProgressDialog()->isVisible());
        w.fileAdder()->importFiles({ tone(1) });
        // Index 1, since the consolidation message is already at 0.
        QCOMPARE(answers.texts.value(1),
            QStringLiteral("Files are already being added. Please wait for that to finish (or "
                           "cancel it) before adding more."));
        // The refusal did not depend on how far the worker had come, so the wait comes only now.
        // It proves that the import really was in its read.
        QVERIFY(held.waitUntilHeld(10000));
        held.release();
        QVERIFY(waitForImport(w));
        // No row from either request: the held file fails its read, and the second file was
        // refused.
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("0"));
    }

    // The library is not opened beforehand here, so importFiles itself meets the failure. It must
    // report it and leave no import running.
    void unreachableLibraryStartsNothing()
    {
        LibraryTestRig rig;
        // The database folder would lie below a regular file.
        const QString blocker = rig.path(QStringLiteral("blocker"));
        QVERIFY(writeBytes(blocker, "x"));
        // No folder can be created below a regular file, whatever rights the user has, so opening
        // fails on any machine.
        rig.lib->setDbFolder(blocker + QStringLiteral("/db"));
        PlayerWindow w;
        ModalAnswerer answers;
        w.fileAdder()->importFiles({ tone(0) });
        QVERIFY(!w.fileAdder()->isImportRunning());
        QCOMPARE(answers.texts, QStringList { QStringLiteral("Failed to open the audio library.") });
    }

    // ---- filters, modes, summaries -----------------------------------------------------

    void copyModeSummariesAndDuplicates()
    {
        // Mode 0 copies files into the track store. The same tones are then offered in two ways:
        // as the store's own copies, which are dropped silently, and as the originals, which are
        // counted as duplicates.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 0;
        PlayerWindow w;
        w.applyPlayerSettings();
        // Reports 1 TiB free (1 << 40 bytes), so the disk of the test machine cannot bring up a
        // space warning. The qint64 is needed because shifting a plain int by 40 is undefined.
        w.fileAdder()->setStorageQuery([](const QString &) { return qint64(1) << 40; });
        w.fileAdder()->importFiles({ tone(0), tone(1), tone(2) });
        QVERIFY(waitForImport(w));
        QCOMPARE(status(w), QStringLiteral("3 tracks added, copied into the library."));
        QCOMPARE(w.libraryTrackCount(), 3);
        // A NULL in storage is read as copied, so this passes for either form and fails if one of
        // the three rows holds anything else.
        QCOMPARE(rig.lines(QStringLiteral("SELECT IFNULL(storage, 'copied') FROM tracks ORDER BY uid;")),
            QStringList(3, QStringLiteral("copied")));
        // The store copies themselves are filtered out; nothing starts, nothing is said.
        const QStringList stored = rig.lines(QStringLiteral(
            "SELECT file_hash || '|' || extension FROM tracks ORDER BY uid;"));
        QStringList storeFiles;
        // Each line has the form hash|extension; section 0 and section 1 give the two parts from
        // which audioFilePath builds the store path.
        for (const QString &line : stored)
            storeFiles << rig.lib->audioFilePath(line.section(QLatin1Char('|'), 0, 0),
                line.section(QLatin1Char('|'), 1, 1));
        // Shows that the paths are real. Otherwise the silent refusal below could just as well
        // come from files that do not exist.
        QVERIFY(QFileInfo::exists(storeFiles.first()));
        // Cleared so that an empty status afterwards proves that nothing was said; the text of the
        // first import could still be showing.
        w.statusBar()->clearMessage();
        w.fileAdder()->importFiles(storeFiles);
        QVERIFY(!w.fileAdder()->isImportRunning());
        QVERIFY(status(w).isEmpty());

        w.fileAdder()->importFiles({ tone(0), tone(1), tone(2) });
        QVERIFY(waitForImport(w));
        QCOMPARE(status(w), QStringLiteral("No new tracks added. 3 duplicates skipped."));
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("3"));
    }

    // Mode 1 leaves files where they are. An added folder is stored once as a root, and its tracks
    // are stored relative to it.
    void referenceModeAddsFoldersAndSkipsTheStore()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        QStringList titles;
        setChooser(w, { m_nested }, &titles);
        w.fileAdder()->importFolderAction_triggered();
        QVERIFY(waitForImport(w));
        QCOMPARE(titles, QStringList { QStringLiteral("Add Folder") });
        // Hidden files stay out; the text file too.
        QCOMPARE(status(w), QStringLiteral("3 tracks added, playing from original location."));
        QCOMPARE(rig.lines(QStringLiteral("SELECT path FROM library_folders;")),
            QStringList { m_nested });
        // SQLite compares text bytewise by default, so "C" sorts before "s", and "sub dir/d"
        // before "sub dir/i". The list is in parentheses because the macro would take its commas
        // as argument separators.
        QCOMPARE(rig.lines(QStringLiteral("SELECT rel_path FROM tracks ORDER BY rel_path;")),
            (QStringList { QStringLiteral("Caf\u00e9 d'\u00e9t\u00e9.wav"),
                QStringLiteral("sub dir/deeper/x.flac"),
                QStringLiteral("sub dir/it's \"quoted\".wav") }));

        // A file inside the track store is never referenced where it lies.
        const QString inStore = rig.path(QStringLiteral("loose/in store.wav"));
        QVERIFY(QDir().mkpath(QFileInfo(inStore).absolutePath()));
        // Tone 3 is not in the library yet, so leaving it out can only be due to where the copy
        // lies and not to a duplicate.
        QVERIFY(QFile::copy(tone(3), inStore));
        w.statusBar()->clearMessage();
        w.fileAdder()->importFiles({ inStore });
        QVERIFY(!w.fileAdder()->isImportRunning());
        QVERIFY(status(w).isEmpty());
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("3"));
    }

    // An unpacked archive may hold a named pipe and links to devices: the
    // folder's listing leaves them out, so the import ends with the good files.
    void addFolderLeavesOutPipesAndDevices()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        // Separate from the shared folder, so the pipe and the device links cannot get into
        // another test's import.
        QTemporaryDir unpacked;
        QVERIFY(QFile::copy(tone(0), unpacked.filePath(QStringLiteral("a.wav"))));
        QVERIFY(QFile::copy(tone(1), unpacked.filePath(QStringLiteral("z.wav"))));
        // The pipe and both links carry audio extensions, so a filter by name alone would let them
        // through. Opening a pipe without a writer blocks, and the two devices never come to an
        // end, so reading one of them would hang the import.
        QVERIFY(LibraryMediaFixtures::makeFifo(unpacked.filePath(QStringLiteral("fifo.mp3"))));
        QVERIFY(QFile::link(
            QStringLiteral("/dev/zero"), unpacked.filePath(QStringLiteral("zero.mp3"))));
        QVERIFY(QFile::link(
            QStringLiteral("/dev/urandom"), unpacked.filePath(QStringLiteral("u.flac"))));
        PlayerWindow w;
        w.applyPlayerSettings();
        setChooser(w, { unpacked.path() });
        QElapsedTimer clock;
        // Started before the action, so time spent listing the folder counts too; the limit given
        // to waitForImport covers only the time after that.
        clock.start();
        w.fileAdder()->importFolderAction_triggered();
        QVERIFY(waitForImport(w, 10000));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(status(w), QStringLiteral("2 tracks added, playing from original location."));
        QCOMPARE(rig.lines(QStringLiteral("SELECT rel_path FROM tracks ORDER BY rel_path;")),
            (QStringList { QStringLiteral("a.wav"), QStringLiteral("z.wav") }));
    }

    // Twelve files fail: eleven empty ones and one that is never created. One message must cover
    // them all, with the list of reasons cut short.
    void failuresAreDetailedAndCapped()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        QStringList files;
        for (int i = 0; i < 11; ++i) {
            // Padded to two digits, from "empty 00.mp3" to "empty 10.mp3".
            files << m_dir.filePath(QStringLiteral("broken/empty %1.mp3").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(writeBytes(files.last(), QByteArray()));
        }
        // One that is gone before the worker reaches it.
        files << m_dir.filePath(QStringLiteral("broken/removed.mp3"));
        ModalAnswerer answers;
        w.fileAdder()->importFiles(files);
        QVERIFY(waitForImport(w));
        // Polled, because the message box may appear only after the import has ended.
        QTRY_COMPARE(answers.texts.size(), 1);
        // No summary: nothing was added; only the failure.
        QCOMPARE(status(w), QStringLiteral("12 files could not be added to the library."));
        QCOMPARE(answers.titles.first(), QStringLiteral("Adding Files"));
        QCOMPARE(answers.texts.first(), QStringLiteral("12 files could not be added to the library."));
        const QStringList lines = answers.informativeTexts.first().split(QLatin1Char('\n'));
        // Eight reasons and one closing line: 12 failures less the 8 listed leave the 4 named at
        // the end.
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines.first().startsWith(QStringLiteral("empty 00.mp3: ")));
        QCOMPARE(lines.last(), QStringLiteral("... and 4 more."));
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("0"));
    }

    // Two causes that lie outside the files themselves: a store that cannot be written and a
    // library that cannot be reached. Each gets its own explanation and names the path concerned.
    void storeProblemsAndUnavailableLibraryAreNamed()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // The track store root is a regular file: nothing can be copied there.
        const QString store = rig.path(QStringLiteral("store-is-a-file"));
        QVERIFY(writeBytes(store, "x"));
        rig.lib->setTrackStorePath(store);
        m_settings->playerSettings.libraryImportMode = 0;
        PlayerWindow w;
        w.applyPlayerSettings();
        // With -1 as the free space no question comes up and the import starts, so the failure is
        // met while copying. The count of one message below confirms this.
        w.fileAdder()->setStorageQuery([](const QString &) { return qint64(-1); });
        ModalAnswerer answers;
        w.fileAdder()->importFiles({ tone(0) });
        QVERIFY(waitForImport(w));
        QTRY_COMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.texts.first(),
            QStringLiteral("1 file could not be added to the library.\n\nFiles could not be "
                           "copied into the library folder. Check that the folder is available "
                           "and has enough free space:\n")
                + store);

        // A worker that reached no database sends no entry: the library is unavailable.
        ImportWorker::ImportedEntry fine;
        fine.imported = true;
        fine.uid = 1;
        // Called directly, without an import. The 3 is the count that appears in the message,
        // although just one entry is passed and that one is marked as imported: the unavailable
        // library decides the text.
        w.fileAdder()->showImportFailures({ fine }, true, 3);
        QTRY_COMPARE(answers.texts.size(), 2);
        QCOMPARE(answers.texts.last(),
            QStringLiteral("3 files could not be added to the library.\n\nThe audio library is "
                           "not available at the moment:\n%1\n\nIf it is on an external drive, "
                           "connect the drive and try again.")
                .arg(rig.dir.path()));
        // The cause is the same for every file, so no reasons are listed per file.
        QCOMPARE(answers.informativeTexts.last(), QString());
    }

    // ---- large copies ------------------------------------------------------------------

    void largeCopyNoticeComesOnceAndShortSpaceEveryTime()
    {
        // Two questions can stop a copy. The one about size is asked once and then remembered; the
        // one about missing space returns as long as space is short. Neither may start the import
        // or call the completion unless it ends in a yes and there is room.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 0;
        PlayerWindow w;
        w.applyPlayerSettings();
        qint64 free = qint64(1) << 50;
        // Captured by reference, so later changes to free take effect without setting a new query.
        w.fileAdder()->setStorageQuery([&free](const QString &) { return free; });
        // 5 GiB without the disk space: a sparse file.
        const QString big = m_dir.filePath(QStringLiteral("big/five gib.wav"));
        QVERIFY(QDir().mkpath(QFileInfo(big).absolutePath()));
        {
            // The block closes the file before the import looks at it. Resizing to 5 << 30, which
            // is 5,368,709,120 bytes, sets the length without writing data.
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(5) << 30));
        }
        ModalAnswerer answers({ QStringLiteral("Cancel") });
        Completion done;
        w.fileAdder()->importFiles({ big }, done.callback());
        QTRY_COMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.titles.first(), QStringLiteral("Copy Files into Library"));
        QVERIFY(answers.texts.first().startsWith(QStringLiteral("This will copy about 5")));
        QVERIFY(answers.texts.first().contains(QLatin1String("GiB into the library folder.")));
        QVERIFY(answers.informativeTexts.first().endsWith(
            QStringLiteral("\n\nThis message is only shown once.")));
        QVERIFY(!w.fileAdder()->isImportRunning());
        // Cancelling the question is not a cancelled import: the completion is not called at all.
        QVERIFY(!done.called);
        // Set before the answer, and stored.
        QVERIFY(m_settings->playerSettings.largeCopyNoticeShown);
        // Read through a QSettings of its own, so the check does not rest on the playerSettings
        // object tested above.
        QSettings stored(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
        QVERIFY(stored.value(QStringLiteral("Player/largeCopyNoticeShown")).toBool());
        // The flag is set now, so the same 5 GiB file raises no question. The total of three
        // messages further down would be off if it did.
        QVERIFY(!w.fileAdder()->confirmLargeCopy({ big }, {}));

        // Short of space: each time, and again after "Copy Files".
        free = 100;
        // "Copy Files" does not override missing space: the space is looked at again, is still 100
        // bytes, and the same question returns as message 2 until "Cancel" ends it.
        answers.setAnswers({ QStringLiteral("Copy Files"), QStringLiteral("Cancel") });
        w.fileAdder()->importFiles({ tone(0) }, done.callback());
        QTRY_COMPARE(answers.texts.size(), 3);
        QCOMPARE(answers.texts.at(1), answers.texts.at(2));
        QVERIFY(answers.texts.at(1).contains(QStringLiteral("\nOnly 100 bytes of free space is "
                                                            "available there.")));
        // This question does come back, so it must not promise to be shown once.
        QVERIFY(!answers.informativeTexts.at(1).contains(QLatin1String("only shown once")));
        QVERIFY(!w.fileAdder()->isImportRunning());
        QVERIFY(!done.called);
        // With space again the same list starts at once.
        free = qint64(1) << 40;
        // The same list and completion as before; the refused attempts must have left nothing
        // behind that blocks a new start.
        w.fileAdder()->importFiles({ tone(0) }, done.callback());
        QVERIFY(w.fileAdder()->isImportRunning());
        QVERIFY(waitForImport(w));
        QVERIFY(done.called);
        QCOMPARE(answers.texts.size(), 3);
    }

    // ---- progress and cancel -----------------------------------------------------------

    void progressLabelElidesTheCurrentFile()
    {
        // Checks the label by calling importProgressStep by hand with chosen numbers and names. A
        // real import, held in its read, merely keeps the dialog up.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        HeldRead held;
        held.install(*w.fileAdder());
        // The held file fails in the end; its report is answered.
        ModalAnswerer answers;
        w.fileAdder()->importFiles({ tone(3) });
        QProgressDialog *dialog = w.fileAdder()->importProgressDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->width(), 560);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Adding Files"));
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("importProgressLabel"));
        QVERIFY(label);
        QCOMPARE(label->font().family(), QStringLiteral("PT Mono"));
        // The import has a single file, so the range is widened first; a progress bar ignores a
        // value above its maximum, and step 3 would not show.
        dialog->setRange(0, 12);
        // 158 characters, far too wide for the dialog, so the name has to be shortened. Its end is
        // recognisable, to show that the extension stays visible.
        const QString longName = QStringLiteral("a").repeated(150) + QStringLiteral("-end.wav");
        w.fileAdder()->importProgressStep(3, 12, longName, true);
        QVERIFY(label->text().startsWith(QStringLiteral("Copying into the library: aaa")));
        // The step is padded to the width of the total, " 3" against "12", which keeps the text
        // from shifting in the fixed-width font. With a total of 2 below, there is no padding.
        QVERIFY(label->text().endsWith(QStringLiteral("-end.wav ( 3 of 12)")));
        QVERIFY(label->text().contains(QChar(0x2026)));
        // The label may not have its final width yet, so the larger of its width and the dialog's
        // width less 48 applies: 560 - 48 = 512 pixels.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text())
            <= std::max(label->width(), dialog->width() - 48));
        QCOMPARE(dialog->value(), 3);
        // The last argument chooses the wording: true for copying, false for adding from the
        // original location.
        w.fileAdder()->importProgressStep(2, 2, QStringLiteral("short.wav"), false);
        QCOMPARE(label->text(), QStringLiteral("Adding from original location: short.wav (2 of 2)"));
        QVERIFY(held.waitUntilHeld(10000));
        held.release();
        QVERIFY(waitForImport(w));
    }

    // Cancelling is a request that the worker notices only between its reads. Until it has
    // stopped, the import counts as running and the dialog stays.
    void cancelKeepsTheDialogUntilTheWorkerStops()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        HeldRead held;
        held.install(*w.fileAdder());
        Completion done;
        // Tone 3 comes first, so the worker is held before it gets to the other two.
        w.fileAdder()->importFiles({ tone(3), tone(0), tone(1) }, done.callback());
        QVERIFY(held.waitUntilHeld(10000));
        QProgressDialog *dialog = w.fileAdder()->importProgressDialog();
        // Emits the dialog's signal itself, which takes the same path as its button.
        emit dialog->canceled();
        // Gives a dialog that closes too early the chance to do so before the checks.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Still up while the worker is held.
        QVERIFY(dialog->isVisible());
        QVERIFY(w.fileAdder()->isImportRunning());
        QVERIFY(!done.called);
        held.release();
        QVERIFY(waitForImport(w));
        QVERIFY(done.called);
        QVERIFY(done.cancelled);
        QVERIFY(!dialog->isVisible());
        // The held file failed, and the two after it were no longer begun because of the cancel.
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("0"));
    }

    // Closing the window stops the import; should its worker not stop (held
    // here in a read that nothing cancels), the window does not wait for it
    // for good, and the worker ends by itself later.
    void stoppingDoesNotWaitForAWorkerThatHangs()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        // Declared outside the window's block on purpose: inside it, the destructor would release
        // the worker before the window is destroyed, and the hang would be over too soon.
        HeldRead held;
        {
            PlayerWindow w;
            w.applyPlayerSettings();
            held.install(*w.fileAdder());
            w.fileAdder()->importFiles({ tone(3), tone(0) });
            QVERIFY(held.waitUntilHeld(10000));
            QElapsedTimer clock;
            clock.start();
            // Must come back in under 6 seconds although the worker cannot react, and the import
            // must then count as stopped.
            w.fileAdder()->stopImportWorker();
            QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!w.fileAdder()->isImportRunning());
        }
        // The window is gone and the worker is still in its read. Without this check, a worker
        // that had ended early would let the test pass without a hang.
        QVERIFY(!held.ended());
        held.release();
        // The flag is set in the worker's own thread, so it arrives although no window is left to
        // receive anything.
        QTRY_VERIFY_WITH_TIMEOUT(held.ended(), 10000);
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("0"));
    }

    // An import belongs to the library it was started on. After a switch it must be over at once,
    // without waiting for events.
    void librarySwitchTakesTheDialogDown()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        PlayerWindow w;
        w.applyPlayerSettings();
        // Switched before the worker's end can be delivered.
        w.fileAdder()->importFiles({ tone(0) });
        QProgressDialog *dialog = w.fileAdder()->importProgressDialog();
        QVERIFY(dialog && dialog->isVisible());
        QTemporaryDir other;
        // Closed before its folders change; the window learns of the switch only through the slot
        // called afterwards.
        rig.lib->close();
        rig.lib->setDbFolder(other.path());
        rig.lib->setTrackStorePath(other.path());
        w.onLibraryPathChangedSlot();
        QVERIFY(!w.fileAdder()->isImportRunning());
        QVERIFY(!dialog->isVisible());
    }

    // ---- dropped files -----------------------------------------------------------------

    void droppedFileHandsOnItsRowAlsoWhenAlreadyThere()
    {
        // A drop must lead to a library row whether the file is new or already there, since a deck
        // or a pad needs that row to load the track.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        // Declared before the window, so the nodes are still there when the window that uses them
        // is destroyed.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        w.fileAdder()->importFiles({ tone(0), tone(1) });
        QVERIFY(waitForImport(w));
        const int uid = rig.value(QStringLiteral("SELECT uid FROM tracks WHERE source_path = '%1';")
                                      .arg(tone(1)))
                            .toInt();
        // A query without a match gives no number and toInt returns 0, so this catches a missing
        // row.
        QVERIFY(uid > 0);
        // Neither a row index nor -1, so an unchanged -2 means that the function was never called.
        int handed = -2;
        w.fileAdder()->addDroppedFile(tone(1), [&handed](int index) { handed = index; });
        QVERIFY(waitForImport(w));
        QVERIFY(handed >= 0);
        // What is handed on is a position in libraryRows, not a uid.
        QCOMPARE(w.libraryRows().at(handed).uid, uid);

        // Dropped on a deck: the existing row is loaded there.
        emit w.deckB()->audioFileDropped(tone(1));
        QVERIFY(waitForImport(w));
        // Polled, because loading the deck may go on after the import has ended.
        QTRY_COMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), uid);
        // Dropped on a pad.
        emit w.soundboard()->padAudioFileDropped(1, 2, tone(0));
        QVERIFY(waitForImport(w));
        QTRY_VERIFY(w.soundboard()->padUid(1, 2) > 0);

        // A file that fails says why; nothing is handed on.
        const QString empty = m_dir.filePath(QStringLiteral("broken/dropped.mp3"));
        // Empty, so the import starts but cannot take the file in.
        QVERIFY(writeBytes(empty, QByteArray()));
        handed = -2;
        // The decks' waveform messages may come in between: every message is kept.
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.fileAdder()->addDroppedFile(empty, [&handed](int index) { handed = index; });
        QVERIFY(waitForImport(w));
        QCOMPARE(handed, -2);
        QStringList texts;
        for (const QList<QVariant> &args : std::as_const(messages))
            texts << args.at(0).toString();
        // One matching message among those recorded is enough; on failure, the full list is
        // printed.
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                     [](const QString &text) {
                         return text.startsWith(
                             QStringLiteral("Could not add dropped.mp3 to the library: "));
                     }),
            qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // ---- play-lists --------------------------------------------------------------------

    void playlistsAreReadIntoTheLibrary()
    {
        // Takes one window through the outcomes of a playlist: partly usable, only tags, nothing
        // usable, unreadable and cancelled. The messages add up in answers, so the later checks
        // look at the last one.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        ModalAnswerer answers;
        const QString lists = m_dir.filePath(QStringLiteral("lists"));
        QVERIFY(QDir().mkpath(lists));

        // One remote line and one file: imported, the remote one named.
        const QString mixed = lists + QStringLiteral("/mixed.m3u");
        // Has Windows line ends, two tag lines that count as nothing, one remote address and one
        // relative path. The path is resolved from the playlist's folder, so "../tones" leads to
        // the shared tones.
        QVERIFY(writeBytes(mixed,
            QStringLiteral("#EXTM3U\r\n#EXTINF:1,x\r\nhttp://127.0.0.1:9/live\r\n../tones/tone 0.wav\r\n")
                .toUtf8()));
        QStringList titles;
        setChooser(w, { mixed }, &titles);
        w.fileAdder()->importM3UAction_triggered();
        QCOMPARE(titles, QStringList { QStringLiteral("Add Playlist (M3U)") });
        QCOMPARE(w.fileAdder()->lastM3UFolder(), lists);
        // The text may be waiting to be spoken or be in the status bar already; either place will
        // do.
        QVERIFY(Announcer::instance()->pendingTexts().contains(
                    QStringLiteral("Skipping 1 remote URL."))
            || status(w) == QStringLiteral("Skipping 1 remote URL."));
        QVERIFY(waitForImport(w));
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("1"));
        // The import's result that follows at once keeps the summary in view.
        QTRY_VERIFY2(status(w).endsWith(QStringLiteral(". Skipping 1 remote URL.")),
            qPrintable(status(w)));
        QVERIFY2(status(w).startsWith(QStringLiteral("1 track added")), qPrintable(status(w)));

        // Only tags and blank lines: the warning without reasons.
        const QString tags = lists + QStringLiteral("/tags.m3u8");
        QVERIFY(writeBytes(tags, "#EXTM3U\n\n#EXTINF:1,x\n"));
        setChooser(w, { tags });
        w.fileAdder()->importM3UAction_triggered();
        QCOMPARE(answers.texts.last(), QStringLiteral("The M3U file contains no local audio files."));
        QCOMPARE(answers.titles.last(), QStringLiteral("Add Playlist (M3U)"));
        // Nothing usable: the reasons are given.
        const QString remote = lists + QStringLiteral("/remote.m3u");
        // Four lines, three reasons: two addresses (the scheme matches in capitals too), one
        // missing audio file and one text file. There is no notes.txt in this folder either, yet
        // it counts as non-audio, so the type decides before existence does.
        QVERIFY(writeBytes(remote, "HTTP://x/a\nmms://x/b\ngone.mp3\nnotes.txt\n"));
        setChooser(w, { remote });
        w.fileAdder()->importM3UAction_triggered();
        QCOMPARE(answers.texts.last(),
            QStringLiteral("The M3U file contains no local audio files.\n\nSkipped: 2 remote "
                           "URLs, 1 missing file, 1 non-audio item."));
        // Unreadable.
        setChooser(w, { lists + QStringLiteral("/none.m3u") });
        w.fileAdder()->importM3UAction_triggered();
        QCOMPARE(answers.titles.last(), QStringLiteral("Error"));
        QCOMPARE(answers.texts.last(),
            QStringLiteral("Could not open M3U file:\n") + lists + QStringLiteral("/none.m3u"));
        // Cancelled dialog: nothing.
        setChooser(w, {});
        // Counted beforehand, because the earlier messages are still in the list.
        const qsizetype boxes = answers.texts.size();
        w.fileAdder()->importM3UAction_triggered();
        QCOMPARE(answers.texts.size(), boxes);
        QVERIFY(!w.fileAdder()->isImportRunning());
    }

    void playlistsBuildAndExtendTheShow()
    {
        // Mixes a file that is already in the library with a new one that the playlist names three
        // times. The show must follow the lines of the playlist, not the rows the import added.
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        m_settings->playerSettings.libraryImportMode = 1;
        PlayerWindow w;
        w.applyPlayerSettings();
        // tone 1 is in the library already.
        w.fileAdder()->importFiles({ tone(1) });
        QVERIFY(waitForImport(w));
        const QString lists = m_dir.filePath(QStringLiteral("showlists"));
        const QString list = lists + QStringLiteral("/Friday Night.m3u");
        // Four lines for two files, written both as relative and as absolute paths: tone 2, tone
        // 1, tone 2, tone 2.
        QVERIFY(writeBytes(list,
            (QStringLiteral("../tones/tone 2.wav\n") + tone(1) + QStringLiteral("\n../tones/tone 2.wav\n")
                + QStringLiteral("../tones/tone 2.wav\n"))
                .toUtf8()));
        setChooser(w, { list });
        ModalAnswerer answers({ QStringLiteral("Discard") });
        // The metadata scan of the new track may report after the playlist.
        QSignalSpy shown(w.statusBar(), &QStatusBar::messageChanged);
        // An unsaved show is asked about first.
        w.showList()->addLibraryRowsToShow({ 0 });
        QVERIFY(w.isShowModified());
        // True replaces the show, so unsaved changes are asked about first and the scripted
        // "Discard" lets it go on.
        w.fileAdder()->importPlaylistIntoShow(true);
        QCOMPARE(answers.titles.value(0), QStringLiteral("Unsaved Show Changes"));
        QVERIFY(waitForImport(w));
        const int two = rig.value(QStringLiteral("SELECT uid FROM tracks WHERE source_path = '%1';")
                                      .arg(tone(2)))
                            .toInt();
        const int one = rig.value(QStringLiteral("SELECT uid FROM tracks WHERE source_path = '%1';")
                                      .arg(tone(1)))
                            .toInt();
        QList<int> uids;
        for (const ShowEntry &entry : w.showEntries())
            uids << entry.uid;
        // Order and repeats are kept although tone 2 became a single track, and the entry added by
        // hand is gone.
        QCOMPARE(uids, (QList<int> { two, one, two, two }));
        QVERIFY(!w.showEntries().first().sourceHash.isEmpty());
        QCOMPARE(w.currentShowName(), QStringLiteral("Friday Night"));
        // A show made from a playlist has not been saved yet, so it counts as modified, and its
        // name comes from the file name without its extension.
        QVERIFY(w.isShowModified());
        QVERIFY(wasShown(shown, QStringLiteral("New show from playlist: 4 tracks.")));

        // Appending keeps what is there.
        w.fileAdder()->importPlaylistIntoShow(false);
        QVERIFY(waitForImport(w));
        QCOMPARE(w.showEntries().size(), 8);
        // The four new entries follow the four old ones, so index 5 is the second line of the
        // playlist, tone 1.
        QCOMPARE(w.showEntries().at(5).uid, one);
        QVERIFY(wasShown(shown, QStringLiteral("Added 4 tracks to Show List.")));
        // Appending discards nothing, so it asks nothing, although the show is still unsaved.
        QCOMPARE(answers.titles.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after the definition.
ORVIX_TEST_MAIN(TestPlayerImport)
#include "tst_PlayerImport.moc"
