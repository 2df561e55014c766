/*
 * Checks a waveform display from outside, through its setters, getters, signals and grabbed
 * images. A test that needs a widget builds a Rig, which shows a fresh one on its own fake clock,
 * so no widget state passes from test to test. Synthetic mouse and wheel events go in, and signal
 * spies and getters tell what came out; expected numbers follow from the widget size, the track
 * duration and constant peaks of 0.5. Order matters within a test: playback time moves when the
 * test advances the clock, and spectrum levels are first read after a grab has painted the widget.
 */
#include "FakeWidgetClock.h"
#include "TestGuard.h"

#include "widgets/WaveformWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>
#include <memory>

// The waveform view: its numbers as tables, its pictures pixel by pixel, and
// mouse and wheel input through QTest. A fake clock drives the playhead timer.
class TestWaveformWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, except that a slot named like another plus _data
    // fills the table for it; the test then runs once per row. Renaming one of such a pair means
    // renaming both.
    void settersBoundTheirValues();
    void wheelZoomsTheZoomView_data();
    void wheelZoomsTheZoomView();
    void wheelZoomOfTheOverviewKeepsTheTimeUnderThePointer();
    void overviewWheelNeedsOverviewZoomAndALongEnoughTrack_data();
    void overviewWheelNeedsOverviewZoomAndALongEnoughTrack();
    void markerHits_data();
    void markerHits();
    void draggingAMarkerMovesItAndFinishes();
    void pressOnAZoomedOverviewPansOnlyPastThreePixels_data();
    void pressOnAZoomedOverviewPansOnlyPastThreePixels();
    void pressAndDragOnTheOverviewSeek();
    void scrubInTheZoomViewPausesSeeksAndPlays();
    void mouseWithoutATrackOrWithOtherButtonsDoesNothing();
    void playheadFollowsReportsAndTheClock();
    void zoomViewPlayheadMovesInWholeSteps();
    void livePcmIsRefusedUnlessItFits_data();
    void livePcmIsRefusedUnlessItFits();
    void livePcmKeepsTheLast1024Means();
    void spectrumBarCountFollowsTheWidth_data();
    void spectrumBarCountFollowsTheWidth();
    void rulerTexts_data();
    void rulerTexts();
    void remainingTimeIsNeverNegative();
    void overviewPicture();
    void cueMarkerPicture();
    void zoomViewPicture();
    void progressLinePicture();
    void liveSpectrumPicture();
    void cacheIsRedrawnOnlyWhenDirtyOrResized();
    void clearReturnsToTheFirstPicture();
};

namespace {

// The picture tests tell columns apart by these two colours, so they must differ from each other,
// from the white playhead and from the 0x11 grey background. The red parts, 0xE0 and 0x80, also
// matter to the bar count in liveSpectrumPicture().
const QColor kPlayed(0xE0, 0x70, 0x20);
const QColor kUnplayed(0x80, 0x80, 0x80);

// A shown widget of a given size with a fake clock; 8 pixels per second on the
// default 1024-pixel overview of 128 s.
struct Rig
{
    // Declared before the widget so that it is destroyed after it; the widget is given a pointer
    // to this clock.
    FakeWidgetClock clock;
    std::unique_ptr<WaveformWidget> w;

    // A duration of 0 leaves the widget without a waveform, which is how tests get the empty
    // state. With as many peaks as pixels, one peak falls on one column of the unzoomed overview.
    explicit Rig(int width = 1024, int height = 100, double duration = 128.0, int peaks = 1024)
    {
        w = std::make_unique<WaveformWidget>(nullptr, &clock);
        w->resize(width, height);
        w->show();
        // An unexposed window only logs a warning, so the test goes on and its own checks decide
        // the result.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("waveform window not exposed");
        // All peaks are equal, so a waveform row can be predicted without regard to which peaks a
        // column covers.
        if (duration > 0.0)
            w->setWaveform(QList<float>(peaks, -0.5f), QList<float>(peaks, 0.5f), duration);
        w->setColors(kPlayed, kUnplayed);
    }
    // grab() paints the widget synchronously, so a setter's effect is in the image without running
    // the event loop.
    QImage picture() { return w->grab().toImage(); }
};

// Coordinates are those of the image. They match widget coordinates only at a device pixel ratio
// of 1, because grab() returns a larger image on a scaled screen.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Sends one wheel event with an angle delta and no pixel delta, as a plain mouse wheel does. Where
// accepted is given, it receives whether the event was taken.
void wheel(QWidget *w, QPoint at, int deltaY, bool *accepted = nullptr)
{
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // A Qt event starts out accepted, so the flag is cleared first; a true read after sendEvent()
    // then comes from the delivery.
    event.setAccepted(false);
    QApplication::sendEvent(w, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Sets only the role and the position; the other fields keep the defaults of CuePoint.
CuePoint cueAt(double seconds, CueRole role = CueRole::Custom)
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    return c;
}

// Copies the floats as raw bytes in host order, so the list may go away afterwards. The size is in
// bytes: 200 samples give 800.
QByteArray interleaved(const QList<float> &samples)
{
    return QByteArray(reinterpret_cast<const char *>(samples.constData()),
        samples.size() * qsizetype(sizeof(float)));
}

} // namespace

void TestWaveformWidget::settersBoundTheirValues()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setCuePoints({ cueAt(10), cueAt(20) });
    // With two cues the valid indexes are 0 and 1; both -2 and 2 must read back as -1, the value
    // for no selection.
    w.setSelectedCueIndex(-2);
    QCOMPARE(w.selectedCueIndex(), -1);
    w.setSelectedCueIndex(2);
    QCOMPARE(w.selectedCueIndex(), -1);
    w.setSelectedCueIndex(1);
    QCOMPARE(w.selectedCueIndex(), 1);
    // Replacing the cues checks the selection against the new count: index 1 does not exist in a
    // list of one, and below, index 3 does not exist in a list of two.
    w.setCuePoints({ cueAt(10) });
    QCOMPARE(w.selectedCueIndex(), -1);
    w.setCuePoints({ cueAt(10), cueAt(20), cueAt(30), cueAt(40) });
    w.setSelectedCueIndex(3);
    w.setCuePoints({ cueAt(10), cueAt(20) });
    QCOMPARE(w.selectedCueIndex(), -1);

