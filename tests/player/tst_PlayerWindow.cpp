/*
 * Drives a real PlayerWindow and checks it from outside: docks and menus, layout saving and
 * restoring, settings, status messages, closing, worker shutdown and crossfades. One
 * SettingsManager instance, pointed at an ini file in a temporary folder, carries state from one
 * window to the next, so a restart is played by building a second window after the first has
 * stored its settings. Before each test the player settings go back to defaults and the spoken
 * texts are cleared. Fades run on a hand-moved clock, while decks, docks and workers run in real
 * time and are waited for.
 */
#include "FakeWidgetClock.h"
#include "LibraryTestRig.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "ScriptedReadDevice.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "library/ConsolidateWorker.h"
#include "library/CueScanQueue.h"
#include "library/ImportWorker.h"
#include "player/DeckCrossfade.h"
#include "player/DeckSongs.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "stations/StationStatusWidget.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Looks the action up by object name and returns null when there is no match. Most callers use the
// result at once, so the object names of the actions are part of what these tests fix.
QAction *action(PlayerWindow &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}

// Also a lookup by object name with null for no match. The table in formDocksAndMenus() checks the
// pointer first and prints the missing name.
QDockWidget *dock(PlayerWindow &w, const char *name)
{
    return w.findChild<QDockWidget *>(QLatin1String(name));
}

// Reads the Player group through its own QSettings, so the comparison covers what reached the file
// and not what the window holds in memory. Key names are relative to the group, and array entries
// come out as paths such as soundboardPads/1/uid.
QMap<QString, QVariant> playerKeys(const QString &file)
{
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Player"));
    QMap<QString, QVariant> keys;
    for (const QString &key : s.allKeys())
        keys.insert(key, s.value(key));
    return keys;
}

// The marker text keeps a file that cannot be opened apart from one that is merely empty.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Test case whose slots share one temporary folder, one sound file and the settings singleton. The
// small static helpers put a window into states that would otherwise need a running show or real
// playback.
class TestPlayerWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The ini file used by all tests. failedSaveIsReportedInRed() points the settings elsewhere
    // for a while and has to come back to this path.
    QString m_ini;
    // A sine tone of exactly 6 seconds. The positions in showCrossfadeTrigger_data() are chosen
    // against that length.
    QString m_track;
    // The process-wide instance, not owned here. What one test leaves in it is visible to the next
    // unless init() resets it.
    SettingsManager *m_settings = nullptr;

    // Window internals the later player features drive; the tests set them
    // the way those features would.
    static void setShowRunning(PlayerWindow &w, bool running) { w.m_show->m_showRunning = running; }
    // With this flag set the show must not fade into the next deck, even at a position that would
    // otherwise trigger it.
    static void setPauseArmed(PlayerWindow &w, bool armed) { w.m_show->m_pauseAfterTrackArmed = armed; }
    // title() and artist() return references into the window's own song record, so assigning here
    // changes what the window later announces for that deck.
    static void setDeckSong(PlayerWindow &w, DeckWidget *deck, const QString &t, const QString &a)
    {
        w.deckSongs()->title(deck) = t;
        w.deckSongs()->artist(deck) = a;
    }
    // Calls the trigger check directly with a chosen position, so a test can name 2.0 or 2.01
    // seconds without playing up to that point.
    static void positionUpdate(PlayerWindow &w, DeckWidget *deck, double position)
    {
        w.showPlayback()->maybeStartShowCrossfade(deck, position);
    }

