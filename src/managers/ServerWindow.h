#pragma once

#include "foundation/LastError.h"
#include "streaming/VelnImporter.h"
#include "settings/SettingsManager.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMessageBox>

#include <functional>
#include <memory>

class QListWidgetItem;
class QTimer;
class QModelIndex;

namespace Ui {
class ServerWindow;
}

class Streamer;

// The server manager: the list of streaming servers stations can use. It
// edits a working copy of the store's server list; only Save puts the copy
// back, writes the file and announces the change. Also imports servers from
// a VELN configuration. GUI thread; made once by the main window as its
// child, closing only hides it.
class ServerWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    // The working copy made anew from the store (what Cancel does).
    void reloadFromStore();
    // Picks a file to open; empty when cancelled. Tests answer without a dialog.
    using FileChooser = std::function<QString(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

    explicit ServerWindow(QWidget *parent);
    ~ServerWindow() override;

    void selectServerSettings(int index);
    void setSaveButtonEnabled(bool enabled);

    void mergeImportedServers();
    void importServersFromFile();

    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    VelnImporter &velnImporter() { return m_velnImporter; }
    const QList<SettingsManager::ServerSettings> &workingServerList() const
    {
        return m_tempServerList;
    }
    int currentServerIndex() const { return m_currentIndex; }
    // The client of a running connection test; null while none runs.
    Streamer *testStreamer() const { return m_testStreamer; }
    // The longest a connection test may run, from the click; tests shorten it.
    void setConnectionTestDeadline(int ms) { m_testDeadlineMs = ms; }

    // The text Save and the close question's "Save && Close" show while Save
    // is locked.
    static QString saveLockedText();
    // Drops a leading "http://" or "https://", in any letter case.
    static void stripHttpScheme(QString &address);
    // Empty when the RTMP server URL is acceptable, else why not.
    static QString checkRtmpUrl(const QString &url);

signals:
    void serverSettingsChangedSignal();
    // Before serverSettingsChangedSignal after a save: each stored name
    // renamed in this session, mapped to its new name.
    void serversRenamedSignal(const QHash<QString, QString> &renames);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_importVELNServersButton_clicked();
    void on_testConnectionButton_clicked();
    void on_addServerButton_clicked();
    void on_largeAddServerButton_clicked();
    void on_duplicateServerButton_clicked();
    void on_deleteServerButton_clicked();
    void on_sortAZButton_clicked();
    void on_sortZAButton_clicked();
    void on_serverListWidget_currentRowChanged(int newServerRow);
    void on_serverListWidget_itemChanged(QListWidgetItem *item);
    void on_saveButton_clicked();
    void on_cancelButton_clicked();
    void on_icecastShowHidePasswordButton_clicked();
    void on_shoutcastShowHidePasswordButton_clicked();
    void on_orvixLinkClientShowHidePasswordButton_clicked();
    void on_rtmpStreamKeyShowHideButton_clicked();
    void on_rtmpImageRadioButtonGroup_idClicked(int buttonID);
    void on_rtmpImageRadioButtonGroup_idToggled(int id, bool checked);
    void on_rtmpStillBrowseButton_clicked();
    void on_rtmpStillPathLineEdit_textChanged(const QString &text);

private:
    // Connected by hand: this toolkit has no checkStateChanged signal yet.
    void on_icecastEncryptionCheckBox_checkStateChanged(Qt::CheckState state);
    void on_icecastLegacyCheckBox_checkStateChanged(Qt::CheckState state);
    void on_icecastICYMetadataCheckBox_checkStateChanged(Qt::CheckState state);
    void resetServerWidgets();
    void updateStillImagePreview();
    void updateStillImageControls();
    void serverListWidgetRowsMoved(const QModelIndex &parent, int start, int end,
                                   const QModelIndex &destination, int row);
    // Checks the entry shown in the editor; false after its own message.
    bool validateTabs();
    bool isServerUsedByStation(const QString &serverName);
    void appendRow(const QString &name);
    void sortServers(bool ascending);
    void fillServerList();
    void showRow(int row);
    void setPopulated(bool populated);
    void setServerWidgets();
    void readServerWidgets();
    QString validateServerName(const QString &name);
    // Ends the given test, if it is still the running one: its client is
    // no longer heard, the box is shown, then the client goes.
    void endConnectionTest(quint64 test, QMessageBox::Icon icon, const QString &title,
        const QString &text, bool stopFirst);
    void connectionTestDeadlineSlot();
    QString testClientError() const;
    static QString serverTextForDisplay(const QString &text);

    std::unique_ptr<Ui::ServerWindow> m_ui;
    Streamer *m_testStreamer = nullptr;
    QTimer *m_testDeadline = nullptr;
    // No test outlasts this, whatever its client waits for.
    int m_testDeadlineMs = 15000;
    // The running test, 0 while none runs; handlers carry the number of theirs.
    quint64 m_testId = 0;
    quint64 m_lastTestId = 0;
    SettingsManager *m_settings = nullptr;
    QList<SettingsManager::ServerSettings> m_tempServerList;
    QHash<QString, QString> m_renames;
    int m_currentIndex = 0;
    VelnImporter m_velnImporter;
    bool m_askOnClose = true;
    FileChooser m_fileChooser;
};