    // Any negative progress is expected to read back as exactly -1, the hidden state, and not as
    // the value passed in; values above 1 are held at 1.
    w.setAnalysisProgress(-0.2f);
    QCOMPARE(w.analysisProgress(), -1.0f);
    w.setAnalysisProgress(1.7f);
    QCOMPARE(w.analysisProgress(), 1.0f);
    w.setAnalysisProgress(0.25f);
    QCOMPARE(w.analysisProgress(), 0.25f);

    w.setZoomWindowSeconds(0.5);
    QCOMPARE(w.zoomWindowSeconds(), 2.0);
    w.setZoomWindowSeconds(600);
    QCOMPARE(w.zoomWindowSeconds(), 60.0);

    // Lists of different lengths: the min list's count, nothing read past the max list.
    QSignalSpy zoom(&w, &WaveformWidget::overviewZoomChanged);
    // A new waveform reports a zoom change even though nothing was zoomed, and it drops the
    // progress of 0.25 set above back to -1.
    w.setWaveform(QList<float>(300, -0.3f), QList<float>(10, 0.3f), 30.0);
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(w.analysisProgress(), -1.0f);
    // Both views are painted because each must cope with 300 minimum peaks against 10 maximum
    // peaks; the grab is the check, and the image content does not matter.
    w.setViewMode(WaveformWidget::ZoomView);
    QVERIFY(!rig.picture().isNull());
    w.setViewMode(WaveformWidget::Overview);
    QVERIFY(!rig.picture().isNull());
}

void TestWaveformWidget::wheelZoomsTheZoomView_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("to");
    // One step forward multiplies the window by 0.85 and one step back by 1.18, after which it is
    // held between 2 and 60 s. So 2.2 s becomes 1.87 and is raised to 2, and 55 s becomes 64.9 and
    // is cut to 60.
    QTest::newRow("forward from 10 s") << 10.0 << 120 << 8.5;
    QTest::newRow("backward from 10 s") << 10.0 << -120 << 11.8;
    QTest::newRow("forward stops at 2 s") << 2.2 << 120 << 2.0;
    QTest::newRow("forward at 2 s stays") << 2.0 << 120 << 2.0;
    QTest::newRow("backward stops at 60 s") << 55.0 << -120 << 60.0;
    // Only a delta above zero zooms in; zero takes the same path as a negative one.
    QTest::newRow("a zero delta zooms out") << 10.0 << 0 << 11.8;
}

void TestWaveformWidget::wheelZoomsTheZoomView()
{
    QFETCH(double, from);
    QFETCH(int, delta);
    QFETCH(double, to);
    Rig rig;
    rig.w->setViewMode(WaveformWidget::ZoomView);
    rig.w->setZoomWindowSeconds(from);
    bool accepted = false;
    wheel(rig.w.get(), QPoint(100, 50), delta, &accepted);
    QVERIFY(accepted);
    // The factors 0.85 and 1.18 have no exact binary form, so the result is compared with a
    // tolerance.
    QVERIFY(std::fabs(rig.w->zoomWindowSeconds() - to) < 1e-9);
}

void TestWaveformWidget::wheelZoomOfTheOverviewKeepsTheTimeUnderThePointer()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setOverviewZoomEnabled(true);
    QSignalSpy zoom(&w, &WaveformWidget::overviewZoomChanged);
    wheel(&w, QPoint(256, 50), 120); // t = 32 s under the pointer
    QCOMPARE(zoom.size(), 1);
    QVERIFY(w.isOverviewZoomed());
    QVERIFY(std::fabs(w.visibleDuration() - 108.8) < 1e-9);
    // The pointer stands a quarter of the way across, at 256 of 1024 pixels, so the start must be
    // a quarter of the new span before 32 s: 32 - 27.2 = 4.8 s.
    QVERIFY(std::fabs(w.visibleStart() - (32.0 - 0.25 * 108.8)) < 1e-9);
    wheel(&w, QPoint(256, 50), 120);
    QVERIFY(std::fabs(w.visibleStart() + 0.25 * w.visibleDuration() - 32.0) < 1e-9);

    // In to the 1 s minimum.
    for (int i = 0; i < 60; ++i)
        wheel(&w, QPoint(256, 50), 120);
    // From 128 s, about 30 steps of 0.85 reach 1 s, so the 60 above are more than enough; the rest
    // must leave the span at exactly 1 s.
    QCOMPARE(w.visibleDuration(), 1.0);
    // The tolerance is wider here because rounding errors of the many steps add up in the start
    // value.
    QVERIFY(std::fabs(w.visibleStart() + 0.25 - 32.0) < 1e-6);

    // Out until the span reaches the duration: the zoom switches off.
    zoom.clear();
    int steps = 0;
    // The step limit keeps a zoom that never switches off from hanging the test. At 1.18 a step,
    // about 30 steps lead from 1 s back to 128 s.
    while (w.isOverviewZoomed() && steps < 100) {
        wheel(&w, QPoint(256, 50), -120);
        ++steps;
    }
    QVERIFY(!w.isOverviewZoomed());
    QCOMPARE(w.visibleStart(), 0.0);
    QCOMPARE(w.visibleDuration(), 128.0);
    // Each step out emits one change, including the last, which switches the zoom off.
    QCOMPARE(zoom.size(), steps);

    // Near the end the start is clamped so the range stays inside the track.
    wheel(&w, QPoint(1020, 50), 120);
    QVERIFY(std::fabs(w.visibleStart() + w.visibleDuration() - 128.0) < 1e-9
        || w.visibleStart() + w.visibleDuration() < 128.0);
    w.resetOverviewZoom();
    QVERIFY(!w.isOverviewZoomed());
}

