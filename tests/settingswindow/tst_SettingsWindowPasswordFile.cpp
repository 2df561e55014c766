/*
 * Runs one data-driven test in which the password file is made impossible to write, then drives
 * the real SettingsWindow controls and compares what the user sees with what is on disk. Each row
 * prepares its folder through the settings store, blocks writing in its own way, and creates the
 * window after that. Message boxes are answered and recorded by ModalAnswerer while other dialogs
 * are recorded and rejected, so a click can open either kind without stalling the test. A hash of
 * the password file taken before the clicks must still match after them.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "UnprivilegedRun.h"

#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Closes every other modal dialog that opens while it lives (the password
// dialogs, which must not open here) and notes its title; message boxes are
// left to a ModalAnswerer.
class OtherDialogCloser : public QObject
{
public:
    OtherDialogCloser()
    {
        // A click that runs a modal dialog returns only once that dialog closes, so the closing
        // has to come from the dialog's own event loop. A repeating timer still fires there.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<QMessageBox *>(dialog) || !dialog->isVisible())
                return;
            titles << dialog->windowTitle();
            dialog->reject();
        });
        m_timer.start(5);
    }
    QStringList titles;

private:
    QTimer m_timer;
};

// Gives an empty array when the path cannot be opened as a file, as with a folder or a missing
// file. Before and after then compare equal as long as no readable file appears there.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

} // namespace

// The Security page's password buttons and protect boxes when the password
// file cannot be written: each shows the not-writable error, changes nothing
// on disk, and a protect box goes back to what the file says. Root ignores
// permission bits, so the read-only row runs as "nobody"; the other rows fail
// for root too.
class TestSettingsWindowPasswordFile : public QObject
{
    Q_OBJECT

    SettingsManager *m_store = SettingsManager::instance();

private slots:
    void unwritablePasswordFileShowsItsErrorAndTheBoxGoesBack_data();
    void unwritablePasswordFileShowsItsErrorAndTheBoxGoesBack();
};

void TestSettingsWindowPasswordFile::unwritablePasswordFileShowsItsErrorAndTheBoxGoesBack_data()
{
    // The passwordSet column is what hasPassword() must report once the path is blocked. The
    // folder row never calls setPassword(), yet true is expected of it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("passwordSet");
    QTest::newRow("read-only file") << "read-only" << true;
    QTest::newRow("a folder in the file's place") << "folder" << true;
    QTest::newRow("its folder is a plain file") << "plain folder" << false;
}

void TestSettingsWindowPasswordFile::unwritablePasswordFileShowsItsErrorAndTheBoxGoesBack()
{
    QFETCH(QString, kind);
    QFETCH(bool, passwordSet);
    if (kind == QLatin1String("read-only"))
        ORVIX_RUN_ROW_UNPRIVILEGED();
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(m_store->init(folder + QStringLiteral("/ORVIX.ini")), SettingsManager::SettingsOk);
    const QString path = m_store->getPasswordFilePath();
    QCOMPARE(path, folder + QStringLiteral("/ORVIX.pwd"));
    // Runs on early returns from failed checks too. It is declared after root, so it restores
    // access and removes the plain file before the temporary directory deletes itself.
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (QFileInfo(folder).isFile())
            QFile::remove(folder);
    });

    // All flag writes happen while the folder is still writable. The mixer flag ends up false so
    // that checking its box later is a real change that needs a save.
    for (int w = 0; w < 7; ++w)
        m_store->setProtectionFlag(SettingsManager::ProtectedWindow(w), true);
    m_store->setProtectionFlag(SettingsManager::ProtectMixer, false);
    if (kind == QLatin1String("read-only")) {
        // The password has to be stored first; after the next line the file can be read but no
        // longer written.
        QVERIFY(m_store->setPassword(QStringLiteral("studio")));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // With a plain file named "config", the path config/ORVIX.pwd has no directory above it,
        // so nothing can be created there whatever the permissions.
        QVERIFY(QDir(folder).removeRecursively());
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
    }
    QCOMPARE(m_store->hasPassword(), passwordSet);
    const QByteArray before = fileHash(path);

    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *mixer = window.findChild<QCheckBox *>(QStringLiteral("protectMixerCheckBox"));
    auto *setButton = window.findChild<QPushButton *>(QStringLiteral("setPasswordButton"));
    auto *removeButton = window.findChild<QPushButton *>(QStringLiteral("removePasswordButton"));
    // Without a password the mixer box and the Remove button are disabled, which is why the steps
    // that use them sit inside the passwordSet branch.
    QCOMPARE(mixer->isEnabled(), passwordSet);
    QCOMPARE(removeButton->isEnabled(), passwordSet);
    QVERIFY(!mixer->isChecked());

    // One pair of helpers covers all the clicks, so their lists grow and expected is a running
    // count: 3 boxes at the end with a password, 1 without.
    ModalAnswerer answerer;
    OtherDialogCloser others;
    int expected = 0;
    if (passwordSet) {
        // Raising a flag asks nothing, but it cannot be written.
        mixer->setChecked(true);
        ++expected;
        QCOMPARE(answerer.titles.size(), expected);
        // setChecked(true) had just checked the box, so finding it unchecked shows that the window
        // put it back after the failed save.
        QVERIFY(!mixer->isChecked());
        QVERIFY(!m_store->protectionFlag(SettingsManager::ProtectMixer));
        removeButton->click();
        ++expected;
        QCOMPARE(answerer.titles.size(), expected);
        QVERIFY(m_store->hasPassword());
    }
    setButton->click();
    ++expected;
    QCOMPARE(answerer.titles.size(), expected);
    // The error comes before any password is asked for.
    QCOMPARE(others.titles, QStringList());

    const QString text = QStringLiteral("The password settings cannot be changed because the file "
                                        "or its folder is not writable.\n\nPlease check the "
                                        "permissions for:\n%1")
                             .arg(QDir::toNativeSeparators(path));
    // Comparing whole lists proves that each action gave the same title and text, and that no
    // extra box came in between.
    QCOMPARE(answerer.titles, QStringList(expected, QStringLiteral("Error")));
    QCOMPARE(answerer.texts, QStringList(expected, text));
    QCOMPARE(fileHash(path), before);
    QCOMPARE(m_store->hasPassword(), passwordSet);
    QCOMPARE(setButton->text(), passwordSet ? QStringLiteral("Change Password")
                                            : QStringLiteral("Set Password"));
}

ORVIX_TEST_MAIN(TestSettingsWindowPasswordFile)
#include "tst_SettingsWindowPasswordFile.moc"
