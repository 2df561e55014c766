/*
 * Builds the player window from dockable widgets and a set of helper objects, then joins them with
 * signals and callbacks. The constructor makes the docks first, then the show helpers, then the
 * library helpers, and connects signals along the way; public calls are mostly one-line forwards
 * to the helper that does the work. The helpers share the window's state, such as the library
 * rows, the loaded uids and the sort column, through pointers and lambdas. Settings flow in
 * through applyPlayerSettings() and out through storePlayerSettings() on closing, while
 * onLibraryPathChangedSlot() empties and refills everything when the library moves.
 */
#include "PlayerWindow.h"

#include "ui_PlayerWindow.h"

#include "audio/APGainNode.h"
#include "effects/LoudnessMeasurement.h"
#include "foundation/PooledTask.h"
#include "foundation/Util.h"
#include "library/ConsolidateWorker.h"
#include "library/CueScanQueue.h"
#include "library/ImportWorker.h"
#include "library/LibraryManager.h"
#include "library/LoudnessAnalysisWorker.h"
#include "library/MetadataLoaderWorker.h"
#include "platform/FileBrowser.h"
#include "platform/FolderPicker.h"
#include "player/DeckCrossfade.h"
#include "player/DeckSongs.h"
#include "player/CueDetectionRun.h"
#include "player/FileAdder.h"
#include "player/LibraryConsolidation.h"
#include "player/LibraryDragDrop.h"
#include "player/LibraryMaintenance.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackActions.h"
#include "player/LibraryTrackLoader.h"
#include "player/LoudnessAnalysisRun.h"
#include "player/M3UPlaylist.h"
#include "player/PlayerDockLayout.h"
#include "player/PlayerDragPayload.h"
#include "player/PlayerLibraryPart.h"
#include "player/PlayerRemoteBackend.h"
#include "player/ShowFile.h"
#include "player/ShowFiles.h"
#include "player/ShowListController.h"
#include "player/ShowPlayback.h"
#include "player/ShowShufflePicker.h"
#include "player/StreamUrlEntries.h"
#include "player/TrackPropertiesEditor.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "sources/StreamUrl.h"
#include "stations/StationStatusWidget.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/DragDropFormats.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListItemDelegate.h"
#include "widgets/ShowListWidget.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"
#include "widgets/TrackItemRoles.h"
#include "widgets/TrackPropertiesDialog.h"
#include "widgets/WidgetClock.h"
#include "widgets/WidgetTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace {

// An action's checked state without its toggle signals.
void setActionCheckedQuietly(QAction *action, bool checked)
{
    // The blocker lives until the function returns, so slots on toggled() do not run. This is what
    // lets a dock or the main window report its state back to the menu without starting the same
    // action again.
    const QSignalBlocker blocker(action);
    action->setChecked(checked);
}

} // namespace

// The order of the steps below matters. Widgets come first because the helpers take pointers to
// them, then the show parts, then the library parts, and last the connectWidgets() calls, which
// need all of these helpers. A null clock falls back to the system clock, so another one can be
// passed in to drive the window's timers.
PlayerWindow::PlayerWindow(QWidget *parent, WidgetClock *clock)
    : QMainWindow(parent)
    , m_ui(new Ui::PlayerWindow)
    , m_settings(SettingsManager::instance())
    , m_clock(clock ? clock : WidgetClock::system())
{
    m_ui->setupUi(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlayerWindow"));

    // The platform's close key works only while this window is the active one. It goes through
    // close(), so closeEvent() still asks about an unsaved show.
    m_closeShortcut = new QShortcut(QKeySequence::Close, this);
    m_closeShortcut->setContext(Qt::WindowShortcut);
    connect(m_closeShortcut, &QShortcut::activated, this, &QWidget::close);

    statusBar()->setSizeGripEnabled(false);
    // A screen reader reads the status line through the bar's name.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), &QWidget::setAccessibleName);
    createDocks();
    setupViewActions();
    // Runs on the next turn of the event loop, after the constructor has finished. With this as
    // the context object, the call is dropped if the window is gone by then.
    QTimer::singleShot(0, this, &PlayerWindow::updateMinimumSize);

    // Deck A is 0 and deck B is 1, the same numbers that deckCueChanged sends from connectDeck().
    m_deckA->setDeckIndex(0);
    m_deckB->setDeckIndex(1);

    // The timer must exist before createShowParts(), which passes it to DeckCrossfade. The timeout
    // lambda reads m_crossfade when the timer fires, so it may be connected before that object is
    // made. A timer from another clock may have no QTimer child, and then the precise setting is
    // simply skipped.
    m_crossfadeTimer = m_clock->createTimer(false, this);
    // The fade's steps are short; a coarse timer would make them uneven.
    if (auto *timer = m_crossfadeTimer->findChild<QTimer *>())
        timer->setTimerType(Qt::PreciseTimer);
    connect(m_crossfadeTimer, &WidgetTimer::timeout, this, [this] { m_crossfade->tick(); });
    // From here m_crossfade, m_showFiles, m_showList, m_show and m_remote exist. Their callbacks
    // reach into m_libraryTable, m_trackLoader and others that createLibraryParts() makes further
    // down, so nothing between the two calls may set off one of those callbacks.
    createShowParts();

    // Mouse and drop events on the cells arrive at the table's viewport, not at the table itself,
    // so the filter has to sit there. eventFilter() passes them to m_dragDrop.
    m_libraryWidget->libraryTable()->viewport()->installEventFilter(this);
    connect(m_libraryWidget->filterLineEdit(), &QLineEdit::textChanged, this,
        [this](const QString &text) { m_libraryTable->filterLineEdit_textChanged(text); });
    // The slider is the single source of the deck gains: whoever moves it, by hand or from code,
    // ends up here.
    connect(m_crossfader->crossfaderSlider(), &QSlider::valueChanged, this,
        [this] { m_crossfade->applyGainsFromSlider(); });
    // Lets eventFilter() see a press or double click on the slider before the slider does, which
    // is how a user takes over a running fade.
    m_crossfader->crossfaderSlider()->installEventFilter(this);

    // The deck handlers in connectDeck() and the title and artist callbacks in
    // createLibraryParts() use this object, so it is made ahead of both.
    m_deckSongs = new DeckSongs(m_deckA, m_deckB, this);
    connect(m_deckSongs, &DeckSongs::trackStartedOnAir, this, &PlayerWindow::deckTrackStartedOnAir);
    connectDeck(m_deckA);
    connectDeck(m_deckB);

    // Made before createLibraryParts(), because the pointer is put by value into the context that
    // the library parts receive. Made later, they would be given the old value.
    m_cueScanner = new CueScanQueue(this);
    connect(m_cueScanner, &CueScanQueue::progress, this, [this](int uid, float fraction) {
        // The setting is read again at each report, so switching pad silence skipping off also
        // stops the progress display of scans that are still running.
        if (PlayerLibraryPart::padSilenceSkipEnabled(*m_settings))
            m_soundboard->setAnalysisProgress(uid, fraction);
    });
    m_soundboardCueScanning = PlayerLibraryPart::padSilenceSkipEnabled(*m_settings);
    createLibraryParts();

    connectSoundboard();
    connectLibrary();
    connectShowList();
    setupLibrarySorting();
    m_showList->connectWidgets();
    m_showList->buildShowMenu();
    connectLibraryTableAndLoading();
    buildLibraryMenu();
    m_trackActions->connectWidgets();
    m_streamUrls->connectWidgets();
    m_libraryMaintenance->connectWidgets();
    m_loudnessAnalysis->connectLoudness();
    m_cueDetection->connectCueDetection();

    // Puts the show controls in their stopped state, since no show can be running yet.
    m_show->refreshShowControls(false);
    m_show->updateCrossfadeHints();
    m_fileAdder->connectWidgets();
}

// Activity is stopped before the things it works on are taken away: first the fade, then the
// workers and scans, then the decks and the table. The unique_ptr helpers are destroyed after this
// body but before the QMainWindow base deletes the child widgets, so those helpers still find
// their widgets alive.
PlayerWindow::~PlayerWindow()
{
    // Docks report their hiding while the window goes; nothing is left to follow it.
    disconnect(m_stationStatusDock, nullptr, this, nullptr);
    // The timer stops before the gain nodes are withdrawn, so that no further fade step is due
    // once they are gone. The nodes are cleared on m_crossfade directly, because there is nothing
    // left to apply gains to.
    m_crossfade->stopTimer();
    m_crossfade->setGainNodes(nullptr, nullptr);

    m_fileAdder->stopImportWorker();
    m_consolidation->stopConsolidateWorker();
    m_libraryMaintenance->stopMetadataScan();
    // Nobody is left to hear of it: no message and no signal.
    m_loudnessAnalysis->cancelBulkLoudness(false);
    m_cueScanner->cancelAll(true);
    qDebug() << "Player cue scans stopped";
    // Saves the list after the workers have stopped, so it is written in its final state, and
    // while the library rows that ShowFiles reads through its callback still exist.
    m_showFiles->autosaveShow();

    // The sink is detached before unload(), while the file source and gain node stay until after
    // it, so the deck still has both when it lets go of its track. Afterwards neither deck refers
    // to a node of the audio chain, which this window does not delete here.
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        deck->setSignalSinkNode(nullptr);
        deck->unload();
        deck->setFileSourceNode(nullptr);
        deck->setGainNode(nullptr);
    }
    QTableWidget *table = m_libraryWidget->libraryTable();
    table->clearContents();
    table->setRowCount(0);

    // The pointer is cleared as well as deleted because the station dock's visibility handler
    // tests m_ui to find out whether the window is going down.
    delete m_ui;
    m_ui = nullptr;
}