void TestWaveformWidget::overviewWheelNeedsOverviewZoomAndALongEnoughTrack_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("overview zoom off: left to the parent") << false << 128.0 << false;
    QTest::newRow("no track: left to the parent") << true << 0.0 << false;
    // This wheel event is consumed and reports a change, yet the view stays unzoomed, since the 1
    // s minimum span is longer than the whole track.
    QTest::newRow("shorter than 1 s: cannot be zoomed") << true << 0.8 << true;
}

void TestWaveformWidget::overviewWheelNeedsOverviewZoomAndALongEnoughTrack()
{
    QFETCH(bool, enabled);
    QFETCH(double, duration);
    QFETCH(bool, accepted);
    Rig rig(1024, 100, duration > 0 ? duration : 0.0);
    rig.w->setOverviewZoomEnabled(enabled);
    QSignalSpy zoom(rig.w.get(), &WaveformWidget::overviewZoomChanged);
    // Starts as the opposite of the expected value, so the comparison can pass only if wheel() has
    // written the result.
    bool was = !accepted;
    wheel(rig.w.get(), QPoint(500, 50), 120, &was);
    QCOMPARE(was, accepted);
    QVERIFY(!rig.w->isOverviewZoomed());
    QCOMPARE(zoom.size(), accepted ? 1 : 0);
}

void TestWaveformWidget::markerHits_data()
{
    // Offsets in pixels from the pointer at x 512; 8 pixels per second.
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("hit");
    // The second cue wins although the first is also within reach: a hit is decided by distance,
    // and list order only breaks a tie, as in the next row.
    QTest::newRow("5 then 4 pixels: the nearer one") << QList<int> { 5, -4 } << true << 1;
    QTest::newRow("4 and 4 pixels: the lower index") << QList<int> { -4, 4 } << true << 0;
    QTest::newRow("6 pixels is a hit") << QList<int> { 6 } << true << 0;
    // The reach is 6 pixels inclusive on both sides, so neither 7 nor -7 counts.
    QTest::newRow("7 pixels is not") << QList<int> { 7, -7 } << true << -1;
    QTest::newRow("without overview zoom no marker is hit") << QList<int> { 0 } << false << -1;
}

void TestWaveformWidget::markerHits()
{
    QFETCH(QList<int>, offsets);
    QFETCH(bool, enabled);
    QFETCH(int, hit);
    Rig rig;
    WaveformWidget &w = *rig.w;
    QList<CuePoint> cues;
    for (int off : offsets)
        cues << cueAt((512 + off) / 8.0);
    w.setCuePoints(cues);
    w.setOverviewZoomEnabled(enabled);
    QSignalSpy selected(&w, &WaveformWidget::cueMarkerSelected);
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(512, 50));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(512, 50));
    if (hit >= 0) {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toInt(), hit);
        QVERIFY(seek.isEmpty());
        // The owner selects; the widget does not.
        QCOMPARE(w.selectedCueIndex(), -1);
    } else {
        // Without a hit the press falls through to an ordinary seek, to 512 / 8 = 64 s.
        QVERIFY(selected.isEmpty());
        QCOMPARE(seek.size(), 1);
        QCOMPARE(seek[0][0].toDouble(), 64.0);
    }
}

void TestWaveformWidget::draggingAMarkerMovesItAndFinishes()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setOverviewZoomEnabled(true);
    w.setCuePoints({ cueAt(10, CueRole::Start), cueAt(64, CueRole::End) });
    QSignalSpy moved(&w, &WaveformWidget::cueMarkerMoved);
    QSignalSpy finished(&w, &WaveformWidget::cueMarkerMoveFinished);
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    // The End marker is at x 512, so this press is 2 pixels off. The first move must still give
    // 600 / 8 = 75 s: the marker goes to the pointer, and the offset of the grab is not kept.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(514, 50));
    QTest::mouseMove(&w, QPoint(600, 50));
    QTest::mouseMove(&w, QPoint(2000, 50)); // clamped to the track
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(2000, 50));
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved[0][0].toInt(), 1);
    QCOMPARE(moved[0][1].toDouble(), 75.0);
    QCOMPARE(moved[1][1].toDouble(), 128.0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toInt(), 1);
    QCOMPARE(finished[0][1].toDouble(), 128.0);
    // The widget has changed its own copy of the cue during the drag, without the owner calling
    // setCuePoints().
    QCOMPARE(w.cuePoints()[1].positionSeconds, 128.0);
    QVERIFY(seek.isEmpty());

    // The owner replaces the cues mid-drag: the stale index is dropped.
    moved.clear();
    finished.clear();
    // Takes hold of the Start marker, which the first drag left at 10 s, x 80.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(80, 50));
    w.setCuePoints({});
    QTest::mouseMove(&w, QPoint(300, 50));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(300, 50));
    QVERIFY(moved.isEmpty());
    QVERIFY(finished.isEmpty());
}

void TestWaveformWidget::pressOnAZoomedOverviewPansOnlyPastThreePixels_data()
{
    QTest::addColumn<int>("moveBy");
    QTest::addColumn<bool>("pans");
    QTest::newRow("3 pixels: a click") << 3 << false;
    QTest::newRow("-3 pixels: a click") << -3 << false;
    QTest::newRow("4 pixels: a pan") << 4 << true;
    QTest::newRow("-40 pixels: a pan") << -40 << true;
}

