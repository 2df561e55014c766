/*
 * Checks how a library's cue points are read, written and protected when something goes wrong,
 * using the tables of a real SQLite database. Each test builds its own LibraryTestRig, opens the
 * library and adds at least one track, so no rows carry over between tests. Writes go through the
 * library's methods or through plain SQL, and results are compared both as CuePoint lists and as
 * raw rows, because reading supplies a missing Start or End that has no row. The failure tests
 * take a snapshot of the rows, provoke a refusal by trigger, lock or authorizer, and compare
 * again.
 */
#include "LibraryConnectionHandle.h"
#include "LibraryTestRig.h"
#include "SqliteLockHolder.h"
#include "TestGuard.h"

// Cue points in the library file: reading with the supplied Start and End,
// whole-list replacement, single roles, detections, and what a failed read or
// write leaves behind. sqlite3 writes the rows and reads them back.
class TestLibraryCuePoints : public QObject
{
    Q_OBJECT
private slots:
    void trackWithoutRowsReadsTheSuppliedPair();
    void storedRowsReadBackAsCues();
    void setCuePointsRoundTrips();
    void setCuePointsFailureKeepsTheEarlierRows();
    // Qt Test calls the slot with the _data suffix to get the rows for the slot of the same name,
    // so the two names must change together.
    void failedCommitKeepsTheEarlierRows_data();
    void failedCommitKeepsTheEarlierRows();
    void wellKnownCueIsUpdatedOrInserted();
    void detectionIsStoredForStartAndEndOnly();
    void unreadableCuesAreNeverOverwritten();
    void missingStartAndEndAreFilledIn();
    void missingCuesInsideAnOuterTransaction();
    void resetMakesEveryStartAndEndAutomatic();
};

namespace {
// The defaults describe a cue as the library supplies it when no row exists: Automatic, without
// threshold, label or colour. Expected lists lean on this, so changing a default changes what many
// comparisons demand.
CuePoint cue(CueRole role, double seconds, CueOrigin origin = CueOrigin::Automatic,
    std::optional<double> threshold = std::nullopt, const QString &label = QString(),
    const QColor &color = QColor())
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    c.origin = origin;
    c.detectedThresholdDb = threshold;
    c.label = label;
    c.color = color;
    return c;
}

// Flattens a row to one string in the order uid, role, [label], position, [colour], sort order,
// set_by_hand, threshold, for example "1 start [] 1.25 [#12ab34] 0 1 NULL". The ifnull calls are
// needed because joining NULL with || makes the whole string NULL. The id breaks ties between
// equal sort orders, so the row inserted first is listed first.
const char *const CueRowsQuery
    = "SELECT track_uid || ' ' || role || ' [' || label || '] ' || position_seconds || ' [' || "
      "color "
      "|| '] ' || sort_order || ' ' || ifnull(set_by_hand, 'NULL') || ' ' || "
      "ifnull(detected_threshold_db, 'NULL') FROM cue_points ORDER BY track_uid, sort_order, id;";

// The duration matters to the cue tests: a track without an End row reads back with its End at
// this value.
bool addTrack(const LibraryTestRig &rig, int uid, double duration)
{
    return rig.sql(QStringLiteral("INSERT INTO tracks (uid, file_name, extension, duration) "
                                  "VALUES (%1, 'f', 'mp3', %2);")
                       .arg(uid)
                       .arg(duration));
}

// Has the signature of an SQLite authorizer. For SQLITE_READ the two names are the table and the
// column, so just the label of cue_points is refused. SQLITE_DENY makes preparing the statement
// fail, whereas SQLITE_IGNORE would let the read succeed with NULL in place of the label.
int denyLabelReads(
    void *, int action, const char *table, const char *column, const char *, const char *)
{
    if (action == SQLITE_READ && qstrcmp(table, "cue_points") == 0 && qstrcmp(column, "label") == 0)
        return SQLITE_DENY;
    return SQLITE_OK;
}
} // namespace

void TestLibraryCuePoints::trackWithoutRowsReadsTheSuppliedPair()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 200.5));
    // Starts as the opposite of the expected result, so the check below passes only if the call
    // really sets it.
    bool ok = false;
    const QList<CuePoint> cues = rig.lib->cuePoints(1, &ok);
    QVERIFY(ok);
    QCOMPARE(cues, QList<CuePoint>({ cue(CueRole::Start, 0), cue(CueRole::End, 200.5) }));
    // The supplied pair has no detected threshold, so it calls for detection whichever threshold
    // is asked for.
    QVERIFY(startEndCuesNeedDetection(cues, -40));
    QVERIFY(startEndCuesNeedDetection(cues, -60));
    // Supplying the pair is a matter of reading alone; it must not leave rows behind.
    QCOMPARE(rig.value("SELECT count(*) FROM cue_points;"), QStringLiteral("0"));
    // No track: the End cue sits at 0.
    QCOMPARE(rig.lib->cuePoints(9, &ok),
        QList<CuePoint>({ cue(CueRole::Start, 0), cue(CueRole::End, 0) }));
    QVERIFY(ok);
}