// ---- construction ------------------------------------------------------------

QDockWidget *PlayerWindow::addDock(
    const QString &objectName, const QString &title, const QString &accessibleName, QWidget *widget)
{
    // Makes a dock but does not place it; placing is left to m_dockLayout. A null widget is
    // allowed and is used for the mixer, which arrives later through dockMixer().
    auto *dock = new QDockWidget(title, this);
    // QMainWindow::saveState() and restoreState() recognise docks by object name. Renaming one
    // makes a user's saved layout lose that dock's position.
    dock->setObjectName(objectName);
    // The decks and the crossfader have an empty title, so this name is what a screen reader can
    // say for them. The titled docks pass an empty string and keep the default.
    if (!accessibleName.isEmpty())
        dock->setAccessibleName(accessibleName);
    if (widget)
        dock->setWidget(widget);
    // DockWidgetClosable is left out, so the docks have no close button. Showing and hiding goes
    // through the View actions or through code instead.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    return dock;
}

// Creates the widgets and their docks, and then m_dockLayout, which needs the finished list of
// docks. The rest of the constructor relies on the widget pointers set here.
void PlayerWindow::createDocks()
{
    // With the central widget hidden, the docks can fill the whole window. Nesting then lets them
    // be split in both directions inside one area.
    m_ui->centralWidget->hide();
    setDockNestingEnabled(true);
    setContentsMargins(4, 4, 4, 4);
    setAnimated(false);

    m_deckA = new DeckWidget(new Deck(this), this);
    m_deckB = new DeckWidget(new Deck(this), this);
    m_crossfader = new CrossfaderWidget(this);
    m_libraryWidget = new AudioLibraryWidget(this);
    // The decks and the crossfader stretch sideways but keep their height, so extra vertical space
    // goes to the other docks, such as the library and the Show List.
    const QSizePolicy strip(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_deckA->setSizePolicy(strip);
    m_deckB->setSizePolicy(strip);
    m_crossfader->setSizePolicy(strip);
    m_crossfader->setFixedHeight(m_crossfader->sizeHint().height());

    m_deckADock = addDock(QStringLiteral("deckADock"), QString(), tr("Deck A"), m_deckA);
    m_deckBDock = addDock(QStringLiteral("deckBDock"), QString(), tr("Deck B"), m_deckB);
    m_crossfaderDock
        = addDock(QStringLiteral("crossfaderDock"), QString(), tr("Crossfader"), m_crossfader);
    m_libraryDock = addDock(
        QStringLiteral("audioLibraryDock"), tr("Audio Library"), QString(), m_libraryWidget);
    m_showListWidget = new ShowListWidget(this);
    m_showListDock
        = addDock(QStringLiteral("showListDock"), tr("Show List"), QString(), m_showListWidget);
    m_soundboard = new SoundboardWidget(new Soundboard(this), this);
    m_soundboardDock
        = addDock(QStringLiteral("soundboardDock"), tr("Sound Board"), QString(), m_soundboard);
    m_stationStatus = new StationStatusWidget(this);
    m_stationStatusDock = addDock(
        QStringLiteral("stationStatusDock"), tr("Main Control"), QString(), m_stationStatus);
    m_mixerDock = addDock(QStringLiteral("mixerDock"), tr("Mixer"), QString(), nullptr);
    // The layout object gets the docks in this order, and docks() returns its list. A new dock has
    // to be added here too, or locking, resetting and restoring will not know about it.
    m_dockLayout = new PlayerDockLayout(this,
        { m_stationStatusDock, m_deckADock, m_deckBDock, m_crossfaderDock, m_mixerDock,
            m_showListDock, m_soundboardDock, m_libraryDock },
        m_settings);

    // The station panel's requests are passed on signal to signal. The window takes no action of
    // its own on them, so connecting and disconnecting are up to whoever listens to the window.
    connect(m_stationStatus, &StationStatusWidget::connectAllRequested, this,
        &PlayerWindow::connectAllRequested);
    connect(m_stationStatus, &StationStatusWidget::disconnectAllRequested, this,
        &PlayerWindow::disconnectAllRequested);
    connect(m_stationStatus, &StationStatusWidget::showMainWindowRequested, this,
        &PlayerWindow::showMainWindowRequested);
    connect(m_stationStatus, &StationStatusWidget::showMixerRequested, this,
        &PlayerWindow::showMixerRequested);
    connect(m_stationStatus, &StationStatusWidget::showSettingsRequested, this,
        &PlayerWindow::openPlayerSettingsRequested);

    // The default layout is used unless both the dock state and the geometry were saved; one
    // without the other is not enough. A saved layout is not applied here but by restoreSaved(),
    // which showEvent() schedules when the window first appears.
    const auto &p = m_settings->playerSettings;
    if (p.dockState.isEmpty() || p.windowGeometry.isEmpty())
        resetLayout();
}

// Sets each action's starting state before connecting it, so that setting up the menu does not
// count as a user's choice.
void PlayerWindow::setupViewActions()
{
    connect(m_ui->actionPlayerSettings, &QAction::triggered, this,
        &PlayerWindow::openPlayerSettingsRequested);

    // The action is checked with its signals blocked and the lock is then applied by a direct
    // call. That way the docks are brought into line even when the saved value equals the action's
    // present state, in which case toggled() would not be sent.
    const bool locked = m_settings->playerSettings.layoutLocked;
    {
        const QSignalBlocker blocker(m_ui->actionLockLayout);
        m_ui->actionLockLayout->setChecked(locked);
    }
    setLayoutLocked(locked);
    connect(m_ui->actionLockLayout, &QAction::toggled, this, &PlayerWindow::setLayoutLocked);

    connect(m_ui->actionResetLayout, &QAction::triggered, this, [this] {
        // Checking and unchecking the action sends toggled(), which runs setLayoutLocked(). A
        // locked layout is therefore really unlocked, reset and locked again, and the menu ends
        // with its check mark as before.
        if (m_ui->actionLockLayout->isChecked()) {
            // Docks without features cannot be re-docked; unlock around the reset.
            m_ui->actionLockLayout->setChecked(false);
            resetLayout();
            m_ui->actionLockLayout->setChecked(true);
        } else {
            resetLayout();
        }
    });

    if (m_stationStatusDock) {
        // The action and the dock follow each other. A click sends toggled() to setVisible(), the
        // dock answers with visibilityChanged(), and the quiet update ends the round there instead
        // of toggling once more.
        setActionCheckedQuietly(m_ui->actionShowStationStatus, !m_stationStatusDock->isHidden());
        connect(m_ui->actionShowStationStatus, &QAction::toggled, m_stationStatusDock,
            &QWidget::setVisible);
        connect(m_stationStatusDock, &QDockWidget::visibilityChanged, this, [this] {
            if (!m_ui)
                return; // the window is being destroyed
            // Hidden behind the window (minimised, closed) is not hidden by the user.
            setActionCheckedQuietly(
                m_ui->actionShowStationStatus, !m_stationStatusDock->isHidden());
        });
    }

    // The mixer is not shown or hidden here. The choice is sent out as mixerDockToggled, and the
    // outcome can come back through dockMixer(), undockMixer() and setShowMixerChecked().
    connect(m_ui->actionShowMixer, &QAction::toggled, this, &PlayerWindow::mixerDockToggled);
}

// Joins one deck to the crossfade, the show and the song tracking. It runs before
// connectLibraryTableAndLoading(), which connects ejectRequested a second time and relies on Qt
// calling slots in the order they were connected.
void PlayerWindow::connectDeck(DeckWidget *deck)
{
    // The gains are set first, so the sound matches the new on-air state before the hints and the
    // song tracking hear of it.
    connect(deck, &DeckWidget::onAirChanged, this, [this, deck](bool on) {
        m_crossfade->applyGainsFromSlider();
        m_show->updateCrossfadeHints();
        m_deckSongs->deckOnAirChanged(deck, on);
    });
    connect(deck, &DeckWidget::cueChanged, this,
        [this, deck](bool on) { emit deckCueChanged(deck == m_deckA ? 0 : 1, on); });
    // The controls follow the show's current deck, not the deck that sent the signal. If deck B
    // starts while the show's current deck is a stopped deck A, the value passed is still false.
    connect(deck, &DeckWidget::playStateChanged, this, [this, deck](bool playing) {
        m_show->refreshShowControls(m_show->showCurrentDeck()->isPlaying());
        m_deckSongs->deckPlayStateChanged(deck, playing);
    });
    // The deck's position reports are what drive the automatic crossfade: each one gives
    // ShowPlayback the chance to start a fade at this position. The second signal argument is not
    // needed.
    connect(deck, &DeckWidget::positionUpdate, this,
        [this, deck](double position, double) { m_show->maybeStartShowCrossfade(deck, position); });
    connect(deck, &DeckWidget::trackMetadataChanged, this,
        [this, deck](const QString &title, const QString &artist) {
            m_deckSongs->takeTags(deck, title, artist);
        });
    // A uid of 0 means that the deck holds no library track. It is cleared first, so that stopping
    // the show and the later marker update no longer see the ejected track. Ejecting a deck other
    // than the show's current one leaves the show running.
    connect(deck, &DeckWidget::ejectRequested, this, [this, deck] {
        (deck == m_deckA ? m_deckALoadedUid : m_deckBLoadedUid) = 0;
        if (m_show->isShowPlaying() && deck == m_show->showCurrentDeck())
            stopShowPlayback();
    });
    // Stopping the show's current deck by hand ends the whole show; otherwise the show would still
    // count as playing with its deck silent. The loaded uid stays, because the track is still in
    // the deck.
    connect(deck, &DeckWidget::stopRequested, this, [this, deck] {
        if (m_show->isShowPlaying() && deck == m_show->showCurrentDeck())
            stopShowPlayback();
    });
    const QString deckName = deck == m_deckA ? tr("Deck A") : tr("Deck B");
    connect(
        deck, &DeckWidget::waveformAnalysisStarted, this, [this, deckName](const QString &title) {
            // A timeout of 0 keeps the message up until another replaces it, which the finished or
            // failed message below does for 4000 ms. Only the failure is announced to a screen
            // reader; the routine messages stay silent.
            showStatusMessage(tr("Analyzing waveform for \"%1\" (%2) ...").arg(title, deckName), 0,
                QColor(), false);
        });
    connect(
        deck, &DeckWidget::waveformAnalysisFinished, this, [this, deckName](const QString &title) {
            showStatusMessage(
                tr("Waveform analysis for \"%1\" (%2) ... completed.").arg(title, deckName), 4000,
                QColor(), false);
        });
    connect(
        deck, &DeckWidget::waveformAnalysisFailed, this, [this, deckName](const QString &title) {
            showStatusMessage(
                tr("Waveform analysis for \"%1\" (%2) ... failed.").arg(title, deckName), 4000,
                QColor(), true);
        });
}

void PlayerWindow::connectSoundboard()
{
    // The board's on-air switch works as a gain of 1.0 or 0.0 on a node of the audio chain. The
    // node may be missing while no chain is attached, so the change is then skipped, and
    // setSoundboardOnAirGainNode() applies the current state when it receives a node.
    connect(m_soundboard, &SoundboardWidget::cueChanged, this, &PlayerWindow::soundboardCueChanged);
    connect(m_soundboard, &SoundboardWidget::onAirChanged, this, [this](bool on) {
        if (m_soundboardOnAirGain)
            m_soundboardOnAirGain->setLinearGain(on ? 1.0 : 0.0);
    });
}

void PlayerWindow::connectLibrary()
{
    // Custom policy makes the table send customContextMenuRequested instead of handling the click
    // itself. The slot for it is connected in connectLibraryTableAndLoading().
    m_libraryWidget->libraryTable()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Selecting goes through the controller because the filter can leave rows out of view, and the
    // button is meant for the shown ones. Deselecting needs no such care and clears the table
    // directly.
    connect(m_libraryWidget->selectAllButton(), &QPushButton::clicked, this,
        [this] { m_libraryTable->selectAllShownLibraryRows(); });
    connect(m_libraryWidget->deselectAllButton(), &QPushButton::clicked, this,
        [this] { m_libraryWidget->libraryTable()->clearSelection(); });
}

// Connects the Show List's choices and the crossfader's settings. applyPlayerSettings() later
// fills most of these boxes quietly, so that loading the settings does not run the handlers below.
void PlayerWindow::connectShowList()
{
    QTableWidget *table = m_showListWidget->showTable();
    table->viewport()->installEventFilter(this);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_showListWidget->orderComboBox(), &QComboBox::currentIndexChanged, this,
        [this](int index) { m_show->showOrderChanged(index); });
    connect(m_showListWidget->showEndComboBox(), &QComboBox::currentIndexChanged, this,
        [this](int index) { m_show->showEndActionChanged(index); });
    connect(m_crossfader->autoCrossfadeComboBox(), &QComboBox::currentIndexChanged, this,
        [this](int index) {
            // An index outside ShowOnly to ShowAndManual counts as CrossfadeOff. This includes the
            // -1 that a combo box reports when nothing is selected.
            m_show->setAutoCrossfadeModeValue(
                (index >= ShowOnly && index <= ShowAndManual) ? index : CrossfadeOff);
            // The new mode is stored before this test, so it sees the choice just made. Switching
            // to off during a fade brings that fade to its end at once, by the manual or the show
            // route depending on how it began, rather than leaving it halfway.
            if (m_show->autoCrossfadeModeIndex() == CrossfadeOff && m_crossfade->isCrossfading())
                m_crossfade->isManual() ? m_show->finishManualCrossfade()
                                        : m_show->finishShowCrossfade();
            m_show->updateCrossfadeHints();
        });
    // Changes the setting in memory only; it reaches the settings file with the next
    // saveSettingsFile(), for example on closing.
    connect(m_crossfader->crossfadeDurationSpinBox(), &QDoubleSpinBox::valueChanged, this,
        [this](double seconds) { m_settings->playerSettings.crossfadeDuration = seconds; });
}

