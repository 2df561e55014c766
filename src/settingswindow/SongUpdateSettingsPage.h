#pragma once

#include "SettingsPage.h"
#include "platform/WindowEntry.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class SongUpdateSettingsPage;
}

// The Song update page: the sources of the song title (text file, window
// title, application, ORVIX player, URL, network) and its prefix, suffix and
// delay. GUI thread; owned by the settings window.
class SongUpdateSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    SongUpdateSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~SongUpdateSettingsPage() override;

    void load() override;
    QList<CloseProblem> closeProblems() const override;

    // A song format must hold %ARTIST% or %TITLE% and no other %NAME%; warns
    // and returns false otherwise.
    static bool validateSongFormat(QWidget *parent, const QString &format);
    // Stores an accepted format; a refused one is put back quietly.
    static bool acceptSongFormat(QWidget *parent, QLineEdit *edit, QString &field);
    // Rebuilds the window list of the window-title source.
    void updateWindowTitleComboBox(bool showPermissionWarning);
    // Lists the windows for that list; tests put a fixed list here.
    using WindowLister = std::function<QList<WindowEntry>()>;
    void setWindowLister(WindowLister lister) { m_windowLister = std::move(lister); }

signals:
    void songFileSettingsChangedSignal();
    void songWindowTitleSettingsChangedSignal();
    void songAppSettingsChangedSignal();
    void songOrvixPlayerSettingsChangedSignal();
    void songURLSettingsChangedSignal();
    void songNetworkSettingsChangedSignal();
    void streamerWidgetRelatedSettingsChangedSignal();

private slots:
    void on_songFileGroupBox_clicked(bool checked);
    void on_songFileButton_clicked();
    void on_songFilePathLineEdit_editingFinished();
    void on_songFileReadModeComboBox_currentIndexChanged(int index);
    void on_songFileOutputFormatLineEdit_editingFinished();
    void on_songWindowTitleGroupBox_clicked(bool checked);
    void on_songUpdateWindowTitlesButton_clicked();
    void on_songWindowTitleComboBox_activated(int index);
    void on_songWindowTitleRemoveTextLineEdit_editingFinished();
    void on_songAppGroupBox_clicked(bool checked);
    void on_songAppComboBox_currentIndexChanged(int index);
    void on_songAppFormatLineEdit_editingFinished();
    void on_songOrvixPlayerGroupBox_clicked(bool checked);
    void on_songOrvixPlayerFormatLineEdit_editingFinished();
    void on_songURLGroupBox_clicked(bool checked);
    void on_songURLLineEdit_editingFinished();
    void on_songURLUpdateIntervalSpinBox_valueChanged(int value);
    void on_songNetworkGroupBox_clicked(bool checked);
    void on_songNetworkPortLineEdit_editingFinished();
    void on_songNetworkProtocolComboBox_currentIndexChanged(int index);
    void on_songNetworkInputFormatLineEdit_editingFinished();
    void on_songNetworkOutputFormatLineEdit_editingFinished();
    void on_songPrefixLineEdit_editingFinished();
    void on_songSuffixLineEdit_editingFinished();
    void on_songUpdateDelaySpinBox_valueChanged(int value);

private:
    // Connected by hand: this toolkit has no checkStateChanged signal yet.
    void on_songForceUTF8CheckBox_checkStateChanged(Qt::CheckState state);

    std::unique_ptr<Ui::SongUpdateSettingsPage> m_ui;
    WindowLister m_windowLister;
};