void TestLibraryCuePoints::storedRowsReadBackAsCues()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 90));
    // The rows cover the edges of the conversion. Roles match by exact case, so 'START' is no
    // Start and one is supplied at 0. For set_by_hand, NULL gives Unset, 0 gives Automatic and
    // another number, here 7, gives ByHand. Three rows share sort order 1 and so come out by
    // position: 9.5, 70, 80.
    QVERIFY(rig.sql(
        "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, sort_order, "
        "set_by_hand, detected_threshold_db) VALUES "
        "(1, 'START', 'shouted', 3.0, '', 2, 1, -40), "
        "(1, 'intro_end', '', 9.5, 'not a colour', 1, NULL, NULL), "
        "(1, 'end', '', 80.0, '#AbCdEf', 1, 7, NULL), "
        "(1, 'outro_start', '', 70.0, '', 1, 0, -30);"));
    const QList<CuePoint> cues = rig.lib->cuePoints(1);
    // Ordered by sort order, then position; the capitals make a Custom cue.
    QCOMPARE(cues,
        QList<CuePoint>({ cue(CueRole::Start, 0), cue(CueRole::IntroEnd, 9.5, CueOrigin::Unset),
            cue(CueRole::OutroStart, 70, CueOrigin::Automatic, -30),
            cue(CueRole::End, 80, CueOrigin::ByHand, {}, {}, QColor(0xab, 0xcd, 0xef)),
            cue(CueRole::Custom, 3, CueOrigin::ByHand, -40, "shouted") }));
    // Text that is no colour reads as an unset colour, and the cue is then shown in the colour of
    // its role.
    QCOMPARE(cuePointColor(cues[1]), cuePointKindColor(CueRole::IntroEnd));
}

void TestLibraryCuePoints::setCuePointsRoundTrips()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(addTrack(rig, 2, 100));
    // Track 2 gets a cue first so that the row comparison below also shows that replacing track
    // 1's list leaves other tracks alone.
    QVERIFY(rig.lib->setCuePoints(2, { cue(CueRole::End, 99) }));
    // The list is deliberately not in order of position: 42 comes before 5, and 290 before 280.
    // The place in the list becomes the sort order, 0 to 4, and so decides the order on reading.
    // The Custom and IntroStart cues carry origins and thresholds that are dropped on writing.
    const QList<CuePoint> list { cue(CueRole::Start, 1.25, CueOrigin::ByHand, {}, {},
                                     QColor("#12AB34")),
        cue(CueRole::Custom, 42, CueOrigin::Automatic, -40, "It's a drop"),
        cue(CueRole::IntroStart, 5, CueOrigin::ByHand, -40),
        cue(CueRole::End, 290, CueOrigin::Automatic, -45.5),
        cue(CueRole::OutroEnd, 280, CueOrigin::Unset) };
    QVERIFY(rig.lib->setCuePoints(1, list));
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList(
            { "1 start [] 1.25 [#12ab34] 0 1 NULL", "1 custom [It's a drop] 42.0 [] 1 NULL NULL",
                "1 intro_start [] 5.0 [] 2 NULL NULL", "1 end [] 290.0 [] 3 0 -45.5",
                "1 outro_end [] 280.0 [] 4 NULL NULL", "2 end [] 99.0 [] 0 0 NULL" }));
    // Only Start and End keep an origin and a threshold.
    QCOMPARE(rig.lib->cuePoints(1),
        QList<CuePoint>({ list[0], cue(CueRole::Custom, 42, CueOrigin::Unset, {}, "It's a drop"),
            cue(CueRole::IntroStart, 5, CueOrigin::Unset), list[3], list[4] }));
    QCOMPARE(rig.lib->track(1).cuePoints, rig.lib->cuePoints(1));

    // An empty list removes the track's rows, after which reading supplies the pair again, with
    // End at the duration of 300.
    QVERIFY(rig.lib->setCuePoints(1, {}));
    QCOMPARE(
        rig.value("SELECT count(*) FROM cue_points WHERE track_uid = 1;"), QStringLiteral("0"));
    QCOMPARE(
        rig.lib->cuePoints(1), QList<CuePoint>({ cue(CueRole::Start, 0), cue(CueRole::End, 300) }));
    // A uid without a track: nothing to insert is fine, a cue is refused.
    QVERIFY(rig.lib->setCuePoints(77, {}));
    QVERIFY(!rig.lib->setCuePoints(77, { cue(CueRole::Start, 1) }));
    QCOMPARE(
        rig.value("SELECT count(*) FROM cue_points WHERE track_uid = 77;"), QStringLiteral("0"));
}

