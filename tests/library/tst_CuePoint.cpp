/*
 * Checks the free functions that work on a CuePoint or a list of them: keys and colours of the
 * roles, when a detection is due, how its result is merged into the list, and how to step from one
 * cue to the next. Most tests are table driven: Qt runs a slot once for each row that the slot of
 * the same name ending in _data has added, and QFETCH reads the columns by name. Inputs and
 * expected cues are built with the cue() helper, and whole lists are compared, so the order of the
 * cues counts too.
 */
#include "TestGuard.h"

#include "library/CuePoint.h"

// Lets QVariant carry a CuePoint, which the test table columns and QFETCH need.
Q_DECLARE_METATYPE(CuePoint)

// The cue-list rules the decks, the waveform and the track editor share.
class TestCuePoint : public QObject
{
    Q_OBJECT
private slots:
    void rolesHaveKeysNamesAndColours_data();
    void rolesHaveKeysNamesAndColours();
    void keysCompareExactly_data();
    void keysCompareExactly();
    void colourAndNameOfACue();
    void needsDetection_data();
    void needsDetection();
    void applyingADetection_data();
    void applyingADetection();
    void takingResettingAndSettingPositions();
    void nextAndPreviousCue_data();
    void nextAndPreviousCue();
};

namespace {
// The defaults give an automatic cue without threshold or label, and cue(CueRole::Custom, 0)
// equals a default CuePoint. The colour is left unset.
CuePoint cue(CueRole role, double seconds, CueOrigin origin = CueOrigin::Automatic,
    std::optional<double> threshold = std::nullopt, const QString &label = QString())
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    c.origin = origin;
    c.detectedThresholdDb = threshold;
    c.label = label;
    return c;
}
} // namespace

void TestCuePoint::rolesHaveKeysNamesAndColours_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("insertOrder");
    QTest::newRow("start") << 0 << "start"
                           << "Start"
                           << "#00bb00" << 0;
    QTest::newRow("intro start") << 1 << "intro_start"
                                 << "Intro Start"
                                 << "#00aaaa" << 1;
    QTest::newRow("intro end") << 2 << "intro_end"
                               << "Intro End"
                               << "#3388ee" << 2;
    QTest::newRow("outro start") << 3 << "outro_start"
                                 << "Outro Start"
                                 << "#ee9900" << 3;
    QTest::newRow("outro end") << 4 << "outro_end"
                               << "Outro End"
                               << "#aa55dd" << 4;
    QTest::newRow("end") << 5 << "end"
                         << "End"
                         << "#bb0000" << 5;
    // Custom has no fixed place among the roles, so its insert order is -1. The two rows after it
    // show that numbers outside the enum are treated as Custom.
    QTest::newRow("custom") << 6 << "custom"
                            << "Custom"
                            << "#ddcc00" << -1;
    QTest::newRow("a value out of range") << 42 << "custom"
                                          << "Custom"
                                          << "#ddcc00" << -1;
    QTest::newRow("a negative value") << -1 << "custom"
                                      << "Custom"
                                      << "#ddcc00" << -1;
}

void TestCuePoint::rolesHaveKeysNamesAndColours()
{
    QFETCH(int, role);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QFETCH(int, insertOrder);
    // The table holds plain integers so that it can also feed in values that no enumerator has.
    const auto r = CueRole(role);
    QCOMPARE(cuePointKindToString(r), key);
    QCOMPARE(cuePointKindDisplayName(r), name);
    QCOMPARE(cuePointKindColor(r).name(), colour);
    // name() gives #rrggbb without the alpha part, so opacity needs its own check.
    QCOMPARE(cuePointKindColor(r).alpha(), 255);
    QCOMPARE(cueRoleInsertOrder(r), insertOrder);
    QCOMPARE(isStartOrEndCueRole(r), role == 0 || role == 5);
    // Custom is not among the well-known roles, which leaves six of the seven.
    QCOMPARE(wellKnownCueRoles().size(), 6);
}

