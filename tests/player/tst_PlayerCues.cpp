/*
 * Runs a real player window over a temporary library and checks how detected Start and End cues
 * reach the database, the window's rows and the decks. A test imports generated tone files, in
 * most cases seeds cues through the library, and only then builds the window, so that the window's
 * rows start out with those cues. Results come either from a real scan, awaited through the
 * queue's finished signal, or from a direct call of onStartEndCuesDetected with exact numbers. The
 * settings object is shared and reset before each test. A test that edits it later calls
 * onSilenceSkipSettingsChanged when flags or pad scans are expected to follow.
 */
#include "LibraryTestRig.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/CueScanQueue.h"
#include "library/ImportWorker.h"
#include "player/CueDetectionRun.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "player/DeckWidget.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Imports the files where they lie and returns the uids the worker reported, in the order of its
// signals. The tests index that list by the position of the file they passed in, and check its
// size first because a file that fails to import would shift it.
QList<int> importTracks(LibraryTestRig &rig, const QStringList &files, double seconds)
{
    // Opening and closing the library once creates the database, so the worker finds one to write
    // to. A second import into the same rig skips this.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::ReferenceInPlace, {});
    QList<int> uids;
    // The spy has to be connected before the thread runs. The signals fire during run(), and the
    // list is read right after it returns.
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    // There is no WHERE clause, so every track in the table gets this duration, not just the new
    // ones. The callers pass 7.5, the length of a padded file: 1.5 + 4 + 2 seconds.
    rig.sql(QStringLiteral("UPDATE tracks SET duration = %1;").arg(seconds));
    return uids;
}

// 1.5 s of silence, 4 s of a tone, 2 s of silence.
bool makePadded(const QString &path, int rate, int channels)
{
    // The null input makes sox generate the sound itself: synth writes the 4 s tone, then pad puts
    // silence before and after it. The sound therefore runs from 1.5 s to 5.5 s, the edges the
    // tests expect a detection to find.
    return SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
        QStringLiteral("-c"), QString::number(channels), QStringLiteral("-b"), QStringLiteral("16"),
        path, QStringLiteral("synth"), QStringLiteral("4"), QStringLiteral("sine"),
        QStringLiteral("440"), QStringLiteral("pad"), QStringLiteral("1.5"), QStringLiteral("2") });
}

// A threshold of nullopt means that the position did not come from a detection. It is stored as
// NULL, which is how the hand-set cues below are read back.
CuePoint cue(CueRole role, double seconds, CueOrigin origin, std::optional<double> threshold)
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    c.origin = origin;
    c.detectedThresholdDb = threshold;
    return c;
}

// Start and End as detected at that threshold, so loading starts no detection.
QList<CuePoint> detectedAt(double threshold, double start = 1.5, double end = 5.5)
{
    // The defaults 1.5 and 5.5 are the true edges of a padded file. A cue counts as current only
    // while its threshold equals the one in the settings, so "no detection" holds for -50 until a
    // test changes silenceThresholdDb.
    return { cue(CueRole::Start, start, CueOrigin::Automatic, threshold),
        cue(CueRole::End, end, CueOrigin::Automatic, threshold) };
}

// Gives -1.0 when the deck has no cue of that role. No real position is negative, so a missing cue
// cannot pass for one at 0.
double deckCue(const DeckWidget *deck, CueRole role)
{
    return cuePointPosition(deck->activeCuePoints(), role, -1.0);
}

} // namespace