void TestWaveformWidget::pressOnAZoomedOverviewPansOnlyPastThreePixels()
{
    QFETCH(int, moveBy);
    QFETCH(bool, pans);
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setOverviewZoomEnabled(true);
    // Zooms around the middle: the span becomes 108.8 s and the start 64 - 54.4 = 9.6 s, which
    // leaves room to pan either way.
    wheel(&w, QPoint(512, 50), 120);
    const double start = w.visibleStart();
    const double span = w.visibleDuration();
    QSignalSpy zoom(&w, &WaveformWidget::overviewZoomChanged);
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(512, 50));
    QTest::mouseMove(&w, QPoint(512 + moveBy, 50));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(512 + moveBy, 50));
    if (pans) {
        QVERIFY(seek.isEmpty());
        QCOMPARE(zoom.size(), 1);
        // Dragging right moves the range back in time. For -40 pixels at 108.8 / 1024 = 0.10625 s
        // each, the start goes from 9.6 to 13.85 s.
        QVERIFY(std::fabs(w.visibleStart() - (start - moveBy * span / 1024.0)) < 1e-9);
    } else {
        QVERIFY(zoom.isEmpty());
        QCOMPARE(seek.size(), 1);
        // A click seeks to where the button is released, not to where it was pressed. Three pixels
        // to the right of the middle gives 9.6 + 515 * 0.10625 = 64.31875 s.
        const double expected = start + (512.0 + moveBy) / 1024.0 * span;
        QVERIFY(std::fabs(seek[0][0].toDouble() - expected) < 1e-9);
        QCOMPARE(w.displayedPosition(), seek[0][0].toDouble());
        QCOMPARE(w.visibleStart(), start);
    }
    // Dragged far left, the range stops at the track's start.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 50));
    // 900 pixels are worth about 95.6 s, far more than the start value in any row, so the range
    // must stop at exactly 0.
    QTest::mouseMove(&w, QPoint(1000, 50));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(1000, 50));
    QCOMPARE(w.visibleStart(), 0.0);
}

void TestWaveformWidget::pressAndDragOnTheOverviewSeek()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(256, 50));
    // The unzoomed overview seeks on the press itself; the zoomed one must wait to tell a click
    // from a pan.
    QCOMPARE(seek.size(), 1);
    QCOMPARE(seek[0][0].toDouble(), 32.0);
    // Position reports wait while the user drags.
    w.setPosition(90.0);
    QCOMPARE(w.displayedPosition(), 32.0);
    QTest::mouseMove(&w, QPoint(512, 50));
    // A pointer left of the widget seeks to 0 and not to a negative time.
    QTest::mouseMove(&w, QPoint(-50, 50));
    QCOMPARE(seek.size(), 3);
    QCOMPARE(seek[1][0].toDouble(), 64.0);
    QCOMPARE(seek[2][0].toDouble(), 0.0);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(-50, 50));
    QCOMPARE(seek.size(), 3);
    // The release adds no seek, and the 90 s reported during the drag is not applied afterwards
    // either; the next report moves the playhead again.
    QCOMPARE(w.playheadColumn(), 0);
    w.setPosition(90.0);
    QCOMPARE(w.displayedPosition(), 90.0);
}

void TestWaveformWidget::scrubInTheZoomViewPausesSeeksAndPlays()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setViewMode(WaveformWidget::ZoomView);
    w.setPosition(40.0);
    w.setPlaying(true);
    QStringList order;
    // All three signals write into one list, because their order is what counts here; separate
    // spies would not show it.
    connect(&w, &WaveformWidget::pauseRequested, [&order] { order << "pause"; });
    connect(&w, &WaveformWidget::playRequested, [&order] { order << "play"; });
    connect(&w, &WaveformWidget::seekRequested,
        [&order](double t) { order << QStringLiteral("seek %1").arg(t); });
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(500, 50));
    QCOMPARE(order, QStringList { "pause" });
    QTest::mouseMove(&w, QPoint(602, 50)); // 102 pixels to the right: back in time
    w.setPosition(70.0);
    // The window is 10 s over 1024 pixels, so 102 pixels are worth 0.99609375 s and the position
    // is 39.00390625 s. The report of 70 s must have no effect during the scrub.
    QVERIFY(std::fabs(w.displayedPosition() - (40.0 - 102 * 10.0 / 1024)) < 1e-9);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(602, 50));
    // The move itself emits nothing. The release seeks first and resumes second, so playback
    // starts at the new position.
    QCOMPARE(order.size(), 3);
    QCOMPARE(order[1], QStringLiteral("seek %1").arg(40.0 - 102 * 10.0 / 1024));
    QCOMPARE(order[2], QStringLiteral("play"));

    // Not playing: no pause, no play; clamped at the track's start.
    w.setPlaying(false);
    w.setPosition(3.0);
    order.clear();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 50));
    // 990 pixels to the right would go back about 9.7 s from 3 s, so the position is held at 0.
    QTest::mouseMove(&w, QPoint(1000, 50));
    QCOMPARE(w.displayedPosition(), 0.0);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(1000, 50));
    QCOMPARE(order, QStringList { QStringLiteral("seek %1").arg(0.0) });
}