// Section -1 shows no sort arrow, which stands for a library that is not sorted by a column.
// applyPlayerSettings() sets the arrow again if a sort column was saved.
void PlayerWindow::setupLibrarySorting()
{
    QHeaderView *header = m_libraryWidget->libraryTable()->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this,
        [this](int section) { m_libraryTable->libraryHeaderClicked(section); });
}

QList<QDockWidget *> PlayerWindow::docks() const
{
    return m_dockLayout->docks();
}

// ---- layout ------------------------------------------------------------------

void PlayerWindow::resetLayout() { m_dockLayout->reset(); }
void PlayerWindow::setLayoutLocked(bool locked) { m_dockLayout->setLocked(locked); }
bool PlayerWindow::isLayoutReady() const { return m_dockLayout->isReady(); }
void PlayerWindow::fitToScreen() { m_dockLayout->fitToScreen(); }
void PlayerWindow::applyDefaultDockSizes() { m_dockLayout->applyDefaultSizes(); }
void PlayerWindow::updateMinimumSize() { m_dockLayout->updateMinimumSize(); }
void PlayerWindow::ensureMixerDockPlaced() { m_dockLayout->ensureMixerDockPlaced(); }

// The notice is one that ShowFiles left through keepNoticeForOpening. Taking it with std::exchange
// empties the member, so it is shown once, in red for 15 seconds, and not again when the window is
// reopened.
void PlayerWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_noticeForOpening.isEmpty())
        showStatusMessage(std::exchange(m_noticeForOpening, QString()), 15000, QColor(Qt::red), true);
    if (m_firstShowDone)
        return;
    // This flag is also read by storeDockState(), which saves no layout before it is set. The
    // saved layout is restored on the next turn of the event loop, when the base class has
    // finished showing the window.
    m_firstShowDone = true;
    QTimer::singleShot(0, m_dockLayout, &PlayerDockLayout::restoreSaved);
}

// ---- mixer dock and station panel ---------------------------------------------

void PlayerWindow::dockMixer(QWidget *mixer)
{
    // Puts a mixer widget into the mixer dock and shows both. The dock becomes the widget's
    // parent, so from here on it would be deleted with the dock unless undockMixer() takes it out
    // first. A null mixer changes nothing.
    if (!mixer || !m_mixerDock)
        return;
    // A different mixer already in the dock is taken out and left hidden and without a parent. It
    // is not deleted, so whoever created it must still hold a pointer to it. Docking the same
    // widget again skips this step.
    if (QWidget *old = m_mixerDock->widget(); old && old != mixer) {
        m_mixerDock->setWidget(nullptr);
        old->hide();
        old->setParent(nullptr);
    }
    m_mixerDock->setWidget(mixer);
    // The widget needs its own show(), because undockMixer() hides it explicitly and such a widget
    // stays hidden even when its parent is shown.
    mixer->show();
    m_mixerDock->show();
}

// Hands the mixer back hidden and without a parent, so the caller is responsible for it
// afterwards. Returns null if the dock is empty, which makes a second call harmless in effect: it
// finds nothing to take out.
QWidget *PlayerWindow::undockMixer()
{
    QWidget *mixer = m_mixerDock ? m_mixerDock->widget() : nullptr;
    if (!mixer)
        return nullptr;
    m_mixerDock->setWidget(nullptr);
    mixer->hide();
    mixer->setParent(nullptr);
    m_mixerDock->hide();
    return mixer;
}

void PlayerWindow::setShowMixerChecked(bool checked)
{
    // Updates the check mark without sending mixerDockToggled, so the owner of the mixer can
    // report its state here without being asked to dock or undock it again.
    if (m_ui->actionShowMixer->isChecked() != checked)
        setActionCheckedQuietly(m_ui->actionShowMixer, checked);
}

bool PlayerWindow::isShowMixerChecked() const
{
    return m_ui->actionShowMixer->isChecked();
}

void PlayerWindow::showMixerDock()
{
    // An empty dock is not shown. raise() matters when the dock is tabbed with others, since
    // show() alone may leave it behind another tab.
    if (!m_mixerDock || !m_mixerDock->widget())
        return;
    m_mixerDock->show();
    m_mixerDock->raise();
}

void PlayerWindow::updateStationStatus(
    int enabledStations, int connectedStations, int listeners, int status)
{
    m_stationStatus->updateStatus(enabledStations, connectedStations, listeners, status);
}

