#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDialog>
#include <QList>

#include <memory>

class QListWidgetItem;

namespace Ui {
class SchedulerWindow;
}

// The schedules: timed actions on stations, the recording and the show. It
// edits a working copy of the store's schedule list; only Save puts the copy
// back, writes the file and announces the change, on which the main window
// sets its schedules up anew. GUI thread; made once by the main window as its
// child, closing only hides it.
class SchedulerWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    explicit SchedulerWindow(QWidget *parent);
    ~SchedulerWindow() override;

    // A fresh copy from the store, unless the user is editing in the window.
    void reloadSchedulerSettings();

    const QList<SettingsManager::SchedulerSettings> &workingSchedulerList() const
    {
        return m_schedulerList;
    }
    int currentSchedulerRow = 0;

signals:
    void schedulerSettingsChangedSignal();

public slots:
    void updateStreamerListSlot();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_schedulerGroupBox_clicked(bool checked);
    void on_streamerListWidget_itemChanged(QListWidgetItem *item);
    void on_schedulerListWidget_currentRowChanged(int newSchedulerRow);
    void on_saveButton_clicked();
    void on_cancelButton_clicked();

private:
    bool rowValid() const;
    void fillSchedulerList();
    void setSchedulerWidgets();
    void reloadFromStore();
    // The discard answer of the close question: the copy goes and so does the window.
    void discardChanges();

    std::unique_ptr<Ui::SchedulerWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<SettingsManager::SchedulerSettings> m_schedulerList;
    bool m_askOnClose = true;
    bool m_inCloseEvent = false;
};
