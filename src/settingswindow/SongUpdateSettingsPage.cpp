/*
 * Edits the song update settings in place, one group of widgets per song source. load() copies the
 * record into the widgets; the slots store a single field and emit the signal of their own source,
 * so that listeners can tell which one changed. Formats pass through acceptSongFormat(), which
 * either stores the text or puts the old one back. The window title source keeps only a program
 * name, which updateWindowTitleComboBox() uses to find its entry again whenever the list is
 * rebuilt.
 */
#include "SongUpdateSettingsPage.h"

#include "SettingsPageTools.h"
#include "foundation/Util.h"
#include "platform/WindowTitleEnumerator.h"
#include "settings/SettingsManager.h"
#include "ui_SongUpdateSettingsPage.h"

#include <QCheckBox>
#include <QDebug>
#include <QMessageBox>

namespace {

// Names without their percent signs. validateSongFormat() also spells both out in its first test,
// so a new placeholder has to be added in both places.
const QStringList kSongPlaceholders { QStringLiteral("TITLE"), QStringLiteral("ARTIST") };

} // namespace

SongUpdateSettingsPage::SongUpdateSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::SongUpdateSettingsPage>())
{
    // Connects the slots named on_<widget>_<signal> as well, so the names of slots and form
    // widgets have to stay in step.
    m_ui->setupUi(this);
    // No port of the application source exists here: it only answers that
    // it is not supported.
    m_ui->songAppGroupBox->hide();
    // The slot is an ordinary private method, which the connection by name does not see. The
    // signal carries a plain int, hence the cast to the enum.
    connect(m_ui->songForceUTF8CheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_songForceUTF8CheckBox_checkStateChanged(Qt::CheckState(state)); });
    // The default lister creates a fresh enumerator on each call and so holds no state between two
    // rebuilds of the list.
    m_windowLister = [] {
        WindowTitleEnumerator enumerator;
        return enumerator.enumerateWindows();
    };
}

// Needs the complete Ui class, which the header only declares.
SongUpdateSettingsPage::~SongUpdateSettingsPage() = default;

// Looks only for enabled sources whose path or URL is empty; whether the file exists or the URL
// answers is not tested. Both problems can be returned together, and an empty list means there is
// nothing to report.
QList<SettingsPage::CloseProblem> SongUpdateSettingsPage::closeProblems() const
{
    const SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    QList<CloseProblem> problems;
    if (song.updateFromTextFile && song.textFilePath.isEmpty())
        problems.append({ tr("Missing Text File Path"),
            tr("Update song from text file is enabled but no text file path is set.\nPlease "
               "select a valid text file or disable the feature.") });
    if (song.updateFromURL && song.URL.isEmpty())
        problems.append({ tr("Missing URL"),
            tr("Update song from URL is enabled but no URL is set.\nPlease enter a valid URL or "
               "disable the feature.") });
    return problems;
}