void PlayerWindow::setStationButtonsEnabled(bool connectAll, bool disconnectAll)
{
    // Both buttons are set in one call, so that the helper knows the two new states together when
    // one of the buttons holding the keyboard focus is switched off.
    Util::setEnabledMovingFocus(m_stationStatus->connectAllButton(), connectAll,
        m_stationStatus->disconnectAllButton(), disconnectAll);
}

void PlayerWindow::setDisconnectAllEnabled(bool enabled)
{
    // Connect All is passed its present state, so just the other button changes.
    setStationButtonsEnabled(m_stationStatus->connectAllButton()->isEnabled(), enabled);
}

QPushButton *PlayerWindow::showPlayStopButton() const
{
    return m_showListWidget ? m_showListWidget->playStopButton() : nullptr;
}

FloatSlider *PlayerWindow::crossfaderSlider() const
{
    return m_crossfader ? m_crossfader->crossfaderSlider() : nullptr;
}

void PlayerWindow::setCrossfaderGainNodes(APGainNode *deckA, APGainNode *deckB)
{
    // The gains are applied straight after the nodes are set. Without that, new nodes would keep
    // their own gain until the slider next moved.
    m_crossfade->setGainNodes(deckA, deckB);
    m_crossfade->applyGainsFromSlider();
}

void PlayerWindow::setSoundboardOnAirGainNode(APGainNode *node)
{
    // Passing null detaches the board from the chain. A real node gets the board's current on-air
    // state at once, since the onAirChanged handler acts on changes alone.
    m_soundboardOnAirGain = node;
    if (node)
        node->setLinearGain(m_soundboard->isOnAir() ? 1.0 : 0.0);
}

// ---- keyboard and closing -------------------------------------------------------

void PlayerWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape acts like closing the window, including the question about an unsaved show. The key
    // is not passed on to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void PlayerWindow::setShowModified(bool modified)
{
    m_showFiles->setShowDirty(modified);
}

// The question about the unsaved show comes first: if the user backs out, the window stays open
// and no settings have been touched. After that the values are gathered into memory and written to
// the file.
void PlayerWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmUnsavedShow()) {
        event->ignore();
        return;
    }
    storePlayerSettings();
    // A failed save keeps the values in memory; the main window's save tries again.
    saveSettingsFile();
    event->accept();
}

// Writes the settings that are already in memory; callers run storePlayerSettings() first if the
// window's state should be included. The detailed reason goes to the log, while the user sees a
// short red message for six seconds, and the result tells the caller whether it worked.
bool PlayerWindow::saveSettingsFile()
{
    if (m_settings->saveToFile() == SettingsManager::SettingsOk)
        return true;
    const QString reason = m_settings->getLastErrorMessage();
    qWarning().noquote() << "The player settings could not be saved:" << reason;
    showStatusMessage(tr("The settings could not be saved."), 6000, QColor(Qt::red), true);
    return false;
}

// ---- Player settings --------------------------------------------------------------

