#pragma once

#include <QFileDialog>
#include <QString>

// The add button's plug-in chooser. On Linux a plug-in is a ".vst3" bundle
// folder, which a file dialog opens like any other folder: this one (the
// toolkit's own dialog, so the behaviour is the same on every desktop) takes
// such a folder as the chosen item, whether it is picked and opened or
// double-clicked, and still takes a single ".vst3" file. GUI thread; made
// on the stack for one choice.
class Vst3PluginFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    Vst3PluginFileDialog(QWidget *parent, const QString &caption, const QString &folder);

    // The bundle folder or file chosen; empty until the dialog is accepted.
    QString chosenPath() const { return m_chosen; }
    // A folder whose name is "<something>.vst3" (any case).
    static bool isBundleFolder(const QString &path);
    // Runs the dialog: the chosen path, or empty when cancelled.
    static QString choosePlugin(QWidget *parent, const QString &caption, const QString &folder);

public slots:
    void accept() override;

private:
    void takeBundle(const QString &path);

    QString m_chosen;
};
