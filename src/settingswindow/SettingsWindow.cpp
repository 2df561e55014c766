/*
 * Builds the settings dialog and stands between its thirteen pages and the rest of the program.
 * The constructor makes the pages in row order, forwards their signals to the window's own and
 * fills the shared tools; setSettingsWidgets later fills the widgets once. Calls from outside
 * travel the other way, with many methods handing straight over to the page concerned. Choosing a
 * row in the list switches the stack. Closing commits the field being edited, asks the pages for
 * objections and saves, and either of the last two steps can keep the dialog open.
 */
#include "SettingsWindow.h"

#include "AudioSettingsPage.h"
#include "LinkSettingsPage.h"
#include "MidiSettingsPage.h"
#include "MiscSettingsPage.h"
#include "NetworkControlSettingsPage.h"
#include "NotificationSettingsPage.h"
#include "PlayerSettingsPage.h"
#include "RecordSettingsPage.h"
#include "SecuritySettingsPage.h"
#include "SongProtocolSettingsPage.h"
#include "SongUpdateSettingsPage.h"
#include "StreamSettingsPage.h"
#include "WebRemoteSettingsPage.h"

#include "foundation/WindowFit.h"
#include "streaming/UpdateManager.h"
#include "streaming/WebManager.h"
#include "ui_SettingsWindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeySequence>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QUrl>

namespace {

// Two seconds, for the window's own client only; the main window's client keeps its own timeout.
constexpr int kOwnClientTimeoutMs = 2000;

} // namespace

