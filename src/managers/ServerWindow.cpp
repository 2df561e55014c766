#include "ServerWindow.h"

#include "foundation/Util.h"
#include "ui_ServerWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>

#include <limits>

namespace {

// Server type buttons and stack pages share one numbering: the stored type
// minus one (Icecast, SHOUTcast, WebRTC, link, RTMP).
int typeId(int serverType)
{
    return std::clamp(serverType, 1, 5) - 1;
}

} // namespace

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
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_ui->webRTCRadioButton->hide();
    auto *types = new QButtonGroup(this);
    types->setObjectName(QStringLiteral("serverRadioButtonGroup"));
    types->addButton(m_ui->icecastRadioButton, 0);
    types->addButton(m_ui->shoutcastRadioButton, 1);
    types->addButton(m_ui->webRTCRadioButton, 2);
    types->addButton(m_ui->orvixLinkRadioButton, 3);
    types->addButton(m_ui->rtmpRadioButton, 4);
    connect(types, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        m_ui->serverTypeStackedWidget->setCurrentIndex(id);
        if (m_currentIndex >= 0 && m_currentIndex < m_tempServerList.size())
            m_tempServerList[m_currentIndex].serverType = id + 1;
    });

    m_tempServerList = m_settings->serverSettingsList;
    fillServerList();
    if (m_tempServerList.isEmpty())
        setPopulated(false);
    else
        showRow(0);
}

ServerWindow::~ServerWindow() = default;

void ServerWindow::fillServerList()
{
    Util::clearQuietly(m_ui->serverListWidget);
    for (const SettingsManager::ServerSettings &server : std::as_const(m_tempServerList))
        Util::addItemQuietly(m_ui->serverListWidget, server.name);
}

void ServerWindow::setPopulated(bool populated)
{
    m_ui->serverTypeGroupBox->setEnabled(populated);
    m_ui->serverTypeStackedWidget->setEnabled(populated);
    m_ui->largeAddServerButton->setVisible(!populated);
    m_ui->testConnectionButton->setEnabled(populated);
    if (!populated)
        m_ui->serverSettingsGroupBox->setTitle(tr("Server Name"));
}

void ServerWindow::showRow(int row)
{
    Util::setCurrentRowQuietly(m_ui->serverListWidget, row);
    m_currentIndex = row;
    setPopulated(true);
    setServerWidgets();
}

void ServerWindow::setServerWidgets()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_tempServerList.size())
        return;
    const SettingsManager::ServerSettings &server = m_tempServerList.at(m_currentIndex);
    m_ui->serverSettingsGroupBox->setTitle(server.name);
    const int id = typeId(server.serverType);
    auto *types = findChild<QButtonGroup *>(QStringLiteral("serverRadioButtonGroup"));
    if (QAbstractButton *button = types ? types->button(id) : nullptr)
        Util::setCheckedQuietly(button, true);
    Util::setCurrentIndexQuietly(m_ui->serverTypeStackedWidget, id);
}

void ServerWindow::readServerWidgets()
{
    // The type is written when it is chosen; the entry fields come with the
    // full editor.
}

void ServerWindow::selectServerSettings(int index)
{
    if (index < 0 || index >= m_tempServerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Server index %1 does not exist").arg(index), 1,
            LOG_WARNING);
        return;
    }
    showRow(index);
}

void ServerWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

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

void ServerWindow::on_addServerButton_clicked()
{
    readServerWidgets();
    SettingsManager::ServerSettings server;
    server.name = validateServerName(tr("New Server"));
    m_tempServerList.append(server);
    fillServerList();
    showRow(int(m_tempServerList.size()) - 1);
}

void ServerWindow::on_largeAddServerButton_clicked()
{
    on_addServerButton_clicked();
}

void ServerWindow::on_serverListWidget_currentRowChanged(int newServerRow)
{
    if (newServerRow < 0 || newServerRow >= m_tempServerList.size())
        return;
    readServerWidgets();
    showRow(newServerRow);
}

void ServerWindow::on_testConnectionButton_clicked()
{
    // The connection test comes with the full entry editor; until then the
    // button says so rather than pretending to have tried.
    QMessageBox::information(
        this, tr("Test Connection"), tr("The connection test is not available in this version."));
}

// ---- VELN import ------------------------------------------------------------------

void ServerWindow::addImportedServers()
{
    int added = 0;
    for (const SettingsManager::ServerSettings &imported :
        std::as_const(m_velnImporter.serverList)) {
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
    fillServerList();
    showRow(0);
}

void ServerWindow::importVelnServersFromFile()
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
        addImportedServers();
        return;
    }
    QMessageBox::warning(this, tr("Import Error"),
        tr("Could not read servers from the selected file.\n\nPlease make sure "
           "the file is a valid VELN configuration."));
}

void ServerWindow::on_importVELNServersButton_clicked()
{
    if (!m_velnImporter.configFileFound) {
        importVelnServersFromFile();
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
                addImportedServers();
            } else if (choice == selectFile) {
                importVelnServersFromFile();
            }
        },
        this);
}

// ---- save, cancel, close -----------------------------------------------------------

void ServerWindow::reloadFromStore()
{
    m_tempServerList = m_settings->serverSettingsList;
    fillServerList();
    if (m_tempServerList.isEmpty())
        setPopulated(false);
    else
        showRow(0);
}

void ServerWindow::on_saveButton_clicked()
{
    readServerWidgets();
    m_settings->serverSettingsList = m_tempServerList;
    m_settings->saveToFile();
    m_askOnClose = false;
    close();
    emit serverSettingsChangedSignal();
}

void ServerWindow::on_cancelButton_clicked()
{
    reloadFromStore();
    m_askOnClose = false;
    close();
}

void ServerWindow::closeEvent(QCloseEvent *event)
{
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose,
        [this] {
            readServerWidgets();
            return m_tempServerList != m_settings->serverSettingsList;
        },
        [this] { on_saveButton_clicked(); }, [this] { discardChanges(); });
    m_inCloseEvent = false;
}

void ServerWindow::discardChanges()
{
    reloadFromStore();
    // Without changes the close goes on by itself; after the question it
    // has to be made again.
    if (!m_inCloseEvent && isVisible()) {
        m_askOnClose = false;
        close();
    }
}
