/*
 * Edits the list of streaming servers in a dialog. All work happens on m_tempServerList, a copy of
 * the stored list, whose order matches the rows of the list widget; m_currentIndex names the entry
 * on screen. showRow fills the widgets from an entry and readServerWidgets writes them back, so
 * whatever leaves an entry has to read it first, in most cases after validateTabs has accepted it.
 * Save puts the copy into the settings and sends the collected renames, while Cancel loads the
 * stored list again. A connection test builds a temporary client from the current entry, and
 * endConnectionTest is where each outcome of it ends.
 */
#include "ServerWindow.h"
#include "RenameMap.h"

#include "foundation/Util.h"
#include "foundation/WindowFit.h"
#include "settings/SecretStore.h"
#include "streaming/Icecast.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/ReconnectMode.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/ServerType.h"
#include "streaming/Shoutcast.h"
#include "ui_ServerWindow.h"
#include "widgets/Announcer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Handed to the test client as its connection timeout, in milliseconds: 5000 is five seconds. The
// window's own deadline timer runs beside it with a separate value, m_testDeadlineMs.
constexpr int kTestTimeoutMs = 5000;
// What a server says is shown only up to this length.
constexpr int kServerTextLimit = 2000;

// A decimal number that fits 32 bits, else 0.
int decimalOrZero(const QString &text)
{
    // " 8000 " gives 8000, while "80a", an empty text and "3000000000", which overflows an int,
    // give 0. The range is not checked here: "70000" comes back as 70000, and refusing it as a
    // port is the work of validateTabs.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// Builds the type buttons and the signal wiring first and fills the list last, because showRow
// needs the button group, its ids and the page switching to be in place. The file chooser is a
// callable that both the still image and the import dialogs go through; an empty result from it
// means that the user cancelled.
ServerWindow::ServerWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ServerWindow>())
    , m_settings(SettingsManager::instance())
    , m_fileChooser(
          [](QWidget *owner, const QString &caption, const QString &folder, const QString &filter) {
              return QFileDialog::getOpenFileName(owner, caption, folder, filter);
          })
{
    m_ui->setupUi(this);
    // The platform's close key calls close(), so it passes through closeEvent and its question
    // about unsaved changes like any other way of closing.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // The button is hidden but stays in the group with its id, so an entry already stored with
    // this type can still be shown and read back.
    m_ui->webRTCRadioButton->hide();
    // readServerWidgets and validateTabs find this group by its object name. If the name changes
    // in one place only, they get no group, treat the type as -1 and refuse to store or accept the
    // entry.
    auto *types = new QButtonGroup(this);
    types->setObjectName(QStringLiteral("serverRadioButtonGroup"));
    // Each id is at once the page index in the stacked widget and the stored server type less one:
    // Icecast is 0 here and 1 in the record, RTMP is 4 here and 5 in the record. Reordering the
    // pages or the ids breaks both mappings.
    types->addButton(m_ui->icecastRadioButton, 0);
    types->addButton(m_ui->shoutcastRadioButton, 1);
    types->addButton(m_ui->webRTCRadioButton, 2);
    types->addButton(m_ui->orvixLinkRadioButton, 3);
    types->addButton(m_ui->rtmpRadioButton, 4);
    // The entry takes the type when the editor is next stored.
    connect(types, &QButtonGroup::idPressed, this, [this](int id) {
        Util::setCurrentIndexQuietly(m_ui->serverTypeStackedWidget, id);
    });
    // idPressed covers the mouse and click(); this one also covers a change of the checked button
    // without a press. A change reports two buttons, the one switched off and the one switched on,
    // and only the latter may choose the page.
    connect(types, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Util::setCurrentIndexQuietly(m_ui->serverTypeStackedWidget, id);
    });
    m_ui->icecastRevokeTrustButton->hide();
    // These ids are what rtmpImageSource stores: 0 for the still image, 1 for the cover, 2 for
    // black. Without setId the group would hand out negative ids of its own, and stored values
    // would find no button.
    m_ui->rtmpImageRadioButtonGroup->setId(m_ui->rtmpImageStillRadioButton, 0);
    m_ui->rtmpImageRadioButtonGroup->setId(m_ui->rtmpImageCoverRadioButton, 1);
    m_ui->rtmpImageRadioButtonGroup->setId(m_ui->rtmpImageBlackRadioButton, 2);
    // stateChanged delivers a plain int, while the handlers take a Qt::CheckState, hence the cast
    // in between. The same holds for the two connections below.
    connect(m_ui->icecastEncryptionCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        on_icecastEncryptionCheckBox_checkStateChanged(Qt::CheckState(state));
    });
    connect(m_ui->icecastLegacyCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        on_icecastLegacyCheckBox_checkStateChanged(Qt::CheckState(state));
    });
    connect(m_ui->icecastICYMetadataCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        on_icecastICYMetadataCheckBox_checkStateChanged(Qt::CheckState(state));
    });
    updateStillImageControls();
    // Ends a test whose client gives no result at all. It is single shot and started anew for each
    // test.
    m_testDeadline = new QTimer(this);
    m_testDeadline->setSingleShot(true);
    connect(m_testDeadline, &QTimer::timeout, this, &ServerWindow::connectionTestDeadlineSlot);

    // From here on the dialog changes only this copy; the settings keep their list until Save
    // assigns it back.
    m_tempServerList = m_settings->serverSettingsList;
    fillServerList();
    if (m_tempServerList.isEmpty())
        setPopulated(false);
    else
        showRow(0);
    // Dragging a row changes the widget alone; this connection lets m_tempServerList follow, which
    // keeps row n and entry n the same server.
    connect(m_ui->serverListWidget->model(), &QAbstractItemModel::rowsMoved, this,
            &ServerWindow::serverListWidgetRowsMoved);
    WindowFit::widenToFitScrollAreas(this);
}

// One wording for the locked state, shown by the Save handler when the button is disabled.
QString ServerWindow::saveLockedText()
{
    return tr("Making changes to Server settings is not allowed while streaming.");
}

ServerWindow::~ServerWindow()
{
    // A test client has no parent: it ends with the window.
    if (m_testStreamer) {
        // Disconnected before the delete, so that a signal sent while the client shuts down cannot
        // run a handler on a window that is itself being destroyed.
        disconnect(m_testStreamer, nullptr, this, nullptr);
        delete m_testStreamer;
    }
}

// Rebuilds the rows from m_tempServerList. It neither selects a row nor touches the fields, so
// callers follow it with showRow or set the current row themselves. The move handler also uses it
// to undo a drag that was refused.
void ServerWindow::fillServerList()
{
    Util::clearQuietly(m_ui->serverListWidget);
    for (const SettingsManager::ServerSettings &server : std::as_const(m_tempServerList))
        appendRow(server.name);
}

// Adds a row at the end only; the caller must append the matching entry to m_tempServerList as
// well, or rows and entries drift apart. The item is made editable because servers are renamed in
// place, which ends in on_serverListWidget_itemChanged.
void ServerWindow::appendRow(const QString &name)
{
    auto *item = new QListWidgetItem(name);
    Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsEditable);
    Util::addItemQuietly(m_ui->serverListWidget, item);
}

// Switches between the empty state, in which the large Add button is the way in, and the state
// with at least one entry. In the empty state the title falls back to the placeholder, since there
// is no name to show.
void ServerWindow::setPopulated(bool populated)
{
    m_ui->serverTypeGroupBox->setEnabled(populated);
    m_ui->serverTypeStackedWidget->setEnabled(populated);
    m_ui->largeAddServerButton->setVisible(!populated);
    m_ui->testConnectionButton->setEnabled(populated);
    m_ui->duplicateServerButton->setEnabled(populated);
    m_ui->deleteServerButton->setEnabled(populated);
    if (!populated)
        m_ui->serverSettingsGroupBox->setTitle(tr("Server Name"));
}

// Makes an entry the current one and loads it. The widgets are overwritten without being read, so
// a caller that wants to keep what was typed calls readServerWidgets before this.
void ServerWindow::showRow(int row)
{
    Util::setCurrentRowQuietly(m_ui->serverListWidget, row);
    m_currentIndex = row;
    // Enabled before the fields are loaded: setServerWidgets chooses the type through click(),
    // which does nothing on a disabled button.
    setPopulated(true);
    // setServerWidgets fills the fields of one type only. Without this reset the other pages would
    // keep text of the previous entry, and a change of type would store it in this one.
    resetServerWidgets();
    setServerWidgets();
}

