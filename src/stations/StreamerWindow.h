#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDialog>
#include <QList>

#include <memory>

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

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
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
    void fillServerAndEncoderComboBoxes();
    void setStreamerWidgets();
    void readStreamerWidgets();
    void updateRtmpCodecWarning();
    void reloadFromStore();
    // The discard answer of the close question: the copy goes and so does the window.
    void discardChanges();

    std::unique_ptr<Ui::StreamerWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<SettingsManager::StationSettings> m_stationList;
    bool m_askOnClose = true;
    bool m_inCloseEvent = false;
};
