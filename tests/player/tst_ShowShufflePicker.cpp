/*
 * Feeds hand-made lists to the shuffle rule and compares the set of rows it can return with the
 * expected set. Randomness is taken out by passing an index function and trying its values in
 * turn, so the result is a full set rather than a sample. The rule changes the played set and the
 * history it is given, which is why the helper works on copies and the last test looks at both
 * afterwards.
 */
#include "player/ShowShufflePicker.h"

#include <QtTest>

// The shuffle rule on its own: which rows may come next, for lists of track
// uids, the row playing now and the rows played so far.
class TestShowShufflePicker : public QObject
{
    Q_OBJECT

    static ShowShufflePicker::Show show(
        const QList<int> &uids, int currentRow, bool repeat, const QSet<int> &unplayable = {})
    {
        // Both functions capture their lists by value, so the result stays usable after
        // temporaries passed as arguments are gone. Without a current row (-1) the playing uid is
        // 0.
        ShowShufflePicker::Show s;
        s.entryCount = int(uids.size());
        s.uidOfRow = [uids](int row) { return uids.at(row); };
        s.isCandidate = [unplayable](int row) { return !unplayable.contains(row); };
        s.currentRow = currentRow;
        s.playingUid = currentRow >= 0 ? uids.at(currentRow) : 0;
        s.repeat = repeat;
        return s;
    }

    // Every row the rule may give, found by drawing each candidate index in turn.
    static QSet<int> possibleRows(const ShowShufflePicker::Show &s, const QSet<int> &played,
        const QList<int> &history, QSet<int> *playedAfter = nullptr)
    {
        QSet<int> rows;
        // Eight draws cover up to eight candidates. With three candidates the indexes are 0, 1, 2
        // and then 2 again, and the set drops the repeats. Fresh copies keep one draw from
        // influencing the next.
        for (int pick = 0; pick < 8; ++pick) {
            QSet<int> p = played;
            QList<int> h = history;
            rows.insert(ShowShufflePicker::pick(
                s, p, h, [pick](int bound) { return std::min(pick, bound - 1); }));
            if (playedAfter)
                *playedAfter = p;
        }
        return rows;
    }

private slots:
    void nextRowFollowsTheRule_data()
    {
        QTest::addColumn<QList<int>>("uids");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<QList<int>>("unplayable");
        QTest::addColumn<QList<int>>("possible");
        // The outgoing track is no reason to skip a row: the two alternate for ever.
        QTest::newRow("two entries, repeat")
            << QList<int> { 1, 2 } << 1 << true << QList<int> { 0, 1 } << QList<int> {}
            << QList<int> { 0 };
        QTest::newRow("one entry, repeat: the same again")
            << QList<int> { 1 } << 0 << true << QList<int> { 0 } << QList<int> {}
            << QList<int> { 0 };
        // -1 stands for no next row: the only row is played and repeat is off.
        QTest::newRow("one entry, stop: the end")
            << QList<int> { 1 } << 0 << false << QList<int> { 0 } << QList<int> {}
            << QList<int> { -1 };
        QTest::newRow("unplayed rows first")
            << QList<int> { 1, 2, 3, 4 } << 1 << true << QList<int> { 0, 1 } << QList<int> {}
            << QList<int> { 2, 3 };
        // Row 2 is unplayed but carries uid 1, the same as the playing row 0, so row 1 is the one
        // choice.
        QTest::newRow("never the track playing now while another can play") << QList<int> { 1, 2,
            1 } << 0 << true << QList<int> { 0 } << QList<int> {} << QList<int> { 1 };
        QTest::newRow("a second entry of the track playing when nothing else is left")
            << QList<int> { 1, 1 } << 0 << false << QList<int> { 0 } << QList<int> {}
            << QList<int> { 1 };
        // All five rows are played, so a new cycle begins. Row 4 is playing and rows 2 and 3 came
        // just before it, which leaves rows 0 and 1.
        QTest::newRow("a new cycle holds back the rows played last")
            << QList<int> { 1, 2, 3, 4, 5 } << 4 << true << QList<int> { 0, 1, 2, 3, 4 }
            << QList<int> {} << QList<int> { 0, 1 };
        QTest::newRow("unplayable rows are never chosen")
            << QList<int> { 1, 2, 3 } << 0 << true << QList<int> { 0 } << QList<int> { 1 }
            << QList<int> { 2 };
        // Repeat does not help when no row is a candidate; the rule must still end rather than
        // search on.
        QTest::newRow("nothing playable: the end")
            << QList<int> { 1, 2 } << 0 << true << QList<int> { 0 } << QList<int> { 0, 1 }
            << QList<int> { -1 };
    }
    void nextRowFollowsTheRule()
    {
        QFETCH(QList<int>, uids);
        QFETCH(int, current);
        QFETCH(bool, repeat);
        QFETCH(QList<int>, history);
        QFETCH(QList<int>, unplayable);
        QFETCH(QList<int>, possible);
        const QSet<int> played(history.cbegin(), history.cend());
        const QSet<int> bad(unplayable.cbegin(), unplayable.cend());
        const QSet<int> rows = possibleRows(show(uids, current, repeat, bad), played, history);
        QCOMPARE(rows, QSet<int>(possible.cbegin(), possible.cend()));
    }

    void aNewCycleStartsWithTheCurrentRowPlayed()
    {
        QSet<int> played { 0, 1, 2 };
        QList<int> history { 0, 1, 2 };
        // No index function is passed here, so the fixed result holds because row 0 is the sole
        // candidate: row 2 is playing and row 1 was played just before it.
        const int row = ShowShufflePicker::pick(show({ 1, 2, 3 }, 2, true), played, history);
        QCOMPARE(row, 0);
        // The row just picked is not recorded by the pick itself; played and history restart with
        // the current row 2 alone.
        QCOMPARE(played, QSet<int>({ 2 }));
        QCOMPARE(history, QList<int>({ 2 }));
    }
};

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestShowShufflePicker)
#include "tst_ShowShufflePicker.moc"
