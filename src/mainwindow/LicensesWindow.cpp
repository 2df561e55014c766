/*
 * Shows the credits dialog and opens the folder of licence texts; the label and the button follow
 * whether that folder exists, checked at creation, at each show and at each click.
 */
#include "LicensesWindow.h"

#include "ui_LicensesWindow.h"

#include "platform/FileBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>

LicensesWindow::LicensesWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LicensesWindow)
    , m_folderOpener(&FileBrowser::openFolder)
{
    ui->setupUi(this);
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QDialog::close);
    updateFolder();
}

LicensesWindow::~LicensesWindow()
{
    delete ui;
}

QString LicensesWindow::licenseFolder()
{
    // A program in /opt/orvix/bin gives /opt/orvix/share/licenses/ORVIX; cleanPath resolves the
    // "..".
    return QDir::cleanPath(QFileInfo(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../share/licenses/ORVIX")).absoluteFilePath());
}

void LicensesWindow::setFolderOpener(FolderOpener opener)
{
    // An empty opener restores the desktop's, so m_folderOpener can be called unchecked.
    m_folderOpener = opener ? std::move(opener) : FolderOpener(&FileBrowser::openFolder);
}

void LicensesWindow::showEvent(QShowEvent *event)
{
    // The folder may have been made or removed since the last time.
    updateFolder();
    QDialog::showEvent(event);
}

void LicensesWindow::updateFolder()
{
    const QString folder = licenseFolder();
    const bool there = QFileInfo(folder).isDir();
    const QString shown = QDir::toNativeSeparators(folder);
    ui->licenseFolderLabel->setText(there
            ? tr("License texts: %1").arg(shown)
            : tr("The license texts are missing: %1 does not exist.").arg(shown));
    ui->openLicenseFolderButton->setEnabled(there);
}

void LicensesWindow::on_openLicenseFolderButton_clicked()
{
    // Checked again, as the folder may have gone while the window was open.
    updateFolder();
    if (ui->openLicenseFolderButton->isEnabled())
        m_folderOpener(licenseFolder());
}

void LicensesWindow::on_closeButton_clicked()
{
    // Hidden, not destroyed, since the main window shows this same object again.
    hide();
}