// No trimming and no case folding takes place: "START" and "end " with a blank both become Custom
// (6), as does the empty string.
void TestCuePoint::keysCompareExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("role");
    QTest::newRow("start") << "start" << 0;
    QTest::newRow("outro_end") << "outro_end" << 4;
    QTest::newRow("capitals are custom") << "START" << 6;
    QTest::newRow("blank behind") << "end " << 6;
    QTest::newRow("empty") << "" << 6;
    QTest::newRow("custom") << "custom" << 6;
}

void TestCuePoint::keysCompareExactly()
{
    QFETCH(QString, key);
    QFETCH(int, role);
    QCOMPARE(int(cuePointKindFromString(key)), role);
}

void TestCuePoint::colourAndNameOfACue()
{
    CuePoint plain = cue(CueRole::Custom, 0);
    QCOMPARE(plain, CuePoint());
    // An empty label falls back to the name of the role, and in the next check a cue without its
    // own colour takes the colour of the role.
    QCOMPARE(cuePointDisplayName(plain), QStringLiteral("Custom"));
    QCOMPARE(cuePointColor(plain), QColor(0xDD, 0xCC, 0x00));
    plain.label = QStringLiteral("Drop");
    plain.color = QColor(1, 2, 3);
    QCOMPARE(cuePointDisplayName(plain), QStringLiteral("Drop"));
    QCOMPARE(cuePointColor(plain), QColor(1, 2, 3));
    // Only a Custom cue shows its label.
    QCOMPARE(cuePointDisplayName(cue(CueRole::End, 0, CueOrigin::Automatic, {}, "ignored")),
        QStringLiteral("End"));
}

void TestCuePoint::needsDetection_data()
{
    QTest::addColumn<QList<CuePoint>>("cues");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("both");
    // The same threshold that the test passes in, so cues carrying t count as up to date.
    const double t = -40;
    QTest::newRow("no cues") << QList<CuePoint>() << true << true;
    QTest::newRow("detected at this threshold")
        << QList<CuePoint> { cue(CueRole::Start, 1, CueOrigin::Automatic, t),
               cue(CueRole::End, 9, CueOrigin::Automatic, t) }
        << false << false;
    // Even 0.001 dB of difference makes a cue outdated. The Start cue still matches, so only the
    // combined check asks for a detection.
    QTest::newRow("end detected at another threshold")
        << QList<CuePoint> { cue(CueRole::Start, 1, CueOrigin::Automatic, t),
               cue(CueRole::End, 9, CueOrigin::Automatic, -39.999) }
        << false << true;
    QTest::newRow("start without threshold") << QList<CuePoint> {
        cue(CueRole::Start, 1, CueOrigin::Unset), cue(CueRole::End, 9, CueOrigin::ByHand)
    } << true << true;
    // The -10 differs from -40 but is ignored, because a position set by hand is not to be
    // replaced.
    QTest::newRow("set by hand never needs it") << QList<CuePoint> {
        cue(CueRole::Start, 1, CueOrigin::ByHand, -10), cue(CueRole::End, 9, CueOrigin::ByHand)
    } << false << false;
    // A missing cue needs detection as much as an outdated one.
    QTest::newRow("no end cue") << QList<CuePoint> { cue(CueRole::Start, 1, CueOrigin::Automatic,
        t) } << false << true;
}

void TestCuePoint::needsDetection()
{
    QFETCH(QList<CuePoint>, cues);
    QFETCH(bool, start);
    QFETCH(bool, both);
    QCOMPARE(cuePointNeedsDetection(cues, CueRole::Start, -40), start);
    // True as soon as one of the two roles needs it; the column name "both" means that both are
    // looked at.
    QCOMPARE(startEndCuesNeedDetection(cues, -40), both);
}

