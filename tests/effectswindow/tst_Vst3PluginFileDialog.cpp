/*
 * Builds a small tree of plug-in bundles, a single plug-in file and plain folders, then checks
 * which of them the chooser takes as a choice and which it opens as a folder. initTestCase makes
 * the tree once, and the tests only read it. Some tests drive a dialog object directly. Those that
 * call choosePlugin must queue their action through onDialog first, because the call returns only
 * once the modal dialog is closed.
 */
#include "TestGuard.h"
#include "effectswindow/Vst3PluginFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Runs action on the open chooser once its folder is listed (rows rows).
void onDialog(
    QObject *context, int rows, std::function<void(Vst3PluginFileDialog *)> action, int tries = 400)
{
    // Polls every 5 ms, since the folder is listed in the background and the view may start out
    // empty. The default 400 retries come to about 2 s, after which the dialog is rejected so that
    // a waiting choosePlugin returns and the test fails instead of hanging. Capturing by copy
    // keeps action alive for the later tries, and a destroyed context cancels the pending one.
    QTimer::singleShot(5, context, [=] {
        auto *dialog = qobject_cast<Vst3PluginFileDialog *>(QApplication::activeModalWidget());
        auto *view = dialog ? dialog->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
        if (view && view->model()->rowCount(view->rootIndex()) >= rows) {
            action(dialog);
            return;
        }
        if (tries > 0)
            onDialog(context, rows, action, tries - 1);
        else if (dialog)
            dialog->reject();
    });
}

void touch(const QString &path)
{
    // Opening a file for writing does not create its parent folders, so they have to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// The add button's chooser: a Linux plug-in is a bundle folder, taken as one item.
class TestVst3PluginFileDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString path(const QString &name) const { return m_root.filePath(name); }

private slots:
    void initTestCase()
    {
        touch(path("Gain.vst3/Contents/x86_64-linux/Gain.so"));
        touch(path("LOUD.VST3/Contents/x86_64-linux/LOUD.so"));
        touch(path("Single.vst3"));
        QVERIFY(QDir(m_root.path()).mkpath("Folder/Inner"));
        // Ends in the plug-in suffix but has no base name, which bundleFolders expects not to
        // count as a bundle.
        QVERIFY(QDir(m_root.path()).mkpath(".vst3"));
    }

    void bundleFolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bundle");
        QTest::newRow("bundle") << "Gain.vst3" << true;
        QTest::newRow("upper-case bundle") << "LOUD.VST3" << true;
        // The suffix alone is not enough: the path must also be a folder.
        QTest::newRow("single file") << "Single.vst3" << false;
        QTest::newRow("plain folder") << "Folder" << false;
        QTest::newRow("folder of bundles") << ".vst3" << false;
        QTest::newRow("missing") << "Gone.vst3" << false;
    }

    void bundleFolders()
    {
        QFETCH(QString, name);
        QFETCH(bool, bundle);
        QCOMPARE(Vst3PluginFileDialog::isBundleFolder(path(name)), bundle);
    }

    void opensAsTheToolkitsDialogForPluginFiles()
    {
        Vst3PluginFileDialog dialog(nullptr, "Select VST3 Plugin", m_root.path());
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog.nameFilters(), QStringList { "VST3 Plugins (*.vst3)" });
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(m_root.path()).canonicalPath());
        QVERIFY(dialog.chosenPath().isEmpty());
    }

    void opening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bundle folder") << "Gain.vst3" << true;
        QTest::newRow("single file") << "Single.vst3" << true;
        // A plain folder is opened, as in any file dialog.
        QTest::newRow("plain folder") << "Folder" << false;
    }

    void opening()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Vst3PluginFileDialog dialog(nullptr, "Select VST3 Plugin", m_root.path());
        dialog.selectFile(path(name));
        // The dialog is never shown; accept decides from the selected name alone. For a plain
        // folder it moves the dialog there and leaves the result unaccepted.
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(dialog.chosenPath(), path(name));
        } else {
            QVERIFY(dialog.chosenPath().isEmpty());
            QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(path(name)).canonicalPath());
        }
    }

    void doubleClickedBundleIsTheChoice()
    {
        QObject context;
        // Four rows are the visible entries of the root: Gain.vst3, LOUD.VST3, Single.vst3 and
        // Folder. The folder .vst3 is hidden by its leading dot.
        onDialog(&context, 4, [&](Vst3PluginFileDialog *dialog) {
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            auto *model = qobject_cast<QFileSystemModel *>(view->model());
            QVERIFY(model);
            // Sends the signal a double click ends in, with the index looked up by path, so
            // neither row order nor mouse position matters.
            emit view->activated(model->index(path("Gain.vst3")));
        });
        // Should the dialog show the bundle's inside instead, it does not stay open.
        QTimer::singleShot(5000, &context, [] {
            if (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        QCOMPARE(Vst3PluginFileDialog::choosePlugin(nullptr, "Select VST3 Plugin", m_root.path()),
            path("Gain.vst3"));
    }

    void cancelChoosesNothing()
    {
        QObject context;
        onDialog(&context, 1, [](Vst3PluginFileDialog *dialog) { dialog->reject(); });
        QVERIFY(Vst3PluginFileDialog::choosePlugin(nullptr, "Select VST3 Plugin", m_root.path())
                    .isEmpty());
    }
};

ORVIX_TEST_MAIN(TestVst3PluginFileDialog)
#include "tst_Vst3PluginFileDialog.moc"
