#pragma once

#include <QDialog>

#include <functional>

namespace Ui {
class LicensesWindow;
}

// The open-source credits: every component the program is built with,
// grouped by licence, with where its source is found, and the folder of the
// licence texts by its real path (share/licenses/ORVIX beside the bin folder),
// which a button opens. GUI thread; made once, hidden, by the main window,
// which owns it as a child and shows the same object each time.
class LicensesWindow : public QDialog
{
    Q_OBJECT

public:
    // Opens a folder in the desktop's file manager; false when it could not.
    using FolderOpener = std::function<bool(const QString &folder)>;

    explicit LicensesWindow(QWidget *parent);
    ~LicensesWindow() override;

    // The absolute, cleaned path of the licence folder beside the bin folder.
    static QString licenseFolder();
    // Tests put their own opener in place of the desktop's.
    void setFolderOpener(FolderOpener opener);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_closeButton_clicked();
    void on_openLicenseFolderButton_clicked();

private:
    // The folder's path and whether it is there, as it is when shown.
    void updateFolder();

    Ui::LicensesWindow *ui;
    FolderOpener m_folderOpener;
};