void SongUpdateSettingsPage::load()
{
    const SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    Util::setCheckedQuietly(m_ui->songFileGroupBox, song.updateFromTextFile);
    Util::setTextQuietly(m_ui->songFilePathLineEdit, Util::toDisplayPath(song.textFilePath));
    Util::setCurrentIndexQuietly(m_ui->songFileReadModeComboBox, song.songFileReadMode);
    Util::setTextQuietly(m_ui->songFileOutputFormatLineEdit, song.songFileOutputFormat);
    // Set directly, so that the visibility does not depend on the combo box slot running during a
    // load. The slot applies the same rule: the output format shows in mode 1 only.
    m_ui->songFileOutputFormatGroup->setVisible(song.songFileReadMode == 1);

    Util::setCheckedQuietly(m_ui->songWindowTitleGroupBox, song.updateFromWindowTitle);
    Util::setTextQuietly(m_ui->songWindowTitleRemoveTextLineEdit, song.windowTitleRemoveText);
    // With no program chosen there is no entry to find, so the window list is not built here.
    if (song.windowTitleAppName.isEmpty()) {
        m_ui->songWindowTitleSelectedAppLabel->setText(
            QLatin1Char('[') + tr("None") + QLatin1Char(']'));
    } else {
        m_ui->songWindowTitleSelectedAppLabel->setText(song.windowTitleAppName);
        // Loading the page must not raise a permission dialog, so the warning is off; the user's
        // own clicks pass true.
        updateWindowTitleComboBox(false);
    }

    // findText() gives -1 for a name that is not in the list, which a combo box shows as no
    // selection. The same holds for the network protocol below.
    Util::setCurrentIndexQuietly(
        m_ui->songAppComboBox, m_ui->songAppComboBox->findText(song.applicationName));
    Util::setCheckedQuietly(m_ui->songAppGroupBox, song.updateFromApplication);
    Util::setTextQuietly(m_ui->songAppFormatLineEdit, song.applicationOutputFormat);

    Util::setCheckedQuietly(m_ui->songOrvixPlayerGroupBox, song.updateFromOrvixPlayer);
    Util::setTextQuietly(m_ui->songOrvixPlayerFormatLineEdit, song.orvixPlayerOutputFormat);
    Util::setCheckedQuietly(m_ui->songURLGroupBox, song.updateFromURL);
    Util::setTextQuietly(m_ui->songURLLineEdit, song.URL);
    // A hand-edited value out of range shows clamped; the record keeps it.
    Util::setValueQuietly(m_ui->songURLUpdateIntervalSpinBox, song.updateInterval);

    Util::setCurrentIndexQuietly(m_ui->songNetworkProtocolComboBox,
        m_ui->songNetworkProtocolComboBox->findText(song.protocol));
    Util::setCheckedQuietly(m_ui->songNetworkGroupBox, song.updateFromNetwork);
    Util::setTextQuietly(m_ui->songNetworkPortLineEdit, QString::number(song.port));
    Util::setTextQuietly(m_ui->songNetworkInputFormatLineEdit, song.networkInputFormat);
    Util::setTextQuietly(m_ui->songNetworkOutputFormatLineEdit, song.networkOutputFormat);

    Util::setTextQuietly(m_ui->songPrefixLineEdit, song.songPrefix);
    Util::setTextQuietly(m_ui->songSuffixLineEdit, song.songSuffix);
    Util::setValueQuietly(m_ui->songUpdateDelaySpinBox, song.updateDelay);
    Util::setCheckedQuietly(m_ui->songForceUTF8CheckBox, song.forceUTF8);
}

bool SongUpdateSettingsPage::validateSongFormat(QWidget *parent, const QString &format)
{
    // Both tests are needed. "Now playing" fails this one, "%TITLE% %ALBUM%" passes it and fails
    // the next, and "Live: %TITLE%" passes both. The search is case sensitive, so "%title%" alone
    // does not count.
    if (!format.contains(QLatin1String("%ARTIST%")) && !format.contains(QLatin1String("%TITLE%"))) {
        QMessageBox::warning(
            parent, tr("Invalid Format"), tr("Format must contain %ARTIST%, %TITLE% or both."));
        return false;
    }
    if (!Util::hasOnlyKnownPlaceholders(format, kSongPlaceholders)) {
        QMessageBox::warning(parent, tr("Invalid Format"),
            tr("Only %TITLE% and %ARTIST% placeholders are supported."));
        return false;
    }
    return true;
}

// The field is a reference into the settings record, so an accepted text takes effect there at
// once. The result tells the caller whether to emit its signal; an unchanged valid text also
// returns true. Being static, it serves the song protocol page as well.
bool SongUpdateSettingsPage::acceptSongFormat(QWidget *parent, QLineEdit *edit, QString &field)
{
    const QString text = edit->text();
    if (!validateSongFormat(parent, text)) {
        // The running source keeps its old format.
        Util::setTextQuietly(edit, field);
        return false;
    }
    field = text;
    return true;
}

void SongUpdateSettingsPage::updateWindowTitleComboBox(bool showPermissionWarning)
{
    // This enumerator only answers the permission question. It is asked even when another lister
    // has been set, and without the permission that lister is not called and the combo box keeps
    // its old entries.
    WindowTitleEnumerator permission;
    if (!permission.hasAccessibilityPermission()) {
        qInfo().noquote() << "Accessibility permission not granted";
        if (showPermissionWarning) {
            QMessageBox::warning(this, tr("Accessibility Permission Required"),
                tr("Please grant accessibility permission to the application to update the song "
                   "from window titles.\n\n After granting the permission, please click on the "
                   "Update List button."));
            permission.requestAccessibilityPermission();
        }
        return;
    }
    // setWindowLister() accepts an empty function, and calling one would throw; it counts as an
    // empty list instead.
    const QList<WindowEntry> windows = m_windowLister ? m_windowLister() : QList<WindowEntry>();
    QComboBox *combo = m_ui->songWindowTitleComboBox;
    Util::clearQuietly(combo);
    // The "program: title" shape is taken apart again in on_songWindowTitleComboBox_activated()
    // and matched below, so the separator has to be the same in all three places.
    for (const WindowEntry &window : windows)
        Util::addItemQuietly(combo, QStringLiteral("%1: %2").arg(window.processName, window.title));
    const QString &appName = m_settings->songUpdateSettings.windowTitleAppName;
    if (appName.isEmpty())
        return;
    // The separator belongs to the prefix so that only whole program names match: "play" finds
    // "Play: Song" but not "Player: Song". The first matching window wins. If none matches, the
    // stored name stays and the index is left alone.
    const QString prefix = appName + QStringLiteral(": ");
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            Util::setCurrentIndexQuietly(combo, i);
            break;
        }
    }
}