// Brings the pages of every type back to blank, not just the visible one, and selects Icecast with
// page 0. It changes widgets only; the entry in m_tempServerList stays as it is.
void ServerWindow::resetServerWidgets()
{
    const auto edits = m_ui->serverTypeStackedWidget->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        Util::clearQuietly(edit);
    for (QCheckBox *box : { m_ui->icecastLegacyCheckBox, m_ui->icecastEncryptionCheckBox,
             m_ui->icecastPublicCheckBox, m_ui->icecastICYMetadataCheckBox,
             m_ui->shoutcastPublicCheckBox })
        Util::setCheckBoxCheckedQuietly(box, false);
    Util::setCheckedQuietly(m_ui->rtmpImageBlackRadioButton, true);
    // The preview is emptied by hand, because clearing the path field above goes through a quiet
    // helper rather than through the handler that refreshes the preview.
    m_ui->rtmpStillPreviewLabel->setPixmap(QPixmap());
    m_ui->rtmpStillPreviewLabel->clear();
    updateStillImageControls();
    Util::setCheckedQuietly(m_ui->icecastRadioButton, true);
    Util::setCurrentIndexQuietly(m_ui->serverTypeStackedWidget, 0);
    m_ui->serverSettingsGroupBox->setTitle(tr("Server Name"));
}

// Loads the current entry into the page of its type. It relies on resetServerWidgets having run
// just before: fields of other types are not touched, and an unknown type leaves the blank Icecast
// page with an error in the log.
void ServerWindow::setServerWidgets()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_tempServerList.size()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Server row %1 does not exist").arg(m_currentIndex), 1,
            LOG_CRITICAL);
        return;
    }
    const SettingsManager::ServerSettings &server = m_tempServerList.at(m_currentIndex);
    // The title carries the name because the pages have no field for it; the name is edited in the
    // list row.
    m_ui->serverSettingsGroupBox->setTitle(server.name);
    // Outside 1..65535 the field stays empty.
    const QString port
        = server.port >= 1 && server.port <= 65535 ? QString::number(server.port) : QString();
    // The stored type runs from 1 to 5, one higher than the button ids, which is why it is
    // compared as a ServerType here and not used as an id.
    switch (ServerType(server.serverType)) {
    case ServerType::Icecast:
        // click() makes the button group send its signals, and those turn the stack to the
        // matching page. The same pattern opens each case below.
        m_ui->icecastRadioButton->click();
        Util::setTextQuietly(m_ui->icecastAddressLineEdit, server.address);
        Util::setTextQuietly(m_ui->icecastPortLineEdit, port);
        Util::setTextQuietly(m_ui->icecastUsernameLineEdit, server.user);
        Util::setTextQuietly(m_ui->icecastMountpointLineEdit, server.mountpoint);
        Util::setTextQuietly(m_ui->icecastPasswordLineEdit, server.password);
        Util::setTextQuietly(m_ui->icecastIcyNameLineEdit, server.icyName);
        Util::setTextQuietly(m_ui->icecastIcyDescriptionLineEdit, server.icyDescription);
        Util::setTextQuietly(m_ui->icecastIcyGenreLineEdit, server.icyGenre);
        Util::setTextQuietly(m_ui->icecastIcyURLLineEdit, server.icyURL);
        // The record holds a number and the box a yes or no: 1 is the legacy protocol, and any
        // other value shows as unticked. Reading back writes 1 or 0.
        Util::setCheckBoxCheckedQuietly(m_ui->icecastLegacyCheckBox, server.icecastProtocol == 1);
        Util::setCheckBoxCheckedQuietly(m_ui->icecastEncryptionCheckBox, server.useEncryption);
        Util::setCheckBoxCheckedQuietly(m_ui->icecastPublicCheckBox, server.icyIsPublic);
        Util::setCheckBoxCheckedQuietly(m_ui->icecastICYMetadataCheckBox, server.useICYMetadata);
        Util::setTextQuietly(m_ui->icecastCustomListenersURLLineEdit, server.customListenersURL);
        Util::setTextQuietly(
            m_ui->icecastCustomListenersMountpointLineEdit, server.customListenersMountpoint);
        break;
    case ServerType::Shoutcast:
        m_ui->shoutcastRadioButton->click();
        Util::setTextQuietly(m_ui->shoutcastAddressLineEdit, server.address);
        Util::setTextQuietly(m_ui->shoutcastPortLineEdit, port);
        Util::setTextQuietly(m_ui->shoutcastUsernameLineEdit, server.user);
        Util::setTextQuietly(m_ui->shoutcastPasswordLineEdit, server.password);
        Util::setTextQuietly(m_ui->shoutcastStreamIDLineEdit, server.streamID);
        Util::setTextQuietly(m_ui->shoutcastIcyNameLineEdit, server.icyName);
        Util::setTextQuietly(m_ui->shoutcastIcyDescriptionLineEdit, server.icyDescription);
        Util::setTextQuietly(m_ui->shoutcastIcyGenreLineEdit, server.icyGenre);
        Util::setTextQuietly(m_ui->shoutcastIcyURLLineEdit, server.icyURL);
        Util::setTextQuietly(m_ui->shoutcastIcyIRCLineEdit, server.icyIRC);
        Util::setTextQuietly(m_ui->shoutcastIcyICQLineEdit, server.icyICQ);
        Util::setTextQuietly(m_ui->shoutcastIcyAIMLineEdit, server.icyAIM);
        Util::setCheckBoxCheckedQuietly(m_ui->shoutcastPublicCheckBox, server.icyIsPublic);
        Util::setTextQuietly(m_ui->shoutcastCustomListenersURLLineEdit, server.customListenersURL);
        break;
    case ServerType::WebRtc:
        m_ui->webRTCRadioButton->click();
        Util::setTextQuietly(m_ui->webRTCICEServerLineEdit, server.address);
        Util::setTextQuietly(m_ui->webRTCWhipLineEdit, server.whip);
        Util::setTextQuietly(m_ui->webRTCBearerLineEdit, server.bearerToken);
        break;
    case ServerType::OrvixLink:
        m_ui->orvixLinkRadioButton->click();
        Util::setTextQuietly(m_ui->orvixLinkAddressLineEdit, server.address);
        Util::setTextQuietly(m_ui->orvixLinkPortLineEdit, port);
        Util::setTextQuietly(m_ui->orvixLinkClientPasswordLineEdit, server.password);
        break;
    case ServerType::Rtmp:
        m_ui->rtmpRadioButton->click();
        Util::setTextQuietly(m_ui->rtmpUrlLineEdit, server.rtmpUrl);
        Util::setTextQuietly(m_ui->rtmpStreamKeyLineEdit, server.rtmpStreamKey);
        // button() returns null for an id it does not know. With a stored value of 7, say, nothing
        // is clicked, the black image chosen by the reset stays, and the next read stores 2.
        if (QAbstractButton *image = m_ui->rtmpImageRadioButtonGroup->button(server.rtmpImageSource))
            image->click();
        Util::setTextQuietly(
            m_ui->rtmpStillPathLineEdit, Util::toDisplayPath(server.rtmpStillImagePath));
        // Called directly, since the path was set through the quiet helper and the text handler is
        // not relied on here.
        updateStillImagePreview();
        updateStillImageControls();
        break;
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal server type"), 1, LOG_CRITICAL);
        break;
    }
}