void PlayerWindow::applyPlayerSettings()
{
    // Brings the saved settings into the widgets and helpers. The order matters: the library rows
    // are loaded before the show that refers to them, and the dirty mark is set after the show has
    // been restored. Values outside their known range are replaced by a default instead of being
    // passed on.
    auto &p = m_settings->playerSettings;
    // Whatever is not Shuffle counts as Sequential, so an unknown number in the settings file
    // cannot select a missing entry in the box.
    const int order = p.playbackMode == Shuffle ? Shuffle : Sequential;
    m_show->setShowOrderValue(order);
    m_showListWidget->orderComboBox()->setCurrentIndex(order);
    m_show->setShowEndActionValue(
        (p.showEndAction == StopShow || p.showEndAction == StopAndDisconnect) ? p.showEndAction
                                                                              : RepeatShow);
    m_showListWidget->setShowEndIndexQuietly(m_show->showEndActionIndex());
    // The same range check as in the crossfade box's handler: a value below ShowOnly or above
    // ShowAndManual becomes CrossfadeOff. The box is then set from the accepted value, not from
    // the raw setting.
    m_show->setAutoCrossfadeModeValue(
        (p.crossfadeMode >= ShowOnly && p.crossfadeMode <= ShowAndManual) ? p.crossfadeMode
                                                                          : CrossfadeOff);
    Util::setCurrentIndexQuietly(
        m_crossfader->autoCrossfadeComboBox(), m_show->autoCrossfadeModeIndex());
    // Set quietly because the box's handler writes the duration back into these same settings.
    Util::setValueQuietly(m_crossfader->crossfadeDurationSpinBox(), p.crossfadeDuration);
    m_sortColumn = p.sortColumn;
    // Order 0 is ascending and 1 is descending. Another stored number, such as 5, becomes 0.
    m_sortOrder = p.sortOrder == 1 ? 1 : 0;
    m_showFiles->setCurrentShowPath(p.currentShowPath);
    m_showFiles->setLastShowListDir(p.lastShowListDir);
    // A show file that has been moved or deleted since the last run is forgotten, so that the
    // title does not name it. The entries themselves can still come back from the autosaved show
    // below.
    if (!m_showFiles->currentShowPath().isEmpty()
        && !QFileInfo::exists(m_showFiles->currentShowPath()))
        m_showFiles->setCurrentShowPath(QString());
    updateShowListTitle();

    // Row ids start again at 1 and no row counts as last loaded, because the rows are read afresh
    // and old positions mean nothing in the new list.
    m_libraryRows.clear();
    m_nextRowId = 1;
    m_lastLoadedLibraryRow = -1;
    m_libraryTable->loadLibraryRows();
    m_showFiles->restoreAutosavedShow();
    // The quiet setter takes the saved mark over as it was. It has to follow the restore, which
    // fills the list, so that the last word on whether the show is modified comes from the
    // settings.
    m_showFiles->setShowDirtyQuietly(p.showDirty);
    // The title is built a second time because the restored show may have changed the path, the
    // name or the dirty mark since the first update.
    updateShowListTitle();

    QHeaderView *header = m_libraryWidget->libraryTable()->horizontalHeader();
    // A negative column means that no sorting was chosen, so the rows stay in the order in which
    // they were loaded and the header shows no arrow.
    if (m_sortColumn >= 0) {
        m_libraryTable->sortLibraryRows(m_sortColumn, m_sortOrder);
        header->setSortIndicator(
            m_sortColumn, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else {
        header->setSortIndicator(-1, Qt::AscendingOrder);
    }
    m_soundboard->setShowCoverArt(p.showSoundboardCoverArt);
    // An empty state means nothing has been saved yet, and the header then keeps its default
    // columns.
    if (!p.showListHeaderState.isEmpty())
        m_showListWidget->showTable()->horizontalHeader()->restoreState(p.showListHeaderState);

    LibraryManager *library = LibraryManager::instance();
    // Remembered so that onLibraryPathChangedSlot() can tell the same library from a different
    // one.
    m_appliedDbFolder = library->dbFolder();

    // True means that the board shows what the settings hold, or that they hold nothing. With
    // saved pads and a closed library it becomes false, and storePlayerSettings() then keeps the
    // saved list instead of storing an empty board.
    m_padsRestored = true;
    if (!p.soundboardPads.isEmpty()) {
        const bool open = library->isOpen();
        m_padsRestored = open;
        // Entries beyond the number of pads on the board are left out, so a longer saved list
        // cannot address a pad that does not exist.
        const int count = std::min<int>(p.soundboardPads.size(), SoundboardWidget::kPadCount);
        for (int i = 0; i < count && open; ++i) {
            const int uid = p.soundboardPads.at(i);
            // A uid of 0 or less stands for an empty pad. The position in the list still counts,
            // so gaps between pads are kept.
            if (uid <= 0)
                continue;
            const LibraryTrack track = library->track(uid);
            // A track that the library no longer knows comes back without a valid uid, and its pad
            // stays empty.
            if (track.uid <= 0)
                continue;
            // The flat index is split into bank and pad. If a bank held 10 pads, index 23 would be
            // bank 2, pad 3. A track without a title shows its file name instead.
            m_soundboard->assignPad(i / SoundboardWidget::kPadsPerBank,
                i % SoundboardWidget::kPadsPerBank, uid, library->filePathForTrack(track),
                track.title.isEmpty() ? track.fileName : track.title, track.duration);
        }
    }
}

void PlayerWindow::storeDockState()
{
    auto &p = m_settings->playerSettings;
    // A window never shown has neither a place nor laid-out docks: saving them
    // would bring it back at its form's size in the corner on the next start.
    if (m_dockLayout->isReady() && m_firstShowDone) {
        // The 0 is Qt's version number for the state; restoreState() accepts a state only if it is
        // called with the same number.
        p.dockState = saveState(0);
        p.windowGeometry = saveGeometry();
    }
    // The lock is stored even if the window was never shown, because the action has had its proper
    // state since setupViewActions().
    p.layoutLocked = m_ui->actionLockLayout->isChecked();
}

// Copies the window's present state into the settings in memory and writes no file. closeEvent()
// follows it with saveSettingsFile().
void PlayerWindow::storePlayerSettings()
{
    storeDockState();
    auto &p = m_settings->playerSettings;
    p.playbackMode = m_show->showOrderIndex();
    p.showEndAction = m_show->showEndActionIndex();
    p.crossfadeMode = m_show->autoCrossfadeModeIndex();
    p.sortColumn = m_sortColumn;
    p.sortOrder = m_sortOrder;
    p.showSoundboardCoverArt = SoundboardButton::showCoverArt();

    const QList<int> pads = m_soundboard->padUids();
    // If the library was closed at the start, the board is empty and the saved pads are kept. Once
    // the user fills one pad, the list counts as the user's own: it is stored, the flag turns
    // true, and from then on even an empty board is saved.
    const bool anyPad = std::any_of(pads.begin(), pads.end(), [](int uid) { return uid > 0; });
    // Pads left unrestored (library closed at start) must not be wiped by an empty board.
    if (anyPad || m_padsRestored) {
        m_padsRestored = true;
        p.soundboardPads = pads;
    }
    p.showListHeaderState = m_showListWidget->showTable()->horizontalHeader()->saveState();
    p.currentShowPath = m_showFiles->currentShowPath();
    p.showDirty = m_showFiles->isShowDirty();
    p.lastShowListDir = m_showFiles->lastShowListDir();
}

// Shows a message in the status line, in the given colour and for the given time, where 0 means
// until the next message. An invalid colour such as QColor() goes back to the normal text colour,
// so an earlier red does not stay on for later messages.
void PlayerWindow::showStatusMessage(
    const QString &message, int timeoutMs, const QColor &color, bool announce)
{
    if (color.isValid())
        statusBar()->setStyleSheet(QStringLiteral("QStatusBar { color: %1; }").arg(color.name()));
    else
        statusBar()->setStyleSheet(QString());
    statusBar()->showMessage(message, timeoutMs);
    // A message in pure red is announced with level 1, other colours with level 0. Callers that
    // pass a different shade of red get the lower level.
    if (announce)
        announceForAccessibility(this, message, color == QColor(Qt::red) ? 1 : 0);
}

// The name of the show file goes before the show's own name, and without either the plain title is
// used. For a modified show saved as Friday.late.json the result is "Show List — Friday.late *",
// as completeBaseName() removes just the last suffix. Callers have to run this after changing the
// path, the name or the dirty mark quietly.
void PlayerWindow::updateShowListTitle()
{
    QString title;
    if (!m_showFiles->currentShowPath().isEmpty())
        title = tr("Show List — %1")
                    .arg(QFileInfo(m_showFiles->currentShowPath()).completeBaseName());
    else if (!m_showFiles->showName().isEmpty())
        title = tr("Show List — %1").arg(m_showFiles->showName());
    else
        title = tr("Show List");
    if (m_showFiles->isShowDirty())
        title += QStringLiteral(" *");
    m_showListDock->setWindowTitle(title);
}

// ---- decks, on air and crossfade ---------------------------------------------------------


bool PlayerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // m_dragDrop is tested because the filters are installed before createLibraryParts() makes it.
    // The event is swallowed only if the drag handler both dealt with it and marked it as
    // consumed; otherwise the checks below still see it.
    if (bool consumed = false;
        m_dragDrop && m_dragDrop->dragDropFilter(watched, event, &consumed) && consumed)
        return true;
    if (m_crossfader && watched == m_crossfader->crossfaderSlider()) {
        // Pressing the slider during a fade stops the fade, and returning false lets the same
        // press reach the slider. The user can therefore grab the handle and move it in one go,
        // without the timer pulling against the hand.
        if (event->type() == QEvent::MouseButtonPress && m_crossfade->isCrossfading()) {
            m_crossfade->stopForTakeOver();
            return false;
        }
        // A double click puts the crossfader in the middle: for a range of 0 to 100 that is 50.
        // The event is consumed so that the slider does not move the handle again, and the gains
        // follow through valueChanged.
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (m_crossfade->isCrossfading())
                m_crossfade->stopForTakeOver();
            QSlider *slider = m_crossfader->crossfaderSlider();
            slider->setValue(slider->maximum() / 2);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- audio chain hand-over ---------------------------------------------------------------

void PlayerWindow::attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
    APFileSourceNode *deckBSource, APGainNode *deckBGain, APSignalSinkNode *deckASink,
    APSignalSinkNode *deckBSink, APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
    APGainNode *deckANormalizationGain, APGainNode *deckBNormalizationGain)
{
    m_chainHandover->attachDeckNodes(deckASource, deckAGain, deckBSource, deckBGain, deckASink,
        deckBSink, deckACrossfadeGain, deckBCrossfadeGain, deckANormalizationGain,
        deckBNormalizationGain);
}

void PlayerWindow::attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain,
    APSignalSinkNode *sink, APGainNode *onAirGain, APGainNode *normalizationGain)
{
    m_chainHandover->attachSoundboardNodes(source, gain, sink, onAirGain, normalizationGain);
}

void PlayerWindow::setPreviewNodes(APFileSourceNode *source, APGainNode *gain)
{
    m_chainHandover->setPreviewNodes(source, gain);
}

PlayerWindow::DeckStates PlayerWindow::captureDeckStates() const
{
    return m_chainHandover->captureDeckStates();
}

void PlayerWindow::restoreDeckStates(const DeckStates &states)
{
    m_chainHandover->restoreDeckStates(states);
}

void PlayerWindow::setMonitorDeviceAvailable(bool available)
{
    m_chainHandover->setMonitorDeviceAvailable(available);
}

// ---- crossfade law, pre-listen and on-air cover ----

void PlayerWindow::clearAllCues() { m_crossfade->clearAllCues(); }
bool PlayerWindow::isAnyCueActive() const { return m_crossfade->isAnyCueActive(); }
int PlayerWindow::activeCueCount() const { return m_crossfade->activeCueCount(); }
bool PlayerWindow::isDeckCueActive(int deckIndex) const
{
    return m_crossfade->isDeckCueActive(deckIndex);
}
void PlayerWindow::setDeckCue(int deckIndex, bool on) { m_crossfade->setDeckCue(deckIndex, on); }
bool PlayerWindow::isSoundboardCueActive() const { return m_crossfade->isSoundboardCueActive(); }
void PlayerWindow::setSoundboardCue(bool on) { m_crossfade->setSoundboardCue(on); }
void PlayerWindow::setPreviewCueActive(bool on) { m_crossfade->setPreviewCueActive(on); }

// Finds the picture for what is being heard. Deck A goes first if both decks play on air; if
// neither does, a running show's current deck is used. The picture comes from the deck itself or
// else from the library, and a null image means there is none.
QImage PlayerWindow::currentOnAirCover() const
{
    DeckWidget *deck = nullptr;
    if (m_deckA->isOnAir() && m_deckA->isPlaying())
        deck = m_deckA;
    else if (m_deckB->isOnAir() && m_deckB->isPlaying())
        deck = m_deckB;
    else if (m_show->isShowPlaying())
        deck = m_show->showCurrentDeck();
    if (!deck)
        return {};
    const QImage cover = deck->coverImage();
    if (!cover.isNull())
        return cover;
    // A deck without a library track has no uid, so the row stays at -1 and the search ends.
    // Checking hasCover first avoids asking the library for a picture that the row already says is
    // missing.
    const int uid = m_trackLoader->deckLoadedUid(deck);
    const int row = uid > 0 ? m_libraryTable->indexOfLibraryUid(uid) : -1;
    if (row < 0 || !m_libraryRows.at(row).hasCover)
        return {};
    return LibraryManager::instance()->coverPixmap(uid).toImage();
}

// ---- library table ----

void PlayerWindow::connectLibraryTableAndLoading()
{
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        // Suppose row 12 was dragged and the list was sorted before the drop: row 12 now holds
        // another uid, so the track's new row is looked up. Without a uid the row number is used
        // as it came.
        connect(deck, &DeckWidget::libraryRowDropped, this, [this, deck](int row, int uid) {
            // The drag names its track; a list sorted since then finds it by uid.
            if (uid > 0 && (row < 0 || row >= m_libraryRows.size()
                               || m_libraryRows.at(row).uid != uid))
                row = m_libraryTable->indexOfLibraryUid(uid);
            // A drop on the deck that is playing the show is ignored while it holds a track, since
            // loading it would cut off the running show.
            if (m_show->isShowPlaying() && deck == m_show->showCurrentDeck() && deck->hasTrack())
                return;
            m_trackLoader->loadLibraryRowOntoDeck(deck, row);
            // A track dropped on the show's next deck replaces what was lined up there. The show
            // has to be told after the load, so that it takes the deck's new content as its next
            // track.
            if (m_show->isShowPlaying() && deck == m_show->showNextDeck())
                m_show->adoptManualNextTrack();
        });
        // After the frame's handler has forgotten the deck's uid.
        connect(deck, &DeckWidget::ejectRequested, m_libraryTable,
            &LibraryTableController::updateLibraryDeckMarkers);
    }
    connect(m_soundboard, &SoundboardWidget::padLibraryRowDropped, this,
        [this](int bank, int pad, int row, int uid) {
            // The same check as for the decks: the uid decides if the row number no longer fits.
            if (uid > 0 && (row < 0 || row >= m_libraryRows.size()
                               || m_libraryRows.at(row).uid != uid))
                row = m_libraryTable->indexOfLibraryUid(uid);
            m_trackLoader->loadLibraryRowToPad(bank, pad, row);
        });
    connect(m_soundboard, &SoundboardWidget::padFileAssigned, m_trackLoader,
        &LibraryTrackLoader::onPadFileAssigned);
    connect(m_soundboard, &SoundboardWidget::padTriggered, m_trackLoader,
        &LibraryTrackLoader::onPadTriggered);

    QTableWidget *table = m_libraryWidget->libraryTable();
    connect(table, &QTableWidget::cellDoubleClicked, m_trackActions,
        &LibraryTrackActions::libraryTable_cellDoubleClicked);
    // Activation from the widget carries a row but no column, so column 0 stands in for one, and
    // the row is treated like a double click.
    connect(m_libraryWidget, &AudioLibraryWidget::rowActivated, this,
        [this](int row) { m_trackActions->libraryTable_cellDoubleClicked(row, 0); });
    // The position is relative to the viewport, which is why that widget also maps it to the
    // screen. A click below the last row hits no item and opens no menu.
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &pos) {
        const QTableWidgetItem *item = table->itemAt(pos);
        if (item)
            m_trackActions->showLibraryTrackContextMenu(
                item->row(), table->viewport()->mapToGlobal(pos));
    });
    connect(m_libraryWidget, &AudioLibraryWidget::rowContextMenuRequested, m_trackActions,
        &LibraryTrackActions::showLibraryTrackContextMenu);

    LibraryManager *library = LibraryManager::instance();
    connect(library, &LibraryManager::tracksConsolidated, m_libraryTable,
        &LibraryTableController::onTracksConsolidated);
    connect(library, &LibraryManager::musicFoldersChanged, m_libraryTable,
        &LibraryTableController::onMusicFoldersChanged);
}

