#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class SettingsManager;

// The configuration moved in and out: the export with or without passwords
// (the masking runs on an owner-only scratch copy), the import with its
// backup and the relaunch it asks for, and the path question both use. GUI
// thread; owned by the main window, which hands it the relaunch.
class ConfigTransfer
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr const char *kMaskedPasswordPlaceholder = "[ORVIX MASKED PASSWORD]";
    static constexpr const char *kMaskedPasswordStars = "********";

    // Chooses a file for export (save true) or import; empty when cancelled.
    using PathChooser = std::function<QString(bool save, const QString &caption,
                                              const QString &proposedName, const QString &filter)>;

    struct Hooks
    {
        // On air or recording: the import names what it stops.
        std::function<bool()> streamingOrRecording;
        std::function<void()> relaunch;
    };

    ConfigTransfer(QWidget *dialogParent, SettingsManager *settings, Hooks hooks);

    // A key of the INI file ("Group/1/key") that holds a secret.
    static bool isPasswordKey(const QString &key);

    void setPathChooser(PathChooser chooser) { m_pathChooser = std::move(chooser); }
    QString choosePath(bool save, const QString &caption, const QString &proposedName,
                       const QString &filter);
    void exportConfigFile();
    void importConfigFile();

private:
    enum ExportResult { ExportOk, ExportCopyFailed, ExportMaskingFailed };
    int writeExport(const QString &target, bool withPasswords);
    bool replaceSettingsFile(const QString &source, const QString &settingsPath);

    QWidget *m_dialogParent;
    SettingsManager *m_settings;
    Hooks m_hooks;
    PathChooser m_pathChooser;
};