// Writes the fields on screen into the entry at m_currentIndex. Nothing is validated here: callers
// that need a usable entry run validateTabs first, while sorting and the unsaved changes check
// read the fields as they stand. The name is not part of it, because
// on_serverListWidget_itemChanged looks after that.
void ServerWindow::readServerWidgets()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_tempServerList.size()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Server row %1 does not exist").arg(m_currentIndex), 1,
            LOG_CRITICAL);
        return;
    }
    auto *types = findChild<QButtonGroup *>(QStringLiteral("serverRadioButtonGroup"));
    // checkedId is -1 when no button is checked, and the same value stands in when the group is
    // not found. Either way the entry keeps its former content.
    const int id = types ? types->checkedId() : -1;
    if (id < 0 || id > 4) {
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal server buttonID %1").arg(id), 1,
                     LOG_CRITICAL);
        return;
    }
    // Starts from the existing record, so fields that belong to another type survive. An RTMP
    // entry switched to Icecast keeps its rtmpUrl and shows it again when it is switched back.
    SettingsManager::ServerSettings server = m_tempServerList.at(m_currentIndex);
    server.serverType = id + 1;
    const auto text = [](const QLineEdit *edit) { return edit->text().trimmed(); };
    // Passwords are secrets: kept exactly as typed, blanks included.
    switch (ServerType(server.serverType)) {
    case ServerType::Icecast:
        server.address = text(m_ui->icecastAddressLineEdit);
        // An unreadable or empty port becomes 0, which setServerWidgets shows as an empty field
        // again, so a half filled entry goes through a store and reload unchanged.
        server.port = unsigned(decimalOrZero(m_ui->icecastPortLineEdit->text()));
        server.user = text(m_ui->icecastUsernameLineEdit);
        server.mountpoint = text(m_ui->icecastMountpointLineEdit);
        server.password = m_ui->icecastPasswordLineEdit->text();
        server.icyName = text(m_ui->icecastIcyNameLineEdit);
        server.icyDescription = text(m_ui->icecastIcyDescriptionLineEdit);
        server.icyGenre = text(m_ui->icecastIcyGenreLineEdit);
        server.icyURL = text(m_ui->icecastIcyURLLineEdit);
        server.icecastProtocol = m_ui->icecastLegacyCheckBox->isChecked() ? 1 : 0;
        server.useEncryption = m_ui->icecastEncryptionCheckBox->isChecked();
        server.icyIsPublic = m_ui->icecastPublicCheckBox->isChecked();
        server.useICYMetadata = m_ui->icecastICYMetadataCheckBox->isChecked();
        server.customListenersURL = text(m_ui->icecastCustomListenersURLLineEdit);
        server.customListenersMountpoint = text(m_ui->icecastCustomListenersMountpointLineEdit);
        break;
    case ServerType::Shoutcast:
        server.address = text(m_ui->shoutcastAddressLineEdit);
        server.port = unsigned(decimalOrZero(m_ui->shoutcastPortLineEdit->text()));
        server.user = text(m_ui->shoutcastUsernameLineEdit);
        server.password = m_ui->shoutcastPasswordLineEdit->text();
        server.streamID = text(m_ui->shoutcastStreamIDLineEdit);
        server.icyName = text(m_ui->shoutcastIcyNameLineEdit);
        server.icyDescription = text(m_ui->shoutcastIcyDescriptionLineEdit);
        server.icyGenre = text(m_ui->shoutcastIcyGenreLineEdit);
        server.icyURL = text(m_ui->shoutcastIcyURLLineEdit);
        server.icyIRC = text(m_ui->shoutcastIcyIRCLineEdit);
        server.icyICQ = text(m_ui->shoutcastIcyICQLineEdit);
        server.icyAIM = text(m_ui->shoutcastIcyAIMLineEdit);
        server.icyIsPublic = m_ui->shoutcastPublicCheckBox->isChecked();
        server.customListenersURL = text(m_ui->shoutcastCustomListenersURLLineEdit);
        break;
    case ServerType::WebRtc:
        server.address = text(m_ui->webRTCICEServerLineEdit);
        server.whip = text(m_ui->webRTCWhipLineEdit);
        server.bearerToken = text(m_ui->webRTCBearerLineEdit);
        break;
    case ServerType::OrvixLink:
        server.address = text(m_ui->orvixLinkAddressLineEdit);
        server.port = unsigned(decimalOrZero(m_ui->orvixLinkPortLineEdit->text()));
        server.password = m_ui->orvixLinkClientPasswordLineEdit->text();
        break;
    case ServerType::Rtmp: {
        server.rtmpUrl = text(m_ui->rtmpUrlLineEdit);
        // The stream key is trimmed, as is the bearer token above, unlike the passwords.
        server.rtmpStreamKey = text(m_ui->rtmpStreamKeyLineEdit);
        const int image = m_ui->rtmpImageRadioButtonGroup->checkedId();
        // Anything but the still image or the cover counts as black, including the -1 the group
        // reports when no button is checked.
        server.rtmpImageSource = image == 0 || image == 1 ? image : 2;
        // The field shows a display form of the path and the record holds the converted one. Each
        // read and write of this field has to go through the matching helper.
        server.rtmpStillImagePath = Util::fromDisplayPath(text(m_ui->rtmpStillPathLineEdit));
        break;
    }
    }
    // Only the Icecast page shows the TLS flag; a SHOUTcast client built
    // with one left from the entry's Icecast past would go TLS unseen.
    if (server.serverType != int(ServerType::Icecast))
        server.useEncryption = false;
    // Written only on a real difference: the non-const access detaches the list, which QList
    // otherwise shares with the copy held by the settings.
    if (!(server == m_tempServerList.at(m_currentIndex)))
        m_tempServerList[m_currentIndex] = server;
}

// Informs and changes nothing: the box stays ticked. Unticking it brings no message.
void ServerWindow::on_icecastEncryptionCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (state != Qt::Checked)
        return;
    QMessageBox::information(this, tr("Information"),
        tr("Please note that encryption is not fully supported in Icecast 2.4.x.\n\nAfter a "
           "disconnect, the server may not close the connection properly, which can cause the "
           "next connection attempt to fail until the server is restarted or several minutes "
           "have passed.\n\nIf you are using Icecast 2.4.x, please consider upgrading to "
           "Icecast 2.5.x or Icecast-kh."));
}

// Legacy protocol and ICY metadata exclude each other, and the option that was already on wins.
// With metadata on, ticking the legacy box unticks it again and says why. The handler for the
// metadata box mirrors this, so a change to one belongs in the other too.
void ServerWindow::on_icecastLegacyCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (state != Qt::Checked || !m_ui->icecastICYMetadataCheckBox->isChecked())
        return;
    // Reverted before the message opens, so the forbidden pair is not on screen while the box
    // waits for an answer.
    Util::setCheckBoxCheckedQuietly(m_ui->icecastLegacyCheckBox, false);
    QMessageBox::information(this, tr("Information"),
        tr("The legacy icecast protocol cannot be used while ICY metadata for song updates is "
           "enabled.\n\nPlease disable ICY metadata to use the legacy protocol."));
}

void ServerWindow::on_icecastICYMetadataCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (state != Qt::Checked || !m_ui->icecastLegacyCheckBox->isChecked())
        return;
    Util::setCheckBoxCheckedQuietly(m_ui->icecastICYMetadataCheckBox, false);
    QMessageBox::information(this, tr("Information"),
        tr("ICY metadata for song updates is not available when using the legacy icecast "
           "protocol.\n\nPlease disable the legacy protocol to use this feature."));
}

namespace {

// The echo mode of the field is the only state; the button's label is derived from it and names
// what the next click will do. The accessible name adds which secret is meant, since a bare "Show"
// says too little to a screen reader. tr is called through ServerWindow, as a free function has no
// translation context of its own.
void toggleSecret(QLineEdit *edit, QPushButton *button, const QString &what)
{
    const bool hidden = edit->echoMode() == QLineEdit::Password;
    edit->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
    button->setText(hidden ? ServerWindow::tr("Hide") : ServerWindow::tr("Show"));
    button->setAccessibleName(
        (hidden ? ServerWindow::tr("Hide %1") : ServerWindow::tr("Show %1")).arg(what));
}

} // namespace

void ServerWindow::on_icecastShowHidePasswordButton_clicked()
{
    toggleSecret(m_ui->icecastPasswordLineEdit, m_ui->icecastShowHidePasswordButton, tr("password"));
}

void ServerWindow::on_shoutcastShowHidePasswordButton_clicked()
{
    toggleSecret(
        m_ui->shoutcastPasswordLineEdit, m_ui->shoutcastShowHidePasswordButton, tr("password"));
}

void ServerWindow::on_orvixLinkClientShowHidePasswordButton_clicked()
{
    toggleSecret(m_ui->orvixLinkClientPasswordLineEdit,
                 m_ui->orvixLinkClientShowHidePasswordButton, tr("password"));
}

void ServerWindow::on_rtmpStreamKeyShowHideButton_clicked()
{
    toggleSecret(m_ui->rtmpStreamKeyLineEdit, m_ui->rtmpStreamKeyShowHideButton, tr("stream key"));
}

// The path, the Browse button and the preview are usable only while the still image is chosen. The
// path text stays when they are disabled, so choosing the still image again brings it back.
void ServerWindow::updateStillImageControls()
{
    const bool still = m_ui->rtmpImageStillRadioButton->isChecked();
    m_ui->rtmpStillPathLineEdit->setEnabled(still);
    m_ui->rtmpStillBrowseButton->setEnabled(still);
    m_ui->rtmpStillPreviewLabel->setEnabled(still);
}

