/*
 * Drives the modal dialog behind pickFolders from inside its own event loop. pickFolders blocks
 * until the dialog closes, so each test first arms onDialog, whose timer fires while the dialog is
 * open and then selects, accepts or rejects. Results pass back through captured locals, which are
 * checked once pickFolders has returned.
 */
#include "TestGuard.h"
#include "platform/FolderPicker.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QtTest>

namespace {

// Runs action on the folder dialog once it is open and its start folder listed.
void onDialog(QObject *context, std::function<void(QFileDialog *)> action, int tries = 400)
{
    // Polls every 5 ms, at most tries + 1 times, so the default allows about two seconds; after
    // that the action is simply not run. Destroying context cancels a pending poll. The captures
    // are copies because the timer fires after this call has returned.
    QTimer::singleShot(5, context, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *view = dialog ? dialog->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
        // The model lists folders in the background, so an open dialog may still be empty. Waiting
        // for two rows means each test must create at least two folders.
        if (view && view->model()->rowCount(view->rootIndex()) >= 2) {
            action(dialog);
            return;
        }
        if (tries > 0)
            onDialog(context, action, tries - 1);
    });
}

} // namespace

class TestFolderPicker : public QObject
{
    Q_OBJECT

private slots:
    void picksSeveralFolders()
    {
        QTemporaryDir root;
        for (const char *name : { "Jazz", "Rock & Roll", "Zydeco" })
            QVERIFY(QDir(root.path()).mkdir(QLatin1String(name)));
        QString title;
        bool nonNative = false;
        QObject context;
        onDialog(&context, [&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
            // Drops whatever the dialog selected by itself, so that the result holds only the rows
            // chosen below.
            view->selectionModel()->clearSelection();
            const QModelIndex parent = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                const QModelIndex index = view->model()->index(row, 0, parent);
                if (index.data().toString() != QStringLiteral("Jazz"))
                    view->selectionModel()->select(
                        index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        QStringList picked = pickFolders(nullptr, QStringLiteral("Add Folder"), root.path());
        // The order of the returned folders is not part of the check.
        picked.sort();
        // If the action never ran, title is still empty and nonNative false, so these checks fail
        // too.
        QCOMPARE(title, QStringLiteral("Add Folder"));
        QVERIFY(nonNative);
        QCOMPARE(picked,
            QStringList({ root.filePath(QStringLiteral("Rock & Roll")),
                root.filePath(QStringLiteral("Zydeco")) }));
    }

    void cancelGivesNothing()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("a")));
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("b")));
        QObject context;
        int dialogs = 0;
        onDialog(&context, [&](QFileDialog *dialog) {
            ++dialogs;
            static_cast<QDialog *>(dialog)->reject();
            // A fallback dialog would be the next modal widget.
            onDialog(
                &context,
                [&](QFileDialog *again) {
                    ++dialogs;
                    static_cast<QDialog *>(again)->reject();
                },
                20);
        });
        QVERIFY(pickFolders(nullptr, QString(), root.path()).isEmpty());
        // The second watch polls 21 times at 5 ms, a little over 100 ms, so this wait gives a
        // second dialog time to be noticed before the count is checked.
        QTest::qWait(200);
        QCOMPARE(dialogs, 1);
    }
};

ORVIX_TEST_MAIN(TestFolderPicker)
#include "tst_FolderPicker.moc"