void TestLibraryCuePoints::setCuePointsFailureKeepsTheEarlierRows()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(rig.lib->setCuePoints(
        1, { cue(CueRole::Start, 1, CueOrigin::ByHand), cue(CueRole::End, 250) }));
    const QStringList before = rig.lines(CueRowsQuery);
    // The trigger refuses the cue at index 1, so the failure comes after the first new cue was
    // accepted. It has to be created after the first setCuePoints, whose own End also has sort
    // order 1.
    QVERIFY(rig.sql("CREATE TRIGGER refuse BEFORE INSERT ON cue_points WHEN NEW.sort_order = 1 "
                    "BEGIN SELECT RAISE(ABORT, 'second cue refused'); END;"));
    QVERIFY(!rig.lib->setCuePoints(
        1, { cue(CueRole::Start, 2), cue(CueRole::End, 260), cue(CueRole::Custom, 3) }));
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::setCuePoints: Failed to insert cue point: ")));
    QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral("second cue refused")));
    // Neither the new Start at 2 nor a loss of the old rows may show: the replacement is undone as
    // a whole.
    QCOMPARE(rig.lines(CueRowsQuery), before);
}

void TestLibraryCuePoints::failedCommitKeepsTheEarlierRows_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("setCuePoints") << "setCuePoints";
    QTest::newRow("storeDetectedStartEndCues") << "storeDetectedStartEndCues";
    QTest::newRow("storeMissingStartEndCues") << "storeMissingStartEndCues";
}

void TestLibraryCuePoints::failedCommitKeepsTheEarlierRows()
{
    QFETCH(QString, operation);
    LibraryTestRig rig;
    // Under the rollback journal, which a library keeps where the write-ahead
    // log cannot be switched on, a reader holds off a commit.
    rig.lib->setWriteAheadLog(false);
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    // Only a Start is stored, so that storeMissingStartEndCues has an End to add and therefore
    // something to commit.
    QVERIFY(rig.lib->setCuePoints(1, { cue(CueRole::Start, 1, CueOrigin::Automatic, -40) }));
    const QStringList before = rig.lines(CueRowsQuery);

    // A reader's lock outlasts the busy time-out of the commit.
    SqliteLockHolder reader;
    // BEGIN alone takes no lock in SQLite; the SELECT takes the shared lock, which the open
    // transaction then keeps. A writer can still prepare its changes beside it, but the commit
    // needs the file exclusively, so the failure falls on the commit and not on an earlier
    // statement.
    QVERIFY(reader.hold(rig.file(), QStringLiteral("BEGIN; SELECT count(*) FROM cue_points;")));
    if (operation == "setCuePoints")
        QVERIFY(!rig.lib->setCuePoints(1, { cue(CueRole::End, 5) }));
    else if (operation == "storeDetectedStartEndCues")
        QVERIFY(rig.lib->storeDetectedStartEndCues(1, 2, 250, -40).isEmpty());
    else
        QVERIFY(!rig.lib->storeMissingStartEndCues(1, { cue(CueRole::End, 250) }));
    QVERIFY(
        rig.lib->getLastErrorMessage().contains(QStringLiteral("Failed to commit transaction: ")));
    reader.release();
    QCOMPARE(rig.lines(CueRowsQuery), before);
    // With the reader gone, a new write must succeed, which shows that the failed commit left no
    // transaction open on the library's connection.
    QVERIFY(rig.lib->setCuePoints(1, { cue(CueRole::End, 6) }));
    QCOMPARE(rig.lines(CueRowsQuery), QStringList({ "1 end [] 6.0 [] 0 0 NULL" }));
}