// ---- show list -----------------------------------------------------------------

void PlayerWindow::createShowParts()
{
    // Builds the crossfade, chain, file, list, playback and remote helpers in the order in which
    // they need each other, as later ones take plain pointers to earlier ones. What an earlier one
    // needs from a later one goes through a lambda, which reads the member at the time of the
    // call. Changing the order would hand a null pointer to a constructor.
    DeckCrossfade::Hooks crossfade;
    crossfade.started = [this] { m_show->refreshShowControls(m_show->showCurrentDeck()->isPlaying()); };
    // A fade that reaches its end is finished by the show playback, with separate steps for a fade
    // started by hand and one started by the show.
    crossfade.reachedTarget
        = [this](bool manual) {
              manual ? m_show->finishManualCrossfade() : m_show->finishShowCrossfade();
          };
    crossfade.previewCueChanged = [this](bool on) { emit previewCueChanged(on); };
    m_crossfade = std::make_unique<DeckCrossfade>(m_deckA, m_deckB, m_crossfader, m_soundboard,
        m_settings, m_clock, m_crossfadeTimer, std::move(crossfade));

    PlayerChainHandover::Hooks chain;
    chain.applyGainsFromSlider = [this] { m_crossfade->applyGainsFromSlider(); };
    chain.applyDeckNormalization = [this] { m_loudnessAnalysis->applyDeckNormalization(); };
    chain.setSoundboardOnAirGain = [this](APGainNode *node) { m_soundboardOnAirGain = node; };
    chain.lastLoadedLibraryRow = [this] { return m_lastLoadedLibraryRow; };
    chain.setLastLoadedLibraryRow = [this](int row) { m_lastLoadedLibraryRow = row; };
    chain.libraryRowCount = [this] { return int(m_libraryRows.size()); };
    m_chainHandover = std::make_unique<PlayerChainHandover>(
        m_deckA, m_deckB, m_soundboard, m_crossfade.get(), std::move(chain));

    ShowFiles::Hooks files;
    // The return type is written out because a lambda would otherwise return a copy, and changes
    // made by ShowFiles would miss the real list. The same holds for the other lambdas that return
    // references.
    files.entries = [this]() -> QList<ShowEntry> & { return m_showList->entries(); };
    files.replaceEntries
        = [this](const QList<ShowEntry> &entries) { m_showList->replaceShowEntries(entries); };
    files.stopShowPlayback = [this] { stopShowPlayback(); };
    files.libraryRows = [this]() -> const QList<LibraryRow> & { return m_libraryRows; };
    files.indexOfLibraryUid = [this](int uid) { return m_libraryTable->indexOfLibraryUid(uid); };
    files.showStatusMessage = [this](const QString &message, int timeoutMs, const QColor &color,
                                  bool announce) {
        showStatusMessage(message, timeoutMs, color, announce);
    };
    files.titleChanged = [this] { updateShowListTitle(); };
    // The text is kept, not shown, since the window may not be visible yet; showEvent() displays
    // it.
    files.keepNoticeForOpening = [this](const QString &notice) { m_noticeForOpening = notice; };
    m_showFiles = std::make_unique<ShowFiles>(this, m_settings, std::move(files));

    ShowListController::Hooks list;
    list.indexOfLibraryUid = [this](int uid) { return m_libraryTable->indexOfLibraryUid(uid); };
    list.loadLibraryRowOntoDeck
        = [this](DeckWidget *deck, int row) { m_trackLoader->loadLibraryRowOntoDeck(deck, row); };
    list.openTrackProperties = [this](int row) { m_trackProperties->openTrackProperties(row); };
    list.showStatusMessage
        = [this](const QString &message, int timeoutMs, const QColor &color, bool announce) {
              showStatusMessage(message, timeoutMs, color, announce);
          };
    list.importPlaylistIntoShow
        = [this](bool newShow) { m_fileAdder->importPlaylistIntoShow(newShow); };
    m_showList = std::make_unique<ShowListController>(
        ShowListController::Widgets {
            this, m_deckA, m_deckB, m_crossfader, m_showListWidget, m_libraryWidget },
        &m_libraryRows, m_showFiles.get(), std::move(list));

    ShowPlayback::Hooks show;
    show.libraryRows = [this]() -> const QList<LibraryRow> & { return m_libraryRows; };
    show.indexOfLibraryUid = [this](int uid) { return m_libraryTable->indexOfLibraryUid(uid); };
    show.isLibraryRowPlayable = [this](int row) { return m_libraryTable->isLibraryRowPlayable(row); };
    show.loadLibraryRowOntoDeck
        = [this](DeckWidget *deck, int row) { m_trackLoader->loadLibraryRowOntoDeck(deck, row); };
    show.clearDeckTrackInfo = [this](DeckWidget *deck) { m_trackLoader->clearDeckTrackInfo(deck); };
    show.loadedUidOf = [this](const DeckWidget *deck) { return loadedUidOf(deck); };
    show.showStatusMessage = [this](const QString &message, int timeoutMs, const QColor &color,
                                 bool announce) {
        showStatusMessage(message, timeoutMs, color, announce);
    };
    show.currentStatusMessage = [this] { return statusBar()->currentMessage(); };
    show.disconnectAllRequested = [this] { emit disconnectAllRequested(); };
    m_show = std::make_unique<ShowPlayback>(this, m_deckA, m_deckB, m_crossfader,
        m_showListWidget, m_libraryWidget, m_crossfade.get(), m_showFiles.get(), m_showList.get(),
        m_settings, std::move(show));
    // ShowPlayback takes the list controller in its constructor, so the controller can be given
    // the playback only afterwards. This call closes the circle between the two.
    m_showList->setShowPlayback(m_show.get());

    PlayerRemoteBackend::Hooks remote;
    // The remote keeps the revision with each filtered and sorted list in its cache, so it can
    // tell when a kept list no longer matches the library.
    remote.libraryRevision = [this] { return m_libraryRevision; };
    remote.indexOfLibraryUid = [this](int uid) { return m_libraryTable->indexOfLibraryUid(uid); };
    remote.isLibraryRowPlayable = [this](int row) { return m_libraryTable->isLibraryRowPlayable(row); };
    remote.showStatusMessage = [this](const QString &message, int timeoutMs, const QColor &color,
                                   bool announce) {
        showStatusMessage(message, timeoutMs, color, announce);
    };
    remote.loadLibraryRowOntoDeck
        = [this](DeckWidget *deck, int row) { m_trackLoader->loadLibraryRowOntoDeck(deck, row); };
    remote.loadLibraryRowToPad
        = [this](int bank, int pad, int row) { m_trackLoader->loadLibraryRowToPad(bank, pad, row); };
    remote.deckLoadedUid = [this](const DeckWidget *deck) { return m_trackLoader->deckLoadedUid(deck); };
    // The remote gets the address of m_libraryRows, not a copy. The window must therefore change
    // that list in place, as it does with clear(), and the list has to outlive the remote.
    m_remote = std::make_unique<PlayerRemoteBackend>(
        PlayerRemoteBackend::Widgets {
            m_deckA, m_deckB, m_crossfader, m_soundboard, m_showListWidget },
        m_settings, &m_libraryRows, m_showList.get(), m_show.get(), m_showFiles.get(),
        std::move(remote));
}

int PlayerWindow::loadedUidOf(const DeckWidget *deck) const
{
    // There are two decks, so whatever is not deck A is taken as deck B. Pass one of the window's
    // own decks.
    return deck == m_deckA ? m_deckALoadedUid : m_deckBLoadedUid;
}

// ---- show playback ---------------------------------------------------------------

void PlayerWindow::startShowPlayback(const QString &path) { m_show->startShowPlayback(path); }
void PlayerWindow::stopShowPlayback() { m_show->stopShowPlayback(); }
// ---- show files -------------------------------------------------------------------

bool PlayerWindow::confirmUnsavedShow() { return m_showFiles->confirmUnsavedShow(); }
bool PlayerWindow::isShowModified() const { return m_showFiles->isShowDirty(); }
QString PlayerWindow::currentShowName() const { return m_showFiles->currentShowName(); }

// ---- remote operations ----

