/*
 * Runs a dialog on a virtual X display and checks it from outside the process: xdotool supplies
 * the mouse and key input, and a Python script supplies the accessible names. `main` brings up the
 * display and the accessibility bus before `QApplication` and leaves the outcome in `g_display`
 * and `g_bus`; the tests read these to decide whether to run or skip. Each test builds its own
 * dialog, shows it on the tab it needs through `showDialog`, turns widget positions into screen
 * coordinates for xdotool, and then compares the widgets' state with what the drag or key should
 * have produced.
 */
#include "AccessibilityBus.h"
#include "library/CuePoint.h"
#include "LibraryTestRig.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/TrackPropertiesDialog.h"
#include "widgets/WaveformWidget.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The track properties dialog in a real X window: xdotool drags tags between
// the lists and within one, presses Delete, drags a cue marker on the
// waveform; a pyatspi script reads the accessible names a screen reader hears.
namespace {

using XdoTool::at;
using XdoTool::xdotool;
using XdoTool::dragSteps;

// Empty means no display came up, and `initTestCase` then skips the whole run.
QByteArray g_display;
// Points at the bus object in `main`, which owns it; null makes only `screenReaderNames` skip.
AccessibilityBus *g_bus = nullptr;

// The item rectangle is in viewport coordinates, so the viewport does the mapping and not the
// list, whose frame would shift the point. The row must exist and be scrolled into view, or the
// point lies outside the list.
QPoint itemCentre(QListWidget *list, int row)
{
    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
}

QStringList texts(const QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t.append(list->item(i)->text());
    return t;
}

// Takes the application name and the wanted names joined by `|`, so no name may contain that
// character. It polls up to 150 times with 0.1 s pauses, at least 15 s in all, until an
// application of that name exposes the waveform, and exits with 1 if none does. A missing wanted
// name still exits with 0 and prints `name: False`, so the caller has to read the output as well.
const char *kScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

wanted = sys.argv[2].split('|')
app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            if any(a.name == 'Cue point waveform' for a in walk(candidate)):
                app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)
names = set(a.name for a in walk(app))
for name in wanted:
    print('%s: %s' % (name, name in names))
)PY";

} // namespace

class TestTrackPropertiesDialogX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Exposure and activation are both awaited because xdotool acts on what is really on screen
    // and its key presses go to the active window. The tab is switched last, and the short wait
    // lets its page be laid out before a test computes coordinates.
    static void showDialog(TrackPropertiesDialog &dialog, int tab)
    {
        dialog.move(10, 10);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
        QTest::qWait(100);
    }