void TestCuePoint::applyingADetection_data()
{
    QTest::addColumn<CuePoint>("before");
    QTest::addColumn<double>("detected");
    QTest::addColumn<CuePoint>("after");
    // The values are 0.0006 apart, so the old position is taken as the detected one. It stays at
    // 1.2004 and does not jump to 1.2010.
    QTest::newRow("unset within 0.001 becomes automatic, keeps its place")
        << cue(CueRole::Start, 1.2004, CueOrigin::Unset) << 1.2010
        << cue(CueRole::Start, 1.2004, CueOrigin::Automatic, -40);
    QTest::newRow("unset exactly 0.001 away still counts") << cue(CueRole::Start, 1.2,
        CueOrigin::Unset) << 1.201 << cue(CueRole::Start, 1.2, CueOrigin::Automatic, -40);
    // At 0.0016 apart the position is taken as chosen on purpose and stays Unset, but the
    // threshold is still noted.
    QTest::newRow("unset further away stays, records the threshold") << cue(CueRole::Start, 1.2004,
        CueOrigin::Unset) << 1.2020 << cue(CueRole::Start, 1.2004, CueOrigin::Unset, -40);
    // Position and threshold are both replaced: 3 becomes 0.5 and -30 becomes -40.
    QTest::newRow("automatic follows") << cue(CueRole::Start, 3, CueOrigin::Automatic, -30) << 0.5
                                       << cue(CueRole::Start, 0.5, CueOrigin::Automatic, -40);
    QTest::newRow("by hand is never moved") << cue(CueRole::Start, 3, CueOrigin::ByHand, -30) << 0.5
                                            << cue(CueRole::Start, 3, CueOrigin::ByHand, -30);
}

void TestCuePoint::applyingADetection()
{
    QFETCH(CuePoint, before);
    QFETCH(double, detected);
    QFETCH(CuePoint, after);
    const CuePoint endByHand = cue(CueRole::End, 200, CueOrigin::ByHand);
    const CuePoint custom = cue(CueRole::Custom, 5);
    // The End cue was set by hand at 200, so the detected end of 100 must not move it. The Custom
    // cue in front shows that unrelated cues and the order are left alone.
    QList<CuePoint> cues { custom, before, endByHand };
    applyDetectedStartEndCues(cues, detected, 100, -40);
    QCOMPARE(cues, QList<CuePoint>({ custom, after, endByHand }));
    QCOMPARE(cuePointNeedsDetection(cues, CueRole::End, -40), false);

    // Missing roles are added as detected.
    QList<CuePoint> empty;
    // Into an empty list Start goes before End, both automatic and with the threshold recorded.
    applyDetectedStartEndCues(empty, detected, 100, -40);
    QCOMPARE(empty,
        QList<CuePoint>({ cue(CueRole::Start, detected, CueOrigin::Automatic, -40),
            cue(CueRole::End, 100, CueOrigin::Automatic, -40) }));
}