// m_settings and m_webManager are set in the initialiser list because addPage hands the first to
// every page and the notification page borrows the second.
SettingsWindow::SettingsWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SettingsWindow>())
    , m_settings(SettingsManager::instance())
    , m_webManager(std::make_unique<WebManager>())
{
    // Must come before the first addPage, which uses the stack created here as parent and
    // container.
    m_ui->setupUi(this);
    // The width stays the form's for now and may grow at the end of the constructor; only the
    // height is set here.
    resize(width(), 750);
    m_audioPage = addPage<AudioSettingsPage>(AudioPage);
    // Signal to signal: the window emits its own copy with the same arguments. The settings and
    // the callback travel along, and the window never calls the callback itself.
    connect(m_audioPage, &AudioSettingsPage::audioDeviceSettingsChangedSignal, this,
        &SettingsWindow::audioDeviceSettingsChangedSignal);
    connect(m_audioPage, &AudioSettingsPage::audioDuckingSettingsChangedSignal, this,
        &SettingsWindow::audioDuckingSettingsChangedSignal);
    connect(m_audioPage, &AudioSettingsPage::audioSignalDetectionSettingsChangedSignal, this,
        &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    connect(m_audioPage, &AudioSettingsPage::audioInput1ChannelChangedSignal, this,
        &SettingsWindow::audioInput1ChannelChangedSignal);
    connect(m_audioPage, &AudioSettingsPage::audioInput2ChannelChangedSignal, this,
        &SettingsWindow::audioInput2ChannelChangedSignal);
    connect(m_audioPage, &AudioSettingsPage::audioMonitorChannelChangedSignal, this,
        &SettingsWindow::audioMonitorChannelChangedSignal);
    m_streamPage = addPage<StreamSettingsPage>(StreamPage);
    // The audio, stream and record pages all feed this one window signal, so a listener cannot
    // tell from it which page was changed.
    connect(m_streamPage, &StreamSettingsPage::audioSignalDetectionSettingsChangedSignal, this,
        &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    connect(m_streamPage, &StreamSettingsPage::streamerWidgetRelatedSettingsChangedSignal, this,
        &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal);
    m_recordPage = addPage<RecordSettingsPage>(RecordPage);
    connect(m_recordPage, &RecordSettingsPage::audioSignalDetectionSettingsChangedSignal, this,
        &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    connect(m_recordPage, &RecordSettingsPage::recordingFileSplitNowSignal, this,
        &SettingsWindow::recordingFileSplitNowSignal);
    connect(m_recordPage, &RecordSettingsPage::editEncoderButtonClicked, this,
        &SettingsWindow::editEncoderButtonClicked);
    connect(m_recordPage, &RecordSettingsPage::runRecordingsCleanUpSignal, this,
        &SettingsWindow::runRecordingsCleanUpSignal);
    m_songUpdatePage = addPage<SongUpdateSettingsPage>(SongUpdatePage);
    // The song sources have separate signals, so a listener learns which kind of setting changed
    // without comparing records.
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songFileSettingsChangedSignal, this,
        &SettingsWindow::songFileSettingsChangedSignal);
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songWindowTitleSettingsChangedSignal, this,
        &SettingsWindow::songWindowTitleSettingsChangedSignal);
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songAppSettingsChangedSignal, this,
        &SettingsWindow::songAppSettingsChangedSignal);
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songOrvixPlayerSettingsChangedSignal, this,
        &SettingsWindow::songOrvixPlayerSettingsChangedSignal);
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songURLSettingsChangedSignal, this,
        &SettingsWindow::songURLSettingsChangedSignal);
    connect(m_songUpdatePage, &SongUpdateSettingsPage::songNetworkSettingsChangedSignal, this,
        &SettingsWindow::songNetworkSettingsChangedSignal);
    // Shares its window signal with the stream page.
    connect(m_songUpdatePage, &SongUpdateSettingsPage::streamerWidgetRelatedSettingsChangedSignal,
        this, &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal);
    m_songProtocolPage = addPage<SongProtocolSettingsPage>(SongProtocolPage);
    connect(m_songProtocolPage, &SongProtocolSettingsPage::songProtocolSettingsChangedSignal, this,
        &SettingsWindow::songProtocolSettingsChangedSignal);
    m_playerPage = addPage<PlayerSettingsPage>(AudioPlayerPage);
    connect(m_playerPage, &PlayerSettingsPage::libraryPathChangedSignal, this,
        &SettingsWindow::libraryPathChangedSignal);
    connect(m_playerPage, &PlayerSettingsPage::cleanupLibraryRequestedSignal, this,
        &SettingsWindow::cleanupLibraryRequestedSignal);
    connect(m_playerPage, &PlayerSettingsPage::analyzeAllLoudnessRequested, this,
        &SettingsWindow::analyzeAllLoudnessRequested);
    connect(m_playerPage, &PlayerSettingsPage::cancelAnalyzeAllLoudnessRequested, this,
        &SettingsWindow::cancelAnalyzeAllLoudnessRequested);
    connect(m_playerPage, &PlayerSettingsPage::updateLoadedTracksCuesRequested, this,
        &SettingsWindow::updateLoadedTracksCuesRequested);
    connect(m_playerPage, &PlayerSettingsPage::resetAllStartEndCuesRequested, this,
        &SettingsWindow::resetAllStartEndCuesRequested);
    m_networkControlPage = addPage<NetworkControlSettingsPage>(NetworkControlPage);
    connect(m_networkControlPage, &NetworkControlSettingsPage::remoteAccessSettingsChangedSignal,
        this, &SettingsWindow::remoteAccessSettingsChangedSignal);
    m_webRemotePage = addPage<WebRemoteSettingsPage>(WebRemotePage);
    // The remote page only asks for pairing, unpairing and logins. The window passes the requests
    // out, and the resulting state comes back through setWebRemoteViewSlot.
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemotePairRequestedSignal, this,
        &SettingsWindow::webRemotePairRequestedSignal);
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemoteUnpairRequestedSignal, this,
        &SettingsWindow::webRemoteUnpairRequestedSignal);
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemoteOpenPageRequestedSignal, this,
        &SettingsWindow::webRemoteOpenPageRequestedSignal);
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemoteQrLoginRequestedSignal, this,
        &SettingsWindow::webRemoteQrLoginRequestedSignal);
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemoteQrLoginAnsweredSignal, this,
        &SettingsWindow::webRemoteQrLoginAnsweredSignal);
    connect(m_webRemotePage, &WebRemoteSettingsPage::webRemoteQrLoginCancelRequestedSignal, this,
        &SettingsWindow::webRemoteQrLoginCancelRequestedSignal);
    // Nothing else is connected for this page; its settingsChanged is already forwarded by
    // addPage.
    m_midiPage = addPage<MidiSettingsPage>(MidiControlPage);
    m_linkPage = addPage<LinkSettingsPage>(LinkPage);
    connect(m_linkPage, &LinkSettingsPage::orvixLinkSettingsChangedSignal, this,
        &SettingsWindow::orvixLinkSettingsChangedSignal);
    m_notificationPage = addPage<NotificationSettingsPage>(NotificationsPage);
    // The page borrows the client, which the window keeps owning. Since it is the same object,
    // whatever copySslSettings changes later also applies to the page's test requests.
    m_notificationPage->setWebManager(m_webManager.get());
    m_securityPage = addPage<SecuritySettingsPage>(SecurityPage);
    connect(m_securityPage, &SecuritySettingsPage::securitySettingsChangedSignal, this,
        &SettingsWindow::securitySettingsChangedSignal);
    m_miscPage = addPage<MiscSettingsPage>(MiscPage);
    connect(m_miscPage, &MiscSettingsPage::vuMeterSettingsChangedSignal, this,
        &SettingsWindow::vuMeterSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::stayOnTopSettingsChangedSignal, this,
        &SettingsWindow::stayOnTopSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::logLevelSettingsChangedSignal, this,
        &SettingsWindow::logLevelSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::customWindowTitleSettingsChangedSignal, this,
        &SettingsWindow::customWindowTitleSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::uiScaleSettingsChangedSignal, this,
        &SettingsWindow::uiScaleSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::themeSettingsChangedSignal, this,
        &SettingsWindow::themeSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::languageSettingsChangedSignal, this,
        &SettingsWindow::languageSettingsChangedSignal);
    connect(m_miscPage, &MiscSettingsPage::meterFillStyleSettingsChangedSignal, this,
        &SettingsWindow::meterFillStyleSettingsChangedSignal);

    // The tools are filled only after the pages exist, so a page constructor must not call them:
    // an empty std::function throws. Later calls work because the pages were given the address of
    // m_tools, which also lets a chooser replaced by a setter take effect at once.
    m_tools.pathChooser = [this](bool folder, const QString &caption) {
        return folder ? QFileDialog::getExistingDirectory(this, caption)
                      : QFileDialog::getOpenFileName(
                          this, caption, QString(), tr("Certificate Files (*.pem *.crt *.cer)"));
    };
    // Connected before the first row is chosen, so that the initial selection already runs through
    // pageRowChanged. It also has to follow the creation of the remote page, which that slot uses
    // without a null check.
    connect(m_ui->settingsListWidget, &QListWidget::currentRowChanged, this,
        &SettingsWindow::pageRowChanged);
    m_ui->settingsListWidget->setCurrentRow(AudioPage);

    // The misc page borrows this checker; setUpdateManager has to renew the page's pointer
    // whenever the object is exchanged.
    m_updateManager = std::make_unique<UpdateManager>();
    m_miscPage->setUpdateManager(m_updateManager.get());

    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    // close() goes through closeEvent, so the shortcut is held back by the same checks and the
    // same save as the window's close button.
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // On the window: a shortcut of the Audio page would only answer while
    // that page is shown.
    auto *developer = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D")), this);
    developer->setContext(Qt::WindowShortcut);
    connect(
        developer, &QShortcut::activated, m_audioPage, &AudioSettingsPage::showDeveloperSection);

    // Needs no parent window, unlike the choosers around it, which capture this so that their
    // dialogs belong to the settings window.
    m_tools.urlOpener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    m_tools.fileChooser
        = [this](const QString &caption, const QString &start, const QString &filter) {
              return QFileDialog::getOpenFileName(this, caption, start, filter);
          };
    m_tools.folderChooser = [this](const QString &caption, const QString &start) {
        return QFileDialog::getExistingDirectory(this, caption, start, QFileDialog::ShowDirsOnly);
    };
    // The page list is as wide as its longest (translated) entry.
    QListWidget *pages = m_ui->settingsListWidget;
    // The hint covers the entries only, so the frame on both sides and 8 spare pixels are added: a
    // hint of 150 with a frame of 1 gives 150 + 2 + 8 = 160.
    pages->setMinimumWidth(pages->sizeHintForColumn(0) + 2 * pages->frameWidth() + 8);
    // Follows the minimum width of the list, which takes its share of the window. It is repeated
    // once the records are loaded.
    WindowFit::widenToFitScrollAreas(this);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares. The pages are child widgets and are deleted by the QWidget base after the members are