void ServerWindow::on_rtmpImageRadioButtonGroup_idClicked(int)
{
    updateStillImageControls();
}

// Covers a switch that happens without a click. The button being switched off reports too, and is
// ignored, so the controls are updated once for each change.
void ServerWindow::on_rtmpImageRadioButtonGroup_idToggled(int, bool checked)
{
    if (checked)
        updateStillImageControls();
}

// Works from the text in the field, not from the stored entry, so the preview is right before
// anything is stored. The old picture is removed first, so that the two early returns leave just
// their text.
void ServerWindow::updateStillImagePreview()
{
    const QString path = Util::fromDisplayPath(m_ui->rtmpStillPathLineEdit->text().trimmed());
    QLabel *preview = m_ui->rtmpStillPreviewLabel;
    preview->setPixmap(QPixmap());
    if (path.isEmpty()) {
        preview->setText(tr("No image selected"));
        return;
    }
    const QPixmap image(path);
    if (image.isNull()) {
        preview->setText(tr("Could not load image"));
        return;
    }
    preview->setText(QString());
    // The height is kept at 1 or more, because scaledToHeight returns a null pixmap for 0, which a
    // label not yet laid out could have. The width follows from the aspect ratio.
    preview->setPixmap(image.scaledToHeight(qMax(1, preview->height()), Qt::SmoothTransformation));
}

// Runs on each change of the text, so a path still being typed shows the "could not load" text
// until it names a readable image.
void ServerWindow::on_rtmpStillPathLineEdit_textChanged(const QString &)
{
    updateStillImagePreview();
}

void ServerWindow::on_rtmpStillBrowseButton_clicked()
{
    // The dialog opens in the folder of the current image if that folder exists, even when the
    // file itself is gone, and otherwise in the home folder.
    QString folder = QDir::homePath();
    const QString current = Util::fromDisplayPath(m_ui->rtmpStillPathLineEdit->text().trimmed());
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        if (info.absoluteDir().exists())
            folder = info.absolutePath();
    }
    const QString chosen = m_fileChooser(
        this, tr("Select still image"), folder, tr("Images (*.png *.jpg *.jpeg *.bmp)"));
    // Cancelling the dialog leaves the path and the preview as they were.
    if (chosen.isEmpty())
        return;
    Util::setTextQuietly(m_ui->rtmpStillPathLineEdit, Util::toDisplayPath(chosen));
    updateStillImagePreview();
}

// Lets a caller pick the entry to show. An index outside the list is logged and the current entry
// stays. The fields on screen are not read first, so text not yet stored is replaced by the chosen
// entry.
void ServerWindow::selectServerSettings(int index)
{
    if (index < 0 || index >= m_tempServerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Server index %1 does not exist").arg(index), 1,
            LOG_WARNING);
        return;
    }
    showRow(index);
}

// The state of the button is the lock itself: on_saveButton_clicked asks the button, so saving
// from the close question is barred as well.
void ServerWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

