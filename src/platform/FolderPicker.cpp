#include "FolderPicker.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QStringList pickFolders(QWidget *parent, const QString &title, const QString &startFolder)
{
    // The desktop's own chooser may not offer multiple folders, so the
    // toolkit's dialog is used, with multiple selection in both of its views.
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("pickFoldersDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        dialog.setDirectory(QFileInfo(startFolder).absoluteFilePath());
    for (const char *name : { "listView", "treeView" })
        if (auto *view = dialog.findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList out;
    const QStringList chosen = dialog.selectedFiles();
    for (const QString &path : chosen)
        out.append(QDir::fromNativeSeparators(path));
    return out;
}