// gone, so their destructors must not use the tools, the client or the update checker.
SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::setUpdateManager(std::unique_ptr<UpdateManager> manager)
{
    // The assignment deletes the previous checker while the page still points to it, so the page
    // gets the new pointer immediately afterwards. A null manager reaches the page as null.
    m_updateManager = std::move(manager);
    m_miscPage->setUpdateManager(m_updateManager.get());
}

// Can be defined in this file although it is a template, because it is private and used by the
// constructor alone.
template <typename PageClass> PageClass *SettingsWindow::addPage(int row)
{
    // The window itself is passed as the LastError, so an error set by a page is recorded on the
    // window. The stack as parent takes over ownership.
    auto *page = new PageClass(m_settings, this, &m_tools, m_ui->settingsStackedWidget);
    // A row beyond the end is appended instead: row 5 in a stack of three widgets would land at
    // index 3. The calls therefore have to follow the Page enum upwards without gaps, or list and
    // stack no longer match.
    m_ui->settingsStackedWidget->insertWidget(row, page);
    connect(page, &SettingsPage::settingsChanged, this, &SettingsWindow::settingsChanged);
    return page;
}

// ---- loading ------------------------------------------------------------------

void SettingsWindow::setSettingsWidgets()
{
    // Combo boxes are filled by appending: a second run would double them.
    if (m_widgetsLoaded)
        return;
    // Set before the pages load, so that a nested call during loading returns at once as well.
    m_widgetsLoaded = true;

    m_streamPage->load();
    m_recordPage->load();
    m_playerPage->load();

    m_audioPage->load();
    m_songUpdatePage->load();
    m_songProtocolPage->load();

    m_networkControlPage->load();
    m_webRemotePage->load();
    m_linkPage->load();

    m_notificationPage->load();
    m_securityPage->load();
    m_miscPage->load();
    m_midiPage->load();
    // Loaded texts (paths, device names) may need more width than the form's.
    WindowFit::widenToFitScrollAreas(this);
}