// Returns the name itself if it is free, else the first free numbered form. If "New Server" is
// taken, the result is "New Server 2". If "Studio 7" is taken, the number is cut off and counting
// starts at 2, so the result is "Studio 2" or the next free one. The comparison is case-sensitive,
// as it is when a row is renamed.
QString ServerWindow::validateServerName(const QString &name)
{
    const auto taken = [this](const QString &candidate) {
        return std::any_of(m_tempServerList.cbegin(), m_tempServerList.cend(),
            [&](const SettingsManager::ServerSettings &server) {
                return server.name == candidate;
            });
    };
    if (!taken(name))
        return name;
    // White space before the digits is required, so a name made only of digits is kept whole: a
    // taken "7" becomes "7 2".
    static const QRegularExpression numbered(QStringLiteral("\\s+(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    const QString base = match.hasMatch() ? name.left(match.capturedStart()) : name;
    for (int n = 2; n < std::numeric_limits<int>::max(); ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
    setLastError(
        ORVIX_METHOD + QStringLiteral("Could not find a valid server name"), 0, LOG_CRITICAL);
    return QStringLiteral("Error");
}

void ServerWindow::stripHttpScheme(QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"),
                                           QRegularExpression::CaseInsensitiveOption);
    address.remove(scheme);
}

// Returns an empty string for a usable URL, else the message to show. The tests run from the
// general to the particular so that each mistake gets its own message, and the parser comes last
// because its answer tells the user least.
QString ServerWindow::checkRtmpUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return tr("No server URL specified.");
    if (!trimmed.startsWith(QLatin1String("rtmp://"), Qt::CaseInsensitive)
        && !trimmed.startsWith(QLatin1String("rtmps://"), Qt::CaseInsensitive))
        return tr("The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS "
                  "connection).");
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (trimmed.contains(blank))
        return tr("The RTMP server URL must not contain spaces.");
    const QUrl parsed(trimmed, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host(QUrl::FullyDecoded).isEmpty())
        return tr("The RTMP server URL is invalid.\nExpected format: rtmp://host[:port]/app (or "
                  "rtmps://... for TLS).");
    return {};
}

// Checks the fields on screen, not the stored record, and only for the chosen type. The first
// problem opens a message box and gives false, so it must not be called where a dialog would be
// out of place. It may also change the screen: addresses lose an http scheme here. Callers go on
// to readServerWidgets, which stores what was checked.
bool ServerWindow::validateTabs()
{
    if (m_tempServerList.isEmpty()) {
        QMessageBox::critical(
            this, tr("Error"), tr("No servers available.\nPlease add at least one server."));
        return false;
    }
    // value() gives a default entry for an index outside the list, so the messages then carry an
    // empty name.
    const QString name = m_tempServerList.value(m_currentIndex).name;
    // Always returns false, so that a case can show its message and leave in one statement.
    const auto fail = [this](const QString &message) {
        QMessageBox::critical(this, tr("Error"), message);
        return false;
    };
    // Unlike decimalOrZero this keeps "not a number" apart from a number: both "80a" and "0" are
    // refused, as is 65536.
    const auto validPort = [](const QLineEdit *edit) {
        bool ok = false;
        const int port = edit->text().trimmed().toInt(&ok, 10);
        return ok && port >= 1 && port <= 65535;
    };
    const auto strippedAddress = [](QLineEdit *edit) {
        QString address = edit->text().trimmed();
        ServerWindow::stripHttpScheme(address);
        Util::setTextQuietly(edit, address);
    };
    // A saved value that cannot be read now (the keyring locked or away)
    // shows empty; the record keeps its reference to it.
    const auto waitsInKeyring = [this](QString SettingsManager::ServerSettings::*field,
                                    const QLineEdit *edit, const QString &name) {
        // The question is asked about a copy of the entry in which this field holds what is on
        // screen. Only an empty field can count as waiting; once something is typed, that text is
        // the secret.
        SettingsManager::ServerSettings shown = m_tempServerList.value(m_currentIndex);
        shown.*field = edit->text();
        return edit->text().isEmpty() && m_settings->isServerSecretUnreadable(shown, name);
    };
    const auto passwordWaits = [&](const QLineEdit *edit) {
        return waitsInKeyring(
            &SettingsManager::ServerSettings::password, edit, QStringLiteral("password"));
    };
    // The %1 is left open here and filled with the server name at each use.
    const QString portMessage = tr("The port of server %1 must be in the range of 1 to 65535.");
    auto *types = findChild<QButtonGroup *>(QStringLiteral("serverRadioButtonGroup"));
    // The cases are button ids, one lower than the stored server type. The value -1 leads to the
    // default case, which logs and refuses without a message box.
    switch (types ? types->checkedId() : -1) {
    case 0: {
        if (m_ui->icecastAddressLineEdit->text().trimmed().isEmpty())
            return fail(tr("No server address for server %1 specified.").arg(name));
        strippedAddress(m_ui->icecastAddressLineEdit);
        if (m_ui->icecastPasswordLineEdit->text().isEmpty()
            && !passwordWaits(m_ui->icecastPasswordLineEdit))
            return fail(tr("No password for server %1 specified.").arg(name));
        if (!validPort(m_ui->icecastPortLineEdit))
            return fail(portMessage.arg(name));
        if (m_ui->icecastMountpointLineEdit->text().trimmed().isEmpty())
            return fail(tr("No mountpoint specified for server %1.").arg(name));
        if (m_ui->icecastUsernameLineEdit->text().trimmed().isEmpty())
            return fail(tr("No username specified for server %1.\nTry user name \"source\" if you "
                           "don't know what to use.")
                            .arg(name));
        const QString listeners = m_ui->icecastCustomListenersURLLineEdit->text().trimmed();
        if (!listeners.isEmpty()) {
            if (!listeners.startsWith(QLatin1String("http://"))
                && !listeners.startsWith(QLatin1String("https://")))
                return fail(tr("The custom listeners URL must start with http:// or https://."));
            if (!listeners.endsWith(QLatin1String("/status-json.xsl"))
                && !listeners.endsWith(QLatin1String("/status2.xsl")))
                return fail(tr("The custom listeners URL must end with /status-json.xsl or\n "
                               "/status2.xsl."));
        }
        return true;
    }
    case 1: {
        if (m_ui->shoutcastAddressLineEdit->text().trimmed().isEmpty())
            return fail(tr("No server address for server %1 specified.").arg(name));
        strippedAddress(m_ui->shoutcastAddressLineEdit);
        if (m_ui->shoutcastPasswordLineEdit->text().isEmpty()
            && !passwordWaits(m_ui->shoutcastPasswordLineEdit))
            return fail(tr("No password for server %1 specified.").arg(name));
        if (!validPort(m_ui->shoutcastPortLineEdit))
            return fail(portMessage.arg(name));
        const QString streamId = m_ui->shoutcastStreamIDLineEdit->text().trimmed();
        if (!streamId.isEmpty()) {
            bool ok = false;
            const int id = streamId.toInt(&ok, 10);
            // Zero, negative numbers and anything too large for an int are refused. An empty ID is
            // allowed, and the connection test turns it into 0.
            if (!ok || id <= 0)
                return fail(tr("The stream ID of server %1 must be either empty or a number "
                               "higher than 0.")
                                .arg(name));
        }
        const QString listeners = m_ui->shoutcastCustomListenersURLLineEdit->text().trimmed();
        if (!listeners.isEmpty()) {
            if (!listeners.startsWith(QLatin1String("http://"))
                && !listeners.startsWith(QLatin1String("https://")))
                return fail(tr("The custom listeners URL must start with http:// or https://."));
            if (!listeners.endsWith(QLatin1String("/7.html"))
                && !listeners.contains(QLatin1String("/stats?sid")))
                return fail(tr("The custom listeners URL must end with /7.html (Shoutcast V1) or "
                               "contain /stats?sid (Shoutcast V2)."));
        }
        return true;
    }
    // Only the WHIP URL is required here; the ICE server and the bearer token may stay empty.
    case 2:
        if (m_ui->webRTCWhipLineEdit->text().trimmed().isEmpty())
            return fail(tr("No WHIP URL for server %1 specified.").arg(name));
        return true;
    case 3:
        if (m_ui->orvixLinkAddressLineEdit->text().trimmed().isEmpty())
            return fail(tr("No server address for server %1 specified.").arg(name));
        if (m_ui->orvixLinkPortLineEdit->text().trimmed().isEmpty())
            return fail(tr("No port for server %1 specified.").arg(name));
        // A port the link cannot use is refused, not stored as 0.
        if (!validPort(m_ui->orvixLinkPortLineEdit))
            return fail(portMessage.arg(name));
        // Blanks alone do not count as a password for this type. They do not pass as a keyring
        // value either, since passwordWaits wants a field that is really empty.
        if (m_ui->orvixLinkClientPasswordLineEdit->text().trimmed().isEmpty()
            && !passwordWaits(m_ui->orvixLinkClientPasswordLineEdit))
            return fail(tr("A password is required for server %1.").arg(name));
        return true;
    case 4: {
        const QString problem = checkRtmpUrl(m_ui->rtmpUrlLineEdit->text());
        if (!problem.isEmpty())
            return fail(tr("Server %1: %2").arg(name, problem));
        if (m_ui->rtmpStreamKeyLineEdit->text().trimmed().isEmpty()
            && !waitsInKeyring(&SettingsManager::ServerSettings::rtmpStreamKey,
                m_ui->rtmpStreamKeyLineEdit, QStringLiteral("rtmpStreamKey")))
            return fail(tr("No stream key for server %1 specified.").arg(name));
        // Only the presence of a path is checked. Whether the file can be loaded shows in the
        // preview and does not stop the entry from being stored.
        if (m_ui->rtmpImageRadioButtonGroup->checkedId() == 0
            && m_ui->rtmpStillPathLineEdit->text().trimmed().isEmpty())
            return fail(tr("Server %1 is set to use a still image for the video track, but no "
                           "image file is selected.\nChoose an image file, or select \"Use "
                           "current track cover art\" or \"Black image only\".")
                            .arg(name));
        return true;
    }
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Unknown server type"), 1, LOG_CRITICAL);
        return false;
    }
}

// Stations refer to a server by its name, so renaming or deleting one in use would leave the
// station without it. It looks at the stored stations and shows the message itself; callers just
// stop when it returns true.
bool ServerWindow::isServerUsedByStation(const QString &serverName)
{
    for (const SettingsManager::StationSettings &station :
         std::as_const(m_settings->stationSettingsList)) {
        if (station.serverName == serverName) {
            QMessageBox::critical(this, tr("Error"),
                tr("Server cannot be renamed or deleted because it is used for Station %1.")
                    .arg(station.name));
            return true;
        }
    }
    return false;
}

void ServerWindow::on_addServerButton_clicked()
{
    // The current entry must be valid before it is left. With an empty list there is none to
    // check, and validateTabs would refuse with its own message.
    if (!m_tempServerList.isEmpty() && !validateTabs())
        return;
    const QString name = validateServerName(tr("New Server"));
    appendRow(name);
    SettingsManager::ServerSettings server;
    server.name = name;
    m_tempServerList.append(server);
    // Stores the entry that was on screen, as m_currentIndex has not moved yet. After the last
    // server was deleted the index is 0, which is now the new entry itself, so it takes over the
    // blank fields and the Icecast type.
    readServerWidgets();
    const int last = int(m_tempServerList.size()) - 1;
    showRow(last);
    // Opens the row for typing at once. The proposed name is already in the list, so leaving the
    // editor without a change needs no further step.
    m_ui->serverListWidget->editItem(m_ui->serverListWidget->item(last));
}

void ServerWindow::on_largeAddServerButton_clicked()
{
    on_addServerButton_clicked();
}

void ServerWindow::on_duplicateServerButton_clicked()
{
    if (m_ui->serverListWidget->count() == 0 || m_currentIndex < 0
        || m_currentIndex >= m_tempServerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No server to duplicate"), 1, LOG_CRITICAL);
        return;
    }
    if (!validateTabs())
        return;
    const QListWidgetItem *current = m_ui->serverListWidget->currentItem();
    const QString name = validateServerName(
        current ? current->text() : m_tempServerList.at(m_currentIndex).name);
    appendRow(name);
    // Read before the copy is made, so that the duplicate includes what has just been typed. The
    // name in the record is not affected by this.
    readServerWidgets();
    SettingsManager::ServerSettings copy = m_tempServerList.at(m_currentIndex);
    copy.name = name;
    // Its credentials are its own: stored anew, not bound to the original's.
    copy.credentialId.clear();
    m_tempServerList.append(copy);
    const int last = int(m_tempServerList.size()) - 1;
    showRow(last);
    m_ui->serverListWidget->editItem(m_ui->serverListWidget->item(last));
}

// Removes the entry from the working copy, the rename map and the widget. The fields are not read,
// since they belong to the entry that goes. Nothing leaves the settings until Save.
void ServerWindow::on_deleteServerButton_clicked()
{
    const int row = m_currentIndex;
    if (row < 0 || row >= m_tempServerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Server row %1 does not exist").arg(row), 1,
                     LOG_CRITICAL);
        return;
    }
    const QString name = m_tempServerList.at(row).name;
    if (isServerUsedByStation(name))
        return;
    m_tempServerList.removeAt(row);
    // If a stored "A" was renamed to "B" and "B" is now deleted, the pair A to B must go too, or
    // Save would announce a rename to a server that no longer exists.
    forgetRenamed(m_renames, name);
    Util::deleteItemQuietly(m_ui->serverListWidget->item(row));
    if (m_tempServerList.isEmpty()) {
        // Set to 0 so that the next server added, which becomes entry 0, is the one
        // readServerWidgets writes to.
        m_currentIndex = 0;
        resetServerWidgets();
        setPopulated(false);
        announceForAccessibility(this, tr("%1 deleted. The server list is empty.").arg(name), 0);
        return;
    }
    // The entry that moved up into the gap is shown, or the new last one. With three entries,
    // deleting row 0 shows row 0 again, and deleting row 2 gives min(2, 1), which is row 1.
    showRow(std::min<int>(row, int(m_tempServerList.size()) - 1));
    const QListWidgetItem *current = m_ui->serverListWidget->currentItem();
    announceForAccessibility(this,
        tr("%1 deleted. Selected: %2").arg(name, current ? current->text() : QString()), 0);
}

