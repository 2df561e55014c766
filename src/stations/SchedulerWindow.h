#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QListWidgetItem;
class QModelIndex;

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
    // The local date and time a new schedule starts from.
    using Clock = std::function<QDateTime()>;
    // Picks a file to open; empty when cancelled. Tests answer without a dialog.
    using FileChooser = std::function<QString(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

    explicit SchedulerWindow(QWidget *parent);
    ~SchedulerWindow() override;

    // A fresh copy from the store, unless the user is editing in the window.
    void reloadSchedulerSettings();

    void setClock(Clock clock);
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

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
    void on_sortAZButton_clicked();
    void on_sortZAButton_clicked();
    void on_schedulerGroupBox_clicked(bool checked);
    void on_actionComboBox_currentIndexChanged(int index);
    void on_intervalComboBox_currentIndexChanged(int index);
    void on_dayOfWeekComboBox_currentIndexChanged(int index);
    void on_dayOfMonthSpinBox_valueChanged(int value);
    void on_timeEdit_timeChanged(const QTime &time);
    void on_stopTimeEdit_timeChanged(const QTime &time);
    void on_dateEdit_dateChanged(const QDate &date);
    void on_selectAllStreamersButton_clicked();
    void on_deselectAllStreamersButton_clicked();
    void on_addSchedulerButton_clicked();
    void on_duplicateSchedulerButton_clicked();
    void on_deleteSchedulerButton_clicked();
    void on_saveButton_clicked();
    void on_cancelButton_clicked();
    void on_allStreamersRadioButton_clicked(bool checked);
    void on_selectedStreamersRadioButton_clicked(bool checked);
    void on_useDefaultShowRadioButton_clicked(bool checked);
    void on_useSpecificShowRadioButton_clicked(bool checked);
    void on_allStreamersRadioButton_toggled(bool checked);
    void on_selectedStreamersRadioButton_toggled(bool checked);
    void on_useDefaultShowRadioButton_toggled(bool checked);
    void on_useSpecificShowRadioButton_toggled(bool checked);
    void on_browseShowFileButton_clicked();
    void on_streamerListWidget_itemChanged(QListWidgetItem *item);
    void on_schedulerListWidget_itemChanged(QListWidgetItem *item);
    void on_schedulerListWidget_currentRowChanged(int newSchedulerRow);
    void schedulerListWidgetRowsMoved(const QModelIndex &parent, int start, int end,
        const QModelIndex &destination, int row);

private:
    // Not slots: the check boxes' checkStateChanged signal is newer than this
    // toolkit, so the constructor connects these by hand.
    void on_startStreamingCheckBox_checkStateChanged(Qt::CheckState state);
    void on_stopStreamingCheckBox_checkStateChanged(Qt::CheckState state);

    // The shown schedule exists; records the failure for the named caller.
    bool checkRow(const QString &method);
    void fillSchedulerList();
    void selectSchedulerRow(int row);
    QString validateSchedulerName(const QString &name);
    bool hasUnsavedChanges();
    void readSchedulerWidgets();
    void setSchedulerWidgets();
    void resetSchedulerWidgets();
    void updateWidgetsEnabledState();
    void updateStopTimeInfoLabel();
    bool validateSettings();
    void fillStreamerList(const QStringList *marked);
    // The editor can only be used while there is a schedule to show.
    void updateEditorAvailability();
    void sortSchedulers(bool ascending);
    void appendSchedulerRow(const QString &name);
    void showFileSourceChosen(bool specific);
    QDateTime now() const;

    std::unique_ptr<Ui::SchedulerWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<SettingsManager::SchedulerSettings> m_schedulerList;
    Clock m_clock;
    FileChooser m_fileChooser;
    bool m_askOnClose = true;
    bool m_inCloseEvent = false;
};