bool SettingsWindow::testURL(QString &url, QPushButton *button)
{
    // url is passed on by reference, so a change made by the page reaches the caller.
    return m_notificationPage->testURL(url, button);
}

bool SettingsWindow::isTestUrlInProgress() const
{
    return m_notificationPage->isTestUrlInProgress();
}

void SettingsWindow::setWebRemoteViewSlot(SettingsWindow::WebRemoteView view)
{
    // The window keeps no copy of the view; webRemoteView() reads it back from the page.
    m_webRemotePage->setWebRemoteView(view);
}

const SettingsWindow::WebRemoteView &SettingsWindow::webRemoteView() const
{
    return m_webRemotePage->webRemoteView();
}

QrCodeWidget *SettingsWindow::qrCodeWidget() const
{
    return m_webRemotePage->qrCodeWidget();
}

void SettingsWindow::setPortMIDIWrapper(PortMIDIWrapper *wrapper)
{
    // Kept for portMIDIWrapper() and handed to the page, so both must be set together. The window
    // does not own the wrapper and never deletes it.
    m_portMidiWrapper = wrapper;
    m_midiPage->setPortMIDIWrapper(wrapper);
}

void SettingsWindow::setMIDICommandHandler(MIDICommandHandler *handler)
{
    // Borrowed in the same way as the MIDI wrapper.
    m_midiCommandHandler = handler;
    m_midiPage->setMIDICommandHandler(handler);
}

bool SettingsWindow::isMidiLearning() const
{
    return m_midiPage->isMidiLearning();
}

void SettingsWindow::setLoudnessAnalysisRunning(bool running)
{
    // The window stores nothing about a running analysis. It asks for the state in showEvent, and
    // the answer can arrive through this slot.
    m_playerPage->setLoudnessAnalysisRunning(running);
}