// Sorts the working copy and rebuilds the rows, keeping the same server on screen. The fields are
// stored first, because the rebuild ends in showRow, which overwrites them.
void ServerWindow::sortServers(bool ascending)
{
    if (m_tempServerList.isEmpty()) {
        qDebug() << "m_tempServerList is empty";
        return;
    }
    readServerWidgets();
    // Remembered by name because the index means another entry after the sort. The name identifies
    // the entry, as a rename to an existing name is refused and new names are made unique.
    const QString currentName = m_tempServerList.value(m_currentIndex).name;
    std::stable_sort(m_tempServerList.begin(), m_tempServerList.end(),
        [ascending](const SettingsManager::ServerSettings &a,
                    const SettingsManager::ServerSettings &b) {
            // Both directions use a strict comparison, which the sort requires. "Alpha" and
            // "alpha" compare as equal and keep their present order whichever button was pressed.
            const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            return ascending ? order < 0 : order > 0;
        });
    fillServerList();
    int row = 0;
    for (int i = 0; i < m_tempServerList.size(); ++i) {
        if (m_tempServerList.at(i).name == currentName) {
            row = i;
            break;
        }
    }
    showRow(row);
}

void ServerWindow::on_sortAZButton_clicked()
{
    sortServers(true);
}

void ServerWindow::on_sortZAButton_clicked()
{
    sortServers(false);
}

// Runs after the widget has already moved the row. Either m_tempServerList makes the same move, or
// the rows are rebuilt from it, which takes the drag back. Returning without one of the two would
// leave rows and entries out of step.
void ServerWindow::serverListWidgetRowsMoved(const QModelIndex &, int start, int,
                                             const QModelIndex &, int row)
{
    if (start == row)
        return;
    const int size = int(m_tempServerList.size());
    if (start >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("oldIndex is larger than the server list"), 1,
                     LOG_CRITICAL);
        fillServerList();
        Util::setCurrentRowQuietly(m_ui->serverListWidget, m_currentIndex);
        return;
    }
    // Qt gives the target as the row to insert before, counted while the moved row is still in
    // place. Moving row 0 below row 2 reports 3 and ends at 2; moving row 3 to the top reports 0
    // and ends at 0.
    const int to = start < row ? row - 1 : row;
    if (to >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("newIndex is larger than the server list"), 1,
                     LOG_CRITICAL);
        fillServerList();
        Util::setCurrentRowQuietly(m_ui->serverListWidget, m_currentIndex);
        return;
    }
    // What was typed into the entry being edited goes along with the move.
    if (!validateTabs()) {
        fillServerList();
        Util::setCurrentRowQuietly(m_ui->serverListWidget, m_currentIndex);
        return;
    }
    // Has to come before the move: m_currentIndex still refers to the old order, and read
    // afterwards the fields could land in another server's entry.
    readServerWidgets();
    m_tempServerList.move(start, to);
    // The widget knows where the current row ended up; the target of the move is the fallback if
    // it has no current row.
    const int current = m_ui->serverListWidget->currentRow();
    showRow(current >= 0 && current < size ? current : to);
}

// m_currentIndex still names the entry being left, so that one is checked and stored before the
// new one is shown. A row of -1, meaning no selection, stores but shows nothing.
void ServerWindow::on_serverListWidget_currentRowChanged(int newServerRow)
{
    qDebug() << "on_serverListWidget_currentRowChanged";
    if (validateTabs()) {
        readServerWidgets();
        if (newServerRow >= 0 && newServerRow < m_tempServerList.size())
            showRow(newServerRow);
        return;
    }
    // Going back is put off briefly because the widget is still in the middle of changing its
    // current row. The fields were not reloaded, so the rejected input is still there to correct.
    QTimer::singleShot(10, this, [this] {
        Util::setCurrentRowQuietly(m_ui->serverListWidget, m_currentIndex);
    });
}

// Takes over a rename typed into a row. Each refusal puts the old text back into the row, so row
// text and entry name agree again whichever way this returns.
void ServerWindow::on_serverListWidget_itemChanged(QListWidgetItem *item)
{
    qDebug() << "on_serverListWidget_itemChanged";
    // The edited item's own row: an edit committed by clicking another row
    // arrives after the current row has moved on.
    const int row = item ? m_ui->serverListWidget->row(item) : -1;
    if (row < 0 || row >= m_tempServerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Server row %1 does not exist").arg(row), 1,
                     LOG_CRITICAL);
        return;
    }
    const QString oldName = m_tempServerList.at(row).name;
    const QString newName = item->text();
    // The signal comes for any change to an item, not just its text. This also ends the matter at
    // once if the handler runs again for a text that was put back.
    if (newName == oldName)
        return;
    if (isServerUsedByStation(oldName)) {
        Util::setTextQuietly(item, oldName);
        return;
    }
    if (newName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Server name cannot be empty."));
        Util::setTextQuietly(item, oldName);
        return;
    }
    const bool exists = std::any_of(m_tempServerList.cbegin(), m_tempServerList.cend(),
        [&](const SettingsManager::ServerSettings &server) { return server.name == newName; });
    if (exists) {
        QMessageBox::critical(this, tr("Error"), tr("Server name %1 already exists.").arg(newName));
        Util::setTextQuietly(item, oldName);
        return;
    }
    m_tempServerList[row].name = newName;
    // Collected until Save. Renaming "A" to "B" and then "B" to "C" leaves a single pair, A to C,
    // which is what a holder of the stored name needs.
    recordRename(m_renames, oldName, newName);
    if (row == m_currentIndex)
        m_ui->serverSettingsGroupBox->setTitle(newName);
}