private slots:
    // Runs once before all tests. The settings get their path before anything is loaded, so
    // nothing is read from or written to another ini file.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("ORVIX.ini"));
        m_settings = SettingsManager::instance();
        m_settings->init(m_ini);
        m_settings->loadFromFile();
        m_track = m_dir.filePath(QStringLiteral("six.wav"));
        // Makes 6 seconds of a 440 Hz sine, stereo at 48000 Hz. If sox cannot run, the whole test
        // case stops here, as the deck and worker tests need the file.
        QVERIFY(SoundFixtures::sox(
            { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                QStringLiteral("-c"), QStringLiteral("2"), m_track, QStringLiteral("synth"),
                QStringLiteral("6"), QStringLiteral("sine"), QStringLiteral("440") }));
        // Reports assistive technology as present on every machine, so the checks on spoken texts
        // do not depend on a screen reader running.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
    }

    // Qt calls this before each test function and again before each data row, so a row never sees
    // the layout, pads or durations stored by the row before it.
    void init()
    {
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        Announcer::instance()->clearSpoken();
    }

    // ---- frame ----------------------------------------------------------------

    void formDocksAndMenus()
    {
        PlayerWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("PlayerWindow"));
        QCOMPARE(w.windowTitle(), QStringLiteral("ORVIX Audio Player"));
        QVERIFY(w.acceptDrops());
        QVERIFY(w.isDockNestingEnabled());
        QVERIFY(!w.isAnimated());
        QVERIFY(!w.statusBar()->isSizeGripEnabled());
        QVERIFY(w.centralWidget()->isHidden());

        const QList<QMenu *> menus = w.menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(w.menuBar()->actions().size(), 2);
        QCOMPARE(w.menuBar()->actions().at(0)->text(), QStringLiteral("&Settings"));
        QCOMPARE(w.menuBar()->actions().at(1)->text(), QStringLiteral("&View"));
        QMenu *view = w.menuBar()->actions().at(1)->menu();
        QStringList entries;
        // Separators become a dash, so one comparison covers the entries, their order and their
        // grouping.
        for (QAction *a : view->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries,
            QStringList(
                { "Show Main &Control", "Show &Mixer", "-", "&Lock Layout", "-", "&Reset Layout" }));
        QCOMPARE(
            action(w, "actionPlayerSettings")->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QVERIFY(action(w, "actionShowStationStatus")->isChecked());
        QVERIFY(!action(w, "actionShowMixer")->isChecked());

        // A dock has either a visible title or an accessible name. The decks and the crossfader
        // show no title, so the accessible name is what a screen reader can still read out.
        struct Expect
        {
            const char *name;
            const char *title;
            const char *accessible;
        };
        const Expect expected[] = { { "deckADock", "", "Deck A" }, { "deckBDock", "", "Deck B" },
            { "crossfaderDock", "", "Crossfader" }, { "audioLibraryDock", "Audio Library", "" },
            { "showListDock", "Show List", "" }, { "soundboardDock", "Sound Board", "" },
            { "stationStatusDock", "Main Control", "" }, { "mixerDock", "Mixer", "" } };
        QCOMPARE(w.docks().size(), 8);
        for (const Expect &e : expected) {
            QDockWidget *d = dock(w, e.name);
            QVERIFY2(d, e.name);
            QCOMPARE(d->windowTitle(), QString::fromLatin1(e.title));
            QCOMPARE(d->accessibleName(), QString::fromLatin1(e.accessible));
            // The comparison is exact, so a dock that also became closable would fail. Docks are
            // hidden through the View menu or by code, not by a close button.
            QCOMPARE(
                d->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        }
        // The mixer dock exists from the start but stays empty until dockMixer() puts a widget
        // into it.
        QVERIFY(!w.mixerDock()->widget());
        QCOMPARE(w.deckA()->deckIndex(), 0);
        QCOMPARE(w.deckB()->deckIndex(), 1);
        QCOMPARE(w.crossfader()->height(), w.crossfader()->sizeHint().height());
        // The window hands out the very same button and slider objects its child widgets own, not
        // copies kept in step.
        QCOMPARE(w.showPlayStopButton(), w.showListWidget()->playStopButton());
        QCOMPARE(w.crossfaderSlider(), w.crossfader()->crossfaderSlider());
    }

    void firstStartGivesTheDefaultArrangement()
    {
        PlayerWindow w;
        // init() left no stored dock state, so there is nothing to restore and the layout is ready
        // straight from the constructor. With a stored state it becomes ready only after the
        // window is shown.
        QVERIFY(w.isLayoutReady());
        QCOMPARE(w.dockWidgetArea(dock(w, "stationStatusDock")), Qt::TopDockWidgetArea);
        QCOMPARE(w.dockWidgetArea(dock(w, "deckADock")), Qt::TopDockWidgetArea);
        QCOMPARE(w.dockWidgetArea(dock(w, "deckBDock")), Qt::TopDockWidgetArea);
        for (const char *name :
            { "crossfaderDock", "mixerDock", "showListDock", "audioLibraryDock", "soundboardDock" })
            QCOMPARE(w.dockWidgetArea(dock(w, name)), Qt::BottomDockWidgetArea);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 850 by 500 is the size the window starts with as its minimum. A change in either number
        // shows that the minimum worked out from the docks has been applied, and the positions
        // below are only meaningful after that.
        QTRY_VERIFY(w.minimumWidth() != 850 || w.minimumHeight() != 500);
        QVERIFY(w.mixerDock()->isHidden());
        const auto top = [&](const char *name) { return dock(w, name)->geometry().top(); };
        const auto left = [&](const char *name) { return dock(w, name)->geometry().left(); };
        // Top to bottom: station strip; A beside B; crossfader; Show List beside sound board;
        // library.
        QVERIFY(top("stationStatusDock") < top("deckADock"));
        QCOMPARE(top("deckADock"), top("deckBDock"));
        QVERIFY(left("deckADock") < left("deckBDock"));
        QVERIFY(top("deckADock") < top("crossfaderDock"));
        QVERIFY(top("crossfaderDock") < top("showListDock"));
        QCOMPARE(top("showListDock"), top("soundboardDock"));
        QVERIFY(left("showListDock") < left("soundboardDock"));
        QVERIFY(top("showListDock") < top("audioLibraryDock"));

        // The first width is 90 percent of the free screen width, at most 1400, raised to the
        // minimum size hint and finally cut to the screen. On a 1920 pixel screen 90 percent is
        // 1728, so 1400 is used; on 1280 pixels it is 1152.
        const QRect area = w.screen()->availableGeometry();
        const int width = std::min(
            std::max(std::min(area.width() * 90 / 100, 1400), w.minimumSizeHint().width()),
            area.width());
        // The minimum size from the docks wins over a small screen.
        QTRY_COMPARE(w.width(), std::max(width, w.minimumWidth()));
        // Centred when placed; the docks may still settle the width by a few pixels.
        QVERIFY(std::abs(w.frameGeometry().left()
                    - (area.left() + (area.width() - w.frameGeometry().width()) / 2))
            <= 4);
    }

    void minimumSizeAddsUpTheDocks()
    {
        PlayerWindow w;
        QTRY_VERIFY(w.minimumWidth() != 850);
        // Takes the larger of the hint and the explicit minimum, separately for width and height,
        // because a widget may set just one of them.
        auto min = [](QWidget *widget) {
            return widget->minimumSizeHint().expandedTo(widget->minimumSize());
        };
        const QSize a = min(w.deckA()), b = min(w.deckB()), show = min(w.showListWidget()),
                    board = min(w.soundboard()), lib = min(w.libraryWidget()),
                    fader = min(w.crossfader()), station = min(w.stationStatusWidget());
        // The widest row of docks decides, plus 4 for the window. A single dock adds 4 to its
        // widget, and a second one beside it adds 10 between the two. With two decks of 400 as the
        // widest row this gives 4 + 400 + 10 + 400 + 4 = 818.
        const int width = 4
            + std::max({ station.width() + 4, 0, a.width() + 10 + b.width() + 4, fader.width() + 4,
                show.width() + 10 + board.width() + 4, lib.width() + 10 + board.width() + 4 });
        // Heights add up row by row, and widgets side by side count once with the taller one. With
        // a Show List of 100, a library of 150 and a sound board of 280, the left column needs 100
        // + 24 + 150 + 24 = 298 and the board 280 + 24 = 304, so the board decides.
        QCOMPARE(w.minimumWidth(), width);
        // The sound board stands beside the Show List and the library together.
        const int height = 4 + station.height() + 54 + 0 + fader.height() + 24
            + std::max(a.height(), b.height()) + 24
            + std::max(show.height() + 24 + lib.height() + 24, board.height() + 24)
            + w.menuBar()->sizeHint().height();
        QCOMPARE(w.minimumHeight(), height);
    }

    void lockRemovesFeaturesAndSeparatorsAndSurvivesReset()
    {
        PlayerWindow w;
        action(w, "actionLockLayout")->trigger();
        for (QDockWidget *d : w.docks())
            QCOMPARE(d->features(), QDockWidget::NoDockWidgetFeatures);
        // Separators of zero size leave nothing to drag, so a locked layout cannot be resized
        // between docks either.
        QVERIFY(
            w.styleSheet().contains(QStringLiteral("width: 0px;  height: 0px;  padding: 2px;")));
        // The reset is done while locked on purpose: arranging the docks anew must neither release
        // the lock nor give the docks their features back.
        action(w, "actionResetLayout")->trigger();
        QVERIFY(action(w, "actionLockLayout")->isChecked());
        for (QDockWidget *d : w.docks())
            QCOMPARE(d->features(), QDockWidget::NoDockWidgetFeatures);
        action(w, "actionLockLayout")->trigger();
        for (QDockWidget *d : w.docks())
            QCOMPARE(
                d->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(w.styleSheet(),
            QStringLiteral(
                "QMainWindow::separator {  width: 4px;  height: 4px;  background: transparent;}"));
        // The stored lock is read at construction.
        m_settings->playerSettings.layoutLocked = true;
        PlayerWindow locked;
        QVERIFY(action(locked, "actionLockLayout")->isChecked());
        QCOMPARE(locked.docks().first()->features(), QDockWidget::NoDockWidgetFeatures);
    }

    // Action and dock follow each other in both directions. The action moves the dock, and a dock
    // shown or hidden by other means corrects the check mark.
    void mainControlActionFollowsTheDockQuietly()
    {
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction *a = action(w, "actionShowStationStatus");
        QDockWidget *d = dock(w, "stationStatusDock");
        a->trigger();
        QVERIFY(d->isHidden());
        a->trigger();
        QVERIFY(!d->isHidden());
        // Created after the two triggers, so it counts just what the direct hide() and show()
        // cause. The check mark has to change without toggled being emitted, otherwise the
        // correction would act like a click by the user.
        QSignalSpy toggled(a, &QAction::toggled);
        d->hide();
        QVERIFY(!a->isChecked());
        d->show();
        QVERIFY(a->isChecked());
        QCOMPARE(toggled.count(), 0);
    }

    // Code that sets the check mark must stay silent, also when it sets the same value twice.
    // Otherwise a listener that answers mixerDockToggled by setting the mark would be called back
    // by its own change.
    void showMixerEmitsOnlyForTheUser()
    {
        PlayerWindow w;
        QSignalSpy toggled(&w, &PlayerWindow::mixerDockToggled);
        w.setShowMixerChecked(true);
        w.setShowMixerChecked(true);
        w.setShowMixerChecked(false);
        QCOMPARE(toggled.count(), 0);
        // The last quiet call left the action unchecked, so this trigger turns it on and the
        // signal carries true.
        action(w, "actionShowMixer")->trigger();
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QVERIFY(w.isShowMixerChecked());
    }

    // Covers the ownership rule for the mixer: the window borrows the widget while it is docked
    // and gives it back without a parent, so the caller stays responsible for deleting it.
    void mixerDocksAndUndocks()
    {
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto mixer = std::make_unique<QWidget>();
        auto other = std::make_unique<QWidget>();
        // Asking for the dock while it has no widget leaves it hidden, so no empty frame appears.
        w.showMixerDock();
        QVERIFY(w.mixerDock()->isHidden());
        // Docking a second widget replaces the first. The replaced one must lose its parent and
        // stay alive, as a unique_ptr here still owns it.
        w.dockMixer(other.get());
        w.dockMixer(mixer.get());
        QCOMPARE(w.mixerDock()->widget(), mixer.get());
        QVERIFY(!other->parent());
        QVERIFY(!w.mixerDock()->isHidden());
        QCOMPARE(w.undockMixer(), mixer.get());
        QVERIFY(!mixer->parent());
        QVERIFY(w.mixerDock()->isHidden());
        // Undocking with nothing docked is allowed and returns null.
        QCOMPARE(w.undockMixer(), nullptr);
    }

    void stationPanelIsForwarded()
    {
        PlayerWindow w;
        QSignalSpy connectAll(&w, &PlayerWindow::connectAllRequested);
        QSignalSpy settings(&w, &PlayerWindow::openPlayerSettingsRequested);
        StationStatusWidget *panel = w.stationStatusWidget();
        panel->connectAllButton()->click();
        panel->findChild<QPushButton *>(QStringLiteral("showSettingsButton"))->click();
        action(w, "actionPlayerSettings")->trigger();
        QCOMPARE(connectAll.count(), 1);
        // Two, because the button on the panel and the menu action lead to the same signal.
        QCOMPARE(settings.count(), 2);
        w.updateStationStatus(2, 1, 0, 2);
        QCOMPARE(panel->statusLabel()->text(), QStringLiteral("Stations: 1 / 2"));
        w.setStationButtonsEnabled(true, false);
        QVERIFY(panel->connectAllButton()->isEnabled());
        QVERIFY(!panel->disconnectAllButton()->isEnabled());
        // Changes one button and must leave the other as setStationButtonsEnabled() set it.
        w.setDisconnectAllEnabled(true);
        QVERIFY(panel->connectAllButton()->isEnabled());
        QVERIFY(panel->disconnectAllButton()->isEnabled());
    }

    // ---- saved layout -------------------------------------------------------------

    void layoutComesBackAfterARestart()
    {
        QByteArray geometry;
        QRect rect;
        {
            // The block destroys this window before the next one is built. What survives is the
            // settings object alone, as it would be after a restart, though here without a trip
            // through the ini file.
            PlayerWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The docks' minimum size is applied from the event loop, so it has to settle before
            // minimumWidth() is used for the new size.
            QTest::qWait(50);
            w.resize(w.minimumWidth() + 20, w.minimumHeight() + 10);
            QTest::qWait(20);
            rect = w.geometry();
            w.storePlayerSettings();
        }
        QVERIFY(!m_settings->playerSettings.dockState.isEmpty());
        PlayerWindow again;
        // A stored layout is restored once the window is shown, so a window that was only
        // constructed must say it is not ready yet.
        QVERIFY(!again.isLayoutReady());
        // Starts after the first window is gone, so a warning found here can only come from
        // restoring.
        MessageCapture capture;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_VERIFY(again.isLayoutReady());
        QCOMPARE(again.geometry().size(), rect.size());
        QCOMPARE(again.dockWidgetArea(dock(again, "deckBDock")), Qt::TopDockWidgetArea);
        QVERIFY(again.mixerDock()->isHidden());
        QCOMPARE(capture.countContaining(QStringLiteral("Stale or corrupted")), 0);
    }

    // A window that never showed saves no place; a saved size smaller than
    // the docks need comes back raised to their minimum.
    void onlyAShownWindowSavesItsPlaceAndNoneComesBackTooSmall()
    {
        auto &p = m_settings->playerSettings;
        {
            PlayerWindow unseen;
            // Gives delayed layout work a chance to run. Even then storing must leave both values
            // empty, since the size of a window nobody saw is not a user's choice.
            QTest::qWait(20);
            QVERIFY(unseen.isLayoutReady());
            unseen.storePlayerSettings();
        }
        QVERIFY(p.windowGeometry.isEmpty());
        QVERIFY(p.dockState.isEmpty());
        {
            PlayerWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::qWait(50);
            // Lifts the minimum set from the docks, which would otherwise stop the resize at that
            // size and keep a value that is too small from being stored.
            w.setMinimumSize(0, 0);
            w.resize(400, 300);
            QTest::qWait(20);
            w.storePlayerSettings();
        }
        QVERIFY(!p.windowGeometry.isEmpty());
        PlayerWindow again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_VERIFY(again.isLayoutReady());
        QTest::qWait(20);
        // Both sources of a minimum count, so the restored size is measured against the larger of
        // the two in each direction.
        const QSize least = again.minimumSize().expandedTo(again.minimumSizeHint());
        QVERIFY2(again.width() >= least.width() && again.height() >= least.height(),
            qPrintable(QStringLiteral("%1x%2 below %3x%4")
                           .arg(again.width())
                           .arg(again.height())
                           .arg(least.width())
                           .arg(least.height())));
    }

    void damagedSavedStateFallsBackOnce_data()
    {
        QTest::addColumn<bool>("badGeometry");
        QTest::newRow("dock state damaged, geometry kept") << false;
        QTest::newRow("geometry damaged") << true;
    }
    void damagedSavedStateFallsBackOnce()
    {
        QFETCH(bool, badGeometry);
        QRect saved;
        {
            PlayerWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::qWait(50);
            w.resize(w.minimumWidth() + 30, w.minimumHeight() + 30);
            QTest::qWait(20);
            saved = w.geometry();
            w.storePlayerSettings();
        }
        // One of the two stored values is replaced and the other left intact, so each row shows
        // that the damage is noticed and what becomes of the intact one.
        auto &p = m_settings->playerSettings;
        (badGeometry ? p.windowGeometry : p.dockState) = QByteArray("not a saved state");
        MessageCapture capture;
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isLayoutReady());
        QTest::qWait(20);
        // Damage to the geometry gives the same message as damage to the dock state, and exactly
        // one of them, so the fallback must not run twice while the window is being shown.
        QCOMPARE(capture.count(QtWarningMsg,
                     QStringLiteral("Stale or corrupted saved dock state detected. Falling back to "
                                    "default layout.")),
            1);
        QCOMPARE(w.dockWidgetArea(dock(w, "crossfaderDock")), Qt::BottomDockWidgetArea);
        // The two parts are judged separately in one direction: a bad dock state still lets the
        // saved size through, while a bad geometry must not lead back to the saved size.
        if (!badGeometry)
            QCOMPARE(w.geometry().size(), saved.size());
        else
            QVERIFY(w.geometry().size() != saved.size());
    }

    // A saved state can lack a dock the window has. Qt then restores the others and leaves that
    // one without a place, so the window has to find one for it.
    void restoredLayoutWithoutMixerGetsItUnderTheCrossfader()
    {
        {
            PlayerWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Takes the dock out of the main window's layout before storing, so the saved state
            // holds no place for it.
            w.removeDockWidget(w.mixerDock());
            w.storePlayerSettings();
        }
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isLayoutReady());
        QCOMPARE(w.dockWidgetArea(w.mixerDock()), Qt::BottomDockWidgetArea);
        QVERIFY(w.mixerDock()->isHidden());
        QWidget mixer;
        // The dock was placed but kept hidden while empty. It appears only now that it has
        // content, which is when its position below the crossfader can be measured.
        w.dockMixer(&mixer);
        QTRY_VERIFY(w.mixerDock()->isVisible());
        QVERIFY(w.mixerDock()->geometry().top() > dock(w, "crossfaderDock")->geometry().top());
        // The mixer lives on the stack here, so it is taken back before the scope ends.
        w.undockMixer();
    }

    // ---- Player settings ----------------------------------------------------------

    void settingsRoundTripKeyByKey()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QList<int> uids;
        // URL tracks receive uids without sound files on disk, which is all the pads need.
        for (int i = 0; i < 3; ++i) {
            const auto r = rig.lib->addUrlTrack(
                QStringLiteral("http://127.0.0.1:9/%1").arg(i), QStringLiteral("T%1").arg(i), {});
            QVERIFY(r.added);
            uids << r.uid;
        }
        auto &p = m_settings->playerSettings;
        p.playbackMode = 1;
        p.showEndAction = 2;
        p.crossfadeMode = 3;
        p.crossfadeDuration = 7.5;
        p.sortColumn = 4;
        p.sortOrder = 1;
        p.lastShowListDir = m_dir.path();
        p.currentShowPath = QString();
        p.showDirty = true;
        p.showSoundboardCoverArt = false;
        p.layoutLocked = true;
        {
            // A throwaway widget supplies a header state that is valid for this table. Made-up
            // bytes would be refused on restore and could not come back unchanged.
            ShowListWidget probe;
            p.showListHeaderState = probe.showTable()->horizontalHeader()->saveState();
        }
        p.dockState = QByteArray("kept while the window was never shown");
        p.windowGeometry = QByteArray("kept too");
        // 70 entries: the last six are beyond the board and must be dropped.
        p.soundboardPads.clear();
        // Entry 0 and entry 17 lie on the board, entry 65 lies past its 64 pads, and 0 means an
        // empty pad.
        for (int i = 0; i < 70; ++i)
            p.soundboardPads << (i == 0 ? uids.at(0)
                    : i == 17           ? uids.at(1)
                    : i == 65           ? uids.at(2)
                                        : 0);
        QCOMPARE(m_settings->saveToFile(), SettingsManager::SettingsOk);
        // Taken after the first save, so both snapshots have gone through the same writing code
        // and differ only by what the window did.
        const QMap<QString, QVariant> before = playerKeys(m_ini);

        {
            PlayerWindow w;
            w.applyPlayerSettings();
            QCOMPARE(w.showListWidget()->orderComboBox()->currentIndex(), 1);
            QCOMPARE(w.showListWidget()->showEndComboBox()->currentIndex(), 2);
            QCOMPARE(w.crossfader()->autoCrossfadeComboBox()->currentIndex(), 3);
            QCOMPARE(w.crossfader()->crossfadeDurationSpinBox()->value(), 7.5);
            QCOMPARE(w.soundboard()->padUid(0, 0), uids.at(0));
            // The board counts 16 pads for each step of the first index, so entry 17 is 1 * 16 + 1
            // and lands at (1, 1).
            QCOMPARE(w.soundboard()->padUid(1, 1), uids.at(1));
            // Two and not three: the uid at entry 65 belongs to a real track but has no pad to sit
            // on.
            QCOMPARE(w.soundboard()->assignedUids().size(), 2);
            QCOMPARE(w.libraryRows().size(), 3);
            QCOMPARE(w.sortColumn(), 4);
            QVERIFY(dock(w, "showListDock")->windowTitle().endsWith(QStringLiteral(" *")));
            w.storePlayerSettings();
        }
        QCOMPARE(m_settings->playerSettings.soundboardPads.size(), 64);
        QCOMPARE(m_settings->saveToFile(), SettingsManager::SettingsOk);
        const QMap<QString, QVariant> after = playerKeys(m_ini);
        // Compared before the values, so a key that was added or lost fails here. The loop alone
        // would not notice an added one.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The pad list changes from 70 entries to 64 on the way, so it is checked by itself
            // after the loop.
            if (it.key().startsWith(QStringLiteral("soundboardPads")))
                continue;
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        QCOMPARE(after.value(QStringLiteral("soundboardPads/size")).toInt(), 64);
        // QSettings numbers array entries from 1, so pad 0 is stored under 1 and pad 17 under 18.
        QCOMPARE(after.value(QStringLiteral("soundboardPads/1/uid")).toInt(), uids.at(0));
        QCOMPARE(after.value(QStringLiteral("soundboardPads/18/uid")).toInt(), uids.at(1));
    }

    // The library is deliberately not opened, so uid 42 cannot be matched to a track and the board
    // stays empty. Storing that empty board as it looks would erase the user's pads, so the stored
    // list has to be kept.
    void padsOfAClosedLibraryAreNotWiped()
    {
        LibraryTestRig rig;
        auto &p = m_settings->playerSettings;
        p.soundboardPads = QList<int>(64, 0);
        p.soundboardPads[5] = 42;
        PlayerWindow w;
        w.applyPlayerSettings();
        QVERIFY(w.soundboard()->assignedUids().isEmpty());
        w.storePlayerSettings();
        QCOMPARE(p.soundboardPads.size(), 64);
        QCOMPARE(p.soundboardPads.at(5), 42);
    }

    void headerClicksCycleAscendingDescendingOff()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        for (const char *t : { "Beta", "alpha", "Gamma" })
            QVERIFY(rig.lib
                        ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/") + QLatin1String(t),
                            QLatin1String(t), {})
                        .added);
        PlayerWindow w;
        w.applyPlayerSettings();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QHeaderView *header = table->horizontalHeader();
        // Clicks the middle of a column heading. The viewport position already takes sideways
        // scrolling into account, so it holds for columns that have moved.
        auto click = [&](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2));
        };
        // Column 3 holds the title; joining the rows in display order lets one string stand for
        // the whole order.
        auto titles = [&] {
            QStringList out;
            for (int r = 0; r < table->rowCount(); ++r)
                out << table->item(r, 3)->text();
            return out.join(QLatin1Char(','));
        };
        // Without sorting the rows keep the order in which the tracks were added.
        QCOMPARE(titles(), QStringLiteral("Beta,alpha,Gamma"));
        click(3);
        // The sort ignores case. By character code the capitals would come first and the result
        // would be Beta,Gamma,alpha.
        QCOMPARE(titles(), QStringLiteral("alpha,Beta,Gamma"));
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        click(3);
        QCOMPARE(titles(), QStringLiteral("Gamma,Beta,alpha"));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Column 1 cannot be sorted. The header would move its indicator there by itself, so the
        // window has to put it back on column 3 along with the direction.
        click(1);
        QCOMPARE(titles(), QStringLiteral("Gamma,Beta,alpha"));
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The third click on the title column turns sorting off. The click on column 1 in between
        // has not restarted the cycle, or this click would sort ascending again.
        click(3);
        QCOMPARE(titles(), QStringLiteral("Beta,alpha,Gamma"));
        QCOMPARE(w.sortColumn(), -1);
        // A header without an indicator may report a section below zero or one past the last
        // column, so both are accepted.
        QVERIFY(header->sortIndicatorSection() < 0
            || header->sortIndicatorSection() >= header->count());
        w.storePlayerSettings();
        QCOMPARE(m_settings->playerSettings.sortColumn, -1);
        QCOMPARE(m_settings->playerSettings.sortOrder, 0);
    }

    void selectAllSelectsOnlyTheShownRows()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        for (const char *t : { "Morning news", "Jingle beta", "Evening beta mix", "Weather" })
            QVERIFY(rig.lib
                        ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/")
                                + QString::number(qHash(QLatin1String(t))),
                            QLatin1String(t), {})
                        .added);
        PlayerWindow w;
        w.applyPlayerSettings();
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Capitals on purpose, as the filter ignores case. It leaves Jingle beta and Evening beta
        // mix, which are rows 1 and 2.
        w.libraryWidget()->filterLineEdit()->setText(QStringLiteral("BETA"));
        w.libraryWidget()->selectAllButton()->click();
        QList<int> rows;
        for (const QModelIndex &index : table->selectionModel()->selectedRows())
            rows << index.row();
        // The selection model promises no order for its rows, so they are sorted before comparing.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, QList<int>({ 1, 2 }));
        // Counts cells as well as rows: two full rows and nothing in the hidden ones, which a
        // plain selectAll() on the table would have included.
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 2 * table->columnCount());
        w.libraryWidget()->deselectAllButton()->click();
        QVERIFY(!table->selectionModel()->hasSelection());
    }

    // ---- status line ----------------------------------------------------------------

    void statusLineConvention_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("announce");
        QTest::addColumn<QString>("styleSheet");
        // 0 stands for a polite announcement, 1 for the urgent one used with red, and -1 marks a
        // row in which nothing may be spoken.
        QTest::addColumn<int>("politeness");
        QTest::newRow("result") << QColor() << 4000 << true << QString() << 0;
        QTest::newRow("error") << QColor(Qt::red) << 6000 << true
                               << QStringLiteral("QStatusBar { color: #ff0000; }") << 1;
        QTest::newRow("progress") << QColor() << 0 << false << QString() << -1;
        QTest::newRow("other colour, polite")
            << QColor(0, 128, 0) << 4000 << true << QStringLiteral("QStatusBar { color: #008000; }")
            << 0;
    }
    void statusLineConvention()
    {
        QFETCH(QColor, color);
        QFETCH(int, timeout);
        QFETCH(bool, announce);
        QFETCH(QString, styleSheet);
        QFETCH(int, politeness);
        PlayerWindow w;
        // Leaves a red style sheet behind first. The rows without a colour then prove that the
        // next message removes it, so an ordinary result does not appear as an error.
        w.showStatusMessage(QStringLiteral("Earlier"), 0, QColor(Qt::red), false);
        Announcer::instance()->clearSpoken();
        const QString text = QStringLiteral("Message %1").arg(QTest::currentDataTag());
        w.showStatusMessage(text, timeout, color, announce);
        QCOMPARE(w.statusBar()->currentMessage(), text);
        QCOMPARE(w.statusBar()->styleSheet(), styleSheet);
        if (politeness < 0) {
            // Announcements arrive through the event loop, so silence can only be claimed after
            // giving one time to come. The other rows wait for the text instead.
            QTest::qWait(50);
            QVERIFY(Announcer::instance()->spokenTexts().isEmpty());
            return;
        }
        QTRY_VERIFY(!Announcer::instance()->spokenTexts().isEmpty());
        const Announcer::Spoken spoken = Announcer::instance()->spokenTexts().last();
        QVERIFY(spoken.text.contains(text));
        QCOMPARE(spoken.politeness, politeness);
    }

    // ---- closing and destruction --------------------------------------------------------

    void cancelledUnsavedShowKeepsWindowAndFile()
    {
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Writes the file once so there is something to compare. The cancelled close must leave it
        // identical byte for byte.
        QCOMPARE(m_settings->saveToFile(), SettingsManager::SettingsOk);
        const QByteArray before = readAll(m_ini);
        // A named show with unsaved changes: the one case that asks.
        const QString show = m_dir.filePath(QStringLiteral("asked.ovs"));
        QFile file(show);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"tracks\": []}");
        file.close();
        // Loading gives the show a file path, and the next line marks it as changed.
        QVERIFY(w.showFiles()->loadShowFromFile(show));
        w.setShowModified(true);
        {
            // Has to exist before the key press, because the question is asked and answered while
            // the key is still being handled. Escape goes through the same question as closing the
            // window.
            ModalAnswerer answerer({ QStringLiteral("Cancel") });
            QTest::keyClick(&w, Qt::Key_Escape);
            QCOMPARE(answerer.titles, QStringList { QStringLiteral("Unsaved Show Changes") });
        }
        QVERIFY(w.isVisible());
        // Cancelling has to come before any saving, so neither the layout nor the dirty mark may
        // have reached the file.
        QCOMPARE(readAll(m_ini), before);
        {
            ModalAnswerer answerer({ QStringLiteral("Discard") });
            QVERIFY(w.close());
        }
        QVERIFY(!w.isVisible());
        // Discarding gives up the changes, so the stored mark must be false; otherwise the next
        // start would show the show as changed. The layout is saved all the same.
        QCOMPARE(playerKeys(m_ini).value(QStringLiteral("showDirty")).toBool(), false);
        QVERIFY(!playerKeys(m_ini).value(QStringLiteral("dockState")).toByteArray().isEmpty());
    }

    void failedSaveIsReportedInRed()
    {
        QTemporaryDir gone;
        const QString ini = gone.filePath(QStringLiteral("sub/ORVIX.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
        QCOMPARE(m_settings->init(ini), SettingsManager::SettingsOk);
        // A folder where the file should be: the write cannot replace it.
        QFile::remove(ini);
        // The folder is given a child because an empty one might be removed or replaced by the
        // save. With content in it the write fails.
        QVERIFY(QDir().mkpath(ini + QStringLiteral("/blocker")));
        MessageCapture capture;
        {
            PlayerWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.close();
            // Closing hides the window but does not delete it, so the status line can still be
            // read.
            QCOMPARE(w.statusBar()->currentMessage(),
                QStringLiteral("The settings could not be saved."));
            QCOMPARE(w.statusBar()->styleSheet(), QStringLiteral("QStatusBar { color: #ff0000; }"));
        }
        QVERIFY(
            capture.countContaining(QStringLiteral("The player settings could not be saved")) >= 1);
        // The settings object is shared, so the usual path has to be back in place before the next
        // test saves anything.
        QCOMPARE(m_settings->init(m_ini), SettingsManager::SettingsOk);
    }

    // Destroys a window while an import, a consolidation and a cue scan are in hand. The
    // destructor has to stop them in that order and must not let a late result reach a window that
    // is going away.
    void destructorStopsBusyWorkersInOrder()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        MessageCapture capture;
        // Written by the worker threads and read here, hence atomic. Both are declared before the
        // window, so they outlive the workers that write to them.
        std::atomic<int> importReads { 0 };
        std::atomic<int> consolidateReads { 0 };
        auto w = std::make_unique<PlayerWindow>();
        int resultsSeen = 0;
        // Starts either worker type with a slowed file reader. The opener is set and the worker
        // moved before the thread starts, so process() runs in that thread with everything in
        // place.
        auto startStalled = [&](auto *worker, QThread *thread, std::atomic<int> &reads) {
            worker->setDeviceOpener([&reads](const QString &path) {
                auto device = std::make_unique<ScriptedReadDevice>(path);
                // Slow reads keep the worker busy until it is cancelled.
                device->setAfterRead([&reads](int n) {
                    reads.store(n);
                    QThread::msleep(20);
                });
                // A null device tells the worker that the file could not be opened.
                if (!device->open(QIODevice::ReadOnly))
                    return std::unique_ptr<QIODevice>();
                return std::unique_ptr<QIODevice>(std::move(device));
            });
            worker->moveToThread(thread);
            connect(thread, &QThread::started, worker, [worker] { worker->process(); });
            // The window is the context object, so the result is delivered in the window's thread
            // and the connection ends with the window. A count of zero at the end means no result
            // slipped through.
            connect(worker, &std::remove_pointer_t<decltype(worker)>::finished, w.get(),
                [&resultsSeen] { ++resultsSeen; });
            thread->start();
        };
        // Fills the window's own members by hand, as a started import would. From here on the
        // window has to stop them; this test never does.
        w->m_importThread = new QThread;
        w->m_importWorker = new ImportWorker(rig.lib->dbFolder(), rig.lib->trackStorePath(),
            { m_track }, ImportWorker::CopyIntoStore, {});
        startStalled(w->m_importWorker, w->m_importThread, importReads);
        // Waits for the first real read. Without it the window might be destroyed before the
        // import had begun, and stopping a busy worker would not be tested.
        QTRY_VERIFY(importReads.load() > 0);

        const auto added = rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/x"), {}, {});
        QVERIFY(added.added);
        w->m_consolidateThread = new QThread;
        w->m_consolidateWorker = new ConsolidateWorker(
            rig.lib->dbFolder(), rig.lib->trackStorePath(), { added.uid }, {});
        startStalled(w->m_consolidateWorker, w->m_consolidateThread, consolidateReads);

        w->m_cueScanner->enqueue(99, m_track, 6.0, -50.0);
        // Drops what starting the workers has logged, so the order below comes from the destructor
        // alone.
        capture.clear();
        w.reset();
        // Delivers results still waiting in the event queue. Had one been left pending for the
        // window, it would show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(resultsSeen, 0);
        QStringList order;
        for (const auto &m : capture.messages())
            if (m.text.startsWith(QStringLiteral("Player ")))
                order << m.text;
        QCOMPARE(order,
            QStringList({ "Player import stopped", "Player consolidation stopped",
                "Player cue scans stopped" }));
    }

    // ---- crossfade ----------------------------------------------------------------------

    void crossfadeFollowsTheClock_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("deckBOnAir");
        QTest::newRow("5 s, both on air") << 5.0 << true;
        // Deck B is off air here, so its gain must stay at 0 through the whole fade although the
        // slider travels the full way.
        QTest::newRow("2.5 s, deck B off air") << 2.5 << false;
        QTest::newRow("zero duration held to the spin box") << 0.0 << true;
        QTest::newRow("not a number") << std::nan("") << true;
    }
    void crossfadeFollowsTheClock()
    {
        QFETCH(double, duration);
        QFETCH(bool, deckBOnAir);
        // The window keeps using the clock and the gain nodes through pointers. Declared first,
        // they are destroyed after it.
        FakeWidgetClock clock;
        APGainNode gainA, gainB;
        PlayerWindow w(nullptr, &clock);
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(deckBOnAir);
        w.setCrossfaderGainNodes(&gainA, &gainB);
        FloatSlider *slider = w.crossfaderSlider();
        const int max = slider->maximum();
        QCOMPARE(slider->value(), 0);
        QCOMPARE(gainA.linearGain(), 1.0);
        m_settings->playerSettings.crossfadeDuration = duration;
        // Works out the length the fade should really have: a finite value is held inside the spin
        // box range, and one that is not a number gives way to what the spin box shows. A setting
        // of 0.0 thus becomes the smallest length the box allows.
        const double expected = std::isfinite(duration)
            ? std::clamp(duration, w.crossfader()->crossfadeDurationSpinBox()->minimum(),
                w.crossfader()->crossfadeDurationSpinBox()->maximum())
            : w.crossfader()->crossfadeDurationSpinBox()->value();
        w.crossfade()->begin(max, true, nullptr);
        QVERIFY(w.crossfade()->isCrossfading());
        const qint64 endMs = qint64(std::llround(expected * 1000.0));
        // For 5 seconds endMs is 5000, so the clock stands at 2500 and p is 0.5. The slider should
        // be half way, give or take one step for rounding.
        clock.advanceMs(double(endMs / 2));
        QVERIFY(w.crossfade()->isCrossfading());
        const double p = double(endMs / 2) / double(endMs);
        QVERIFY(std::abs(slider->value() - p * max) <= 1.0);
        // The fade keeps the power constant: cosine for the outgoing deck, sine for the incoming
        // one. Half way both are about 0.707, and their squares add up to 1.
        QVERIFY(std::abs(gainA.linearGain() - std::cos(p * M_PI / 2)) < 0.02);
        if (deckBOnAir)
            QVERIFY(std::abs(gainB.linearGain() - std::sin(p * M_PI / 2)) < 0.02);
        else
            QCOMPARE(gainB.linearGain(), 0.0);
        // Goes to one millisecond before the end, for 5 seconds 2500 + 2499 = 4999. The fade must
        // still be running there, and the next 60 ms give its timer room for a last tick.
        clock.advanceMs(double(endMs - endMs / 2 - 1));
        QVERIFY(w.crossfade()->isCrossfading());
        QVERIFY(slider->value() < max);
        clock.advanceMs(60);
        QVERIFY(!w.crossfade()->isCrossfading());
        QCOMPARE(slider->value(), max);
        QVERIFY(std::abs(gainA.linearGain()) < 1e-9);
        QCOMPARE(gainB.linearGain(), deckBOnAir ? 1.0 : 0.0);
    }

    // A hand on the slider wins over the running fade. A press ends it for good, and a
    // double-click ends it and puts the slider in the middle.
    void pressStopsTheFadeAndDoubleClickCentres()
    {
        FakeWidgetClock clock;
        APGainNode gainA, gainB;
        PlayerWindow w(nullptr, &clock);
        w.resize(1000, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        w.setCrossfaderGainNodes(&gainA, &gainB);
        FloatSlider *slider = w.crossfaderSlider();
        m_settings->playerSettings.crossfadeDuration = 4.0;
        w.crossfade()->begin(slider->maximum(), true, w.deckA());
        clock.advanceMs(1000);
        const int at = slider->value();
        QVERIFY(at > 0);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!w.crossfade()->isCrossfading());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(1, 1));
        // Read again after the release, since the click itself may move the slider. From here on
        // it has to stand still.
        const int after = slider->value();
        // A full fade length passes, so a fade that was merely paused or restarted by the press
        // would have moved the slider.
        clock.advanceMs(4000);
        QCOMPARE(slider->value(), after);
        QVERIFY(!w.crossfade()->isCrossfading());

        w.crossfade()->begin(0, true, nullptr);
        clock.advanceMs(500);
        QTest::mouseDClick(slider, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!w.crossfade()->isCrossfading());
        QCOMPARE(slider->value(), slider->maximum() / 2);
        // In the middle of the slider the gain is cos(45 degrees), about 0.707 and not 0.5.
        QVERIFY(std::abs(gainA.linearGain() - std::cos(M_PI / 4)) < 1e-3);
        // Without a fade the double-click still centres.
        slider->setValue(0);
        QTest::mouseDClick(slider, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(slider->value(), slider->maximum() / 2);
    }

    // ---- on air and the show trigger ------------------------------------------------

    void onAirSongIsAnnouncedInExactlyThreeCases()
    {
        // Declared before the window so that the node outlives the deck using it. It is also taken
        // off the deck at the end.
        APFileSourceNode nodeA(48000, 2, 0.05f);
        PlayerWindow w;
        DeckWidget *deck = w.deckA();
        deck->setFileSourceNode(&nodeA);
        QVERIFY(deck->loadTrack(m_track, QStringLiteral("Six"), QStringLiteral("Sine"), {}, {},
            false, false, std::nullopt));
        // The track is loaded straight into the deck, so the window's record of the song is filled
        // in by hand. The announcement takes title and artist from it.
        setDeckSong(w, deck, QStringLiteral("Six"), QStringLiteral("Sine"));
        deck->setOnAir(false);
        QSignalSpy spy(&w, &PlayerWindow::deckTrackStartedOnAir);

        deck->play(); // off air: nothing
        QTRY_VERIFY(deck->isPlaying());
        QCOMPARE(spy.count(), 0);
        deck->setOnAir(true); // a playing deck goes on air
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QVariantList({ QStringLiteral("Six"), QStringLiteral("Sine") }));
        // Emitted by the test in place of the deck, as if the song had changed during playback.
        emit deck->trackMetadataChanged(QStringLiteral("News"), QStringLiteral("Desk"));
        QCOMPARE(spy.count(), 2); // the song of an on-air playing deck changes
        QCOMPARE(spy.at(1), QVariantList({ QStringLiteral("News"), QStringLiteral("Desk") }));
        deck->pause();
        QTRY_VERIFY(!deck->isPlaying());
        // Not announced while the deck is paused, but remembered: the third announcement below
        // carries Quiet with an empty artist.
        emit deck->trackMetadataChanged(QStringLiteral("Quiet"), QString()); // not playing
        deck->setOnAir(false);
        deck->setOnAir(true); // on air but not playing
        QCOMPARE(spy.count(), 2);
        deck->play(); // an on-air deck starts
        // Playback starts with a delay, so the count is waited for instead of being read at once.
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2), QVariantList({ QStringLiteral("Quiet"), QString() }));
        deck->stop();
        deck->setFileSourceNode(nullptr);
    }

    // The track lasts 6 seconds and the fade 5. A start needs a position beyond 2.0, some time
    // left but no more than the fade, a mode that includes the show, and no armed pause. At 2.01
    // there are 3.99 seconds left and it starts; at exactly 2.0 it does not, and at 6.0 nothing is
    // left to fade.
    void showCrossfadeTrigger_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("pauseArmed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("starts");
        QTest::newRow("at 2.0 s") << 2.0 << false << int(PlayerWindow::ShowOnly) << false;
        QTest::newRow("early, within the fade")
            << 1.5 << false << int(PlayerWindow::ShowOnly) << false;
        QTest::newRow("just after 2.0 s") << 2.01 << false << int(PlayerWindow::ShowOnly) << true;
        QTest::newRow("show and manual")
            << 3.0 << false << int(PlayerWindow::ShowAndManual) << true;
        QTest::newRow("manual only") << 3.0 << false << int(PlayerWindow::ManualOnly) << false;
        QTest::newRow("nothing remaining") << 6.0 << false << int(PlayerWindow::ShowOnly) << false;
        QTest::newRow("past the end") << 6.5 << false << int(PlayerWindow::ShowOnly) << false;
        QTest::newRow("pause after track armed")
            << 3.0 << true << int(PlayerWindow::ShowOnly) << false;
        QTest::newRow("more than the fade remains")
            << 0.5 << false << int(PlayerWindow::ShowOnly) << false;
    }
    void showCrossfadeTrigger()
    {
        QFETCH(double, position);
        QFETCH(bool, pauseArmed);
        QFETCH(int, mode);
        QFETCH(bool, starts);
        APFileSourceNode nodeA(48000, 2, 0.05f);
        APFileSourceNode nodeB(48000, 2, 0.05f);
        FakeWidgetClock clock;
        PlayerWindow w(nullptr, &clock);
        w.deckA()->setFileSourceNode(&nodeA);
        w.deckB()->setFileSourceNode(&nodeB);
        // Both decks need a track: A as the one playing out, B as the one the fade has to start.
        for (DeckWidget *deck : { w.deckA(), w.deckB() })
            QVERIFY(deck->loadTrack(m_track, {}, {}, {}, {}, false, false, std::nullopt));
        m_settings->playerSettings.crossfadeDuration = 5.0;
        // The mode values double as rows of the combo box, so the enum can be passed as an index.
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(mode);
        setShowRunning(w, true);
        setPauseArmed(w, pauseArmed);
        w.deckA()->play();
        QTRY_VERIFY(w.deckA()->isPlaying());
        // Deck B is loaded but not playing. Its position must not start a fade, whatever the
        // value, so this holds in every row.
        positionUpdate(w, w.deckB(), position); // never the next deck
        QVERIFY(!w.crossfade()->isCrossfading());
        positionUpdate(w, w.deckA(), position);
        // The fade starts within the call itself, so it is checked without waiting, and deck B
        // must begin to play together with it.
        QCOMPARE(w.crossfade()->isCrossfading(), starts);
        QCOMPARE(w.deckB()->isPlaying(), starts);
        // Detaches the nodes while both decks still exist, whether or not a fade was started.
        for (DeckWidget *deck : { w.deckA(), w.deckB() }) {
            deck->stop();
            deck->setFileSourceNode(nullptr);
        }
    }

    void showOrderComboResetsShuffleHistory()
    {
        PlayerWindow w;
        // Sets up a show in the middle of row 3 with two rows already played, without loading any
        // tracks.
        w.m_show->m_currentShowRow = 3;
        w.m_show->m_playedRows = { 1, 2 };
        w.showListWidget()->orderComboBox()->setCurrentIndex(1);
        // Switching to this order starts afresh from the row that is playing. Rows 1 and 2 count
        // as unplayed again, while row 3 must not be drawn a second time.
        QCOMPARE(w.m_show->m_playedRows, QSet<int>({ 3 }));
        QCOMPARE(w.m_show->m_shuffleHistory, QList<int>({ 3 }));
        w.showListWidget()->orderComboBox()->setCurrentIndex(0);
        // Going back to the first order leaves the history alone.
        QCOMPARE(w.m_show->m_shuffleHistory, QList<int>({ 3 }));
        w.storePlayerSettings();
        QCOMPARE(m_settings->playerSettings.playbackMode, 0);
        w.crossfader()->crossfadeDurationSpinBox()->setValue(12.5);
        // The spin box writes into the settings straight away, without storePlayerSettings(), so a
        // fade begun next already uses the new length.
        QCOMPARE(m_settings->playerSettings.crossfadeDuration, 12.5);
    }
};

int main(int argc, char **argv)
{
    // Runs before the application object exists, so no user folder is looked up before the switch.
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    // Lets the icons: prefix find the images in the source tree. The connection guard then has to
    // be in place before the first window is built.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerWindow.moc"