void SettingsWindow::setLoudnessAnalysisProgress(
    int done, int total, int measuredTotal, int libraryTotal)
{
    m_playerPage->setLoudnessAnalysisProgress(done, total, measuredTotal, libraryTotal);
}

void SettingsWindow::setLoadedTracksNeedCueUpdate(bool needed)
{
    m_playerPage->setLoadedTracksNeedCueUpdate(needed);
}

void SettingsWindow::refreshLibraryStats()
{
    // Lets the figures be renewed while the dialog is open; showEvent takes care of each opening.
    m_playerPage->refreshLibraryStats();
}

void SettingsWindow::setWindowLister(WindowLister lister)
{
    // Moved on to the page, so the window holds no lister afterwards.
    m_songUpdatePage->setWindowLister(std::move(lister));
}

void SettingsWindow::refreshPasswordStatus()
{
    m_securityPage->refreshPasswordStatus();
}

void SettingsWindow::setCurrentPage(int row)
{
    // Goes through the list rather than the stack, so the highlighted entry follows and
    // pageRowChanged does its work. Asking for the row already selected emits nothing and changes
    // nothing.
    m_ui->settingsListWidget->setCurrentRow(row);
}

int SettingsWindow::currentPage() const
{
    // Read from the stack, so it tells what is actually displayed.
    return m_ui->settingsStackedWidget->currentIndex();
}

void SettingsWindow::pageRowChanged(int row)
{
    // The switch comes first because the test below looks at the widget now shown. With row -1,
    // when no entry is selected, the stack stays where it is, and a login on the remote page is
    // then left alone.
    m_ui->settingsStackedWidget->setCurrentIndex(row);
    // A QR login only makes sense while its page is visible. This also runs when no login is
    // pending, for instance during construction, so the cancel call has to cope with that.
    if (m_ui->settingsStackedWidget->currentWidget() != m_webRemotePage)
        m_webRemotePage->cancelPendingQrLogin();
}

// ---- show, hide, close ------------------------------------------------------------

void SettingsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is hidden rather than destroyed between uses, so the figures may be old by the
    // time it is shown again.
    m_playerPage->refreshLibraryStats();
    // These two ask the rest of the program for states the window does not keep; without them the
    // player page would show what it last heard.
    emit loudnessAnalysisStateRequested();
    emit cueDetectionStateRequested();
}

void SettingsWindow::hideEvent(QHideEvent *event)
{
    // Done here rather than in closeEvent, because a plain hide() never reaches that handler. A
    // close that succeeds ends up here too.
    m_webRemotePage->cancelPendingQrLogin();
    QDialog::hideEvent(event);
}

// The order matters: the edited value must be in the records before the pages judge them, and the
// records must be approved before they are written. A refused step returns before the base handler
// can hide the dialog.
void SettingsWindow::closeEvent(QCloseEvent *event)
{
    // A field reports its value when it loses focus, which a closing window
    // gives up only after this handler has saved.
    const QPointer<QWidget> editor = commitFocusedEditor();
    // Ignoring the event keeps the window open, and the cursor goes back to the field it was taken
    // from. The message box shown before runs its own event loop in which that field could be
    // deleted; the QPointer is null then.
    const auto refuse = [&] {
        event->ignore();
        if (editor)
            editor->setFocus(Qt::OtherFocusReason);
    };
    // A record without a folder or a file name, or an event switched on
    // without its URL, would fail only later, when nobody is looking.
    QList<SettingsPage::CloseProblem> problems;
    // Every page is asked, including those never opened, in row order, so the first problem
    // belongs to the lowest row that has one.
    for (int row = 0; row < m_ui->settingsStackedWidget->count(); ++row) {
        // Gives null for a widget in the stack that is no settings page, which is then skipped.
        if (auto *page = qobject_cast<SettingsPage *>(m_ui->settingsStackedWidget->widget(row)))
            problems += page->closeProblems();
    }
    // Only the first problem is shown. With two of them, the second appears at the next attempt to
    // close, after the first was put right.
    if (!problems.isEmpty()) {
        QMessageBox::warning(this, problems.first().title, problems.first().text);
        refuse();
        return;
    }
    // A file that could not be written must not look saved: the window stays
    // open with the reason, and the records keep every change.
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // The reason comes from the settings manager, not from the window's own LastError, which
        // the pages write to.
        QMessageBox::warning(this, tr("Settings Not Saved"),
            tr("The settings could not be written to the settings file.\n\n%1")
                .arg(m_settings->getLastErrorMessage()));
        refuse();
        return;
    }
    event->accept();
    // QDialog ends the dialog through reject(), which hides it, so this may run only after the
    // save has succeeded.
    QDialog::closeEvent(event);
    qDebug() << "Settings window closed()";
}