// Tries the entry on screen with a client of its own. The function only starts the test; the
// result arrives through signals or the deadline timer, and each path ends in endConnectionTest.
// The client has no parent, so that function or the destructor has to delete it.
void ServerWindow::on_testConnectionButton_clicked()
{
    // 0 means that no test is running. One test at a time, as there is just one m_testStreamer and
    // one deadline timer.
    if (m_testId != 0)
        return;
    if (m_currentIndex < 0 || m_currentIndex >= m_tempServerList.size())
        return;
    // The entry as it stands on screen, checked as Save would check it: it
    // can be tried before it is saved.
    if (!validateTabs())
        return;
    readServerWidgets();
    // A copy, which the handlers below capture by value: their hints describe the entry that was
    // tested, even if it is edited or deleted in the meantime.
    const SettingsManager::ServerSettings entry = m_tempServerList.at(m_currentIndex);
    const ServerType type = ServerType(entry.serverType);
    Streamer *streamer = nullptr;
    // Kept beside the base pointer because the hello call and its two signals exist only on this
    // class. It stays null for the other types, which is how the wiring below tells them apart.
    OrvixSrtStreamer *link = nullptr;
    if (type == ServerType::Icecast) {
        auto *icecast = new Icecast(entry.useEncryption);
        icecast->setIcecastProtocol(entry.icecastProtocol);
        streamer = icecast;
    } else if (type == ServerType::Shoutcast) {
        auto *shoutcast = new Shoutcast(false);
        shoutcast->setStreamID(decimalOrZero(entry.streamID));
        streamer = shoutcast;
    } else if (type == ServerType::Rtmp) {
        auto *rtmp = new RtmpStreamer();
        rtmp->setName(QStringLiteral("Test RTMP"));
        rtmp->setRtmpUrl(entry.rtmpUrl.trimmed());
        rtmp->setStreamKey(entry.rtmpStreamKey);
        rtmp->setImageSource(entry.rtmpImageSource);
        rtmp->setStillImagePath(Util::fromDisplayPath(entry.rtmpStillImagePath.trimmed()));
        rtmp->setVideoParameters(1280, 720, 5, 200);
        streamer = rtmp;
    } else if (type == ServerType::OrvixLink) {
        link = new OrvixSrtStreamer();
        link->setName(QStringLiteral("Test ORVIX Link"));
        link->setAddress(entry.address.trimmed());
        link->setPort(uint16_t(entry.port));
        streamer = link;
    } else {
        // WebRTC entries end here. No client has been created on this path, so there is nothing to
        // release.
        QMessageBox::critical(this, tr("Error"), tr("Invalid server type selected."));
        return;
    }

    if (type == ServerType::Icecast || type == ServerType::Shoutcast) {
        streamer->setName(QStringLiteral("Test Server"));
        streamer->setAddress(entry.address.trimmed());
        // The narrowing loses nothing, since validateTabs has just accepted the port as 1 to
        // 65535.
        streamer->setPort(uint16_t(entry.port));
        streamer->setUser(entry.user.trimmed());
        streamer->setPassword(entry.password);
        streamer->setMountpoint(entry.mountpoint.trimmed());
        streamer->setIcyName(entry.icyName);
        streamer->setIcyDescription(entry.icyDescription);
        streamer->setIcyGenre(entry.icyGenre);
        streamer->setIcyURL(entry.icyURL);
        streamer->setIcyIsPublic(entry.icyIsPublic);
        if (type == ServerType::Shoutcast) {
            streamer->setIcyIRC(entry.icyIRC);
            streamer->setIcyICQ(entry.icyICQ);
            streamer->setIcyAIM(entry.icyAIM);
        }
        streamer->setForceUTF8(m_settings->songUpdateSettings.forceUTF8);
        // The allowances as they are at the click; later changes do not
        // reach a running test.
        const SettingsManager::SecuritySettings &security = m_settings->securitySettings;
        QList<QSslError::SslError> allowed;
        if (security.allowSelfSignedCertificates)
            allowed << QSslError::SelfSignedCertificate;
        if (security.allowExpiredCertificates)
            allowed << QSslError::CertificateExpired;
        if (security.allowHostnameMismatch)
            allowed << QSslError::HostNameMismatch;
        streamer->setAllowedSslErrors(allowed);
        streamer->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
        streamer->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
        streamer->setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    }
    streamer->setCodec(type == ServerType::Rtmp ? Encoder::AAC : Encoder::MP3);
    streamer->setChannelCount(2);
    streamer->setSampleRate(48000);
    streamer->setBitRate(128);
    // The link keeps its own default: it retries until the hello answer.
    if (type != ServerType::OrvixLink)
        streamer->setReconnectMode(ReconnectMode::Never);
    streamer->setUpdateListenerCountInterval(0);

    // Each handler belongs to this test alone: a client whose test has
    // ended may still signal, and must neither show a box nor touch a
    // newer test.
    const quint64 test = ++m_lastTestId;
    m_testId = test;
    m_testStreamer = streamer;
    if (link) {
        const QString password = entry.password;
        // The link has to say hello once the stream is up, and the format it announces matches the
        // codec, bit rate, sample rate and channels set above; change them together. The link is
        // its own context object, so the connection ends with it and does not depend on the
        // window.
        connect(link, &Streamer::streamEstablishedSignal, link,
            [link, password] { link->sendHello(QStringLiteral("mp3"), 128, 48000, 2, password); });
        // For the link, an established stream is not yet a success: the password is judged by the
        // answer to the hello, so the test waits for that.
        connect(link, &OrvixSrtStreamer::helloAcceptedSignal, this, [this, test] {
            endConnectionTest(test, QMessageBox::Information, tr("Connection successful"),
                tr("Success!\n\nConnection to ORVIX Link server established and "
                   "authenticated.\n\n"),
                true);
        });
        connect(link, &OrvixSrtStreamer::helloRejectedSignal, this,
            [this, test](const QString &message) {
                endConnectionTest(test, QMessageBox::Critical, tr("Connection failed"),
                    tr("Failed!\n\nServer rejected the connection:\n%1")
                        .arg(serverTextForDisplay(message)),
                    true);
            });
    } else {
        connect(streamer, &Streamer::streamEstablishedSignal, this, [this, test] {
            endConnectionTest(test, QMessageBox::Information, tr("Connection successful"),
                tr("Success!\n\nConnection to server established.\n\n"), true);
        });
    }
    // Refused for want of a password that cannot be read now, not a wrong one.
    const bool passwordUnreadable = m_settings->isServerSecretUnreadable(
        entry, entry.serverType == 5 ? QStringLiteral("rtmpStreamKey") : QStringLiteral("password"));
    connect(streamer, &Streamer::serverResponseErrorSignal, this,
        [this, test, passwordUnreadable](
            Streamer::FailedReason reason, const QString &, const QString &response) {
            QString text = tr("Failed!\n\nConnection to server failed.\n\n");
            if (reason == Streamer::AuthenticationRejected && passwordUnreadable)
                text += SecretStore::unreadablePasswordReason();
            else if (reason == Streamer::AuthenticationRejected)
                text += tr("Reason:\nWrong password or username supplied.");
            else if (reason == Streamer::MountpointInUse)
                text += tr("Mount point is already in use.");
            else
                text += tr("The server returned an unexpected answer. See below message for "
                           "details\n\n")
                    + serverTextForDisplay(response);
            endConnectionTest(test, QMessageBox::Critical, tr("Connection failed"), text, false);
        });
    connect(streamer, &Streamer::connectionLostSignal, this,
        [this, test, entry](Streamer::State state) {
            // Checked here as well as in endConnectionTest, because testClientError asks the
            // current client, which could already belong to a newer test.
            if (test != m_testId)
                return;
            QString text;
            if (state == Streamer::Disconnected || state == Streamer::ConnectionRefused) {
                text = tr("Failed!\n\nCould not establish a connection to server.\n\n")
                    + tr("Please check the server address and port settings.\n\n");
                if (entry.serverType == int(ServerType::Rtmp)
                    && entry.rtmpUrl.trimmed().startsWith(
                        QLatin1String("rtmps://"), Qt::CaseInsensitive))
                    text += tr("Note: RTMPS often uses a different port than plain RTMP "
                               "(commonly 443 instead of 1935). Verify the port with your "
                               "streaming provider.\n\n");
            } else if (state == Streamer::ConnectionFailed) {
                text = tr("Failed!\n\nA connection could be established but the server closed "
                          "the connection without sending a response.\n\n");
                if (entry.serverType == int(ServerType::Icecast) && !entry.useEncryption)
                    text += tr("This can happen if you are trying to connect to a SSL/TLS "
                               "server but encryption is disabled.\n")
                        + tr("Please enable TLS/SSL encryption and try again.\n\n");
                if (entry.serverType == int(ServerType::Shoutcast))
                    text += tr("This can happen if you are trying to connect to a Shoutcast 1 "
                               "server which is already in use.\n\n");
            } else {
                // Any other state leaves the test running; if nothing more comes, the deadline
                // ends it.
                return; // still trying
            }
            text += tr("Error details:\n%1").arg(testClientError());
            endConnectionTest(test, QMessageBox::Information, tr("Connection failed"), text, false);
        });
    connect(streamer, &Streamer::connectionTimeoutSignal, this, [this, test, entry] {
        QString text = tr("Failed!\n\nConnection to server timed out.\n\n");
        if (entry.serverType == int(ServerType::Icecast) && entry.useEncryption)
            text += tr("This can happen if you have SSL/TLS encryption enabled but the server does "
                       "not support it.\n\n")
                + tr("Please disable TLS/SSL encryption and try again.\n\n");
        endConnectionTest(test, QMessageBox::Information, tr("Connection failed"), text, false);
    });
    m_ui->testConnectionButton->setEnabled(false);
    m_ui->testConnectionButton->setText(QLatin1Char(' ') + tr("Testing..."));
    // The RTMP client connects inside startStream on this thread: this
    // bounds how long the window stays blocked.
    streamer->setConnectionTimeout(kTestTimeoutMs);
    // Started before startStream, because a signal sent from inside that call may end the test,
    // and endConnectionTest stops the timer. Started afterwards, it would go on running for a test
    // that is over.
    m_testDeadline->start(m_testDeadlineMs);
    const Streamer::Error started = streamer->startStream();
    // A start that fails without any of the signals above would leave the
    // test waiting for nothing.
    if (started != Streamer::NoError && test == m_testId) {
        endConnectionTest(test, QMessageBox::Information, tr("Connection failed"),
            tr("Failed!\n\nThe connection test could not be started.\n\n")
                + tr("Error details:\n%1").arg(testClientError()),
            true);
    }
}

// Gives an empty text when there is no client. Callers fetch it before endConnectionTest, which
// gives the client up.
QString ServerWindow::testClientError() const
{
    return m_testStreamer ? m_testStreamer->getLastErrorMessage() : QString();
}

// Cuts what a server sent to the first 2000 characters, so that a long answer cannot blow up the
// message box; shorter texts pass unchanged.
QString ServerWindow::serverTextForDisplay(const QString &text)
{
    return text.left(kServerTextLimit);
}