void TestWaveformWidget::mouseWithoutATrackOrWithOtherButtonsDoesNothing()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(100, 50));
    QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(100, 50));
    QTest::mousePress(&w, Qt::MiddleButton, {}, QPoint(100, 50));
    QTest::mouseRelease(&w, Qt::MiddleButton, {}, QPoint(100, 50));
    QVERIFY(seek.isEmpty());

    Rig empty(1024, 100, 0.0);
    QSignalSpy none(empty.w.get(), &WaveformWidget::seekRequested);
    QTest::mousePress(empty.w.get(), Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseRelease(empty.w.get(), Qt::LeftButton, {}, QPoint(100, 50));
    // A positive duration alone is not enough for a seek; the widget also needs peaks.
    empty.w->setWaveform({}, {}, 30.0); // duration without peaks
    QTest::mousePress(empty.w.get(), Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseRelease(empty.w.get(), Qt::LeftButton, {}, QPoint(100, 50));
    QVERIFY(none.isEmpty());
}

void TestWaveformWidget::playheadFollowsReportsAndTheClock()
{
    Rig rig(1000, 100, 100.0, 1000); // 10 columns per second
    WaveformWidget &w = *rig.w;
    w.setPosition(20.0);
    QCOMPARE(w.displayedPosition(), 20.0);
    QCOMPARE(w.playheadColumn(), 200);
    w.setPlaying(true);

    // 0.05 s behind the previous report: left to the timer.
    w.setPosition(19.95);
    QCOMPARE(w.displayedPosition(), 20.0);
    // 0.2 s behind: at once.
    w.setPosition(19.75);
    QCOMPARE(w.displayedPosition(), 19.75);

    // The timer extrapolates from the last report...
    rig.clock.advanceMs(160);
    // 19.75 s plus 160 ms is 19.91 s; the tolerance leaves room for about one timer tick.
    QVERIFY(std::fabs(w.displayedPosition() - 19.91) < 0.017);
    // ...by at most 0.5 s.
    rig.clock.advanceMs(3000);
    // The limit is 19.75 + 0.5 = 20.25 s, which falls in column 202 at 10 columns per second.
    // Without it, 3 s without a report would carry the playhead to about 22.9 s.
    QCOMPARE(w.playheadColumn(), 202);
    QVERIFY(w.displayedPosition() > 20.2 && w.displayedPosition() <= 20.25);
    // ...and never past the end.
    w.setPosition(99.8);
    // The 0.5 s limit alone would allow 100.3 s, so this checks the separate stop at the track's
    // duration.
    rig.clock.advanceMs(1000);
    QCOMPARE(w.displayedPosition(), 100.0);

    // Stopped: reports move the playhead at once, the timer no longer runs.
    w.setPlaying(false);
    w.setPosition(50.0);
    QCOMPARE(w.displayedPosition(), 50.0);
    // A count that stays the same proves that no timer callback ran, which an unchanged position
    // alone would not.
    const int fired = rig.clock.firedCount();
    rig.clock.advanceMs(500);
    QCOMPARE(rig.clock.firedCount(), fired);
    QCOMPARE(w.displayedPosition(), 50.0);
}

void TestWaveformWidget::zoomViewPlayheadMovesInWholeSteps()
{
    Rig rig(1000, 100, 100.0, 1000);
    WaveformWidget &w = *rig.w;
    w.setViewMode(WaveformWidget::ZoomView);
    w.setZoomWindowSeconds(10.0); // 0.01 s per device pixel
    w.setPosition(5.0);
    // In this view the column is counted from the start of the track, 5 s / 0.01 s, and not from
    // the left edge of the widget, where the playhead stays in the centre.
    QCOMPARE(w.playheadColumn(), 500);
    w.setPlaying(true);
    rig.clock.advanceMs(100);
    const double steps = w.displayedPosition() / 0.01;
    // The displayed time must be a whole multiple of 0.01 s, so the picture shifts by whole
    // pixels. Dividing by 0.01 is inexact, hence the tolerance.
    QVERIFY(std::fabs(steps - std::round(steps)) < 1e-6);
    QCOMPARE(w.playheadColumn(), int(std::round(steps)));
    QVERIFY(w.displayedPosition() > 5.08 && w.displayedPosition() < 5.11);
    bool accepted = false;
    wheel(&w, QPoint(10, 10), 120, &accepted);
    // One wheel step makes the window 8.5 s and a pixel 0.0085 s, so the column number must be
    // worked out anew for the same position.
    QCOMPARE(w.playheadColumn(), int(std::lround(w.displayedPosition() / (8.5 / 1000))));
}

void TestWaveformWidget::livePcmIsRefusedUnlessItFits_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("kept");
    // 2 channels * 100 frames * 4 bytes per float = 800 bytes. A block that falls short of this by
    // one byte is dropped whole, not kept in part.
    QTest::newRow("fits") << true << true << 2 << 100 << 800 << 100;
    QTest::newRow("not live") << false << true << 2 << 100 << 800 << 0;
    QTest::newRow("not playing") << true << false << 2 << 100 << 800 << 0;
    QTest::newRow("no channels") << true << true << 0 << 100 << 800 << 0;
    QTest::newRow("negative frames") << true << true << 2 << -100 << 800 << 0;
    QTest::newRow("one byte short") << true << true << 2 << 100 << 799 << 0;
    // 65536 * 65536 is 2 to the power 32, which wraps to 0 in 32 bits; a size check done in int
    // would see a need of 0 bytes and let this block pass.
    QTest::newRow("counts that overflow an int") << true << true << 65536 << 65536 << 800 << 0;
}

void TestWaveformWidget::livePcmIsRefusedUnlessItFits()
{
    QFETCH(bool, live);
    QFETCH(bool, playing);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, bytes);
    QFETCH(int, kept);
    Rig rig;
    rig.w->setLiveMode(live);
    rig.w->setPlaying(playing);
    rig.w->appendLivePcm(QByteArray(bytes, '\0'), channels, frames);
    QCOMPARE(rig.w->liveSamples().size(), kept);
}

