#pragma once

#include "SettingsPage.h"

#include <memory>

namespace Ui {
class SongProtocolSettingsPage;
}

// The Song protocol page: the file every song update appends a line to.
// GUI thread; owned by the settings window.
class SongProtocolSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    SongProtocolSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~SongProtocolSettingsPage() override;

    void load() override;

signals:
    void songProtocolSettingsChangedSignal();

private slots:
    void on_songProtocolGroupBox_clicked(bool checked);
    void on_songProtocolFolderLineEdit_editingFinished();
    void on_songProtocolFolderButton_clicked();
    void on_songProtocolFileNameLineEdit_editingFinished();
    void on_songProtocolFormatLineEdit_editingFinished();
    void on_songProtocolDelimiterLineEdit_editingFinished();

private:
    void setSongProtocolFolder(const QString &folder);
    void updateSongProtocolPreview();

    std::unique_ptr<Ui::SongProtocolSettingsPage> m_ui;
};