void TestLibraryCuePoints::wellKnownCueIsUpdatedOrInserted()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    // Custom is refused because a track can have several such cues, so the role does not identify
    // one row.
    QVERIFY(!rig.lib->setWellKnownCue(1, CueRole::Custom, 5, QColor()));
    QVERIFY(rig.lib->setWellKnownCue(1, CueRole::OutroStart, 250, QColor()));
    QVERIFY(rig.lib->setWellKnownCue(1, CueRole::Start, 1.5, QColor(Qt::red)));
    // An inserted cue takes its sort order from its role, 0 for Start and 3 for OutroStart, not
    // from the order of the calls. Its origin and threshold stay NULL.
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList(
            { "1 start [] 1.5 [#ff0000] 0 NULL NULL", "1 outro_start [] 250.0 [] 3 NULL NULL" }));

    QVERIFY(rig.sql(
        "UPDATE cue_points SET label = 'kept', set_by_hand = 1, detected_threshold_db = -40 "
        "WHERE role = 'start';"));
    // An update moves the cue but keeps its label, origin and threshold. An invalid QColor means
    // no change, so the red stays; the valid colour given to OutroStart replaces its empty one.
    QVERIFY(rig.lib->setWellKnownCue(1, CueRole::Start, 2.5, QColor()));
    QVERIFY(rig.lib->setWellKnownCue(1, CueRole::OutroStart, 240, QColor("#010203")));
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList({ "1 start [kept] 2.5 [#ff0000] 0 1 -40.0",
            "1 outro_start [] 240.0 [#010203] 3 NULL NULL" }));
    // A track that does not exist refuses the insert.
    QVERIFY(!rig.lib->setWellKnownCue(5, CueRole::End, 1, QColor()));
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::setWellKnownCue: Failed to insert cue point: ")));
}

void TestLibraryCuePoints::detectionIsStoredForStartAndEndOnly()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(addTrack(rig, 2, 120));
    // A detection for a track that does not exist returns an empty list and adds no rows.
    QVERIFY(rig.lib->storeDetectedStartEndCues(99, 1, 2, -40).isEmpty());
    QCOMPARE(rig.value("SELECT count(*) FROM cue_points;"), QStringLiteral("0"));

    // The Start lies 0.6 ms from the detected 1.2010, and the End was set by hand with a different
    // threshold.
    QVERIFY(rig.lib->setCuePoints(1,
        { cue(CueRole::Custom, 50, CueOrigin::Automatic, {}, "mark"),
            cue(CueRole::Start, 1.2004, CueOrigin::Unset),
            cue(CueRole::End, 280, CueOrigin::ByHand, -30) }));
    const QList<CuePoint> stored = rig.lib->storeDetectedStartEndCues(1, 1.2010, 290, -40);
    // The Start keeps its stored 1.2004 rather than moving by so little, but becomes Automatic
    // with the threshold -40. The End set by hand stays at 280 with -30, although 290 was
    // detected. The Custom cue is not part of the result, and its row is unchanged.
    QCOMPARE(stored,
        QList<CuePoint>({ cue(CueRole::Start, 1.2004, CueOrigin::Automatic, -40),
            cue(CueRole::End, 280, CueOrigin::ByHand, -30) }));
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList({ "1 custom [mark] 50.0 [] 0 NULL NULL", "1 start [] 1.2004 [] 1 0 -40.0",
            "1 end [] 280.0 [] 2 1 -30.0" }));

    // A track without rows gets both, at the detected places.
    QCOMPARE(rig.lib->storeDetectedStartEndCues(2, 0.5, 118, -45),
        QList<CuePoint>({ cue(CueRole::Start, 0.5, CueOrigin::Automatic, -45),
            cue(CueRole::End, 118, CueOrigin::Automatic, -45) }));
    // Without earlier rows the sort orders come from the roles: 0 for Start, 5 for End.
    QCOMPARE(rig.lines("SELECT role || ' ' || sort_order || ' ' || set_by_hand FROM cue_points "
                       "WHERE track_uid = 2 "
                       "ORDER BY sort_order;"),
        QStringList({ "start 0 0", "end 5 0" }));
}

void TestLibraryCuePoints::unreadableCuesAreNeverOverwritten()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(rig.lib->setCuePoints(1,
        { cue(CueRole::Start, 3, CueOrigin::ByHand), cue(CueRole::End, 200, CueOrigin::ByHand) }));
    const QStringList before = rig.lines(CueRowsQuery);

    // The connection may read every column but the label: the cue read fails
    // while the writes of a detection would still go through.
    sqlite3 *handle = libraryConnectionHandle();
    QVERIFY(handle);
    sqlite3_set_authorizer(handle, denyLabelReads, nullptr);
    bool ok = true;
    const QList<CuePoint> read = rig.lib->cuePoints(1, &ok);
    QVERIFY(!ok);
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::cuePoints: Failed to read cue points: ")));
    // A failed read still returns the supplied pair, which looks just like a track without rows.
    // Callers must check ok, or cuePointsUnreadable on the track, before they treat these cues as
    // stored ones.
    QCOMPARE(read, QList<CuePoint>({ cue(CueRole::Start, 0), cue(CueRole::End, 300) }));
    const LibraryTrack track = rig.lib->track(1);
    QVERIFY(track.cuePointsUnreadable);
    QCOMPARE(track.duration, 300.0);
    // Taking the supplied pair for the stored cues here would replace both cues set by hand with
    // 0.5 and 299, so the detection must give up when the read fails.
    QVERIFY(rig.lib->storeDetectedStartEndCues(1, 0.5, 299, -40).isEmpty());
    // The authorizer stays on the connection until it is removed, and the last check needs the
    // label to be readable again.
    sqlite3_set_authorizer(handle, nullptr, nullptr);

    QCOMPARE(rig.lines(CueRowsQuery), before);
    QVERIFY(!rig.lib->track(1).cuePointsUnreadable);
}

