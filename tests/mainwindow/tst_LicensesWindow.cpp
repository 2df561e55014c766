#include "TestGuard.h"

#include "mainwindow/LicensesWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// The credits dialog, offscreen: its form, its text in order, and hiding.
class TestLicensesWindow : public QObject
{
    Q_OBJECT
private slots:
    void formHasItsTitleAndReadOnlyNamedText();
    void groupsAndEntriesAreInOrderWithTheirSources();
    void everyLicenseTextIsBesideTheBinFolder();
    void theDialogNamesTheRealFolderAndOpensIt();
    void closeHidesAndTheSameDialogShowsAgain();
};

namespace {

struct Group
{
    QString heading;
    QStringList entries;
};

// Group headings are second-level headings; each entry is one paragraph whose
// first line is the component's name.
QList<Group> groupsOf(const QTextDocument *document, QStringList *entryLines)
{
    QList<Group> groups;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (block.blockFormat().headingLevel() == 2) {
            groups.append({ text, {} });
        } else if (!groups.isEmpty() && !text.trimmed().isEmpty()) {
            const QStringList lines = text.split(QChar::LineSeparator);
            groups.last().entries << lines.first();
            entryLines->append(lines.mid(1).join(QLatin1Char('|')));
        }
    }
    return groups;
}

} // namespace

