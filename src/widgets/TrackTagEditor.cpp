/*
 * Fills two list widgets from the library, one with its tags and one with those the track carries,
 * and lets the user move tags between them. The rows themselves are the state: each item keeps its
 * tag uid under Qt::UserRole, and the getters read the track list when asked. Buttons, double
 * clicks, drops and keys end in the same few slots. Assigning and unassigning touch the track list
 * alone, while creating and deleting go to LibraryManager at once. Button states follow the two
 * selections through updateTagButtons.
 */
#include "TrackTagEditor.h"

#include "ui_TrackPropertiesDialog.h"

#include "library/LibraryManager.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

namespace {

bool listHasUid(const QListWidget *list, int uid)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == uid)
            return true;
    }
    return false;
}

// The item is made without a list, so the caller owns it until addItem takes it over. The uid
// stored here is what every later lookup compares; the text is for display and for trackTagNames.
QListWidgetItem *makeTagItem(const QString &name, int uid)
{
    auto *item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, uid);
    return item;
}

} // namespace

TrackTagEditor::TrackTagEditor(
    Ui::TrackPropertiesDialog *ui, QWidget *dialog, const QStringList &trackTags)
    : m_ui(ui)
    , m_dialog(dialog)
{
    // The lists are filled before any signal is connected, so filling runs none of the slots; the
    // call at the end of the constructor then sets the buttons once.
    loadTags(trackTags);

    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::CopyAction);
        // Two filters per list because events arrive at different objects: key presses reach the
        // list itself, drops reach its viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    connect(m_ui->newTagButton, &QPushButton::clicked, this, &TrackTagEditor::newTag);
    connect(
        m_ui->deleteTagButton, &QPushButton::clicked, this, &TrackTagEditor::deleteSelectedTags);
    connect(m_ui->assignTagButton, &QPushButton::clicked, this, &TrackTagEditor::assignSelected);
    connect(
        m_ui->unassignTagButton, &QPushButton::clicked, this, &TrackTagEditor::unassignSelected);
    connect(m_ui->tagListWidget, &QListWidget::itemSelectionChanged, this,
        &TrackTagEditor::updateTagButtons);
    connect(m_ui->trackTagListWidget, &QListWidget::itemSelectionChanged, this,
        &TrackTagEditor::updateTagButtons);
    connect(m_ui->tagListWidget, &QListWidget::itemDoubleClicked, this,
        &TrackTagEditor::assignSelected);
    connect(m_ui->trackTagListWidget, &QListWidget::itemDoubleClicked, this,
        &TrackTagEditor::unassignSelected);
    updateTagButtons();
}

QList<int> TrackTagEditor::trackTagUids() const
{
    QList<int> uids;
    for (int row = 0; row < m_ui->trackTagListWidget->count(); ++row)
        uids.append(m_ui->trackTagListWidget->item(row)->data(Qt::UserRole).toInt());
    return uids;
}

QStringList TrackTagEditor::trackTagNames() const
{
    QStringList names;
    for (int row = 0; row < m_ui->trackTagListWidget->count(); ++row)
        names.append(m_ui->trackTagListWidget->item(row)->text());
    return names;
}

void TrackTagEditor::loadTags(const QStringList &trackTags)
{
    const QList<QPair<int, QString>> tags = LibraryManager::instance()->allTags();
    // The track's tags come as names and are matched by name. A name the library does not list
    // gets no row, so it is also absent from what trackTagUids and trackTagNames return.
    const QSet<QString> assigned(trackTags.cbegin(), trackTags.cend());
    m_ui->tagListWidget->clear();
    m_ui->trackTagListWidget->clear();
    for (const auto &[uid, name] : tags) {
        m_ui->tagListWidget->addItem(makeTagItem(name, uid));
        if (assigned.contains(name))
            m_ui->trackTagListWidget->addItem(makeTagItem(name, uid));
    }
}

void TrackTagEditor::assignSelected()
{
    // The library row stays where it is and a new item with the same uid goes to the track list.
    // With tags 3 and 5 selected and 5 already assigned, only 3 is added.
    for (const QListWidgetItem *item : m_ui->tagListWidget->selectedItems()) {
        const int uid = item->data(Qt::UserRole).toInt();
        if (!listHasUid(m_ui->trackTagListWidget, uid))
            m_ui->trackTagListWidget->addItem(makeTagItem(item->text(), uid));
    }
}

void TrackTagEditor::unassignSelected()
{
    // An item's destructor takes it out of its list, and selectedItems returns a separate list of
    // pointers, so deleting them in a row disturbs no iteration.
    qDeleteAll(m_ui->trackTagListWidget->selectedItems());
    // Deleting items does not always signal a selection change.
    updateTagButtons();
}