private slots:
    void initTestCase()
    {
        // A skip in `initTestCase` skips every test in the class.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
    }

    // A library tag dragged onto the track's list is assigned once; dragged
    // again it adds nothing; a drag within one list reorders nothing; a
    // track tag dragged back onto the library's list is unassigned.
    void tagDrags()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // The names are in alphabetical order, so library rows 0, 1 and 2 are ads, jingle and rock
        // in the drags below.
        for (const char *name : { "ads", "jingle", "rock" })
            QVERIFY(rig.lib->addTag(QLatin1String(name)) > 0);
        TrackPropertiesData d;
        d.title = QStringLiteral("Song");
        TrackPropertiesDialog dialog(d);
        showDialog(dialog, 1);
        auto *library = dialog.findChild<QListWidget *>(QStringLiteral("tagListWidget"));
        auto *track = dialog.findChild<QListWidget *>(QStringLiteral("trackTagListWidget"));
        // A point inside the track list's viewport, fixed once and reused as the drop target for
        // the three assigning drags.
        const QPoint into = track->viewport()->mapToGlobal(QPoint(30, 60));

        QVERIFY(xdotool(dragSteps(itemCentre(library, 2), into)));
        QCOMPARE(texts(track), QStringList({ QStringLiteral("rock") }));
        QVERIFY(xdotool(dragSteps(itemCentre(library, 2), into)));
        QCOMPARE(texts(track), QStringList({ QStringLiteral("rock") }));
        // Row 0 is ads; it lands after rock, so the track list keeps the order of assignment and
        // is not sorted.
        QVERIFY(xdotool(dragSteps(itemCentre(library, 0), into)));
        QCOMPARE(texts(track), QStringList({ QStringLiteral("rock"), QStringLiteral("ads") }));

        // Within one list: nothing moves, nothing is copied.
        QVERIFY(xdotool(dragSteps(itemCentre(library, 0), itemCentre(library, 2) + QPoint(0, 4))));
        QCOMPARE(texts(library),
            QStringList(
                { QStringLiteral("ads"), QStringLiteral("jingle"), QStringLiteral("rock") }));
        QVERIFY(xdotool(dragSteps(itemCentre(track, 0), itemCentre(track, 1) + QPoint(0, 4))));
        QCOMPARE(texts(track), QStringList({ QStringLiteral("rock"), QStringLiteral("ads") }));

        // Back onto the library's list: unassigned, the library keeps it.
        track->clearSelection();
        // Row 0 is rock, so only ads remains. The selection was cleared first so that rows left
        // selected by earlier drags do not travel along with it.
        QVERIFY(xdotool(
            dragSteps(itemCentre(track, 0), library->viewport()->mapToGlobal(QPoint(30, 80)))));
        QCOMPARE(texts(track), QStringList({ QStringLiteral("ads") }));
        QCOMPARE(library->count(), 3);

        // Delete on the track's list unassigns the selection, no question.
        track->setFocus();
        // Both the current row and the selection are set, and the list has focus, so the key press
        // reaches it with exactly one tag to remove.
        track->setCurrentRow(0);
        track->item(0)->setSelected(true);
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Delete") }));
        QCOMPARE(track->count(), 0);
        // The dialog itself may be the modal widget; any other one would be a confirmation box.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &dialog);
    }

    // A real drag of the Start marker past the End marker re-sorts the list on
    // release and keeps Start selected.
    void cueMarkerDrag()
    {
        TrackPropertiesData d;
        d.title = QStringLiteral("Song");
        d.duration = 100.0;
        CuePoint start;
        start.role = CueRole::Start;
        start.positionSeconds = 10.0;
        CuePoint end;
        end.role = CueRole::End;
        end.positionSeconds = 60.0;
        d.cuePoints = { start, end };
        TrackPropertiesDialog dialog(d);
        showDialog(dialog, 2);
        auto *wave = dialog.findChild<WaveformWidget *>(QStringLiteral("cueWaveform"));
        // The markers are hit only while the waveform has peaks.
        wave->setWaveform(QList<float>(400, -0.5f), QList<float>(400, 0.5f), 100.0);
        // Gives the waveform the dialog's own cue list, so marker indexes mean the same in both.
        wave->setCuePoints(dialog.cuePoints());
        QSignalSpy finished(wave, &WaveformWidget::cueMarkerMoveFinished);
        // Maps seconds to a pixel over the 100 s length: at a width of 400, 10 s gives x = 40 and
        // 80 s gives x = 320.
        const auto xFor = [wave](double s) { return int(wave->width() * s / 100.0); };
        const int y = 30;
        QVERIFY(xdotool(dragSteps(
            wave->mapToGlobal(QPoint(xFor(10.0), y)), wave->mapToGlobal(QPoint(xFor(80.0), y)))));
        // One drag has to end in one finished signal, however many mouse moves it took.
        QCOMPARE(finished.count(), 1);
        const QList<CuePoint> cues = dialog.cuePoints();
        // Start moves from 10 s to about 80 s, past End at 60 s, so the order by position becomes
        // End, Start.
        QCOMPARE(cues.at(0).role, CueRole::End);
        QCOMPARE(cues.at(1).role, CueRole::Start);
        // Whole pixels cannot hit 80 s exactly, hence the tolerance of 2 s.
        QVERIFY2(qAbs(cues.at(1).positionSeconds - 80.0) < 2.0,
            qPrintable(QString::number(cues.at(1).positionSeconds)));
        QCOMPARE(cues.at(1).origin, CueOrigin::ByHand);
        QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("cueListWidget"))->currentRow(), 1);
        // The selection follows the cue to its new index 1, in the list and on the waveform alike.
        QCOMPARE(wave->selectedCueIndex(), 1);
    }

    void screenReaderNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        TrackPropertiesData d;
        d.title = QStringLiteral("Song");
        d.duration = 10.0;
        TrackPropertiesDialog dialog(d);
        showDialog(dialog, 0);
        // Some of these widgets sit on tabs that are not showing; the script walks the whole tree,
        // so they must be exposed all the same.
        const QStringList names { QStringLiteral("Track properties"),
            QStringLiteral("All library tags"), QStringLiteral("This track's tags"),
            QStringLiteral("Assign selected tag to this track"),
            QStringLiteral("Remove selected tag from this track"),
            QStringLiteral("Cue point waveform"), QStringLiteral("Play / Pause"),
            QStringLiteral("Stop"), QStringLiteral("Cue points"),
            QStringLiteral("Remove cue point"), QStringLiteral("Re-measure loudness") };
        const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
            { QCoreApplication::applicationName(), names.join(QLatin1Char('|')) }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QString out = QString::fromUtf8(r.output);
        // The `: True` suffix is needed because the script prints each wanted name whether it was
        // found or not.
        for (const QString &name : names)
            QVERIFY2(out.contains(name + QStringLiteral(": True")), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    // Must come before `QApplication`, which connects to the display while it is being
    // constructed. As `xvfb` and `bus` are declared earlier, they are also destroyed after the
    // application.
    g_display = bus.startDesktop(xvfb, 1024, 768, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    // Lets `icons:` paths resolve to the source tree's dark images.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestTrackPropertiesDialogX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_TrackPropertiesDialogX11.moc"