// The client may still be at work when this fires, hence the request to stop it first.
void ServerWindow::connectionTestDeadlineSlot()
{
    const quint64 test = m_testId;
    if (test == 0)
        return;
    endConnectionTest(test, QMessageBox::Information, tr("Connection failed"),
        tr("Failed!\n\nThe server did not answer in time.\n\n")
            + tr("Error details:\n%1").arg(testClientError()),
        true);
}

// The one way out of a test. The first caller with the running number wins, and later ones return
// at once. stopFirst is true where the client may still be active, as after a success, a rejected
// hello or the deadline, and false where the client has itself reported failure.
void ServerWindow::endConnectionTest(quint64 test, QMessageBox::Icon icon, const QString &title,
    const QString &text, bool stopFirst)
{
    if (test == 0 || test != m_testId)
        return;
    // Cleared before the box opens, because exec() runs an event loop in which further signals can
    // arrive; they now find no running test.
    m_testId = 0;
    m_testDeadline->stop();
    Streamer *client = m_testStreamer;
    if (client) {
        // Whatever the ended test's client says from now on is not heard.
        disconnect(client, nullptr, this, nullptr);
        // Comes after the disconnect, so that signals caused by the stop do not reach this window.
        if (stopFirst)
            client->stopStream();
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    // Parts of the text come from the server: never rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (client) {
        // Not a plain delete: this function may have been called from one of the client's own
        // signals, and the client's code is then still on the call stack.
        client->deleteLater();
        if (m_testStreamer == client)
            m_testStreamer = nullptr;
    }
    // The button was disabled for the whole test and comes back only if no other test has begun
    // meanwhile.
    if (m_testId == 0) {
        m_ui->testConnectionButton->setEnabled(true);
        m_ui->testConnectionButton->setText(QLatin1Char(' ') + tr("Test Connection"));
    }
}

// ---- VELN import ------------------------------------------------------------------

void ServerWindow::mergeImportedServers()
{
    int added = 0;
    for (const SettingsManager::ServerSettings &imported :
        std::as_const(m_velnImporter.serverList)) {
        // Compared with the growing list, so of two imported servers with the same name only the
        // first is taken. An existing server is kept as it is, not updated.
        const bool exists = std::any_of(m_tempServerList.cbegin(), m_tempServerList.cend(),
            [&](const SettingsManager::ServerSettings &server) {
                return server.name == imported.name;
            });
        if (exists)
            continue;
        m_tempServerList.append(imported);
        ++added;
    }
    if (added == 0) {
        QMessageBox::information(this, tr("Import from VELN"),
            tr("No new servers found to import. All servers from the VELN "
               "configuration already exist."));
        return;
    }
    // Rebuilding the rows and showing entry 0 overwrites the fields, which the Import handler has
    // stored beforehand. The imported servers stand at the end and reach the settings with Save.
    fillServerList();
    showRow(0);
}

// Lends the importer the chosen path for a single read and then gives it its own path back,
// whether the read worked or not, so that an import from the default location still finds the
// default file. That path's folder is also where the dialog opens.
void ServerWindow::importServersFromFile()
{
    const QString current = m_velnImporter.configFilePath;
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen
        = m_fileChooser(this, tr("Select VELN Configuration File"), folder, tr("All Files (*)"));
    if (chosen.isEmpty())
        return;
    m_velnImporter.configFilePath = chosen;
    const VelnImporter::ErrorCode result = m_velnImporter.readVelnServerList();
    m_velnImporter.configFilePath = current;
    if (result == VelnImporter::Success) {
        mergeImportedServers();
        return;
    }
    QMessageBox::warning(this, tr("Import Error"),
        tr("Could not read servers from the selected file.\n\nPlease make sure "
           "the file is a valid VELN configuration."));
}

void ServerWindow::on_importVELNServersButton_clicked()
{
    // Like Add: the shown entry is checked and stored before the list grows.
    if (!m_tempServerList.isEmpty()) {
        if (!validateTabs())
            return;
        readServerWidgets();
    }
    // With no file at the default location there is nothing to choose between, so the file dialog
    // opens directly.
    if (!m_velnImporter.configFileFound) {
        importServersFromFile();
        return;
    }
    const QString fromDefault = tr("Import from Default Location");
    const QString selectFile = tr("Select Config File...");
    Util::multiButtonMessageBox(
        tr("Import from VELN"),
        tr("A VELN configuration was found at the default location.\nHow would you like to "
           "import servers?"),
        { fromDefault, selectFile, tr("Cancel") },
        [this, fromDefault, selectFile](const QString &choice) {
            // The choice comes back as the button's text, so it is compared with the same
            // translated strings that labelled the buttons. Cancel matches neither and does
            // nothing.
            if (choice == fromDefault) {
                // The file found at start may have gone or changed since: a
                // failed read is said as such, not as "nothing new".
                if (m_velnImporter.readVelnServerList() != VelnImporter::Success) {
                    QMessageBox::warning(this, tr("Import Error"),
                        tr("Could not read servers from the selected file.\n\n"
                           "Please make sure the file is a valid VELN "
                           "configuration."));
                    return;
                }
                mergeImportedServers();
            } else if (choice == selectFile) {
                importServersFromFile();
            }
        },
        this);
}

// ---- save, cancel, close -----------------------------------------------------------

void ServerWindow::reloadFromStore()
{
    m_tempServerList = m_settings->serverSettingsList;
    m_renames.clear();
    fillServerList();
    if (m_tempServerList.isEmpty()) {
        resetServerWidgets();
        setPopulated(false);
    } else {
        showRow(0);
    }
}

// Validates and stores the current entry, writes the settings and then closes and tells the
// listeners. A failed check or write returns early with the dialog still open and the working copy
// intact, so nothing typed is lost. An empty list may be saved.
void ServerWindow::on_saveButton_clicked()
{
    qDebug() << "Save pressed";
    // The close question offers Save as well; a locked Save stays locked there.
    if (!m_ui->saveButton->isEnabled()) {
        QMessageBox::warning(this, tr("Warning"), saveLockedText());
        return;
    }
    if (!m_tempServerList.isEmpty()) {
        if (!validateTabs())
            return;
        readServerWidgets();
    }
    // Kept for the way back, because saveToFile writes what the settings hold and the new list
    // therefore has to be in place before it is known whether the write works.
    const QList<SettingsManager::ServerSettings> previous = m_settings->serverSettingsList;
    m_settings->serverSettingsList = m_tempServerList;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // Stations must not use servers the file does not hold.
        m_settings->serverSettingsList = previous;
        QMessageBox::critical(this, tr("Error"),
            tr("The server settings could not be written to the settings file:\n\n%1")
                .arg(m_settings->getLastErrorMessage()));
        return;
    }
    // The store gave new servers the identity their credentials are bound to.
    m_tempServerList = m_settings->serverSettingsList;
    // There is nothing left to ask about, so the close() below goes through without the question.
    // closeEvent switches the asking on again once the close is accepted.
    m_askOnClose = false;
    close();
    // Takes the pairs and leaves the map empty, so the next Save does not announce them again.
    // They are sent ahead of the general change signal, so that a listener holding an old name can
    // follow it before it looks at the new list.
    const QHash<QString, QString> renames = std::exchange(m_renames, {});
    if (!renames.isEmpty())
        emit serversRenamedSignal(renames);
    emit serverSettingsChangedSignal();
}

// Restores the stored list before closing, so a dialog that is opened again does not show the
// discarded changes.
void ServerWindow::on_cancelButton_clicked()
{
    qDebug() << "Cancel pressed";
    reloadFromStore();
    m_askOnClose = false;
    close();
}

// Hands over three steps: whether there are changes, how to save them and how to discard them.
// Saving and discarding call close() themselves, so this handler can run again inside its own
// call, with m_askOnClose already false.
void ServerWindow::closeEvent(QCloseEvent *event)
{
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose,
        [this] {
            // Text in the fields counts as a change even if the entry was never left, so it is
            // read first, without validation. The check belongs to the Save step.
            if (!m_tempServerList.isEmpty())
                readServerWidgets();
            return m_tempServerList != m_settings->serverSettingsList;
        },
        [this] { on_saveButton_clicked(); }, [this] { on_cancelButton_clicked(); });
    // A close that went through leaves the next one to ask again, also when
    // the discard step's own close request arrived while this one ran.
    if (event->isAccepted())
        m_askOnClose = true;
}
