#include "LibraryDragDrop.h"

#include "library/LibraryManager.h"
#include "player/PlayerDragPayload.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/DragDropFormats.h"
#include "widgets/ShowListItemDelegate.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kDragPictureSize = 44;

// A note on dark grey: the picture of a track without a cover.
QIcon trackPlaceholderIcon()
{
    static const QImage image = [] {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x2A, 0x2A, 0x2A));
        QPainter painter(&img);
        painter.setPen(QColor(0x50, 0x50, 0x50));
        QFont font(QStringLiteral("PT Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(img.rect(), Qt::AlignCenter, QString(QChar(0x266B)));
        return img;
    }();
    return QIcon(QPixmap::fromImage(image.copy()));
}

} // namespace

LibraryDragDrop::LibraryDragDrop(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void LibraryDragDrop::syncDropTargetsLibraryId()
{
    // The decks and pads refuse rows whose origin names another library.
    const QString id = LibraryManager::instance()->libraryId();
    m_deckA->setLibraryId(id);
    m_deckB->setLibraryId(id);
    m_soundboard->setLibraryId(id);
}

QMimeData *LibraryDragDrop::createLibraryDragData(const QList<int> &libraryIndices)
{
    QList<int> rows;
    for (int index : libraryIndices)
        if (index >= 0 && index < m_libraryRows.size())
            rows.append(index);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    syncDropTargetsLibraryId();
    auto *data = new QMimeData;
    data->setData(DragDropFormats::LibraryRowMimeType, DragDropFormats::encodeRows(rows));
    QList<int> uids;
    for (int row : std::as_const(rows))
        uids.append(m_libraryRows.at(row).uid);
    const QString id = LibraryManager::instance()->libraryId();
    if (!id.isEmpty())
        DragDropFormats::setOrigin(data, id, uids);
    return data;
}

QMimeData *LibraryDragDrop::createShowListDragData(int showRow)
{
    if (showRow < 0 || showRow >= m_ctx.showEntries().size())
        return nullptr;
    syncDropTargetsLibraryId();
    auto *data = new QMimeData;
    data->setData(DragDropFormats::ShowListRowMimeType, QByteArray::number(showRow));
    const int uid = m_ctx.showEntries().at(showRow).uid;
    const int index = uid != 0 ? indexOfLibraryUid(uid) : -1;
    QList<int> uids;
    if (index >= 0) {
        data->setData(DragDropFormats::LibraryRowMimeType, QByteArray::number(index));
        uids.append(uid);
    }
    const QString id = LibraryManager::instance()->libraryId();
    if (!id.isEmpty())
        DragDropFormats::setOrigin(data, id, uids);
    return data;
}

QPixmap LibraryDragDrop::dragPictureForLibraryRow(int libraryIndex)
{
    QPixmap cover;
    if (libraryIndex >= 0 && libraryIndex < m_libraryRows.size()
        && m_libraryRows.at(libraryIndex).hasCover)
        cover = LibraryManager::instance()->coverPixmap(m_libraryRows.at(libraryIndex).uid);
    if (cover.isNull())
        return trackPlaceholderIcon().pixmap(kDragPictureSize, kDragPictureSize);
    return cover.scaled(
        kDragPictureSize, kDragPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void LibraryDragDrop::startLibraryDrag()
{
    auto *drag = new QDrag(m_libraryWidget->libraryTable()->viewport());
    drag->setMimeData(createLibraryDragData(m_libraryDragRows));
    const QPixmap picture = dragPictureForLibraryRow(m_libraryDragRows.first());
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void LibraryDragDrop::startShowListDrag()
{
    QTableWidget *table = m_showListWidget->showTable();
    auto *drag = new QDrag(table->viewport());
    drag->setMimeData(createShowListDragData(m_pressedShowRow));
    const int index = indexOfLibraryUid(m_ctx.showEntryUid(m_pressedShowRow));
    const QPixmap picture = dragPictureForLibraryRow(index);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    m_pressedShowRow = -1;
    m_showListWidget->showListDelegate()->dropIndicatorRow = -1;
    table->viewport()->update();
}

int LibraryDragDrop::showListDropPosition(const QPoint &viewportPos) const
{
    QTableWidget *table = m_showListWidget->showTable();
    const QModelIndex index = table->indexAt(viewportPos);
    const int count = int(m_ctx.showEntries().size());
    if (!index.isValid() || index.row() >= count)
        return count;
    const QRect rect = table->visualRect(index);
    return index.row() + ((rect.top() + rect.bottom()) / 2 < viewportPos.y() ? 1 : 0);
}

bool LibraryDragDrop::refuseForeignRows(const QMimeData *data)
{
    if (DragDropFormats::isFromLibrary(data, LibraryManager::instance()->libraryId()))
        return false;
    showStatusMessage(tr("These tracks belong to another library and cannot be added here."), 6000,
        QColor(Qt::red), true);
    return true;
}

bool LibraryDragDrop::insertLibraryRowsByDrop(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    QList<int> rowUids;
    rowUids.reserve(m_libraryRows.size());
    for (const LibraryRow &row : std::as_const(m_libraryRows))
        rowUids.append(row.uid);
    const QList<int> indices
        = PlayerDragPayload::resolveLibraryRows(data->data(DragDropFormats::LibraryRowMimeType),
            DragDropFormats::origin(data).uids, rowUids);
    if (indices.isEmpty())
        return false;
    m_ctx.insertLibraryRowsIntoShow(indices, showListDropPosition(event->position().toPoint()));
    // A title taken from the file name is no title: the base name shows.
    const QString name = libraryRowDisplayName(indices.last());
    if (indices.size() == 1)
        showStatusMessage(tr("Added \"%1\" to Show List.").arg(name), 4000, QColor(), true);
    else
        showStatusMessage(tr("Added %n track(s) to Show List.", nullptr, int(indices.size())), 4000,
            QColor(), true);
    event->acceptProposedAction();
    return true;
}

bool LibraryDragDrop::moveShowEntryByDrop(QDropEvent *event)
{
    const int from = PlayerDragPayload::readShowListRow(
        event->mimeData()->data(DragDropFormats::ShowListRowMimeType),
        int(m_ctx.showEntries().size()));
    if (from < 0)
        return false;
    const int target = showListDropPosition(event->position().toPoint());
    if (target != from && target != from + 1)
        m_ctx.moveShowEntry(from, from < target ? target - 1 : target);
    event->acceptProposedAction();
    return true;
}

QStringList LibraryDragDrop::audioFilesFromDrop(const QList<QUrl> &urls)
{
    QStringList files;
    bool registered = false;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (info.isFile()) {
            if (LibraryManager::isSupportedAudioFile(path))
                files.append(info.absoluteFilePath());
        } else if (info.isDir()) {
            registered = registered || m_settings->playerSettings.libraryImportMode == 1;
            registerFolderWhenReferencing(info.absoluteFilePath());
            collectAudioFiles(info.absoluteFilePath(), files);
        }
    }
    if (files.isEmpty() && registered)
        LibraryManager::instance()->removeUnusedMusicFolders();
    return files;
}

bool LibraryDragDrop::dragDropFilter(QObject *watched, QEvent *event, bool *consumed)
{
    *consumed = false;
    if (!m_libraryWidget || !m_showListWidget)
        return false;
    if (watched == m_libraryWidget->libraryTable()->viewport())
        return libraryViewportEvent(event, consumed);
    if (watched == m_showListWidget->showTable()->viewport())
        return showListViewportEvent(event, consumed);
    return false;
}

bool LibraryDragDrop::libraryViewportEvent(QEvent *event, bool *consumed)
{
    QTableWidget *table = m_libraryWidget->libraryTable();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        m_libraryDragRows.clear();
        m_libraryPressPos = pos;
        const QModelIndex pressed = table->indexAt(pos);
        if (pressed.isValid() && pressed.row() < m_libraryRows.size()) {
            QSet<int> selected;
            for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
                selected.insert(index.row());
            if (selected.contains(pressed.row()))
                m_libraryDragRows = QList<int>(selected.begin(), selected.end());
            else
                m_libraryDragRows = { pressed.row() };
            std::sort(m_libraryDragRows.begin(), m_libraryDragRows.end());
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || m_libraryDragRows.isEmpty())
            return false;
        if ((mouse->position().toPoint() - m_libraryPressPos).manhattanLength()
            < QApplication::startDragDistance())
            return false;
        startLibraryDrag();
        *consumed = true;
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        *consumed = true;
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        const QStringList files = audioFilesFromDrop(drop->mimeData()->urls());
        if (files.isEmpty())
            return false;
        // After the drop returns: a busy notice must not hold the drag source.
        QTimer::singleShot(0, this, [this, files] { m_ctx.importFiles(files); });
        drop->acceptProposedAction();
        *consumed = true;
        return true;
    }
    default:
        return false;
    }
}

bool LibraryDragDrop::showListViewportEvent(QEvent *event, bool *consumed)
{
    QTableWidget *table = m_showListWidget->showTable();
    ShowListItemDelegate *delegate = m_showListWidget->showListDelegate();
    const auto carriesRows = [](const QMimeData *data) {
        return data
            && (data->hasFormat(DragDropFormats::ShowListRowMimeType)
                || data->hasFormat(DragDropFormats::LibraryRowMimeType));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_pressedShowRow = -1;
        m_showPressPos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex pressed = table->indexAt(m_showPressPos);
        if (pressed.isValid() && pressed.row() < m_ctx.showEntries().size())
            m_pressedShowRow = pressed.row();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || m_pressedShowRow < 0
            || m_pressedShowRow >= m_ctx.showEntries().size())
            return false;
        if ((mouse->position().toPoint() - m_showPressPos).manhattanLength()
            < QApplication::startDragDistance())
            return false;
        startShowListDrag();
        *consumed = true;
        return true;
    }
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (!carriesRows(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        *consumed = true;
        return true;
    }
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!carriesRows(drag->mimeData()))
            return false;
        const QPoint pos = drag->position().toPoint();
        const QModelIndex index = table->indexAt(pos);
        if (index.isValid() && index.row() < m_ctx.showEntries().size()) {
            const QRect rect = table->visualRect(index);
            delegate->dropIndicatorRow = index.row();
            delegate->dropIndicatorBelow = (rect.top() + rect.bottom()) / 2 < pos.y();
        } else {
            delegate->dropIndicatorRow = int(m_ctx.showEntries().size()) - 1;
            delegate->dropIndicatorBelow = true;
        }
        table->viewport()->update();
        drag->acceptProposedAction();
        *consumed = true;
        return true;
    }
    case QEvent::DragLeave:
        delegate->dropIndicatorRow = -1;
        table->viewport()->update();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        delegate->dropIndicatorRow = -1;
        table->viewport()->update();
        if (!carriesRows(drop->mimeData()))
            return false;
        if (refuseForeignRows(drop->mimeData())) {
            drop->ignore();
            *consumed = true;
            return true;
        }
        const bool handled = drop->mimeData()->hasFormat(DragDropFormats::ShowListRowMimeType)
            ? moveShowEntryByDrop(drop)
            : insertLibraryRowsByDrop(drop);
        *consumed = handled;
        return handled;
    }
    default:
        return false;
    }
}