QJsonObject PlayerWindow::libraryPageJson(
    int offset, int count, const QString &search, int sortKey, bool descending)
{
    return m_remote->libraryPageJson(offset, count, search, sortKey, descending);
}
int PlayerWindow::soundboardRevision() const { return m_remote->soundboardRevision(); }
int PlayerWindow::loadedUidForDeck(const DeckWidget *deck) const
{
    return m_remote->loadedUidForDeck(deck);
}
bool PlayerWindow::canRemoteLoadDeck(const DeckWidget *deck) const
{
    return m_remote->canRemoteLoadDeck(deck);
}
double PlayerWindow::crossfadeDuration() const { return m_remote->crossfadeDuration(); }
double PlayerWindow::crossfadeDurationMinimum() const
{
    return m_remote->crossfadeDurationMinimum();
}
double PlayerWindow::crossfadeDurationMaximum() const
{
    return m_remote->crossfadeDurationMaximum();
}

// ---- library track actions ----

void PlayerWindow::buildLibraryMenu()
{
    // Builds the menu once; a repeated call returns early and does not add the entries twice.
    if (m_libraryMenu)
        return;
    m_libraryMenu = new QMenu(this);
    m_libraryMenu->setObjectName(QStringLiteral("libraryMenu"));
    m_libraryMenu->addAction(
        tr("Add Files..."), this, [this] { m_fileAdder->importFilesAction_triggered(); });
    m_libraryMenu->addAction(
        tr("Add Folder..."), this, [this] { m_fileAdder->importFolderAction_triggered(); });
    m_libraryMenu->addAction(
        tr("Add Playlist (M3U)..."), this, [this] { m_fileAdder->importM3UAction_triggered(); });
    m_libraryMenu->addAction(
        tr("Add URL..."), this, [this] { m_streamUrls->showAddUrlDialog(); });
    // Kept for the copy of every referenced track; never shown in this menu.
    QAction *copySeparator = m_libraryMenu->addSeparator();
    copySeparator->setVisible(false);
    // The referenced tracks are looked up when the action runs, so the copy covers the library as
    // it is then and not as it was when the menu was built.
    QAction *copyAll = m_libraryMenu->addAction(tr("Copy All Files into Library..."), this,
        [this] { m_consolidation->consolidateTracks(LibraryManager::instance()->referencedTrackUids()); });
    // A fixed object name lets the hidden action be found with findChild(), whatever language its
    // text is in.
    copyAll->setObjectName(QStringLiteral("copyAllFilesAction"));
    copyAll->setVisible(false);
    m_libraryMenu->addSeparator();
    m_libraryMenu->addAction(
        tr("Clear Library"), this, [this] { m_trackActions->clearLibraryAction_triggered(); });
    m_libraryWidget->libraryMenuButton()->setMenu(m_libraryMenu);
}


// ---- drag and drop

void PlayerWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting here is what makes Qt send the later drop. Whether the files are usable is checked
    // in dropEvent().
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent *event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return;
    // If nothing usable is among the dropped files, the event is left unaccepted.
    const QStringList files = m_dragDrop->audioFilesFromDrop(event->mimeData()->urls());
    if (files.isEmpty())
        return;
    // The import starts from the event loop, after the drop has been answered, so the program the
    // files were dragged from does not have to wait for it. The list is captured by value because
    // the event is gone by then.
    QTimer::singleShot(0, this, [this, files] { m_fileAdder->importFiles(files); });
    event->acceptProposedAction();
}

// ---- library maintenance ----

void PlayerWindow::createLibraryParts()
{
    // Fills one context with the widgets, shared state and operations of the window, then gives it
    // to each library part. The parts need not know each other: they call through the lambdas,
    // which look up the target when used, so a part may refer to one that is made after it.
    PlayerLibraryContext c;
    c.window = this;
    c.settings = m_settings;
    c.deckA = m_deckA;
    c.deckB = m_deckB;
    c.libraryWidget = m_libraryWidget;
    c.showListWidget = m_showListWidget;
    c.soundboard = m_soundboard;
    c.cueScanner = m_cueScanner;
    c.clock = m_clock;
    // State that changes is passed by address, so that the parts and the window work on the same
    // values. If a part changes m_sortColumn, for instance, storePlayerSettings() saves the new
    // one. These members must keep their place for as long as the parts are in use.
    c.libraryRows = &m_libraryRows;
    c.nextRowId = &m_nextRowId;
    c.libraryRevision = &m_libraryRevision;
    c.lastLoadedLibraryRow = &m_lastLoadedLibraryRow;
    // The loaded uids are shared with connectDeck(), which sets them to 0 on eject.
    c.deckALoadedUid = &m_deckALoadedUid;
    c.deckBLoadedUid = &m_deckBLoadedUid;
    c.soundboardCueScanning = &m_soundboardCueScanning;
    c.importThread = &m_importThread;
    c.importWorker = &m_importWorker;
    c.consolidateThread = &m_consolidateThread;
    c.consolidateWorker = &m_consolidateWorker;
    c.sortColumn = &m_sortColumn;
    c.sortOrder = &m_sortOrder;
    c.clearStatusMessage = [this] { statusBar()->clearMessage(); };
    c.showStatusMessage
        = [this](const QString &message, int timeoutMs, const QColor &color, bool announce) {
              showStatusMessage(message, timeoutMs, color, announce);
          };
    c.rebuildShowTable = [this] { m_showList->rebuildShowTable(); };
    c.showEntries = [this]() -> const QList<ShowEntry> & { return m_showList->entries(); };
    c.firstShowRowOfUid = [this](int uid) { return m_showList->firstShowRowOfUid(uid); };
    c.isShowCurrentDeck
        = [this](const DeckWidget *deck) {
              return m_show->isShowPlaying() && deck == m_show->showCurrentDeck();
          };
    c.updateDeckRowMarkers = [this] { m_show->updateDeckRowMarkers(); };
    c.updateCrossfadeHints = [this] { m_show->updateCrossfadeHints(); };
    // Returns a reference to the text kept by m_deckSongs, so that a part can change the title
    // there and not merely read it.
    c.deckTitle = [this](DeckWidget *deck) -> QString & { return m_deckSongs->title(deck); };
    c.deckArtist = [this](DeckWidget *deck) -> QString & { return m_deckSongs->artist(deck); };
    c.refreshLibraryTable = [this] { m_libraryTable->refreshLibraryTable(); };
    c.refreshFileAvailability = [this] { m_libraryTable->refreshFileAvailability(); };
    c.updateLibraryStats = [this] { m_libraryTable->updateLibraryStats(); };
    c.updateMissingTracksBanner = [this] { m_libraryTable->updateMissingTracksBanner(); };
    c.updateLibraryDeckMarkers = [this] { m_libraryTable->updateLibraryDeckMarkers(); };
    c.indexOfLibraryUid = [this](int uid) { return m_libraryTable->indexOfLibraryUid(uid); };
    c.clearDeckTrackInfo = [this](DeckWidget *deck) { m_trackLoader->clearDeckTrackInfo(deck); };
    c.deckDisplayName
        = [this](const DeckWidget *deck) { return m_trackLoader->deckDisplayName(deck); };
    c.refreshLoadedTrack
        = [this](const LibraryRow &row) { m_trackLoader->refreshLoadedTrack(row); };
    c.availableStorageBytes
        = [this](const QString &root) { return m_fileAdder->availableStorageBytes(root); };
    c.libraryRowDisplayName
        = [this](int row) { return m_libraryTable->libraryRowDisplayName(row); };
    c.refreshLibraryTableCell
        = [this](int row, int column) { m_libraryTable->refreshLibraryTableCell(row, column); };
    c.deckLoadedUid = [this](const DeckWidget *deck) { return m_trackLoader->deckLoadedUid(deck); };
    c.isLibraryRowPlayable = [this](int row) { return m_libraryTable->isLibraryRowPlayable(row); };
    c.showEntryUid = [this](int row) { return m_showList->showEntryUid(row); };
    c.confirmUnsavedShow = [this] { return confirmUnsavedShow(); };
    c.newShowFromEntries = [this](const QList<ShowEntry> &entries, const QString &name) {
        m_showList->newShowFromEntries(entries, name);
    };
    c.appendShowEntries
        = [this](const QList<ShowEntry> &entries) { m_showList->appendShowEntries(entries); };
    c.insertLibraryRowsIntoShow = [this](const QList<int> &libraryIndices, int position) {
        m_showList->insertLibraryRowsIntoShow(libraryIndices, position);
    };
    c.moveShowEntry = [this](int from, int to) { m_showList->moveShowEntry(from, to); };
    c.saveSettingsFile = [this] { return saveSettingsFile(); };
    c.loadLibraryRows = [this] { m_libraryTable->loadLibraryRows(); };
    c.loadLibraryRowToPad
        = [this](int bank, int pad, int row) { m_trackLoader->loadLibraryRowToPad(bank, pad, row); };
    c.importFiles = [this](const QStringList &files) { m_fileAdder->importFiles(files); };
    // The running check is included here, so parts can call this without knowing whether a show is
    // on.
    c.stopRunningShow = [this] {
        if (m_show->isShowPlaying())
            stopShowPlayback();
    };
    c.clearShowWithLibrary = [this] { m_showList->clearWithLibrary(); };
    c.continueShowAfterRemoval = [this] { return m_show->continueShowAfterRemoval(); };
    c.chooseActivationDeck = [this] { return m_showList->chooseActivationDeck(); };
    c.loadLibraryRowByHand
        = [this](DeckWidget *deck, int row) { m_showList->loadLibraryRowByHand(deck, row); };
    c.canRemoteLoadDeck = [this](const DeckWidget *deck) { return canRemoteLoadDeck(deck); };
    c.addLibraryRowsToShow = [this](const QList<int> &libraryIndices) {
        m_showList->addLibraryRowsToShow(libraryIndices);
    };
    c.previewSource = [this] { return m_chainHandover->previewSource(); };
    c.setPreviewCueActive = [this](bool on) { setPreviewCueActive(on); };
    c.lastAddFilesFolder = [this] { return m_fileAdder->lastAddFilesFolder(); };
    c.consolidateTracks
        = [this](const QList<int> &uids) { m_consolidation->consolidateTracks(uids); };
    c.stopMetadataScan = [this] { m_libraryMaintenance->stopMetadataScan(); };
    c.stopBulkLoudnessAnalysis = [this] { m_loudnessAnalysis->stopBulkLoudnessAnalysis(); };
    c.applyDeckNormalization = [this] { m_loudnessAnalysis->applyDeckNormalization(); };
    c.onStartEndCuesDetected
        = [this](int uid, double startEnd, double endStart, double thresholdDb) {
              m_cueDetection->onStartEndCuesDetected(uid, startEnd, endStart, thresholdDb);
          };
    c.updateLoadedTracksCueState = [this] { m_cueDetection->updateLoadedTracksCueState(); };
    c.openTrackProperties = [this](int row) { m_trackProperties->openTrackProperties(row); };
    c.reportMissingFile = [this](int row) { m_libraryTable->reportMissingFile(row); };
    c.ensureDeckLoudness
        = [this](DeckWidget *deck, int uid) { m_loudnessAnalysis->ensureDeckLoudness(deck, uid); };
    c.queueCueScan = [this](int uid, bool showPadProgress) {
        return m_cueDetection->queueCueScan(uid, showPadProgress);
    };
    // The underlying call takes a fourth argument; it is passed empty here, so the parts see a
    // simpler call with three.
    c.analyzeLoudnessAsync = [this](int uid, const QString &path, double durationSeconds) {
        m_loudnessAnalysis->analyzeLoudnessAsync(uid, path, durationSeconds, {});
    };
    // The node is fetched from the chain handover at each call and not stored, because
    // attachDeckNodes() can bring in other nodes while the parts live on.
    c.normalizationGainNode = [this](const DeckWidget *deck) {
        return deck == m_deckA ? m_chainHandover->deckNodes().deckANormalizationGain
                               : m_chainHandover->deckNodes().deckBNormalizationGain;
    };

    m_fileAdder = new FileAdder(c);
    m_dragDrop = new LibraryDragDrop(c);
    m_trackActions = new LibraryTrackActions(c);
    m_trackProperties = new TrackPropertiesEditor(c);
    m_streamUrls = new StreamUrlEntries(c);
    m_consolidation = new LibraryConsolidation(c);
    // The maintenance part has to be made before the table controller, which takes the pointer in
    // its constructor.
    m_libraryMaintenance = new LibraryMaintenance(c);
    m_libraryTable = new LibraryTableController(c, m_libraryMaintenance);
    m_trackLoader = new LibraryTrackLoader(c);
    // Signals of the parts are passed on as the window's own, so listeners outside need to know
    // just the window.
    connect(m_trackLoader, &LibraryTrackLoader::trackLoaded, this, &PlayerWindow::trackChanged);
    m_loudnessAnalysis = new LoudnessAnalysisRun(c);
    connect(m_loudnessAnalysis, &LoudnessAnalysisRun::bulkLoudnessStarted, this,
        &PlayerWindow::bulkLoudnessStarted);
    connect(m_loudnessAnalysis, &LoudnessAnalysisRun::bulkLoudnessProgress, this,
        &PlayerWindow::bulkLoudnessProgress);
    connect(m_loudnessAnalysis, &LoudnessAnalysisRun::bulkLoudnessFinished, this,
        &PlayerWindow::bulkLoudnessFinished);
    m_cueDetection = new CueDetectionRun(c);
    connect(m_cueDetection, &CueDetectionRun::loadedTracksCueStateChanged, this,
        &PlayerWindow::loadedTracksCueStateChanged);
}