void SongUpdateSettingsPage::on_songFileGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromTextFile = checked;
    emit songFileSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songFileButton_clicked()
{
    SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    const QString path = m_tools->fileChooser(tr("Select Song File"), song.textFilePath, QString());
    // An empty result leaves the stored path as it was and sends no signal.
    if (path.isEmpty())
        return;
    song.textFilePath = path;
    Util::setTextQuietly(m_ui->songFilePathLineEdit, Util::toDisplayPath(path));
    emit songFileSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songFilePathLineEdit_editingFinished()
{
    // A path copied from a file manager often comes quoted.
    QString text = m_ui->songFilePathLineEdit->text().trimmed();
    // The length test keeps a lone quote character, which is both the start and the end of its
    // text and would be stripped to nothing. The second trim removes spaces inside the quotes: "\"
    // /a/song.txt \"" becomes "/a/song.txt".
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).trimmed();
    const QString path = Util::fromDisplayPath(text);
    // Written back before the comparison, so that quotes and spaces vanish from the field even if
    // the path itself has not changed.
    Util::setTextQuietly(m_ui->songFilePathLineEdit, Util::toDisplayPath(path));
    SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    // editingFinished can also come from leaving the field, so an unchanged path must not be
    // announced as a change.
    if (path == song.textFilePath)
        return;
    song.textFilePath = path;
    emit songFileSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songFileReadModeComboBox_currentIndexChanged(int index)
{
    // The mode is stored as the row number, so the order of the combo box items in the form is
    // part of the setting's meaning.
    m_settings->songUpdateSettings.songFileReadMode = index;
    qDebug().noquote() << "Song file read mode changed to" << index;
    m_ui->songFileOutputFormatGroup->setVisible(index == 1);
    emit songFileSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songFileOutputFormatLineEdit_editingFinished()
{
    if (acceptSongFormat(this, m_ui->songFileOutputFormatLineEdit,
            m_settings->songUpdateSettings.songFileOutputFormat))
        emit songFileSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songWindowTitleGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromWindowTitle = checked;
    // The user has just asked for this source, so a missing permission may be reported here. The
    // flag stays set and the signal is sent whether or not the list could be built.
    if (checked)
        updateWindowTitleComboBox(true);
    emit songWindowTitleSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songUpdateWindowTitlesButton_clicked()
{
    updateWindowTitleComboBox(true);
}

// activated comes only from a choice by the user, unlike currentIndexChanged, so rebuilding the
// list does not overwrite the stored program.
void SongUpdateSettingsPage::on_songWindowTitleComboBox_activated(int)
{
    // Only the program is kept: its window title changes with every song.
    const QStringList parts = m_ui->songWindowTitleComboBox->currentText().split(
        QStringLiteral(": "), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // Text without the separator, such as that of an empty combo box, splits into one part and
    // changes nothing. "Player: Artist: Song" gives three parts, of which only "Player" is used.
    if (parts.size() < 2)
        return;
    m_settings->songUpdateSettings.windowTitleAppName = parts.first();
    m_ui->songWindowTitleSelectedAppLabel->setText(parts.first());
    emit songWindowTitleSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songWindowTitleRemoveTextLineEdit_editingFinished()
{
    m_settings->songUpdateSettings.windowTitleRemoveText
        = m_ui->songWindowTitleRemoveTextLineEdit->text();
    emit songWindowTitleSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songAppGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromApplication = checked;
    emit songAppSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songAppComboBox_currentIndexChanged(int)
{
    // Stored by name rather than by row, which is why load() has to search for the text.
    m_settings->songUpdateSettings.applicationName = m_ui->songAppComboBox->currentText();
    emit songAppSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songAppFormatLineEdit_editingFinished()
{
    if (acceptSongFormat(this, m_ui->songAppFormatLineEdit,
            m_settings->songUpdateSettings.applicationOutputFormat))
        emit songAppSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songOrvixPlayerGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromOrvixPlayer = checked;
    emit songOrvixPlayerSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songOrvixPlayerFormatLineEdit_editingFinished()
{
    if (acceptSongFormat(this, m_ui->songOrvixPlayerFormatLineEdit,
            m_settings->songUpdateSettings.orvixPlayerOutputFormat))
        emit songOrvixPlayerSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songURLGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromURL = checked;
    emit songURLSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songURLLineEdit_editingFinished()
{
    SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    QString url = m_ui->songURLLineEdit->text();
    // A refused URL is replaced by the stored one, and listeners hear nothing.
    if (!SettingsPage::validateUrl(this, url)) {
        Util::setTextQuietly(m_ui->songURLLineEdit, song.URL);
        return;
    }
    // The field is rewritten from the very string that is stored, so the two agree after the
    // check.
    Util::setTextQuietly(m_ui->songURLLineEdit, url);
    song.URL = url;
    emit songURLSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songURLUpdateIntervalSpinBox_valueChanged(int value)
{
    // valueChanged reports intermediate values too: with Qt's default keyboard tracking, typing 30
    // may store 3 first and then 30, with a signal for each.
    m_settings->songUpdateSettings.updateInterval = value;
    emit songURLSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songNetworkGroupBox_clicked(bool checked)
{
    m_settings->songUpdateSettings.updateFromNetwork = checked;
    emit songNetworkSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songNetworkPortLineEdit_editingFinished()
{
    SettingsManager::SongUpdateSettings &song = m_settings->songUpdateSettings;
    const int port = portFromText(m_ui->songNetworkPortLineEdit->text());
    // Both ends are valid ports: 1 and 65535 are stored, 0 and 65536 are refused and the field
    // returns to the stored port.
    if (port >= 1 && port <= 65535) {
        song.port = port;
        emit songNetworkSettingsChangedSignal();
        return;
    }
    QMessageBox::warning(this, tr("Invalid Port"), tr("Port must be between 1 and 65535."));
    Util::setTextQuietly(m_ui->songNetworkPortLineEdit, QString::number(song.port));
}

void SongUpdateSettingsPage::on_songNetworkProtocolComboBox_currentIndexChanged(int)
{
    m_settings->songUpdateSettings.protocol = m_ui->songNetworkProtocolComboBox->currentText();
    emit songNetworkSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songNetworkInputFormatLineEdit_editingFinished()
{
    // The input format has to meet the same placeholder rule as the output formats.
    if (acceptSongFormat(this, m_ui->songNetworkInputFormatLineEdit,
            m_settings->songUpdateSettings.networkInputFormat))
        emit songNetworkSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songNetworkOutputFormatLineEdit_editingFinished()
{
    if (acceptSongFormat(this, m_ui->songNetworkOutputFormatLineEdit,
            m_settings->songUpdateSettings.networkOutputFormat))
        emit songNetworkSettingsChangedSignal();
}

void SongUpdateSettingsPage::on_songPrefixLineEdit_editingFinished()
{
    // Prefix, suffix and delay belong to no single source, so they are announced by the general
    // settingsChanged. Any text is accepted, an empty one included.
    m_settings->songUpdateSettings.songPrefix = m_ui->songPrefixLineEdit->text();
    emit settingsChanged();
}

void SongUpdateSettingsPage::on_songSuffixLineEdit_editingFinished()
{
    m_settings->songUpdateSettings.songSuffix = m_ui->songSuffixLineEdit->text();
    emit settingsChanged();
}

void SongUpdateSettingsPage::on_songUpdateDelaySpinBox_valueChanged(int value)
{
    m_settings->songUpdateSettings.updateDelay = value;
    emit settingsChanged();
}

void SongUpdateSettingsPage::on_songForceUTF8CheckBox_checkStateChanged(Qt::CheckState state)
{
    // Only the fully checked state counts as on; a partly checked box would store false.
    m_settings->songUpdateSettings.forceUTF8 = state == Qt::Checked;
    emit streamerWidgetRelatedSettingsChangedSignal();
}
