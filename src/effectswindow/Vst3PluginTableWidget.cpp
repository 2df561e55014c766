/*
 * Takes plug-in files dropped from outside and rows dragged within the table, and turns both into
 * signals without changing a row. A drag that carries URLs is treated as coming from outside: it
 * is filtered by suffix on entering, on moving and again on dropping. Other drags get the base
 * class's handling until the drop, where the source and target rows are worked out.
 */
#include "effectswindow/Vst3PluginTableWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

Vst3PluginTableWidget::Vst3PluginTableWidget(QWidget *parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::CopyAction);
}

QStringList Vst3PluginTableWidget::vst3FilePathsFromMimeData(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        // A bundle folder arrives with its trailing separator.
        while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
            path.chop(1);
        // With a trailing separator the file name, and so the suffix, would be empty.
        if (QFileInfo(path).suffix().compare(QLatin1String("vst3"), Qt::CaseInsensitive) == 0)
            paths.append(path);
    }
    return paths;
}

// True means the event is settled, also when it was refused, and the base class is not asked.
bool Vst3PluginTableWidget::handleFileDrag(QDropEvent *event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return false;
    if (vst3FilePathsFromMimeData(event->mimeData()).isEmpty()) {
        event->ignore();
    } else {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    return true;
}

void Vst3PluginTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!handleFileDrag(event))
        QTableWidget::dragEnterEvent(event);
}

void Vst3PluginTableWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!handleFileDrag(event))
        QTableWidget::dragMoveEvent(event);
}

void Vst3PluginTableWidget::dropEvent(QDropEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        const QStringList paths = vst3FilePathsFromMimeData(event->mimeData());
        if (paths.isEmpty()) {
            event->ignore();
            return;
        }
        emit pluginFilesDropped(paths);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }

    // A row moved inside the table: reported, never moved here.
    const int from = currentRow();
    const QModelIndex index = indexAt(event->position().toPoint());
    int target = rowCount();
    if (index.isValid())
        target = index.row() + (dropIndicatorPosition() == QAbstractItemView::BelowItem ? 1 : 0);
    // Taking the row out shifts the later ones up: row 1 dropped below row 3 gives 4, then 3,
    // while row 3 dropped above row 1 stays at 1.
    if (target > from)
        --target;
    int to = qMax(0, target);
    // An empty table gives -1 here, which stops the signal.
    if (to >= rowCount())
        to = rowCount() - 1;
    if (from >= 0 && to >= 0 && from != to)
        emit pluginsReordered(from, to);
    // A move action would let the view remove the source row after the drag.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