// The player window keeping the Start and End cues of its tracks current:
// which tracks it scans, where the results land (database read back with the
// sqlite3 shell, the row, the decks), the needs-update flag, pad scanning and
// the reset. Detected edges are checked against ffmpeg's silencedetect.
class TestPlayerCues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The application-wide instance, not owned here. Tests write its fields directly, which by
    // itself tells a window nothing.
    SettingsManager *m_settings = nullptr;
    // One padded file shared by the tests, which must leave it as it is. Tests that delete or
    // spoil a file work on one of their own in the rig's directory.
    QString m_padded;

    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }
    // Ten null pointers take the nodes away from the decks while the window still exists. A failed
    // check leaves the test before this call, so the nodes are also declared ahead of the window:
    // locals are destroyed in reverse order, and the nodes then outlive it.
    static void detach(PlayerWindow &w)
    {
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
    // "role|position|set_by_hand|threshold" of the track's Start and End cues.
    static QStringList storedCues(LibraryTestRig &rig, int uid)
    {
        // Descending order puts 'start' before 'end', so index 0 is the Start cue and index 1 the
        // End cue. NULL is turned into text to make it visible in a comparison, and positions are
        // rounded to milliseconds. The shell reads the file on its own, so this also works while
        // the library is closed.
        return rig.lines(QStringLiteral("SELECT role, round(position_seconds, 3), "
                                        "ifnull(set_by_hand, 'NULL'), "
                                        "ifnull(detected_threshold_db, 'NULL') FROM cue_points "
                                        "WHERE track_uid = %1 AND role IN ('start', 'end') "
                                        "ORDER BY role DESC;")
                             .arg(uid));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // The settings file is placed in the temporary directory before anything is loaded, so the
        // run neither reads nor writes settings from elsewhere.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        m_padded = m_dir.filePath(QStringLiteral("padded.wav"));
        QVERIFY(makePadded(m_padded, 44100, 2));
    }

    void init()
    {
        // Runs before each test and each data row. Without the full reset, a threshold of -45 or a
        // pad option set by one test would carry over into the next. The default threshold is the
        // -50 that the seeded cues use.
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        m_settings->playerSettings.skipLeadingSilence = true;
        m_settings->playerSettings.skipTrailingSilence = true;
    }

    void scanResultsMatchSilencedetect_data()
    {
        // The column names must match the variables named in QFETCH. The two rows cover different
        // sample rates and channel counts, because the detected positions are in seconds and must
        // not depend on either.
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("mono 44.1 kHz") << 44100 << 1;
        QTest::newRow("stereo 48 kHz") << 48000 << 2;
    }
    void scanResultsMatchSilencedetect()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        LibraryTestRig rig;
        const QString file = rig.path(QStringLiteral("padded.wav"));
        QVERIFY(makePadded(file, rate, channels));
        // The reference is measured at -40, the threshold the scan uses further down, so both look
        // for the same level.
        const auto reference = SoundFixtures::silenceDetect(file, -40.0);
        QVERIFY(reference);
        const QList<int> uids = importTracks(rig, { file }, 7.5);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        // The seeded positions 0.2 and 7.0 are deliberately far from the true edges 1.5 and 5.5,
        // so a result that never arrives cannot look like a correct one. The threshold of -50 is
        // still current at this point, and loading the decks therefore keeps these values.
        QVERIFY(rig.lib->setCuePoints(uids.at(0), detectedAt(-50.0, 0.2, 7.0)));
        APFileSourceNode sourceA(48000, 2, 0.05f), sourceB(48000, 2, 0.05f);
        PlayerWindow w;
        // The first node goes to deck A and the third to deck B. The same row is then loaded on
        // both, to show that one result reaches more than one deck.
        w.attachDeckNodes(&sourceA, nullptr, &sourceB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 0);
        QCOMPARE(deckCue(w.deckB(), CueRole::Start), 0.2);

        // The window is not notified of the change. queueCueScan has to take the threshold from
        // the settings at the moment of the call, and the check for -40 in the queue proves that
        // it does.
        m_settings->playerSettings.silenceThresholdDb = -40.0;
        // Connected before the scan is queued, so that even a very quick scan cannot finish
        // unnoticed.
        QSignalSpy finished(w.cueScanner(), &CueScanQueue::finished);
        QVERIFY(w.cueDetection()->queueCueScan(uids.at(0), false));
        QVERIFY(w.cueScanner()->isQueuedWithThreshold(uids.at(0), -40.0));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // The second argument of finished tells whether the scan succeeded.
        QVERIFY(finished.at(0).at(1).toBool());

        const QStringList stored = storedCues(rig, uids.at(0));
        QCOMPARE(stored.size(), 2);
        const QStringList start = stored.at(0).split(QLatin1Char('|'));
        const QStringList end = stored.at(1).split(QLatin1Char('|'));
        const QString what = stored.join(QLatin1Char(' ')) + QStringLiteral(" ffmpeg %1 %2")
                                                             .arg(reference->soundStart)
                                                             .arg(reference->soundEnd);
        QCOMPARE(start.at(0), QStringLiteral("start"));
        // The two detectors may differ by up to 20 ms, which is 960 frames at 48 kHz. The combined
        // text is printed on failure to show both measurements side by side.
        QVERIFY2(std::abs(start.at(1).toDouble() - reference->soundStart) <= 0.02, qPrintable(what));
        QVERIFY2(std::abs(end.at(1).toDouble() - reference->soundEnd) <= 0.02, qPrintable(what));
        // Automatic, at the threshold of the scan.
        QCOMPARE(start.at(2), QStringLiteral("0"));
        QCOMPARE(end.at(2), QStringLiteral("0"));
        QCOMPARE(start.at(3).toDouble(), -40.0);
        QCOMPARE(end.at(3).toDouble(), -40.0);
        // The row and both decks holding the track follow.
        const LibraryRow &row = w.libraryRows().at(0);
        // The row may differ from the stored text by less than a millisecond, because the query
        // rounds to three decimals. The decks are compared with the row itself, where no rounding
        // comes in between.
        const double rowStart = cuePointPosition(row.cuePoints, CueRole::Start, -1);
        QVERIFY(std::abs(rowStart - start.at(1).toDouble()) < 0.001);
        for (DeckWidget *deck : { w.deckA(), w.deckB() }) {
            QCOMPARE(deckCue(deck, CueRole::Start), rowStart);
            QCOMPARE(deckCue(deck, CueRole::End), cuePointPosition(row.cuePoints, CueRole::End, -1));
        }
        // The cues now carry -40, the same as the setting, so the loaded tracks are current again
        // without a further step.
        QVERIFY(!w.loadedTracksNeedCueUpdate());
        detach(w);
    }

    // Sets up one track for each reason to refuse a scan: a stream, a file that is gone, cues
    // already detected at the current threshold, and a uid that is not in the library. The one
    // remaining track has no cues yet and must be accepted, which shows that the refusals are not
    // general.
    void onlyFileTracksThatNeedDetectionAreQueued()
    {
        LibraryTestRig rig;
        const QString gone = rig.path(QStringLiteral("gone.wav"));
        QVERIFY(QFile::copy(m_padded, gone));
        const QString done = rig.path(QStringLiteral("done.wav"));
        QVERIFY(makePadded(done, 44100, 1));
        const QList<int> uids = importTracks(rig, { m_padded, gone, done }, 7.5);
        QCOMPARE(uids.size(), 3);
        // Removed only after the import, which needs the file. What remains is a library track
        // with nothing behind it on disk.
        QVERIFY(QFile::remove(gone));
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->setCuePoints(uids.at(2), detectedAt(-50.0)));
        const int url = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/live"), {}, {}).uid;
        QVERIFY(url > 0);
        PlayerWindow w;
        w.applyPlayerSettings();
        QVERIFY(!w.cueDetection()->queueCueScan(url, true));
        QVERIFY(!w.cueDetection()->queueCueScan(uids.at(1), false)); // the file is gone
        QVERIFY(!w.cueDetection()->queueCueScan(uids.at(2), false)); // detected at -50 already
        QVERIFY(!w.cueDetection()->queueCueScan(9999, false));
        for (int uid : { url, uids.at(1), uids.at(2) })
            QVERIFY(!w.cueScanner()->contains(uid));
        // This track was never given cues, so detection is due at whatever threshold is set.
        QVERIFY(w.cueDetection()->queueCueScan(uids.at(0), false));
        QVERIFY(w.cueScanner()->contains(uids.at(0)));
        // At another threshold the detected track is due again.
        m_settings->playerSettings.silenceThresholdDb = -45.0;
        QVERIFY(w.cueDetection()->queueCueScan(uids.at(2), false));
        // The test does not wait for the two scans it queued. They are cancelled here, before the
        // window and the rig's files go away.
        w.cueScanner()->cancelAll(true);
    }

    void handSetStartStaysWhileAutomaticEndMoves()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_padded }, 7.5);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        // A mixed pair: the Start belongs to the user and has no threshold, the End is automatic
        // at -50. Only the End can become outdated when the threshold changes.
        QVERIFY(rig.lib->setCuePoints(uids.at(0),
            { cue(CueRole::Start, 0.7, CueOrigin::ByHand, std::nullopt),
                cue(CueRole::End, 6.0, CueOrigin::Automatic, -50.0) }));
        APFileSourceNode sourceA(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&sourceA, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        // Connected before the track is loaded, so the count of 0 also proves that loading a
        // current track raises no flag.
        QSignalSpy flag(&w, &PlayerWindow::loadedTracksCueStateChanged);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        QVERIFY(!w.loadedTracksNeedCueUpdate());
        QCOMPARE(flag.count(), 0);
        m_settings->playerSettings.silenceThresholdDb = -45.0;
        // The End was detected at -50 and the setting is now -45, so the flag goes up. Nothing is
        // queued: for loaded tracks a new threshold only marks them, and scanning waits for
        // updateLoadedTracksCues.
        w.onSilenceSkipSettingsChanged();
        QCOMPARE(flag.count(), 1);
        QCOMPARE(flag.at(0).at(0).toBool(), true);
        QVERIFY(!w.cueScanner()->contains(uids.at(0)));

        // The result is handed in directly, as uid, Start, End and threshold, which gives exact
        // numbers without a scan. The Start of 1.5 must be ignored in favour of 0.7, while the End
        // moves from 6.0 to 5.5.
        w.cueDetection()->onStartEndCuesDetected(uids.at(0), 1.5, 5.5, -45.0);
        QCOMPARE(storedCues(rig, uids.at(0)),
            (QStringList { QStringLiteral("start|0.7|1|NULL"), QStringLiteral("end|5.5|0|-45.0") }));
        QCOMPARE(deckCue(w.deckA(), CueRole::Start), 0.7);
        QCOMPARE(deckCue(w.deckA(), CueRole::End), 5.5);
        // With the End now at -45 nothing on the deck is outdated, and the flag drops. The signal
        // reports changes only, so the two emissions are true and then false.
        QCOMPARE(flag.count(), 2);
        QCOMPARE(flag.at(1).at(0).toBool(), false);

        // The deck's early Start never moves a cue set by hand.
        emit w.deckA()->startCueDetected(1.4);
        QCOMPARE(cuePointPosition(w.libraryRows().at(0).cuePoints, CueRole::Start, -1), 0.7);
        detach(w);
    }

    // Shows that a result is still worth applying when it cannot be stored. Both decks and the row
    // take the new positions, while the database keeps the 1.5 and 5.5 it was seeded with.
    void libraryClosedResultsChangeRowsAndDecksOnly()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_padded }, 7.5);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->setCuePoints(uids.at(0), detectedAt(-50.0)));
        APFileSourceNode sourceA(48000, 2, 0.05f), sourceB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&sourceA, nullptr, &sourceB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 0);
        // Closed only after both decks are loaded, because the seeded cues and the tracks come
        // from the open library.
        rig.lib->close();
        const QStringList before = storedCues(rig, uids.at(0));
        // The deck's early Start moves the automatic cue in the list only.
        emit w.deckB()->startCueDetected(1.25);
        QCOMPARE(cuePointPosition(w.libraryRows().at(0).cuePoints, CueRole::Start, -1), 1.25);
        // The result was measured at -48 although the setting is still -50. The cue must record
        // the threshold that came with the result, or it would later be taken for current at the
        // wrong level.
        w.cueDetection()->onStartEndCuesDetected(uids.at(0), 1.0, 5.0, -48.0);
        const QList<CuePoint> &cues = w.libraryRows().at(0).cuePoints;
        QCOMPARE(cuePointPosition(cues, CueRole::Start, -1), 1.0);
        QCOMPARE(cuePointPosition(cues, CueRole::End, -1), 5.0);
        // Dereferencing is in order here because the check above has already found an End at 5.0.
        // Without an End it would have seen -1 and ended the test.
        QCOMPARE(findCuePoint(cues, CueRole::End)->detectedThresholdDb, std::optional<double>(-48.0));
        for (DeckWidget *deck : { w.deckA(), w.deckB() }) {
            QCOMPARE(deckCue(deck, CueRole::Start), 1.0);
            QCOMPARE(deckCue(deck, CueRole::End), 5.0);
        }
        QCOMPARE(storedCues(rig, uids.at(0)), before);
        detach(w);
    }

    // The counterpart of the closed library: here the database is open and can tell that the track
    // no longer exists, so the row must not change either.
    void resultForATrackNotInTheDatabaseIsDropped()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_padded }, 7.5);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->setCuePoints(uids.at(0), detectedAt(-50.0)));
        PlayerWindow w;
        w.applyPlayerSettings();
        // The track is deleted behind the window's back. Its list still holds the row, and the
        // result for that uid then finds a row but no track.
        QVERIFY(rig.sql(QStringLiteral("DELETE FROM tracks;")));
        w.cueDetection()->onStartEndCuesDetected(uids.at(0), 1.0, 5.0, -48.0);
        QCOMPARE(cuePointPosition(w.libraryRows().at(0).cuePoints, CueRole::Start, -1), 1.5);
    }

    // Follows the path of a new threshold for loaded tracks: the change raises the flag, the
    // update queues one scan for each deck's track, and the flag drops as soon as both are queued.
    void thresholdChangeFlagsBothDecksAndTheUpdateScansThem()
    {
        LibraryTestRig rig;
        const QString second = rig.path(QStringLiteral("second.wav"));
        QVERIFY(makePadded(second, 48000, 1));
        const QList<int> uids = importTracks(rig, { m_padded, second }, 7.5);
        QCOMPARE(uids.size(), 2);
        QVERIFY(rig.lib->open());
        for (int uid : uids)
            QVERIFY(rig.lib->setCuePoints(uid, detectedAt(-50.0)));
        APFileSourceNode sourceA(48000, 2, 0.05f), sourceB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&sourceA, nullptr, &sourceB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 0);
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 1);
        // Both spies start after the decks are loaded, so their counts begin with the threshold
        // change.
        QSignalSpy flag(&w, &PlayerWindow::loadedTracksCueStateChanged);
        QSignalSpy finished(w.cueScanner(), &CueScanQueue::finished);
        m_settings->playerSettings.silenceThresholdDb = -45.0;
        w.onSilenceSkipSettingsChanged();
        // Two tracks became outdated but there is one signal, because the flag describes the decks
        // together.
        QCOMPARE(flag.count(), 1);
        QVERIFY(flag.at(0).at(0).toBool());
        QVERIFY(!w.cueScanner()->contains(uids.at(0)));
        QVERIFY(!w.cueScanner()->contains(uids.at(1)));

        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.updateLoadedTracksCues();
        QVERIFY(w.cueScanner()->isQueuedWithThreshold(uids.at(0), -45.0));
        QVERIFY(w.cueScanner()->isQueuedWithThreshold(uids.at(1), -45.0));
        QCOMPARE(messages.last().at(0).toString(),
            QStringLiteral("Detecting the Start and End cue points of 2 loaded track(s) ..."));
        // Queued at the threshold: no longer needed, though not yet done.
        QCOMPARE(flag.count(), 2);
        QVERIFY(!flag.at(1).at(0).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        for (int uid : uids) {
            const QStringList stored = storedCues(rig, uid);
            QCOMPARE(stored.size(), 2);
            // Checks only the end of the line: automatic, and detected at -45. The positions are
            // compared with a reference in scanResultsMatchSilencedetect.
            QVERIFY(stored.at(0).endsWith(QLatin1String("|0|-45.0")));
            QVERIFY(stored.at(1).endsWith(QLatin1String("|0|-45.0")));
        }
        // The flag had already dropped when the scans were queued, so their completion must not
        // emit it again.
        QCOMPARE(flag.count(), 2);
        // Nothing left to do: no message.
        messages.clear();
        // Both tracks are now at -45, equal to the setting. The update finds no work and must
        // leave the status bar alone.
        w.updateLoadedTracksCues();
        QVERIFY(messages.isEmpty());
        detach(w);
    }

    void padSkippingScansDistinctFileTracksWithProgress()
    {
        LibraryTestRig rig;
        const QString second = rig.path(QStringLiteral("second.wav"));
        QVERIFY(makePadded(second, 48000, 1));
        const QList<int> uids = importTracks(rig, { m_padded, second }, 7.5);
        QCOMPARE(uids.size(), 2);
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/live"), {}, {}).uid > 0);
        PlayerWindow w;
        w.applyPlayerSettings();
        // Rows 0 and 1 are the files and row 2 is the stream. The pad loads below rely on this
        // order.
        QCOMPARE(w.libraryTrackCount(), 3);
        QVERIFY(!w.isPadCueScanningActive());
        // The arguments are bank, pad and library row. Three of the four pads hold file tracks,
        // but these are only two different tracks.
        w.trackLoader()->loadLibraryRowToPad(0, 0, 0);
        w.trackLoader()->loadLibraryRowToPad(0, 1, 1);
        w.trackLoader()->loadLibraryRowToPad(1, 0, 2); // the stream entry
        w.trackLoader()->loadLibraryRowToPad(2, 5, 0); // the first track again
        // Pad skipping is still off, so putting tracks on pads queues nothing.
        QVERIFY(!w.cueScanner()->contains(uids.at(0)));
        QSignalSpy flag(&w, &PlayerWindow::loadedTracksCueStateChanged);
        SoundboardWidget *board = w.soundboard();

        m_settings->playerSettings.padSkipLeadingSilence = true;
        w.onSilenceSkipSettingsChanged();
        QVERIFY(w.isPadCueScanningActive());
        QVERIFY(w.cueScanner()->contains(uids.at(0)));
        QVERIFY(w.cueScanner()->contains(uids.at(1)));
        QVERIFY(!w.cueScanner()->contains(w.libraryRows().at(2).uid));
        // Pad 5 of bank 2 holds the same track as pad 0 of bank 0, so both show the progress of
        // one scan. The stream's pad shows none, since streams are not scanned.
        for (const auto &[bank, pad] : { std::pair { 0, 0 }, { 0, 1 }, { 2, 5 } }) {
            QVERIFY(board->pad(bank, pad)->isAnalysing());
            QCOMPARE(board->pad(bank, pad)->analysisProgress(), 0.0);
        }
        QVERIFY(!board->pad(1, 0)->isAnalysing());
        // Both queued: nothing is flagged.
        QCOMPARE(flag.count(), 0);

        m_settings->playerSettings.padSkipLeadingSilence = false;
        // Switching the option off ends the progress display on the pads at once, without waiting
        // for a scan to finish.
        w.onSilenceSkipSettingsChanged();
        QVERIFY(!w.isPadCueScanningActive());
        for (const auto &[bank, pad] : { std::pair { 0, 0 }, { 0, 1 }, { 2, 5 } })
            QVERIFY(!board->pad(bank, pad)->isAnalysing());
        // Leaves no scan at work on the files when the window and the rig are destroyed.
        w.cueScanner()->cancelAll(true);
    }

    void padAssignedWithSkippingOnIsScanned()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_padded }, 7.5);
        QCOMPARE(uids.size(), 1);
        // Set before the window applies its settings, so pad scanning is active from the start and
        // the assignment alone has to trigger the scan.
        m_settings->playerSettings.padSkipTrailingSilence = true;
        PlayerWindow w;
        w.applyPlayerSettings();
        QVERIFY(w.isPadCueScanningActive());
        QSignalSpy finished(w.cueScanner(), &CueScanQueue::finished);
        w.trackLoader()->loadLibraryRowToPad(3, 15, 0);
        QVERIFY(w.cueScanner()->contains(uids.at(0)));
        QVERIFY(w.soundboard()->pad(3, 15)->isAnalysing());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QVERIFY(!w.soundboard()->pad(3, 15)->isAnalysing());
        // Taken at -50, the default threshold, which this test leaves unchanged.
        const auto reference = SoundFixtures::silenceDetect(m_padded, -50.0);
        QVERIFY(reference);
        // Triggering the pad fills in the playback range. The end must come from the detected End
        // near 5.5 s, while the start stays at 0 although the sound begins at 1.5 s, because only
        // skipping at the end is switched on.
        w.trackLoader()->onPadTriggered(uids.at(0));
        QVERIFY(std::abs(w.soundboard()->playbackRangeEnd() - reference->soundEnd) <= 0.02);
        QCOMPARE(w.soundboard()->playbackRangeStart(), 0.0);
    }

    void failedScanIsReportedInRed()
    {
        LibraryTestRig rig;
        const QString spoilt = rig.path(QStringLiteral("spoilt.wav"));
        QVERIFY(makePadded(spoilt, 44100, 1));
        const QList<int> uids = importTracks(rig, { spoilt }, 7.5);
        QCOMPARE(uids.size(), 1);
        {
            // Spoilt after the import, so the track is known but its content can no longer be
            // decoded. The block closes the file and so writes the bytes out before the scan opens
            // it.
            QFile f(spoilt);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(8192, 'x'));
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        QSignalSpy finished(w.cueScanner(), &CueScanQueue::finished);
        QVERIFY(w.cueDetection()->queueCueScan(uids.at(0), false));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // A failed scan still emits finished, with false. Waiting for the signal therefore covers
        // both outcomes.
        QVERIFY(!finished.at(0).at(1).toBool());
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Could not detect the Start and End cue points of \"spoilt\"."));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        // A failure must not store a threshold. The cues stay due, so a later attempt is possible
        // once the file can be read.
        QVERIFY(startEndCuesNeedDetection(w.libraryRows().at(0).cuePoints, -50.0));
    }

    void resetMakesEveryStartAndEndAutomatic()
    {
        LibraryTestRig rig;
        const QList<int> uids = importTracks(rig, { m_padded }, 7.5);
        QCOMPARE(uids.size(), 1);
        QVERIFY(rig.lib->open());
        // One cue of each origin, to show that the reset treats them alike: the first must lose
        // its hand-set mark, the second its threshold.
        QVERIFY(rig.lib->setCuePoints(uids.at(0),
            { cue(CueRole::Start, 0.7, CueOrigin::ByHand, std::nullopt),
                cue(CueRole::End, 5.5, CueOrigin::Automatic, -50.0) }));
        PlayerWindow w;
        w.applyPlayerSettings();
        // A copy, not a reference, so the comparison after the refused reset is against the old
        // values.
        const QList<CuePoint> before = w.libraryRows().at(0).cuePoints;

        // Closed library: refused, nothing changes.
        rig.lib->close();
        w.resetAllStartEndCuesToAutomatic();
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Could not reset the Start and End cue points."));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        QCOMPARE(w.libraryRows().at(0).cuePoints, before);
        QCOMPARE(storedCues(rig, uids.at(0)),
            (QStringList { QStringLiteral("start|0.7|1|NULL"), QStringLiteral("end|5.5|0|-50.0") }));

        QVERIFY(rig.lib->open());
        w.resetAllStartEndCuesToAutomatic();
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("The Start and End cue points of every track are detected again the "
                           "next time the track is loaded."));
        // The positions 0.7 and 5.5 stay in place. Only set_by_hand goes from 1 to 0 and the
        // threshold from -50 to NULL. A cue without a threshold matches no setting, and that makes
        // detection due at the next load.
        QCOMPARE(storedCues(rig, uids.at(0)),
            (QStringList { QStringLiteral("start|0.7|0|NULL"), QStringLiteral("end|5.5|0|NULL") }));
        QVERIFY(isCuePointAutomatic(w.libraryRows().at(0).cuePoints, CueRole::Start));
        QVERIFY(startEndCuesNeedDetection(w.libraryRows().at(0).cuePoints, -50.0));
        // No scan is started by the reset.
        QVERIFY(!w.cueScanner()->contains(uids.at(0)));
    }
};

// The home directory is isolated before the application object exists, and the connection guard is
// in place before the first test runs. The search path lets names that begin with "icons:" resolve
// to the images in the source tree.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerCues tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerCues.moc"