QWidget *SettingsWindow::commitFocusedEditor()
{
    // focusWidget() also names the child that last had the focus in an inactive window, so
    // hasFocus() has to confirm that it holds the keyboard now.
    QWidget *editor = focusWidget();
    // Without focus the editor already committed when the window lost it.
    if (!editor || !editor->hasFocus())
        return nullptr;
    // The focus-out commits line edits, spin boxes and combo boxes the way Tab does.
    editor->clearFocus();
    // Returned so that closeEvent can give the focus back if the window stays open.
    return editor;
}

// ---- operations of the main window ---------------------------------------------

void SettingsWindow::lockAudioDeviceSettings()
{
    // Locking is a plain switch and is not counted here: one unlock ends any number of locks.
    m_audioPage->setAudioDeviceWidgetsEnabled(false);
}

void SettingsWindow::unlockAudioDeviceSettings()
{
    m_audioPage->setAudioDeviceWidgetsEnabled(true);
}

void SettingsWindow::setPortAudioWrapper(PortAudioWrapper *wrapper)
{
    // Kept for portAudioWrapper() and handed to the page; borrowed, never deleted here.
    m_portAudioWrapper = wrapper;
    m_audioPage->setPortAudioWrapper(wrapper);
}

void SettingsWindow::populateAudioDeviceList()
{
    m_audioPage->populateAudioDeviceList();
}

bool SettingsWindow::enforceDirectSoundBufferMinimum(SettingsManager::AudioSettings &audioSettings)
{
    // Static, so it can be used without a window. The settings are passed by reference, and any
    // adjustment lands in the caller's record.
    return AudioSettingsPage::enforceDirectSoundBufferMinimum(audioSettings);
}

void SettingsWindow::lockRecordSettings()
{
    // Uncounted, like the lock of the audio devices.
    m_recordPage->setRecordWidgetsEnabled(false);
}

void SettingsWindow::unlockRecordSettings()
{
    m_recordPage->setRecordWidgetsEnabled(true);
}

void SettingsWindow::updateRecordEncoderList()
{
    m_recordPage->updateRecordEncoderList();
}

void SettingsWindow::refreshConfirmationCheckBoxes()
{
    // The record and stream pages each have a confirmation box of their own, so both are refreshed
    // together.
    m_recordPage->refreshConfirmationCheckBox();
    m_streamPage->refreshConfirmationCheckBox();
}

void SettingsWindow::copySslSettings(WebManager *source)
{
    // Without a source nothing is touched, and the short timeout below is not set either.
    if (!source)
        return;
    // This is a copy of the moment: later changes to the source reach the window's client only
    // through another call.
    m_webManager->setCaFileAndDirectory(source->getCaFile(), source->getCaDirectory());
    m_webManager->setIgnoreAllSSLErrors(source->getIgnoreAllSSLErrors());
    m_webManager->setAllowedSslErrors(source->getAllowedSslErrors());
    m_webManager->setUserAgent(source->getUserAgent());
    for (const WebManager::TrustedCertificate &trusted : source->getAddedTrustedCertificates())
        m_webManager->addTrustedCertificate(trusted.host, trusted.certificate);
    // A test request must end in one of its two answers quickly.
    m_webManager->setTransferTimeout(kOwnClientTimeoutMs);
}

void SettingsWindow::refreshRemoteAccessPortSlot()
{
    // A slot of the window, so the outside can connect to it without knowing the page, whose
    // pointer is private.
    m_networkControlPage->refreshRemoteAccessPort();
}

void SettingsWindow::refreshOrvixLinkPortSlot()
{
    m_linkPage->refreshOrvixLinkPort();
}

// ---- Remote page: focus and announcements ----------------------------------------
