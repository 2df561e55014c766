#pragma once

#include "foundation/LastError.h"
#include "settings/EncoderSettings.h"

#include <QDialog>
#include <QList>

#include <memory>

class SettingsManager;

namespace Ui {
class EncoderWindow;
}

// The encoder manager: the list of encoder presets stations and the recorder
// name. It edits a working copy of the store's presets; only Save puts the
// copy back, writes the file and announces the change. GUI thread; made once
// by the main window as its child, closing only hides it.
class EncoderWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    explicit EncoderWindow(QWidget *parent);
    ~EncoderWindow() override;

    void selectEncoderSettings(int index);
    void setSaveButtonEnabled(bool enabled);

    const QList<EncoderSettings> &workingEncoderList() const { return m_encoderSettingsList; }
    int currentEncoderIndex() const { return m_currentEncoderIndex; }

signals:
    void encoderSettingsChangedSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_encoderListWidget_currentRowChanged(int row);
    void on_saveButton_clicked();
    void on_cancelButton_clicked();

private:
    void fillEncoderList();
    void showRow(int row);
    void reloadFromStore();
    // The discard answer of the close question: the copy goes and so does the window.
    void discardChanges();

    std::unique_ptr<Ui::EncoderWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<EncoderSettings> m_encoderSettingsList;
    int m_currentEncoderIndex = 0;
    bool m_confirmClose = true;
    bool m_inCloseEvent = false;
};