void TestLibraryCuePoints::missingStartAndEndAreFilledIn()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(rig.lib->setCuePoints(1, { cue(CueRole::End, 280, CueOrigin::ByHand) }));
    // Only the Start is missing, so only it is added. The End at 280 wins over the offered 1, and
    // the Custom cue is passed over.
    QVERIFY(rig.lib->storeMissingStartEndCues(1,
        { cue(CueRole::Custom, 7), cue(CueRole::Start, 0.75, CueOrigin::Automatic, -40),
            cue(CueRole::End, 1, CueOrigin::Automatic, -40) }));
    // Both rows have sort order 0, the End from its place in the earlier list and the Start from
    // its role, so the id puts the End first.
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList({ "1 end [] 280.0 [] 0 1 NULL", "1 start [] 0.75 [] 0 0 -40.0" }));
    // Having nothing to add counts as success.
    QVERIFY(rig.lib->storeMissingStartEndCues(1, { cue(CueRole::Custom, 7) }));
    QCOMPARE(rig.value("SELECT count(*) FROM cue_points;"), QStringLiteral("2"));
}

void TestLibraryCuePoints::missingCuesInsideAnOuterTransaction()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(addTrack(rig, 2, 300));
    // Refusing just track 2's End lets its Start go in first, so there is a partial write to undo.
    QVERIFY(rig.sql("CREATE TRIGGER refuse BEFORE INSERT ON cue_points WHEN NEW.track_uid = 2 AND "
                    "NEW.role = 'end' "
                    "BEGIN SELECT RAISE(ABORT, 'end refused'); END;"));
    const QList<CuePoint> pair { cue(CueRole::Start, 1), cue(CueRole::End, 299) };
    QVERIFY(rig.lib->beginTransaction());
    QVERIFY(rig.lib->storeMissingStartEndCues(1, pair));
    QVERIFY(!rig.lib->storeMissingStartEndCues(2, pair));
    QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral("Failed to store cue point: ")));
    // The failed call undoes its own rows but leaves the caller's transaction open, so the caller
    // still decides whether track 1's cues are committed.
    QVERIFY(rig.lib->isInTransaction());
    QVERIFY(rig.lib->commitTransaction());
    // Track 2's Start went with its failed End; track 1 was kept.
    QCOMPARE(rig.lines(
                 "SELECT track_uid || ' ' || role FROM cue_points ORDER BY track_uid, sort_order;"),
        QStringList({ "1 start", "1 end" }));
}

void TestLibraryCuePoints::resetMakesEveryStartAndEndAutomatic()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(addTrack(rig, 1, 300));
    QVERIFY(addTrack(rig, 2, 300));
    QVERIFY(rig.lib->setCuePoints(1,
        { cue(CueRole::Start, 3, CueOrigin::ByHand), cue(CueRole::Custom, 9),
            cue(CueRole::End, 200, CueOrigin::Automatic, -40) }));
    QVERIFY(rig.lib->setCuePoints(2, { cue(CueRole::End, 100, CueOrigin::Unset, -20) }));
    QVERIFY(rig.lib->resetAllStartEndCuesToAutomatic());
    // The reset clears the threshold as well as the origin but keeps the positions, so the Start
    // set by hand stays at 3. It reaches all tracks, and the Custom row keeps its NULL origin.
    QCOMPARE(rig.lines(CueRowsQuery),
        QStringList({ "1 start [] 3.0 [] 0 0 NULL", "1 custom [] 9.0 [] 1 NULL NULL",
            "1 end [] 200.0 [] 2 0 NULL", "2 end [] 100.0 [] 0 0 NULL" }));
}

ORVIX_TEST_MAIN(TestLibraryCuePoints)
#include "tst_LibraryCuePoints.moc"