void TestWaveformWidget::livePcmKeepsTheLast1024Means()
{
    Rig rig;
    WaveformWidget &w = *rig.w;
    w.setLiveMode(true);
    w.setPlaying(true);
    // Stereo frames k: left k, right k + 1, mean k + 0.5.
    auto frames = [](int from, int count) {
        QList<float> s;
        for (int k = from; k < from + count; ++k)
            s << float(k) << float(k + 1);
        return interleaved(s);
    };
    w.appendLivePcm(frames(0, 1000), 2, 1000);
    w.appendLivePcm(frames(1000, 500), 2, 500);
    QList<float> kept = w.liveSamples();
    QCOMPARE(kept.size(), 1024);
    // 1500 frames have come in, so the first 476 drop out and frame 476 with mean 476.5 is the
    // oldest kept. The window runs across the boundary of the two blocks.
    QCOMPARE(kept.first(), 476.5f);
    QCOMPARE(kept.last(), 1499.5f);
    // One block longer than the whole window.
    w.appendLivePcm(frames(5000, 1500), 2, 1500);
    kept = w.liveSamples();
    QCOMPARE(kept.size(), 1024);
    // The same rule within one block: 1500 - 1024 = 476 frames are skipped, so the first one kept
    // is 5000 + 476.
    QCOMPARE(kept.first(), 5476.5f);
    QCOMPARE(kept.last(), 6499.5f);
    // Stopping empties the samples and the bars.
    rig.picture();
    QVERIFY(!w.spectrumLevels().isEmpty());
    w.setPlaying(false);
    QVERIFY(w.liveSamples().isEmpty());
    // The bars stay in the list at level 0; only the samples are removed.
    for (float level : w.spectrumLevels())
        QCOMPARE(level, 0.0f);
}

void TestWaveformWidget::spectrumBarCountFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bars");
    // The rows agree with one bar for every 16 full pixels and at most 22: 111 / 16 gives 6, 112 /
    // 16 gives 7, and 400 / 16 would give 25 but is held to 22.
    QTest::newRow("100") << 100 << 6;
    QTest::newRow("111") << 111 << 6;
    QTest::newRow("112") << 112 << 7;
    QTest::newRow("200") << 200 << 12;
    QTest::newRow("366") << 366 << 22;
    QTest::newRow("367") << 367 << 22;
    QTest::newRow("400") << 400 << 22;
    QTest::newRow("1920") << 1920 << 22;
}

void TestWaveformWidget::spectrumBarCountFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, bars);
    QCOMPARE(WaveformWidget::spectrumBarCount(width), bars);
    Rig rig(width, 80, 0.0);
    rig.w->setLiveMode(true);
    rig.w->setPlaying(true);
    // Checks that the painted widget arrives at the same count as the static function, with no
    // samples received yet.
    rig.picture();
    QCOMPARE(rig.w->spectrumLevels().size(), bars);
}

void TestWaveformWidget::rulerTexts_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // Rounding to whole seconds comes before the split into minutes and hours; the other way
    // round, 59.5 would read 00:60. The hours appear from one hour on, without a leading zero.
    QTest::newRow("59.5 s") << 59.5 << "01:00";
    QTest::newRow("3725 s") << 3725.0 << "1:02:05";
    QTest::newRow("0") << 0.0 << "00:00";
    QTest::newRow("half a second rounds up") << 0.5 << "00:01";
    QTest::newRow("59.4 s") << 59.4 << "00:59";
    QTest::newRow("3599.5 s is an hour") << 3599.5 << "1:00:00";
    QTest::newRow("negative") << -3.0 << "00:00";
    QTest::newRow("ten hours") << 36000.0 << "10:00:00";
}

void TestWaveformWidget::rulerTexts()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(WaveformWidget::formatTime(seconds), text);
}

void TestWaveformWidget::remainingTimeIsNeverNegative()
{
    // Past the end the remaining time reads as at the end: the right half of
    // the ruler looks the same.
    Rig rig(400, 100, 100.0, 400);
    rig.w->setPosition(100.0);
    // Cuts out the right half of the ruler, which starts at row 84, so the elapsed time on the
    // left takes no part in the comparison.
    const QImage atEnd = rig.picture().copy(200, 84, 200, 16);
    rig.w->setPosition(105.0);
    const QImage past = rig.picture().copy(200, 84, 200, 16);
    QCOMPARE(past, atEnd);
    rig.w->setPosition(90.0);
    // Shows that the cut-out does contain text that changes with the position; without this, two
    // blank areas would compare equal as well.
    QVERIFY(rig.picture().copy(200, 84, 200, 16) != atEnd);
}

