#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class QModelIndex;

namespace Ui {
class StreamerWindow;
}

// The station manager: each station pairs a server with an encoder preset
// under a name of its own. It edits a working copy of the store's station
// list; only Save puts the copy back, writes the file and announces the
// change. GUI thread; made once by the main window as its child, closing
// only hides it.
class StreamerWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    explicit StreamerWindow(QWidget *parent);
    ~StreamerWindow() override;

    void setSaveButtonEnabled(bool enabled);

    const QList<SettingsManager::StationSettings> &workingStationList() const
    {
        return m_stationList;
    }
    int currentStreamerRow = 0;

signals:
    void streamerSettingsChangedSignal();
    void openServerManagerButtonClicked(int serverIndex);
    void openEncoderManagerButtonClicked(int encoderIndex);

public slots:
    void updateServerListSlot();
    void updateEncoderListSlot();
    // A rename saved in a manager follows into the stations not yet saved.
    void serversRenamedSlot(const QHash<QString, QString> &renames);
    void encodersRenamedSlot(const QHash<QString, QString> &renames);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_sortAZButton_clicked();
    void on_sortZAButton_clicked();
    void on_addStreamerButton_clicked();
    void on_duplicateStreamerButton_clicked();
    void on_deleteStreamerButton_clicked();
    void on_streamerListWidget_itemChanged(QListWidgetItem *item);
    void streamerListWidgetRowsMoved(const QModelIndex &parent, int start, int end,
        const QModelIndex &destination, int row);
    void on_streamerListWidget_currentRowChanged(int newStreamerRow);
    void on_serverComboBox_currentIndexChanged(int index);
    void on_encoderComboBox_currentIndexChanged(int index);
    void on_openServerManagerButton_clicked();
    void on_openEncoderManagerButton_clicked();
    void on_saveButton_clicked();
    void on_cancelButton_clicked();

private:
    bool rowValid() const;
    void fillStreamerList();
    void fillServerComboBox();
    void fillEncoderComboBox();
    void fillServerAndEncoderComboBoxes();
    // After a list changed: stations whose server or preset is gone take the
    // first entry, and the user is told which.
    void reportVanished(bool servers);
    void setStreamerWidgets();
    void readStreamerWidgets();
    void updateRtmpCodecWarning();
    // The discard answer of the close question: the copy goes and so does the window.
    void discardChanges();
    QString validateStreamerName(const QString &name);
    void appendRow(const QString &name);
    void showRow(int row);
    void sortStations(bool ascending);
    void setPopulated(bool populated);
    // Whether the copy differs from the store in what this dialog edits:
    // names, servers, encoders, order and count.
    static bool differsInEditedFields(const QList<SettingsManager::StationSettings> &a,
        const QList<SettingsManager::StationSettings> &b);
    // Takes the store's list afresh, keeping the row shown where it can.
    void refreshFromStore(int keepRow);
    // Makes the given list the copy, as taken from or given to the store.
    void takeList(const QList<SettingsManager::StationSettings> &stations);

    std::unique_ptr<Ui::StreamerWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<SettingsManager::StationSettings> m_stationList;
    // Beside each record of the copy: the name it had in the store, empty
    // for a station made here. Save merges by it and carries the renames
    // into the schedules.
    QStringList m_storedNames;
    // The list as last taken from or given to the store: a copy equal to it
    // in the edited fields holds no edits of its own.
    QList<SettingsManager::StationSettings> m_takenList;
    bool m_askOnClose = true;
    bool m_inCloseEvent = false;
};
