#pragma once

#include "foundation/LastError.h"
#include "settings/EncoderSettings.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class QComboBox;
class QListWidgetItem;
class QModelIndex;
class SettingsManager;

namespace Ui {
class EncoderWindow;
}

// The encoder manager: the list of encoder presets stations and the recorder
// name, and the panel with the current preset's codec settings. It edits a
// working copy of the store's presets; only Save puts the copy back, writes
// the file and announces the change. Temporary encoders fill the rate lists
// and check a preset. GUI thread; made once by the main window as its child,
// closing only hides it.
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

    // The text Save and the close question's "Save && Close" show while Save
    // is locked.
    static QString saveLockedText();

signals:
    void encoderSettingsChangedSignal();
    // Before encoderSettingsChangedSignal after a save: each stored name
    // renamed in this session, mapped to its new name.
    void encodersRenamedSignal(const QHash<QString, QString> &renames);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_encoderListWidget_currentRowChanged(int newEncoderRow);
    void on_encoderListWidget_itemChanged(QListWidgetItem *item);
    void on_addEncoderButton_clicked();
    void on_duplicateEncoderButton_clicked();
    void on_deleteEncoderButton_clicked();
    void on_sortAZButton_clicked();
    void on_sortZAButton_clicked();
    void on_restoreDefaultEncodersButton_clicked();
    void on_validateSettingsButton_clicked();
    void on_cancelButton_clicked();
    void on_saveButton_clicked();
    void on_codecRadioButtonGroup_idPressed(int buttonID);
    void on_codecRadioButtonGroup_idToggled(int buttonID, bool checked);
    void on_vorbisEncodingModeComboBox_currentIndexChanged(int index);

private:
    // Connected by hand: this toolkit has no checkStateChanged signal yet.
    void on_mp3LowPassFrequencyCheckBox_checkStateChanged(Qt::CheckState state);
    void on_mp3LowPassWidthCheckBox_checkStateChanged(Qt::CheckState state);
    void on_mp3HighPassFrequencyCheckBox_checkStateChanged(Qt::CheckState state);
    void on_mp3HighPassWidthCheckBox_checkStateChanged(Qt::CheckState state);
    void on_aacEnableManualBandwidthCheckbox_checkStateChanged(Qt::CheckState state);
    void encoderListWidgetRowsMoved(const QModelIndex &parent, int start, int end,
                                    const QModelIndex &destination, int row);

    // The panel.
    void resetCodecWidgets();
    void setCodecWidgets();
    void readCodecWidgets();
    bool validateCodecWidgets();
    // The controls of the checked page into preset (its codec included); the
    // preset's values stay where a control holds none.
    bool readPageInto(EncoderSettings &preset, int buttonId) const;
    void applyVorbisEnablingRule(int mode);

    // The list.
    void populateEncoderList();
    void showRow(int row);
    bool isEncoderInUse(const QString &name);
    QString validateEncoderName(const QString &name);
    void sortEncoders(bool ascending);
    bool hasUnsavedChanges();
    void appendRow(const QString &name);

    std::unique_ptr<Ui::EncoderWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    QList<EncoderSettings> m_encoderSettingsList;
    QHash<QString, QString> m_renames;
    int m_currentEncoderIndex = 0;
    bool m_confirmClose = true;
};