void TestWaveformWidget::overviewPicture()
{
    // 400 x 100 with the ruler: waveform height 84, centre 42, scale 32, so
    // peaks of +-0.5 reach from row 26 to row 58.
    Rig rig(400, 100, 40.0, 400);
    rig.w->setPosition(10.0); // played count 100
    const QImage img = rig.picture();
    QCOMPARE(pixel(img, 50, 26), kPlayed);
    QCOMPARE(pixel(img, 50, 58), kPlayed);
    QCOMPARE(pixel(img, 50, 25), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(img, 50, 59), QColor(0x11, 0x11, 0x11));
    // Columns 0 to 99 are played, 100 is the playhead and 101 the first unplayed one, so an error
    // of one column shows up here.
    QCOMPARE(pixel(img, 99, 40), kPlayed);
    QCOMPARE(pixel(img, 100, 40), QColor(Qt::white));
    QCOMPARE(pixel(img, 100, 2), QColor(Qt::white));
    // Row 83 is the last above the ruler, whose top line is row 84; the playhead must fill the
    // waveform height and end there.
    QCOMPARE(pixel(img, 100, 83), QColor(Qt::white));
    QCOMPARE(pixel(img, 101, 40), kUnplayed);
    QCOMPARE(pixel(img, 300, 40), kUnplayed);
    // Frame, ruler strip and its top line.
    for (const QPoint &p : { QPoint(0, 50), QPoint(399, 50), QPoint(200, 0), QPoint(200, 99) })
        QCOMPARE(pixel(img, p.x(), p.y()), QColor(0x2E, 0x2E, 0x2E));
    QCOMPARE(pixel(img, 200, 84), QColor(0x44, 0x44, 0x44));
    QCOMPARE(pixel(img, 200, 92), QColor(0x18, 0x18, 0x18));
    // Elapsed and remaining time in the ruler's corners.
    auto hasText = [&img](int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 86; y < 99; ++y)
                if (qGray(img.pixel(x, y)) > 0x60)
                    return true;
        return false;
    };
    QVERIFY(hasText(4, 60));
    QVERIFY(hasText(340, 396));

    // Without the ruler the waveform takes the whole height (centre 50, scale 40).
    rig.w->setTimeRulerVisible(false);
    const QImage full = rig.picture();
    QCOMPARE(pixel(full, 50, 30), kPlayed);
    QCOMPARE(pixel(full, 50, 70), kPlayed);
    QCOMPARE(pixel(full, 50, 71), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(full, 100, 98), QColor(Qt::white));

    // At the end there is no playhead.
    rig.w->setPosition(40.0);
    const QImage end = rig.picture();
    // Column 399 belongs to the frame, so 398 is the last one that can show the waveform.
    QCOMPARE(pixel(end, 399 - 1, 40), kPlayed);
}

void TestWaveformWidget::cueMarkerPicture()
{
    Rig rig(400, 100, 40.0, 400);
    WaveformWidget &w = *rig.w;
    // At 10 pixels per second the markers are at x 300 and x 50. The list is not in time order, so
    // each colour must follow its own cue.
    w.setCuePoints({ cueAt(30.0, CueRole::Start), cueAt(5.0, CueRole::End) });
    const QColor start = cuePointKindColor(CueRole::Start);
    const QColor end = cuePointKindColor(CueRole::End);
    QImage img = rig.picture();
    // 2 pixels wide, over the waveform height only.
    QCOMPARE(pixel(img, 299, 10), start);
    QCOMPARE(pixel(img, 300, 10), start);
    QCOMPARE(pixel(img, 301, 10), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(img, 300, 83), start);
    QCOMPARE(pixel(img, 300, 84), QColor(0x44, 0x44, 0x44));
    QCOMPARE(pixel(img, 50, 10), end);

    w.setSelectedCueIndex(0);
    img = rig.picture();
    QCOMPARE(pixel(img, 301, 10), start); // 3 pixels when selected
    QCOMPARE(pixel(img, 302, 10), QColor(0x11, 0x11, 0x11));

    // Handles with overview zoom: 7 x 7, darker outline, filled.
    w.setOverviewZoomEnabled(true);
    img = rig.picture();
    // QColor keeps 16 bits per channel, and darker() can return values between two 8-bit steps, so
    // both sides are reduced with rgb() before comparing.
    QCOMPARE(pixel(img, 297, 3).rgb(), start.darker(150).rgb());
    QCOMPARE(pixel(img, 303, 6).rgb(), start.darker(150).rgb());
    QCOMPARE(pixel(img, 298, 3), start);
    QCOMPARE(pixel(img, 304, 3), QColor(0x11, 0x11, 0x11));

    // A marker at the very start stays inside the widget.
    w.setCuePoints({ cueAt(0.0, CueRole::Start) });
    img = rig.picture();
    QCOMPARE(pixel(img, 1, 40), start);
    // A handle centred on x 0 would cover -3 to 3 and have its darker outline on column 3. The
    // fill colour there shows that the handle has moved inside.
    QCOMPARE(pixel(img, 3, 3), start);
}

void TestWaveformWidget::zoomViewPicture()
{
    // 400 wide, a 10 s window around 20 s: played left of the centre column,
    // the playhead at x 200 over the whole height (centre 50, scale 40).
    Rig rig(400, 100, 40.0, 400);
    rig.w->setViewMode(WaveformWidget::ZoomView);
    rig.w->setTimeRulerVisible(false);
    rig.w->setPosition(20.0);
    QImage img = rig.picture();
    QCOMPARE(pixel(img, 100, 35), kPlayed);
    QCOMPARE(pixel(img, 199, 35), kPlayed);
    QCOMPARE(pixel(img, 200, 35), QColor(Qt::white));
    QCOMPARE(pixel(img, 200, 3), QColor(Qt::white));
    QCOMPARE(pixel(img, 201, 35), kUnplayed);
    QCOMPARE(pixel(img, 100, 70), kPlayed);
    QCOMPARE(pixel(img, 100, 71), QColor(0x11, 0x11, 0x11));
    // Near the start the columns before the track stay empty, the centre line shows.
    rig.w->setPosition(2.0);
    img = rig.picture();
    QCOMPARE(pixel(img, 50, 35), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(img, 50, 50), QColor(0x33, 0x33, 0x33));
    QCOMPARE(pixel(img, 150, 35), kPlayed);
}