void TrackTagEditor::updateTagButtons()
{
    const bool librarySelection = !m_ui->tagListWidget->selectedItems().isEmpty();
    const bool trackSelection = !m_ui->trackTagListWidget->selectedItems().isEmpty();
    m_ui->assignTagButton->setEnabled(librarySelection);
    m_ui->deleteTagButton->setEnabled(librarySelection);
    m_ui->unassignTagButton->setEnabled(trackSelection);
    // A list without a selection also loses its current row. NoUpdate leaves the selection alone,
    // so this emits no selection change that would call this slot again.
    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        if (list->selectedItems().isEmpty() && list->currentItem())
            list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void TrackTagEditor::newTag()
{
    bool ok = false;
    const QString name = QInputDialog::getText(m_dialog,
        QCoreApplication::translate("TrackPropertiesDialog", "New Tag"),
        QCoreApplication::translate("TrackPropertiesDialog", "Tag name:"), QLineEdit::Normal,
        QString(), &ok)
                             .trimmed();
    // A cancelled box and a name of nothing but spaces end alike, without a call to the library.
    if (!ok || name.isEmpty())
        return;
    const int uid = LibraryManager::instance()->addTag(name);
    if (uid < 0) {
        QMessageBox::warning(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "Error"),
            QCoreApplication::translate("TrackPropertiesDialog", "Failed to create tag."),
            QMessageBox::Ok);
        return;
    }
    // If the library answers with a uid that is already listed, no second row appears. A new tag
    // is appended to the library list but not assigned to the track.
    if (!listHasUid(m_ui->tagListWidget, uid))
        m_ui->tagListWidget->addItem(makeTagItem(name, uid));
}

void TrackTagEditor::deleteSelectedTags()
{
    const QList<QListWidgetItem *> selected = m_ui->tagListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString text = selected.size() == 1
        ? QCoreApplication::translate("TrackPropertiesDialog",
            "Permanently delete the tag \"%1\" from the library?\nThis will remove it from all "
            "tracks.")
              .arg(selected.first()->text())
        : QCoreApplication::translate("TrackPropertiesDialog",
            "Permanently delete %n selected tag(s) from the library?\nThis will remove them "
            "from all tracks.",
            nullptr, int(selected.size()));
    // No is the default button, so pressing Enter at once deletes nothing.
    if (QMessageBox::question(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "Delete Tags from Library"), text,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    QList<int> deleted;
    QStringList deletedNames;
    QStringList failed;
    LibraryManager *lib = LibraryManager::instance();
    // Names are copied here, while the items still exist: the loop below deletes the rows that
    // these pointers refer to. A tag that fails does not stop the rest.
    for (const QListWidgetItem *item : selected) {
        const int uid = item->data(Qt::UserRole).toInt();
        if (lib->deleteTag(uid)) {
            deleted.append(uid);
            deletedNames.append(item->text());
        } else {
            failed.append(item->text());
        }
    }
    // Only what the library really deleted leaves the lists; a tag that
    // stays in the library must stay assignable.
    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        // Counting down keeps the rows still to be visited in place when one is taken out.
        // takeItem gives up ownership, hence the delete.
        for (int row = list->count() - 1; row >= 0; --row) {
            if (deleted.contains(list->item(row)->data(Qt::UserRole).toInt()))
                delete list->takeItem(row);
        }
    }
    updateTagButtons();
    // Sent before the warning box blocks, so receivers hear of the deletions first. If one of
    // three tags fails, the signal carries the other two and the box names the third.
    if (!deleted.isEmpty())
        emit tagsDeletedFromLibrary(deleted, deletedNames);
    if (!failed.isEmpty()) {
        QMessageBox::warning(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "Error"),
            QCoreApplication::translate("TrackPropertiesDialog",
                "Failed to delete %n tag(s) from the library: %1", nullptr, int(failed.size()))
                .arg(failed.join(QStringLiteral(", "))),
            QMessageBox::Ok);
    }
}

bool TrackTagEditor::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *library = m_ui->tagListWidget;
    QListWidget *track = m_ui->trackTagListWidget;
    const bool onLibrary = watched == library || watched == library->viewport();
    const bool onTrack = watched == track || watched == track->viewport();
    if (!onLibrary && !onTrack)
        return QObject::eventFilter(watched, event);

    // Returning true for each drop keeps the list's own handling from inserting copies, which
    // would bypass the duplicate check. The dropped data is not read: the slots work on the
    // selection of the list the drag came from. A drop from the same list or from elsewhere is
    // refused.
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // Accepted as a copy whatever the modifiers proposed: a move would make
        // the dragging list drop its own items after the drag.
        if (watched == track->viewport() && drop->source() == library) {
            assignSelected();
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else if (watched == library->viewport() && drop->source() == track) {
            unassignSelected();
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == library || watched == track)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The keys go through the buttons, so a disabled button makes them do nothing. On the
        // library list they lead to the confirmation, on the track list they unassign at once.
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            if (watched == library)
                m_ui->deleteTagButton->click();
            else
                m_ui->unassignTagButton->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
