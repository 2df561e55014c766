/*
 * Has a PlayerWindow measure generated audio files and follows the results to the database, the
 * table cells and the gain nodes. Loading an unmeasured track starts a single measurement with its
 * own QFutureWatcher; a bulk run deals the unmeasured tracks to worker threads. Both deliver
 * through the event loop, so checks made before it runs see the window as the call left it, and
 * later ones wait with QTRY. Tests that need a library import into a temporary one before they
 * build the window. The settings object is shared, and init resets its player settings before each
 * test.
 */
#include "../effects/LoudnessReference.h"
#include "FakeWidgetClock.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "audio/APGainNode.h"
#include "effects/LoudnessMeasurement.h"
#include "library/ImportWorker.h"
#include "library/LoudnessAnalysisWorker.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackLoader.h"
#include "player/LoudnessAnalysisRun.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

namespace {

// Referenced tracks (no copies in the store), with the given durations so the
// bulk run takes them; the uids in file order.
QList<int> importTracks(LibraryTestRig &rig, const QStringList &files, double seconds)
{
    // Opening once creates the library file. A rig that already has one is left as it is, so the
    // function can add to an existing library.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::ReferenceInPlace, {});
    QList<int> uids;
    // The spy has to exist before the thread runs, because the uids are known only from the
    // signals sent during the import.
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    // There is no WHERE, so every row in the table gets this duration, whatever the file's real
    // length. A value of 0 or less keeps the durations from the import.
    if (seconds > 0.0)
        rig.sql(QStringLiteral("UPDATE tracks SET duration = %1;").arg(seconds));
    return uids;
}

bool soxTone(const QString &path, int rate, int channels, double seconds, int frequency,
    double gainDb)
{
    // For the loud file this amounts to "sox -n -r 48000 -c 2 -b 16 loud.wav synth 12 sine 1000
    // gain -3". -n means that there is no input file; the tone comes from synth alone.
    return LoudnessReference::run(QStringLiteral("sox"),
        { QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
            QString::number(channels), QStringLiteral("-b"), QStringLiteral("16"), path,
            QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
            QString::number(frequency), QStringLiteral("gain"), QString::number(gainDb) });
}

// Compares linear factors, not decibels: near 1.0 it is less than 0.001 dB.
constexpr double kGainTolerance = 1e-4;
// Long enough for the gating of a slowly swelling signal to settle as ffmpeg's does.
constexpr double kSeconds = 12.0;

} // namespace