void PlayerWindow::setPathChooser(FileAdder::PathChooser chooser)
{
    m_fileAdder->setPathChooser(std::move(chooser));
}

double PlayerWindow::libraryTotalDuration()
{
    return m_libraryTable->libraryTotalDuration();
}

bool PlayerWindow::isBulkLoudnessRunning() const
{
    return m_loudnessAnalysis->isBulkLoudnessRunning();
}

int PlayerWindow::bulkLoudnessDone() const
{
    return m_loudnessAnalysis->bulkLoudnessDone();
}

int PlayerWindow::bulkLoudnessTotal() const
{
    return m_loudnessAnalysis->bulkLoudnessTotal();
}

void PlayerWindow::startBulkLoudnessAnalysis()
{
    m_loudnessAnalysis->startBulkLoudnessAnalysis();
}

void PlayerWindow::stopBulkLoudnessAnalysis()
{
    m_loudnessAnalysis->stopBulkLoudnessAnalysis();
}

void PlayerWindow::onNormalizationSettingsChanged()
{
    m_loudnessAnalysis->onNormalizationSettingsChanged();
}

bool PlayerWindow::loadedTracksNeedCueUpdate() const
{
    return m_cueDetection->loadedTracksNeedCueUpdate();
}

void PlayerWindow::updateLoadedTracksCues()
{
    m_cueDetection->updateLoadedTracksCues();
}

void PlayerWindow::resetAllStartEndCuesToAutomatic()
{
    m_cueDetection->resetAllStartEndCuesToAutomatic();
}

void PlayerWindow::onSilenceSkipSettingsChanged()
{
    m_cueDetection->onSilenceSkipSettingsChanged();
}

// Takes the window from one library to another, or reloads the same one. Work on the old library
// is stopped first, then the decks and tables are emptied, then the lists are reset and loaded
// again. Doing it in another order would let running work or a playing show refer to rows that are
// already gone.
void PlayerWindow::onLibraryPathChangedSlot()
{
    if (m_show->isShowPlaying())
        stopShowPlayback();
    m_libraryMaintenance->stopMetadataScan();
    stopBulkLoudnessAnalysis();
    // Cancelled scans bring no further progress, so the bars on the pads are removed by hand.
    m_cueScanner->cancelAll(true);
    m_soundboard->clearAllAnalysisProgress();
    // A running import is cancelled rather than left to finish against the
    // old library; nothing it sends arrives afterwards.
    m_fileAdder->stopImportWorker();
    // Its end never comes to take the dialog down, and Cancel no longer hides it.
    if (QProgressDialog *progress = m_fileAdder->importProgressDialog()) {
        progress->reset();
        progress->hide();
    }
    // The pointer is set while a copy into the library is under way; without one there is nothing
    // to abandon.
    if (m_consolidateWorker)
        m_consolidation->abandon();

    // Both decks are emptied, because the uids of their tracks belong to the library that is being
    // left. Clearing the track information goes with it, so that no old title stays behind.
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        deck->unload();
        m_trackLoader->clearDeckTrackInfo(deck);
    }
    QTableWidget *table = m_libraryWidget->libraryTable();
    table->clearSelection();
    table->clearContents();
    table->setRowCount(0);

    LibraryManager *library = LibraryManager::instance();
    const QString dbFolder = library->dbFolder();
    // Has to be worked out before m_appliedDbFolder takes the new value further down. The offer to
    // save must also come before the entries and the show path are cleared, as it would otherwise
    // find nothing to save.
    const bool sameLibrary = dbFolder == m_appliedDbFolder;
    // The autosaved show comes back with the same library; with another one
    // the list is lost unless it is saved now.
    if (!sameLibrary)
        m_showFiles->offerSaveBeforeLibrarySwitch();

    m_libraryRows.clear();
    m_showList->entries().clear();
    m_lastLoadedLibraryRow = -1;
    m_nextRowId = 1;
    m_show->clearRows();
    m_showFiles->setCurrentShowPath(QString());
    m_showFiles->setShowName(QString());
    // Emptying the list is not a change made by the user, so the mark is cleared quietly and the
    // title is then updated by hand.
    m_showFiles->setShowDirtyQuietly(false);
    updateShowListTitle();
    m_appliedDbFolder = dbFolder;

    // The show table is drawn from the emptied entries before the new library rows arrive, so it
    // does not show old tracks next to the new library.
    m_showList->rebuildShowTable();
    m_libraryTable->loadLibraryRows();
    // With the same folder the uids still fit, so the autosaved show is brought back and the pads
    // stay. In another library the same uid can be a different track, so the pads and the played
    // marks are cleared.
    if (sameLibrary) {
        m_showFiles->restoreAutosavedShow();
    } else {
        m_soundboard->clearAllPads();
        // Marks the empty board as intended, so that storePlayerSettings() really stores it and
        // the old library's pads do not return at the next start.
        m_padsRestored = true;
        m_show->clearPlayedRows();
        // Saves the show in its emptied state, so a later restore does not bring back entries from
        // the previous library.
        m_showFiles->autosaveShow();
        m_libraryTable->refreshLibraryTable();
    }
    // Runs last for both cases, when the decks, the show and the library rows have reached their
    // final state.
    m_libraryTable->updateLibraryDeckMarkers();
    m_libraryTable->updateLibraryStats();
}