void TestCuePoint::takingResettingAndSettingPositions()
{
    // Has two Start cues and no End, to show which one is replaced and what happens to a missing
    // role.
    QList<CuePoint> cues { cue(CueRole::Custom, 4), cue(CueRole::Start, 1, CueOrigin::ByHand, -20),
        cue(CueRole::Start, 2, CueOrigin::ByHand) };
    const CuePoint otherStart = cue(CueRole::Start, 7, CueOrigin::Unset, -33, "x");
    const CuePoint otherEnd = cue(CueRole::End, 70, CueOrigin::Automatic, -33);
    // The first Start is replaced as a whole, label included, the second stays, and the missing
    // End is appended. The Custom cue at 9 is not taken over.
    takeStartEndCuePoints(cues, { cue(CueRole::Custom, 9), otherStart, otherEnd });
    QCOMPARE(cues,
        QList<CuePoint>({ cue(CueRole::Custom, 4), otherStart,
            cue(CueRole::Start, 2, CueOrigin::ByHand), otherEnd }));
    const QList<CuePoint> unchanged = cues;
    // A source with neither Start nor End changes nothing; in particular it does not remove the
    // existing ones.
    takeStartEndCuePoints(cues, { cue(CueRole::IntroEnd, 3) });
    QCOMPARE(cues, unchanged);

    // Applies to both Start cues, not just the first. Origin and threshold are reset, while
    // position and label are kept.
    resetStartEndCuesToAutomatic(cues);
    QCOMPARE(cues,
        QList<CuePoint>(
            { cue(CueRole::Custom, 4), cue(CueRole::Start, 7, CueOrigin::Automatic, {}, "x"),
                cue(CueRole::Start, 2), cue(CueRole::End, 70) }));

    setCuePointPosition(cues, CueRole::End, 65);
    QCOMPARE(cuePointPosition(cues, CueRole::End, 0), 65.0);
    // A role that is not in the list yet is appended as an automatic cue.
    setCuePointPosition(cues, CueRole::OutroStart, 50);
    QCOMPARE(cues.last(), cue(CueRole::OutroStart, 50));
    // For a missing role the last argument comes back as the position, and the next check shows
    // that such a role counts as automatic.
    QCOMPARE(cuePointPosition(cues, CueRole::IntroStart, 12.5), 12.5);
    QVERIFY(isCuePointAutomatic(cues, CueRole::IntroStart));
    QVERIFY(isCuePointAutomatic(cues, CueRole::Start));
    cues[1].origin = CueOrigin::Unset;
    QVERIFY(!isCuePointAutomatic(cues, CueRole::Start));
    // Returns a pointer to the first match inside the list itself, so it holds only until the list
    // is changed.
    QCOMPARE(findCuePoint(cues, CueRole::Start), &cues[1]);
    QCOMPARE(findCuePoint(std::as_const(cues), CueRole::IntroEnd), nullptr);
}

void TestCuePoint::nextAndPreviousCue_data()
{
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<int>("next"); // index in the list, -1 for none
    QTest::addColumn<int>("previous");
    // Seen from 10.0 with a tolerance of 0.05, 10.04 and 9.96 are too close. That leaves 10.06 at
    // index 1 and 9.9 at index 3.
    QTest::newRow("tolerance skips close cues")
        << QList<double> { 10.04, 10.06, 9.96, 9.9 } << 1 << 3;
    // The list is not sorted, so the search cannot stop at the first hit: 11 at index 2 beats 30
    // and 12, and 5 at index 4 beats 2.
    QTest::newRow("the nearest beyond the tolerance")
        << QList<double> { 30, 12, 11, 2, 5 } << 2 << 4;
    QTest::newRow("equal positions: the first wins") << QList<double> { 12, 8, 12, 8 } << 0 << 1;
    QTest::newRow("only cues within the tolerance")
        << QList<double> { 10.03, 9.97, 10 } << -1 << -1;
    QTest::newRow("no cues") << QList<double>() << -1 << -1;
}

void TestCuePoint::nextAndPreviousCue()
{
    QFETCH(QList<double>, positions);
    QFETCH(int, next);
    QFETCH(int, previous);
    QList<CuePoint> cues;
    // Roles alternate by index to show that stepping looks at positions and not at roles.
    for (int i = 0; i < positions.size(); ++i)
        cues.append(cue(i % 2 ? CueRole::End : CueRole::Custom, positions[i]));
    const CuePoint *n = nextCuePointAfter(cues, 10.0, 0.05);
    const CuePoint *p = previousCuePointBefore(cues, 10.0, 0.05);
    // Compares addresses, not values, so with equal positions it also proves which of the cues was
    // picked.
    QCOMPARE(n, next < 0 ? nullptr : &cues[next]);
    QCOMPARE(p, previous < 0 ? nullptr : &cues[previous]);
}

ORVIX_TEST_MAIN_APP(TestCuePoint, QCoreApplication)
#include "tst_CuePoint.moc"