// The player window's loudness work on real files and a real library: single
// measurements and the bulk run against ffmpeg's ebur128, what lands in the
// database (read back with the sqlite3 shell), the LUFS cells, the gain the
// decks and pads get, and runs that outlive a stop or a library switch.
class TestPlayerLoudness : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The shared instance, fetched in initTestCase and not owned here.
    SettingsManager *m_settings = nullptr;
    QString m_quiet;  // pink noise, about -25 LUFS
    QString m_loud;   // a hot tone

    // Returns a copy of the list, so a size taken from it is the count at the time of the call.
    static QList<QThread *> bulkThreads(PlayerWindow &w) { return w.loudnessAnalysis()->m_loudnessThreads; }
    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }
    // Each single measurement has a watcher below the window until its result has been dealt with,
    // so 0 means that none is outstanding. Bulk runs do not show up in this count.
    static int pendingWatchers(PlayerWindow &w)
    {
        return int(w.findChildren<QFutureWatcher<LoudnessMeasurement> *>().size());
    }
    // The deck sources go in as first and third argument and the normalisation gain nodes as the
    // last two. The positions between them stay null, as these tests do not need them.
    static void attachDeckGains(PlayerWindow &w, APFileSourceNode *a, APFileSourceNode *b,
        APGainNode *normA, APGainNode *normB)
    {
        w.attachDeckNodes(a, nullptr, b, nullptr, nullptr, nullptr, nullptr, nullptr, normA, normB);
    }
    static void detach(PlayerWindow &w)
    {
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
    void useDefaults()
    {
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Missing tools fail the whole run here; they do not skip it.
        QVERIFY(LoudnessReference::toolsPresent());
        m_settings = SettingsManager::instance();
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        m_quiet = m_dir.filePath(QStringLiteral("quiet.wav"));
        QVERIFY(LoudnessReference::makeSignal(m_quiet, 44100, 2, kSeconds, -17.0));
        m_loud = m_dir.filePath(QStringLiteral("loud.wav"));
        QVERIFY(soxTone(m_loud, 48000, 2, kSeconds, 1000, -3.0));
    }

    // Runs before each test function and each data row, so normalisation switched on in one does
    // not carry over to the next.
    void init() { useDefaults(); }

    // ---- gain ---------------------------------------------------------------------------
    void deckAndPadGainFollowTheStoredLoudness_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("lufs");
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("gain");
        // The expected factors follow from the default target of -16 LUFS, a peak limit of -1 dBTP
        // and a cap of 24 dB. Here -20 LUFS asks for +4 dB, but a peak of -3 leaves room for only
        // 2, and 10^(2/20) is 1.2589.
        QTest::newRow("+2 dB") << true << -20.0 << -3.0 << 1.2589254;
        // The peak is already above the limit, so a track that is too quiet still comes down: -1 -
        // (-0.5) = -0.5 dB.
        QTest::newRow("-0.5 dB, held by the peak") << true << -20.0 << -0.5 << 0.9440609;
        // The target asks for -16 - (-10) = -6 dB. That is below the -0.8 dB the peak would allow,
        // so the peak does not matter.
        QTest::newRow("-6 dB, a loud track") << true << -10.0 << -0.2 << 0.5011872;
        // The target asks for +44 dB and the peak would allow 39, so the cap decides: 10^(24/20)
        // is 15.8489.
        QTest::newRow("24 dB cap") << true << -60.0 << -40.0 << 15.8489319;
        QTest::newRow("-70 LUFS is no value") << true << -70.0 << -70.0 << 1.0;
        QTest::newRow("normalisation off") << false << -20.0 << -3.0 << 1.0;
    }
    void deckAndPadGainFollowTheStoredLoudness()
    {
        QFETCH(bool, enabled);
        QFETCH(double, lufs);
        QFETCH(double, peak);
        QFETCH(double, gain);
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet }, kSeconds);
        QCOMPARE(uids.size(), 1);
        // Written before the window is built, so the window finds the track already measured.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET lufs_integrated = %1, true_peak_dbtp = %2;")
                            .arg(lufs)
                            .arg(peak)));
        m_settings->playerSettings.normalizationEnabled = enabled;
        APFileSourceNode sourceA(48000, 2, 0.05f), sourceB(48000, 2, 0.05f);
        APGainNode normA, normB;
        PlayerWindow w;
        attachDeckGains(w, &sourceA, &sourceB, &normA, &normB);
        w.applyPlayerSettings();
        w.onNormalizationSettingsChanged();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 0);
        QVERIFY(std::abs(normB.linearGain() - gain) < kGainTolerance);
        // Only deck B was loaded, so the gain of deck A must not move.
        QCOMPARE(normA.linearGain(), 1.0);
        // Measured already: nothing is measured again.
        QCOMPARE(pendingWatchers(w), 0);
        // The arguments are bank, pad and library row, counted from 0. The gain belongs to the
        // sound board as a whole and follows the pad that was triggered, so the pad has to be
        // triggered before the check.
        w.trackLoader()->loadLibraryRowToPad(0, 0, 0);
        w.trackLoader()->onPadTriggered(uids.at(0));
        QVERIFY(std::abs(w.soundboard()->normalizationGain() - gain) < kGainTolerance);
        // Switching normalisation over re-applies deck and the playing pad.
        m_settings->playerSettings.normalizationEnabled = !enabled;
        w.onNormalizationSettingsChanged();
        // In the rows with normalisation on, this switches it off and expects 1.0. In the last row
        // it goes the other way and expects the 1.2589 of the first one.
        const double other = loudnessGainFactor(!enabled, -16.0, true, lufs, peak, -1.0, 24.0);
        QVERIFY(std::abs(normB.linearGain() - other) < kGainTolerance);
        detach(w);
    }

    void unmeasuredTrackIsMeasuredWithNormalisationOff()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet }, kSeconds);
        QCOMPARE(uids.size(), 1);
        const auto reference
            = LoudnessReference::ebur128(m_quiet, m_dir.filePath(QStringLiteral("q.meta")));
        QVERIFY(reference.ok);
        APFileSourceNode sourceA(48000, 2, 0.05f);
        APGainNode normA;
        PlayerWindow w;
        attachDeckGains(w, &sourceA, nullptr, &normA, nullptr);
        w.applyPlayerSettings();
        // The "Analyzing" message is sent during the load call itself, so the spy must be there
        // first, and the check after the call needs no wait.
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        QVERIFY(messages.contains({ QStringLiteral("Analyzing loudness of \"quiet\"...") }));
        QTRY_VERIFY_WITH_TIMEOUT(w.libraryRows().at(0).hasLoudness, 20000);
        // The row can be filled in while the watcher still exists, so its end is waited for
        // separately.
        QTRY_COMPARE(pendingWatchers(w), 0);
        QVERIFY(messages.contains({ QStringLiteral("Loudness analysis of \"quiet\" complete.") }));
        // The track has its loudness by now, but normalisation is off, so the gain stays neutral.
        QCOMPARE(normA.linearGain(), 1.0);
        // The sqlite3 shell puts '|' between columns, so the two values come back as one string to
        // be split.
        const QStringList stored = rig.value(
            QStringLiteral("SELECT lufs_integrated, true_peak_dbtp FROM tracks WHERE uid = %1;")
                .arg(uids.at(0)))
                                       .split(QLatin1Char('|'));
        QCOMPARE(stored.size(), 2);
        QVERIFY2(std::abs(stored.at(0).toDouble() - reference.integrated) <= 0.1,
            qPrintable(stored.join(QLatin1Char(' '))));
        QVERIFY(std::abs(stored.at(1).toDouble() - reference.truePeakDb) <= 0.3);
        QCOMPARE(w.libraryWidget()->libraryTable()->item(0, 9)->text(),
            QString::number(w.libraryRows().at(0).lufsIntegrated, 'f', 1));
        // Switched on later, the known loudness gives the gain at once.
        m_settings->playerSettings.normalizationEnabled = true;
        w.onNormalizationSettingsChanged();
        // The expected gain is worked out from the window's own values, not ffmpeg's. The 0.1 LU
        // allowed between the two is about 1 % in gain, far more than kGainTolerance.
        const LibraryRow &row = w.libraryRows().at(0);
        QVERIFY(std::abs(normA.linearGain()
                    - loudnessGainFactor(true, -16.0, true, row.lufsIntegrated, row.truePeakDbtp,
                        -1.0, 24.0))
            < kGainTolerance);
        QCOMPARE(pendingWatchers(w), 0);
        detach(w);
    }

    void deckThatLoadsAnotherTrackKeepsTheNewGain()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet, m_loud }, kSeconds);
        QCOMPARE(uids.size(), 2);
        // Only the second track gets stored values, so loading it starts no measurement and its
        // gain is known beforehand: +2 dB, as in the first data row above.
        QVERIFY(rig.sql(QStringLiteral(
            "UPDATE tracks SET lufs_integrated = -20, true_peak_dbtp = -3 WHERE uid = %1;")
                            .arg(uids.at(1))));
        m_settings->playerSettings.normalizationEnabled = true;
        APFileSourceNode sourceA(48000, 2, 0.05f);
        APGainNode normA;
        PlayerWindow w;
        attachDeckGains(w, &sourceA, nullptr, &normA, nullptr);
        w.applyPlayerSettings();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0); // unmeasured: measured in the background
        QCOMPARE(pendingWatchers(w), 1);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 1);
        // The result for row 0 arrives when the deck already holds row 1. It has to reach row 0,
        // but not the deck's gain node.
        QTRY_COMPARE_WITH_TIMEOUT(pendingWatchers(w), 0, 20000);
        QVERIFY(w.libraryRows().at(0).hasLoudness);
        QVERIFY(std::abs(normA.linearGain() - 1.2589254) < kGainTolerance);
        detach(w);
    }

    void padMeasuresItsTrackAndAFailureIsSaid()
    {
        LibraryTestRig rig;
        const QString spoilt = rig.path(QStringLiteral("spoilt.wav"));
        // Valid audio at first, so that the import accepts it.
        QVERIFY(LoudnessReference::makeSignal(spoilt, 44100, 1, 2.0, -30.0));
        const QList<int> uids = importTracks(rig, { spoilt, m_quiet }, kSeconds);
        QCOMPARE(uids.size(), 2);
        {
            // Still there, but no longer audio.
            QFile f(spoilt);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The library refers to the file where it lies, so the analysis will read these bytes.
            // The end of the block closes the file, which writes them out before the pad is
            // loaded.
            f.write(QByteArray(8192, 'x'));
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.trackLoader()->loadLibraryRowToPad(0, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pendingWatchers(w), 0, 20000);
        QVERIFY(messages.contains({ QStringLiteral("Loudness analysis of \"spoilt\" failed.") }));
        QVERIFY(!w.libraryRows().at(0).hasLoudness);
        // A failed analysis must leave the column NULL and not store a number that would later
        // pass for a measurement.
        QCOMPARE(rig.value(QStringLiteral("SELECT lufs_integrated IS NULL FROM tracks WHERE uid = %1;")
                               .arg(uids.at(0))),
            QStringLiteral("1"));
        // The same path with a good file, after the failure: row 1 onto the third pad.
        w.trackLoader()->loadLibraryRowToPad(0, 2, 1);
        QTRY_VERIFY_WITH_TIMEOUT(w.libraryRows().at(1).hasLoudness, 20000);
        QVERIFY(!rig.value(QStringLiteral("SELECT lufs_integrated FROM tracks WHERE uid = %1;")
                               .arg(uids.at(1)))
                     .isEmpty());
    }

    // ---- bulk ----------------------------------------------------------------------------
    void jobsAreDealtInTurn_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("ideal");
        QTest::addColumn<QList<QList<int>>>("dealt");
        // Job i goes to list i % 4, so job 9 lands in list 1. The lists differ in length by one at
        // most.
        QTest::newRow("10 jobs, 4 threads")
            << 10 << 4 << QList<QList<int>> { { 0, 4, 8 }, { 1, 5, 9 }, { 2, 6 }, { 3, 7 } };
        // There are never more lists than jobs, so no thread is started without work.
        QTest::newRow("3 jobs, 16 threads") << 3 << 16 << QList<QList<int>> { { 0 }, { 1 }, { 2 } };
        QTest::newRow("3 jobs, 1 thread") << 3 << 1 << QList<QList<int>> { { 0, 1, 2 } };
        // An ideal count of 0 still gives one list; otherwise the jobs would be lost.
        QTest::newRow("no ideal count") << 2 << 0 << QList<QList<int>> { { 0, 1 } };
        QTest::newRow("no jobs") << 0 << 4 << QList<QList<int>> {};
    }
    void jobsAreDealtInTurn()
    {
        QFETCH(int, jobs);
        QFETCH(int, ideal);
        QFETCH(QList<QList<int>>, dealt);
        QCOMPARE(LoudnessAnalysisRun::dealBulkLoudnessJobs(jobs, ideal), dealt);
    }
    void neverMoreThanEightWorkers()
    {
        // 64 is cut to 8. As 20 = 2 * 8 + 4, the first four lists hold three jobs and the others
        // two.
        const auto dealt = LoudnessAnalysisRun::dealBulkLoudnessJobs(20, 64);
        QCOMPARE(dealt.size(), 8);
        QCOMPARE(dealt.at(0), (QList<int> { 0, 8, 16 }));
        QCOMPARE(dealt.at(7), (QList<int> { 7, 15 }));
    }

    void bulkRunMatchesFfmpegAndRefreshesInBursts()
    {
        struct Fixture
        {
            QString name;
            int rate;
            int channels;
            double gain;
            bool tone;
        };
        // Covers mono and stereo, both sample rates, and loud and quiet signals. The order
        // matters: index i is used below for the file, its uid and its row in both tables.
        const QList<Fixture> fixtures { { QStringLiteral("pink-mono-44k"), 44100, 1, -20.0, false },
            { QStringLiteral("pink-stereo-48k"), 48000, 2, -8.0, false },
            { QStringLiteral("pink-stereo-44k-quiet"), 44100, 2, -32.0, false },
            { QStringLiteral("tone-mono-48k"), 48000, 1, -12.0, true },
            { QStringLiteral("tone-stereo-44k"), 44100, 2, -1.0, true } };
        QStringList files;
        for (const Fixture &f : fixtures) {
            const QString path = m_dir.filePath(f.name + QStringLiteral(".wav"));
            if (!QFileInfo::exists(path)) {
                QVERIFY(f.tone ? soxTone(path, f.rate, f.channels, kSeconds, 997, f.gain)
                               : LoudnessReference::makeSignal(path, f.rate, f.channels, kSeconds, f.gain));
            }
            files << path;
        }
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, files, kSeconds);
        QCOMPARE(uids.size(), files.size());
        // Time moves for the window only when advanceMs is called, which makes the throttled
        // reports and the refresh below predictable.
        FakeWidgetClock clock;
        PlayerWindow w(nullptr, &clock);
        w.applyPlayerSettings();
        // Fixes the number of threads whatever the machine has.
        w.loudnessAnalysis()->setIdealThreadCountOverride(2);
        QList<int> all;
        for (int i = 0; i < files.size(); ++i)
            all << i;
        w.showList()->addLibraryRowsToShow(all);
        QTableWidget *library = w.libraryWidget()->libraryTable();
        QTableWidget *show = w.showListWidget()->showTable();
        QSignalSpy libraryChanges(library->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy showChanges(show->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy started(&w, &PlayerWindow::bulkLoudnessStarted);
        QSignalSpy progress(&w, &PlayerWindow::bulkLoudnessProgress);
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);

        w.startBulkLoudnessAnalysis();
        // These checks need no wait, because the threads are created and the start is reported
        // before startBulkLoudnessAnalysis returns.
        QCOMPARE(bulkThreads(w).size(), 2);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), files.size());
        QVERIFY(messages.contains({ QStringLiteral("Analyzing loudness of 5 track(s)...") }));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.at(0).at(0).toInt(), files.size());
        QCOMPARE(finished.at(0).at(1).toInt(), files.size());
        QCOMPARE(messages.count({ QStringLiteral("Loudness analysis complete.") }), 1);
        // The clock stood still: the first result and the last one report.
        QCOMPARE(progress.count(), 2);
        // The first result reports at once. The second to fourth fall into an interval that the
        // still clock never ends, and the fifth reports because it is the last.
        QCOMPARE(progress.at(0).at(0).toInt(), 1);
        QCOMPARE(progress.last(), (QVariantList { 5, 5, 5, 5 }));
        // The cells were written quietly; one burst tells the views once the clock gets there.
        QCOMPARE(libraryChanges.count(), 0);
        QCOMPARE(showChanges.count(), 0);
        // The refresh is due 500 ms after the clock's start value, so 499 must do nothing and one
        // more millisecond must bring it.
        clock.advanceMs(499);
        QCOMPARE(libraryChanges.count(), 0);
        clock.advanceMs(1);
        QCOMPARE(libraryChanges.count(), 1);
        // One signal covers rows 0 to 4 of the LUFS column, not one signal per cell. That column
        // is 9 in the library table and 8 in the show table.
        QCOMPARE(libraryChanges.at(0).at(0).toModelIndex(), library->model()->index(0, 9));
        QCOMPARE(libraryChanges.at(0).at(1).toModelIndex(), library->model()->index(4, 9));
        QCOMPARE(showChanges.count(), 1);
        QCOMPARE(showChanges.at(0).at(0).toModelIndex(), show->model()->index(0, 8));

        for (int i = 0; i < files.size(); ++i) {
            const auto reference = LoudnessReference::ebur128(
                files.at(i), m_dir.filePath(QStringLiteral("bulk%1.meta").arg(i)));
            QVERIFY(reference.ok);
            const QStringList stored = rig.value(
                QStringLiteral("SELECT lufs_integrated, true_peak_dbtp FROM tracks WHERE uid = %1;")
                    .arg(uids.at(i)))
                                           .split(QLatin1Char('|'));
            QCOMPARE(stored.size(), 2);
            // Put together before the checks, so that a failure names the file and shows both
            // pairs of values.
            const QString what = QStringLiteral("%1: ours %2 / %3, ffmpeg %4 / %5")
                                     .arg(fixtures.at(i).name, stored.at(0), stored.at(1))
                                     .arg(reference.integrated)
                                     .arg(reference.truePeakDb);
            QVERIFY2(std::abs(stored.at(0).toDouble() - reference.integrated) <= 0.1, qPrintable(what));
            QVERIFY2(std::abs(stored.at(1).toDouble() - reference.truePeakDb) <= 0.3, qPrintable(what));
            // Both tables must show the stored value rounded to one decimal.
            const QString text = QString::number(stored.at(0).toDouble(), 'f', 1);
            QCOMPARE(library->item(i, 9)->text(), text);
            QCOMPARE(show->item(i, 8)->text(), text);
        }

        // Everything measured: only the finished signal.
        started.clear();
        finished.clear();
        messages.clear();
        // There are no jobs left, so no run starts, but the finished signal is still sent, during
        // the call, for anyone waiting on it.
        w.startBulkLoudnessAnalysis();
        QCOMPARE(started.count(), 0);
        QCOMPARE(finished.count(), 1);
        QVERIFY(messages.isEmpty());
    }

    void stopWithNothingRunningSaysNothing()
    {
        PlayerWindow w;
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.stopBulkLoudnessAnalysis();
        QCOMPARE(finished.count(), 0);
        QVERIFY(messages.isEmpty());
    }

    void deckLoadDuringBulkTakesTheBulkResult()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet, m_loud }, kSeconds);
        QCOMPARE(uids.size(), 2);
        m_settings->playerSettings.normalizationEnabled = true;
        APFileSourceNode sourceA(48000, 2, 0.05f);
        APGainNode normA;
        PlayerWindow w;
        attachDeckGains(w, &sourceA, nullptr, &normA, nullptr);
        w.applyPlayerSettings();
        // With a single thread both tracks are dealt to one worker, row 0 first.
        w.loudnessAnalysis()->setIdealThreadCountOverride(1);
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        w.startBulkLoudnessAnalysis();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 1);
        // The bulk run already covers row 1, so the load starts no measurement of its own. The
        // deck gets its gain when the bulk result comes in.
        QCOMPARE(pendingWatchers(w), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        const LibraryRow &row = w.libraryRows().at(1);
        QVERIFY(row.hasLoudness);
        QVERIFY(std::abs(normA.linearGain()
                    - loudnessGainFactor(true, -16.0, true, row.lufsIntegrated, row.truePeakDbtp,
                        -1.0, 24.0))
            < kGainTolerance);
        QVERIFY(normA.linearGain() < 1.0); // a hot tone comes down
        detach(w);
    }

    // Results and thread ends queued by a run that was stopped before the window
    // saw them must not count in the run started next (the stop disconnects the
    // workers, but not the threads, and not what was already queued).
    void resultsOfAStoppedRunAreDropped()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet, m_loud }, kSeconds);
        QCOMPARE(uids.size(), 2);
        PlayerWindow w;
        w.applyPlayerSettings();
        w.loudnessAnalysis()->setIdealThreadCountOverride(2);
        QSignalSpy started(&w, &PlayerWindow::bulkLoudnessStarted);
        QSignalSpy progress(&w, &PlayerWindow::bulkLoudnessProgress);
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.startBulkLoudnessAnalysis();
        // The handlers get the number of the run they report for. Kept here so that calls can be
        // made in the name of the first run after the second has begun.
        const int firstRun = w.loudnessAnalysis()->m_bulkRun;
        w.startBulkLoudnessAnalysis(); // cancels the first run, starts the second
        QCOMPARE(started.count(), 2);
        QCOMPARE(finished.count(), 1); // the cancel's
        QVERIFY(messages.contains({ QStringLiteral("Loudness analysis cancelled.") }));
        // What the first run's workers and threads had queued before the stop.
        w.loudnessAnalysis()->onBulkTrackAnalyzed(firstRun, uids.at(0), true, -9.0, -0.5);
        // Two calls, because the second run has two threads as well: if they were counted, they
        // would end it at once.
        w.loudnessAnalysis()->onBulkThreadFinished(firstRun, nullptr, nullptr);
        w.loudnessAnalysis()->onBulkThreadFinished(firstRun, nullptr, nullptr);
        QCOMPARE(finished.count(), 1);
        QVERIFY(progress.isEmpty());
        QVERIFY(!w.libraryRows().at(0).hasLoudness);
        QVERIFY(w.isBulkLoudnessRunning());

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        // Gives late events of the first run time to arrive; the count has to stay at 2.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(messages.count({ QStringLiteral("Loudness analysis complete.") }), 1);
        QVERIFY(!w.isBulkLoudnessRunning());
        for (const auto &args : std::as_const(progress))
            QVERIFY(args.at(0).toInt() <= args.at(1).toInt());
        QCOMPARE(progress.last().at(0).toInt(), 2);
        QVERIFY(w.libraryRows().at(0).hasLoudness && w.libraryRows().at(1).hasLoudness);
        QVERIFY(w.libraryRows().at(0).lufsIntegrated < -20.0); // the measured value, not -9
    }

    // A measurement that ends after the library folder changed belongs to the
    // old library: the new one's track with the same uid stays unmeasured.
    void resultsNeverReachAnotherLibrary()
    {
        // Declared before the rig and the window, so this folder is removed after both are gone.
        auto other = std::make_unique<QTemporaryDir>();
        QVERIFY(other->isValid());
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet, m_loud }, kSeconds);
        QCOMPARE(uids.size(), 2);
        PlayerWindow w;
        w.applyPlayerSettings();
        w.loudnessAnalysis()->setIdealThreadCountOverride(1);
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        // One single measurement and one bulk run, both still to be delivered.
        w.loudnessAnalysis()->analyzeLoudnessAsync(uids.at(0), m_quiet, kSeconds, {});
        w.startBulkLoudnessAnalysis();
        QCOMPARE(pendingWatchers(w), 1);
        // Nothing of either reaches the window before the event loop runs again.

        // Another library with tracks of the same uids.
        rig.lib->close();
        rig.lib->setDbFolder(other->path());
        rig.lib->setTrackStorePath(other->path());
        QVERIFY(rig.lib->open());
        const auto a = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/a"), {}, {});
        const auto b = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/b"), {}, {});
        // The test means something only if the uids collide: a late result for uid 1, say, would
        // then find a track to write to.
        QCOMPARE(a.uid, uids.at(0));
        QCOMPARE(b.uid, uids.at(1));
        QTRY_COMPARE_WITH_TIMEOUT(pendingWatchers(w), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // Read from the other folder's file directly, as the rig's own helper reads the rig's
        // library.
        const QString otherFile = other->filePath(QStringLiteral("orvix_library.db"));
        QCOMPARE(SqliteShell::value(
                     otherFile, QStringLiteral("SELECT COUNT(*) FROM tracks WHERE lufs_integrated IS NULL;")),
            QStringLiteral("2"));
        QVERIFY(!w.libraryRows().at(0).hasLoudness);
        QVERIFY(!w.libraryRows().at(1).hasLoudness);
        // Closes the other library while its folder still exists and points the shared object back
        // to the rig's folder.
        rig.lib->close();
        rig.lib->setDbFolder(rig.dir.path());
        rig.lib->setTrackStorePath(rig.dir.path());
    }

    void libraryClosedStillUpdatesRowAndCells()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_quiet }, kSeconds);
        QCOMPARE(uids.size(), 1);
        PlayerWindow w;
        w.applyPlayerSettings();
        // Closed after the window has read its rows, so the run has a job but no library to store
        // the result in.
        rig.lib->close();
        QSignalSpy finished(&w, &PlayerWindow::bulkLoudnessFinished);
        w.startBulkLoudnessAnalysis();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // Both numbers are 0 although the track was measured, as nothing could be stored. With an
        // open library the bulk test gets 5 and 5.
        QCOMPARE(finished.at(0), (QVariantList { 0, 0 }));
        QVERIFY(w.libraryRows().at(0).hasLoudness);
        QVERIFY(!w.libraryWidget()->libraryTable()->item(0, 9)->text().isEmpty());
        QCOMPARE(rig.value(QStringLiteral("SELECT lufs_integrated IS NULL FROM tracks;")),
            QStringLiteral("1"));
    }
};

int main(int argc, char **argv)
{
    // Comes first, so that whatever it changes in the environment already holds for QApplication
    // and for the settings.
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    // Created after the application, so it is destroyed before it, and its temporary folder with
    // it.
    TestPlayerLoudness tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerLoudness.moc"