void TestLicensesWindow::formHasItsTitleAndReadOnlyNamedText()
{
    QWidget parent;
    LicensesWindow window(&parent);
    QCOMPARE(window.windowTitle(), QStringLiteral("Licenses"));
    QCOMPARE(window.objectName(), QStringLiteral("LicensesWindow"));
    QVERIFY(window.isModal());
    QVERIFY(!window.isSizeGripEnabled());
    QCOMPARE(window.size(), QSize(483, 788));
    QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    auto *text = window.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(text);
    QCOMPARE(text->accessibleName(), QStringLiteral("Licenses"));
    QVERIFY(text->isReadOnly());
    QVERIFY(!text->isUndoRedoEnabled());
    QVERIFY(!text->acceptRichText());
    auto *close = window.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(!close->autoDefault());

    const QTextBlock first = text->document()->begin();
    QCOMPARE(first.text(), QStringLiteral("Open-Source Licenses"));
    QCOMPARE(first.begin().fragment().charFormat().fontPointSize(), 16.0);
    QCOMPARE(first.begin().fragment().charFormat().fontFamilies().toStringList(),
        QStringList { QStringLiteral("PT Sans") });
    QVERIFY(first.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(text->toPlainText().contains(QStringLiteral(
        "You find every license text in the folder share/licenses/ORVIX beside the program's bin "
        "folder.")));
}

void TestLicensesWindow::groupsAndEntriesAreInOrderWithTheirSources()
{
    LicensesWindow window(nullptr);
    auto *text = window.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QStringList entryLines;
    const QList<Group> groups = groupsOf(text->document(), &entryLines);

    QStringList headings;
    for (const Group &group : groups)
        headings << group.heading;
    QCOMPARE(headings,
        QStringList({ "LGPL v3", "LGPL v2.1 (or later)", "MIT (or similar permissive)",
            "BSD (2- or 3-clause)", "MPL-2.0", "Apache-2.0", "Public domain",
            "Custom permissive" }));

    // What this build links, and the AAC library it loads at run time.
    const QList<QStringList> entries = {
        { "Qt 6" },
        { "GLib", "LAME (libmp3lame)",
            "FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)", "JACK",
            "libsecret", "GnuTLS" },
        { "libcurl", "PortAudio", "PortMidi", "libX11", "zlib" },
        { "FLAC / FLAC++", "libogg", "libvorbis", "libopus", "libsamplerate", "QtKeychain" },
        { "libsrt" },
        { "OpenSSL 3" },
        { "SQLite" },
        { "Fraunhofer FDK-AAC" },
    };
    QCOMPARE(groups.size(), entries.size());
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(groups.at(i).entries, entries.at(i));

    int index = 0;
    for (const Group &group : groups) {
        for (const QString &name : group.entries) {
            const QString lines = entryLines.at(index++);
            if (name == QLatin1String("libcurl")) {
                QVERIFY2(lines.startsWith("License: curl license (MIT-like)|Source: https://"),
                    qPrintable(lines));
            } else if (name == QLatin1String("Fraunhofer FDK-AAC")) {
                QVERIFY2(lines.startsWith("License: Fraunhofer FDK-AAC license|Loaded at run time "
                                          "when it is installed.|Source: https://"),
                    qPrintable(lines));
            } else if (name == QLatin1String("zlib")) {
                QVERIFY2(lines.startsWith("License: zlib license|Source: https://"), qPrintable(lines));
            } else if (name.startsWith(QLatin1String("FFmpeg"))) {
                QVERIFY2(lines.startsWith("License: GPL v2 (or later), as Debian builds it|Source: "
                                          "https://"),
                    qPrintable(lines));
            } else {
                QVERIFY2(lines.startsWith("Source: https://") && !lines.contains('|'),
                    qPrintable(name + ": " + lines));
            }
        }
    }
}

void TestLicensesWindow::everyLicenseTextIsBesideTheBinFolder()
{
    // The folder the dialog names, as the build makes it and installs it.
    const QDir folder(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../share/licenses/ORVIX"));
    QVERIFY2(folder.exists(), qPrintable(folder.path()));
    QStringList expected { "Qt6", "GLib", "LAME", "FFmpeg", "JACK", "libsecret", "GnuTLS",
        "libcurl", "PortAudio", "PortMidi", "libX11", "zlib", "FLAC", "libogg", "libvorbis",
        "libopus", "libsamplerate", "QtKeychain", "libsrt", "OpenSSL", "SQLite" };
    // Non-free and optional: its text is there when the library is.
    if (QFileInfo::exists(QStringLiteral("/usr/share/doc/libfdk-aac2/copyright")))
        expected << QStringLiteral("FDK-AAC");
    for (const QString &name : std::as_const(expected)) {
        const QFileInfo text(folder.filePath(name + QStringLiteral(".txt")));
        QVERIFY2(text.isFile() && text.size() > 200, qPrintable(text.filePath()));
    }
}

void TestLicensesWindow::theDialogNamesTheRealFolderAndOpensIt()
{
    QWidget parent;
    LicensesWindow window(&parent);
    QStringList opened;
    window.setFolderOpener([&opened](const QString &folder) {
        opened << folder;
        return true;
    });
    const QString folder = LicensesWindow::licenseFolder();
    // Absolute and without "..": the folder as a file manager shows it.
    QVERIFY2(QDir::isAbsolutePath(folder) && !folder.contains(QStringLiteral("..")), qPrintable(folder));
    QCOMPARE(QFileInfo(folder).canonicalFilePath(),
        QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/licenses/ORVIX"))
            .canonicalFilePath());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Qt6.txt")));
    window.show();
    auto *label = window.findChild<QLabel *>(QStringLiteral("licenseFolderLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("License texts: ") + QDir::toNativeSeparators(folder));
    auto *open = window.findChild<QPushButton *>(QStringLiteral("openLicenseFolderButton"));
    QVERIFY(open);
    QVERIFY(open->isEnabled());
    QCOMPARE(open->text(), QStringLiteral("&Open License Folder"));
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(opened, QStringList { folder });
    window.hide();
}

void TestLicensesWindow::closeHidesAndTheSameDialogShowsAgain()
{
    QWidget parent;
    QPointer<LicensesWindow> window = new LicensesWindow(&parent);
    QVERIFY(!window->isVisible());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QVERIFY(!window->isVisible());

    window->show();
    QVERIFY(window->isVisible());
    // The title bar's close hides it the toolkit's way; the object stays.
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    window->show();
    QVERIFY(window->isVisible());
    window->hide();
}

ORVIX_TEST_MAIN(TestLicensesWindow)
#include "tst_LicensesWindow.moc"
