/*
 * Runs a file chooser in which a ".vst3" folder counts as a chosen item. Entering such a folder
 * and accepting it while selected both end in takeBundle(), which stores the path and closes the
 * dialog; a plain file goes through the base class and is stored after it accepts.
 */
#include "effectswindow/Vst3PluginFileDialog.h"

#include "vst3/Vst3PluginHost.h"

#include <QFileInfo>

Vst3PluginFileDialog::Vst3PluginFileDialog(
    QWidget *parent, const QString &caption, const QString &folder)
    : QFileDialog(parent, caption, folder, Vst3PluginHost::fileDialogFilter())
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    // Double-clicking a bundle would show its inside: it is the choice instead.
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString &dir) {
        if (isBundleFolder(dir))
            takeBundle(dir);
    });
}

bool Vst3PluginFileDialog::isBundleFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // "~/.vst3" is the folder of bundles, not one.
    return info.isDir() && name.size() > 5
        && name.endsWith(QLatin1String(".vst3"), Qt::CaseInsensitive);
}

QString Vst3PluginFileDialog::choosePlugin(
    QWidget *parent, const QString &caption, const QString &folder)
{
    Vst3PluginFileDialog dialog(parent, caption, folder);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenPath() : QString();
}

void Vst3PluginFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.size() == 1 && isBundleFolder(files.first())) {
        takeBundle(files.first());
        return;
    }
    // The base may enter a folder or refuse the name and leave the dialog open, so the result is
    // checked before a path is stored.
    QFileDialog::accept();
    if (result() == QDialog::Accepted)
        m_chosen = selectedFiles().value(0);
}

void Vst3PluginFileDialog::takeBundle(const QString &path)
{
    m_chosen = QFileInfo(path).absoluteFilePath();
    // QFileDialog::accept() would open the folder instead of closing.
    QDialog::accept();
}