void TestWaveformWidget::progressLinePicture()
{
    Rig rig(400, 100, 0.0);
    rig.w->setAnalysisProgress(0.5f);
    QImage img = rig.picture();
    // 2 pixels on the centre line (42) up to x 200, then the grey centre line.
    QCOMPARE(pixel(img, 100, 42), kPlayed);
    QCOMPARE(pixel(img, 100, 41), kPlayed);
    // Half of 400 pixels is 200, so column 199 must still be coloured.
    QCOMPARE(pixel(img, 199, 42), kPlayed);
    QCOMPARE(pixel(img, 300, 42), QColor(0x33, 0x33, 0x33));
    QCOMPARE(pixel(img, 100, 30), QColor(0x11, 0x11, 0x11));
    // Hidden: only the background and the frame.
    rig.w->setAnalysisProgress(-1.0f);
    img = rig.picture();
    QCOMPARE(pixel(img, 100, 42), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(img, 300, 42), QColor(0x11, 0x11, 0x11));
    QCOMPARE(pixel(img, 0, 42), QColor(0x2E, 0x2E, 0x2E));
    // Not in the zoom view.
    rig.w->setAnalysisProgress(0.5f);
    rig.w->setViewMode(WaveformWidget::ZoomView);
    img = rig.picture();
    QCOMPARE(pixel(img, 100, 42), QColor(0x11, 0x11, 0x11));
}

void TestWaveformWidget::liveSpectrumPicture()
{
    Rig rig(200, 80, 0.0);
    WaveformWidget &w = *rig.w;
    w.setTimeRulerVisible(false);
    w.setLiveMode(true);
    w.setPlaying(true);
    // A tone in each band's neighbourhood: every bar rises above its minimum.
    QList<float> samples;
    for (int i = 0; i < 1024; ++i) {
        double v = 0.0;
        // Twelve tones spaced evenly by ratio from 90 to 6000 Hz, one for each of the 12 bars of a
        // 200-pixel widget. At 0.08 each their sum cannot exceed 0.96, so the signal stays within
        // full scale.
        for (int b = 0; b < 12; ++b)
            v += 0.08 * std::sin(2 * M_PI * 90.0 * std::pow(6000.0 / 90.0, b / 11.0) * i / 48000.0);
        samples << float(v);
    }
    w.appendLivePcm(interleaved(samples), 1, 1024);
    // Gives the levels ten ticks to rise before the picture is taken.
    for (int i = 0; i < 10; ++i)
        rig.clock.advanceMs(WaveformWidget::kTickMs);
    const QImage img = rig.picture();
    // Count the bars along the centre row (40).
    int bars = 0;
    bool inBar = false;
    for (int x = 1; x < 199; ++x) {
        // A bar is on where red exceeds 0x90, which the played colour meets and both the unplayed
        // grey and the background do not. Counting only the change from off to on makes a wide bar
        // count once; the frame columns are left out.
        const bool on = qRed(img.pixel(x, 40)) > 0x90;
        if (on && !inBar)
            ++bars;
        inBar = on;
    }
    QCOMPARE(bars, 12);
    for (float level : w.spectrumLevels())
        QVERIFY(level > 0.05f && level <= 1.0f);
    // Stopping sets every bar to 0.
    w.setPlaying(false);
    QCOMPARE(w.spectrumLevels(), QList<float>(12, 0.0f));
}

void TestWaveformWidget::cacheIsRedrawnOnlyWhenDirtyOrResized()
{
    Rig rig(1000, 100, 100.0, 1000);
    WaveformWidget &w = *rig.w;
    rig.picture();
    // Showing the window may already have painted it, so the count is taken as a baseline and only
    // differences from it are checked.
    const int first = w.cacheRedrawCount();
    rig.picture();
    w.repaint();
    QCOMPARE(w.cacheRedrawCount(), first);
    // Markers, selection and texts are not in the cache.
    w.setCuePoints({ cueAt(10.0) });
    w.setSelectedCueIndex(0);
    rig.picture();
    QCOMPARE(w.cacheRedrawCount(), first);
    // Moving the playhead changes which columns are played, and this must cost exactly one redraw.
    w.setPosition(20.0);
    rig.picture();
    QCOMPARE(w.cacheRedrawCount(), first + 1);
    w.resize(900, 100);
    rig.picture();
    QCOMPARE(w.cacheRedrawCount(), first + 2);
    // Playing: ticks that stay within a device column redraw nothing.
    w.resize(1000, 100);
    w.setPosition(20.0);
    rig.picture();
    const int before = w.cacheRedrawCount();
    w.setPlaying(true);
    for (int i = 0; i < 6; ++i) {
        rig.clock.advanceMs(WaveformWidget::kTickMs);
        rig.picture();
    }
    // 96 ms is one column of 0.1 s at most, after the first.
    QVERIFY2(w.cacheRedrawCount() - before <= 2,
        qPrintable(QString::number(w.cacheRedrawCount() - before)));
}

void TestWaveformWidget::clearReturnsToTheFirstPicture()
{
    // The reference widget never had a waveform. It must have the same size as the other, since
    // images of different sizes never compare equal.
    Rig fresh(400, 100, 0.0);
    const QImage first = fresh.picture();
    Rig rig(400, 100, 40.0, 400);
    WaveformWidget &w = *rig.w;
    w.setCuePoints({ cueAt(5.0) });
    w.setPosition(12.0);
    w.setPlaying(true);
    w.setOverviewZoomEnabled(true);
    wheel(&w, QPoint(100, 50), 120);
    // Created after the wheel step, so it counts only the change that clear() reports.
    QSignalSpy zoom(&w, &WaveformWidget::overviewZoomChanged);
    w.clear();
    QCOMPARE(zoom.size(), 1);
    QVERIFY(!w.isPlaying());
    QCOMPARE(w.duration(), 0.0);
    QCOMPARE(w.displayedPosition(), 0.0);
    QVERIFY(w.cuePoints().isEmpty());
    QCOMPARE(w.analysisProgress(), -1.0f);
    QVERIFY(!w.isOverviewZoomed());
    // Overview zoom is still switched on by the test's own call, and the pictures must match all
    // the same.
    QCOMPARE(rig.picture(), first);
}

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included here, after the
// class definition, for the test to link.
ORVIX_TEST_MAIN(TestWaveformWidget)
#include "tst_WaveformWidget.moc"
