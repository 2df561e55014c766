/*
 * Builds the real library and show-list widgets, fills their tables with fixture rows and checks
 * them through properties, signals and the pixels of a grabbed viewport. Rules that both panels
 * keep are tested once through a wrapper that holds either of them, picked by a "kind" column in
 * the test data. Pixel tests show the widget, wait until it is exposed, grab the table's viewport
 * and compare colours inside cell rectangles in the same coordinates. The tests share
 * application-wide state, namely the colour scheme and the tool tip: the dark scheme is set at the
 * start and the tip is hidden after each test.
 */
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "TrackTableFixture.h"
#include "foundation/ColorScheme.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/LibraryItemDelegate.h"
#include "widgets/ShowListItemDelegate.h"
#include "widgets/ShowListWidget.h"
#include "widgets/TrackItemRoles.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <memory>

// The library and show-list panels offscreen: their forms, the rules they
// share (deck badges and texts, row colours, tool tips, keys) and what each has
// of its own (the banner and empty hint; the drop line and show buttons).
using namespace TrackTableFixture;

namespace {

// The expected colours are written out here instead of being read from the delegates, so a changed
// colour in a delegate makes a test fail.
const QColor kDeckA(0xE0, 0x70, 0x20);
const QColor kDeckB(0x20, 0x90, 0xC0);
const QColor kMissing(0x50, 0x1E, 0x1E);
const QColor kMissingSelected(0x5A, 0x23, 0x23);
const QColor kSelected(0x00, 0xA0, 0x4B);
const QColor kDropLine(0x50, 0xA0, 0xFF);
const QColor kPlaceholder(0x2A, 0x2A, 0x2A);

// Either panel, seen through what both have.
struct Panel
{
    // Exactly one of the two pointers is set, for the life of the object. The methods below test
    // only library and take show for granted when it is null.
    std::unique_ptr<AudioLibraryWidget> library;
    std::unique_ptr<ShowListWidget> show;

    // The string "library" picks the library; any other text gives the show list. The widget is
    // sized but not shown, so a test that depends on exposure has to show it itself.
    explicit Panel(const QString &kind)
    {
        if (kind == QLatin1String("library"))
            library = std::make_unique<AudioLibraryWidget>();
        else
            show = std::make_unique<ShowListWidget>();
        widget()->resize(900, 320);
        // Three rows, numbered 0 to 2, with gaps on purpose: the second has no artist and the
        // third no duration. Rows that a test adds later start at index 3.
        addRow(table(), QStringLiteral("First"), QStringLiteral("Ann"), QStringLiteral("3:00"));
        addRow(table(), QStringLiteral("Second"), QString(), QStringLiteral("4:10"));
        addRow(table(), QStringLiteral("Third"), QStringLiteral("Cy"), QString());
    }
    // The cast gives both branches a common type. The two widget classes are unrelated pointers to
    // the compiler, and the conditional would not compile without it.
    QWidget *widget() const { return library ? static_cast<QWidget *>(library.get()) : show.get(); }
    QTableWidget *table() const { return library ? library->libraryTable() : show->showTable(); }
    QPushButton *removeButton() const
    {
        return library ? library->removeSelectedButton() : show->removeSelectedButton();
    }
    void setDeckRows(int a, int b)
    {
        if (library)
            library->setDeckRows(a, b);
        else
            show->setDeckRows(a, b);
    }
    // Returned as the common Qt base class, which is enough for help() to call helpEvent() on
    // either delegate.
    QStyledItemDelegate *delegate() const
    {
        if (library)
            return library->libraryDelegate();
        return show->showListDelegate();
    }
    // Reads the Deck column, so the row must exist and have an item there. A role that was never
    // set reads as an empty string, which the tests take as "on no deck".
    QString deckAccessibleText(int row) const
    {
        return table()->item(row, 1)->data(Qt::AccessibleTextRole).toString();
    }
    // Signals are named by string because the two widgets share no base class that declares them,
    // so one member pointer could not serve both. A wrong name or signature shows up only when the
    // spy is built at run time.
    const char *activatedSignal() const { return SIGNAL(rowActivated(int)); }
    const char *menuSignal() const { return SIGNAL(rowContextMenuRequested(int, QPoint)); }
    // The fixed 32-bit format gives every test the same opaque pixels to compare. Points from
    // cell() index straight into this image, which relies on a device pixel ratio of 1.
    QImage grabViewport() const
    {
        return table()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // In viewport coordinates, the same as the grabbed image. Because it is a QRect, bottom() and
    // right() are the last pixels inside the cell, not one past them.
    QRect cell(int row, int column) const
    {
        return table()->visualRect(table()->model()->index(row, column));
    }
    // Hands a tool tip event straight to the delegate, without hovering or the wake-up delay. The
    // local point is the cell's centre and the global one is the same spot on screen. The result
    // says whether the delegate handled the event, not whether a tip is showing.
    bool help(int row, int column)
    {
        const QModelIndex index = table()->model()->index(row, column);
        const QPoint local = table()->visualRect(index).center();
        QHelpEvent event(QEvent::ToolTip, local, table()->viewport()->mapToGlobal(local));
        QStyleOptionViewItem option;
        option.initFrom(table()->viewport());
        return delegate()->helpEvent(&event, table(), option, index);
    }
};

// Must run before the first newRow(), since Qt Test wants the columns declared before any values
// are streamed in.
void addKinds()
{
    QTest::addColumn<QString>("kind");
}

// Renders the tip as rich text and returns what a user would read. An escaped "&lt;b&gt;" comes
// back as "<b>", while a tag left unescaped would vanish and make the comparison fail.
QString plainOf(const QString &toolTip)
{
    QTextDocument doc;
    doc.setHtml(toolTip);
    return doc.toPlainText();
}

} // namespace

// Every test builds its own widgets, so rows, selection and deck marks don't carry over from one
// test or data row to the next.
class TestTrackTableViews : public QObject
{
    Q_OBJECT

private slots:
    // The expected pixel colours below are those of the dark scheme; the one test that switches to
    // light puts dark back.
    void initTestCase() { ColorScheme::set(ColorScheme::Dark); }
    // Qt Test calls this after every test function and every data row. The tool tip belongs to the
    // application, not to a widget, so a tip left open could be mistaken for the next test's own.
    void cleanup() { QToolTip::hideText(); }

    // ---- The library form ------------------------------------------------------------------

    void libraryFormAsBuilt()
    {
        // The form is checked without being shown: these are properties set during construction,
        // not results of painting.
        AudioLibraryWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("AudioLibraryWidget"));
        // Without this attribute a plain QWidget subclass doesn't paint the background that a
        // style sheet gives it.
        QVERIFY(w.testAttribute(Qt::WA_StyledBackground));
        QTableWidget *table = w.libraryTable();
        QCOMPARE(table->columnCount(), 11);
        // The order matters beyond the titles: other tests address cells by these numbers, such as
        // 1 for Deck, 2 for the untitled cover column and 5 for Album.
        const QStringList headers { "#", "Deck", "", "Title", "Artist", "Album", "Duration", "Path",
            "Tags", "LUFS", "Comment" };
        for (int c = 0; c < 11; ++c)
            QCOMPARE(table->horizontalHeaderItem(c)->text(), headers.at(c));
        // Pairs of column and width. Column 7 is left out because a hidden section reports width
        // 0, and column 10 because the last section stretches; column 8 is not checked.
        const QList<QPair<int, int>> widths { { 0, 40 }, { 1, 40 }, { 2, 40 }, { 3, 200 },
            { 4, 150 }, { 5, 150 }, { 6, 65 }, { 9, 55 } };
        for (const auto &[column, width] : widths)
            QCOMPARE(table->columnWidth(column), width);
        QVERIFY(table->isColumnHidden(7));
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QVERIFY(!table->horizontalHeader()->highlightSections());
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 36);
        QCOMPARE(table->iconSize(), QSize(32, 32));
        QCOMPARE(table->accessibleName(), QStringLiteral("Audio library"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(table->defaultDropAction(), Qt::CopyAction);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(table->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(table->acceptDrops() && table->dragEnabled() && !table->showGrid());
        QVERIFY(!table->isSortingEnabled() && !table->alternatingRowColors());

        QCOMPARE(w.filterLineEdit()->placeholderText(), QStringLiteral("Search audio library..."));
        QCOMPARE(w.filterLineEdit()->accessibleName(), QStringLiteral("Filter library"));
        QVERIFY(w.filterLineEdit()->isClearButtonEnabled());
        QCOMPARE(w.libraryMenuButton()->text(), QStringLiteral("Audio Library"));
        QCOMPARE(w.libraryMenuButton()->accessibleName(), QStringLiteral("Audio library menu"));
        QCOMPARE(w.addToShowButton()->text(), QStringLiteral("Add Selected to Show"));
        QCOMPARE(w.removeSelectedButton()->accessibleName(),
            QStringLiteral("Remove selected tracks from audio library"));
        // An auto-default button inside a dialog can be triggered by Enter, so these must have it
        // off.
        for (QPushButton *button : { w.libraryMenuButton(), w.selectAllButton(),
                 w.deselectAllButton(), w.addToShowButton() }) {
            QVERIFY(!button->autoDefault());
            QVERIFY(button->minimumHeight() >= 28);
        }
        const QFontMetrics menuMetrics = w.libraryMenuButton()->fontMetrics();
        // The minimum follows the measured text, not a fixed number: if the words take 90 pixels,
        // the button must ask for at least 130.
        QVERIFY(w.libraryMenuButton()->minimumWidth()
            >= menuMetrics.horizontalAdvance(QStringLiteral("Audio Library")) + 40);
        QCOMPARE(w.libraryStatsLabel()->text(), QStringLiteral("0 tracks | Total: 00:00"));
        // family() returns the name that was asked for, not the font that was found, so this
        // passes on a machine without that font. The style hint is what steers the fallback to a
        // monospaced one.
        QCOMPARE(w.libraryStatsLabel()->font().family(), QStringLiteral("PT Mono"));
        QCOMPARE(w.libraryStatsLabel()->font().styleHint(), QFont::Monospace);
        QVERIFY(w.metadataScanProgressBar()->isHidden());
        // The hidden bar keeps its place in the layout, so the rows below don't jump when a scan
        // shows or hides it.
        QVERIFY(w.metadataScanProgressBar()->sizePolicy().retainSizeWhenHidden());
        QCOMPARE(w.metadataScanProgressBar()->maximumHeight(), 6);
        QVERIFY(!w.metadataScanProgressBar()->isTextVisible());
        QCOMPARE(w.layout()->sizeConstraint(), QLayout::SetMinimumSize);
        // The banner above the filter field.
        auto *banner = w.findChild<QFrame *>(QStringLiteral("missingTracksBanner"));
        QVERIFY(banner && banner->isHidden());
        QCOMPARE(w.layout()->indexOf(banner), 0);
    }

    // ---- Banner ----------------------------------------------------------------------------

    void bannerFollowsCountAndPaths()
    {
        // Walks one widget through a chain of states, where each step depends on the dismissal
        // before it. The order of the calls is therefore part of the test.
        AudioLibraryWidget w;
        auto *banner = w.findChild<QFrame *>(QStringLiteral("missingTracksBanner"));
        auto *label = w.findChild<QLabel *>(QStringLiteral("missingTracksLabel"));
        QPushButton *dismiss = nullptr;
        // The button is found by its text, so renaming it makes the check below fail.
        for (QPushButton *b : banner->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Dismiss"))
                dismiss = b;
        QVERIFY(dismiss);
        const QStringList abc { "/m/a.mp3", "/m/b.mp3", "/m/c.mp3" };

        w.setMissingTrackCount(3, abc);
        // isHidden() is used because the widget itself is never shown: isVisible() would be false
        // throughout, whereas showing a child clears its hidden flag even under an invisible
        // parent.
        QVERIFY(!banner->isHidden());
        // Only the start and the end of the sentence are pinned, which leaves the wording between
        // them free.
        QVERIFY(label->text().startsWith(QStringLiteral("3 track")));
        QVERIFY(label->text().endsWith(QStringLiteral("can't be found.")));
        QCOMPARE(banner->accessibleName(), label->text());

        dismiss->click();
        QVERIFY(banner->isHidden());
        // The same count and the same list again: the dismissal still holds.
        w.setMissingTrackCount(3, abc);
        QVERIFY(banner->isHidden());
        // Another order is another list.
        w.setMissingTrackCount(3, { "/m/c.mp3", "/m/b.mp3", "/m/a.mp3" });
        QVERIFY(!banner->isHidden());
        dismiss->click();
        // One path more than the dismissed list, so the banner returns with the new count.
        w.setMissingTrackCount(4, abc + QStringList { "/m/d.mp3" });
        QVERIFY(!banner->isHidden());
        QVERIFY(label->text().startsWith(QStringLiteral("4 track")));
        dismiss->click();

        // Count 0 hides and forgets the dismissal.
        w.setMissingTrackCount(0, abc);
        QVERIFY(banner->isHidden());
        // This very list was dismissed two steps earlier. It shows again only because the count of
        // 0 in between cleared the memory of that.
        w.setMissingTrackCount(4, abc + QStringList { "/m/d.mp3" });
        QVERIFY(!banner->isHidden());
        // A negative count behaves like 0 and hides the banner.
        w.setMissingTrackCount(-2, {});
        QVERIFY(banner->isHidden());
    }

    void bannerButtonsAsk()
    {
        AudioLibraryWidget w;
        auto *banner = w.findChild<QFrame *>(QStringLiteral("missingTracksBanner"));
        QSignalSpy locate(&w, &AudioLibraryWidget::locateMissingTracksRequested);
        QSignalSpy remove(&w, &AudioLibraryWidget::removeMissingTracksRequested);
        // Visits every button in the banner but clicks only the two that ask for something. A
        // count of 1 for each signal shows that both buttons exist and that neither sets off the
        // other's request.
        for (QPushButton *b : banner->findChildren<QPushButton *>()) {
            QVERIFY(!b->autoDefault());
            if (b->text() == QLatin1String("Locate..."))
                b->click();
            else if (b->text() == QLatin1String("Remove from Library..."))
                b->click();
        }
        QCOMPARE(locate.count(), 1);
        QCOMPARE(remove.count(), 1);
    }

    // The cases sit on both sides of the limit: 10 paths give 10 lines, while 11 paths give 10
    // lines plus one with "...", which is again 11. With 50 paths it is still 11.
    void bannerToolTipListsTenPaths_data()
    {
        QTest::addColumn<int>("paths");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("ellipsis");
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("ten") << 10 << 10 << false;
        QTest::newRow("eleven") << 11 << 11 << true;
        QTest::newRow("fifty") << 50 << 11 << true;
    }
    void bannerToolTipListsTenPaths()
    {
        QFETCH(int, paths);
        QFETCH(int, lines);
        QFETCH(bool, ellipsis);
        AudioLibraryWidget w;
        QStringList list;
        // Each path contains tags and an ampersand, so a tip that skips the escaping can't pass.
        for (int i = 0; i < paths; ++i)
            list.append(QStringLiteral("/music/<b>%1</b> & more.mp3").arg(i));
        w.setMissingTrackCount(paths, list);
        auto *label = w.findChild<QLabel *>(QStringLiteral("missingTracksLabel"));
        // Turns Unicode line separators into plain newlines before the final split, so either kind
        // of line break counts as one line.
        const QStringList shown
            = plainOf(label->toolTip()).split(QChar::LineSeparator).join('\n').split('\n');
        QCOMPARE(shown.size(), lines);
        // Tags in a path are shown as they stand, not read as markup.
        QCOMPARE(shown.first(), QStringLiteral("/music/<b>0</b> & more.mp3"));
        QCOMPARE(shown.last() == QLatin1String("..."), ellipsis);
        // Index 9 is the tenth path, the last one listed before the dots.
        if (ellipsis)
            QCOMPARE(shown.at(9), QStringLiteral("/music/<b>9</b> & more.mp3"));
    }

    // ---- Empty hint ------------------------------------------------------------------------

    void emptyHintFollowsTheRows()
    {
        AudioLibraryWidget w;
        auto *hint = w.findChild<QLabel *>(QStringLiteral("emptyLibraryHint"));
        QVERIFY(hint);
        // As a child of the viewport the hint lies over the area of the rows, not over the header.
        // Being transparent to the mouse, it lets clicks through to the table.
        QCOMPARE(hint->parentWidget(), w.libraryTable()->viewport());
        QVERIFY(
            hint->text().startsWith(QStringLiteral("Your library is empty.\nDrag music files")));
        QVERIFY(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!hint->isHidden());
        // Rows go directly into the table, not through a method of the panel, so the hint has to
        // react to the table's own changes.
        addRow(w.libraryTable(), QStringLiteral("One"), QString(), QString());
        QVERIFY(hint->isHidden());
        addRow(w.libraryTable(), QStringLiteral("Two"), QString(), QString());
        // Takes away one of two rows: the hint must depend on whether rows are left, not on the
        // fact that one was removed.
        w.libraryTable()->removeRow(0);
        QVERIFY(hint->isHidden());
        // Emptying by row count is a different route from removeRow(), and the hint has to come
        // back here too.
        w.libraryTable()->setRowCount(0);
        QVERIFY(!hint->isHidden());
    }

    // ---- Show-list form and buttons --------------------------------------------------------

    void showFormAsBuilt()
    {
        ShowListWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("ShowListWidget"));
        QTableWidget *table = w.showTable();
        QCOMPARE(table->columnCount(), 10);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Cover"));
        QCOMPARE(table->horizontalHeaderItem(9)->text(), QStringLiteral("Comment"));
        // Columns 4 and 5 are not in the list, so their widths are not checked here.
        const QList<QPair<int, int>> widths { { 0, 50 }, { 1, 40 }, { 2, 40 }, { 3, 120 },
            { 6, 70 }, { 7, 120 }, { 8, 55 }, { 9, 120 } };
        for (const auto &[column, width] : widths)
            QCOMPARE(table->columnWidth(column), width);
        QVERIFY(!table->horizontalHeader()->stretchLastSection());
        QVERIFY(table->horizontalHeader()->sectionsMovable());
        // Qt's own indicator is off because the delegate paints the drop line, which
        // dropLineOnlyOnAnExistingRow() checks.
        QVERIFY(!table->showDropIndicator());
        // Dragging within the show list moves by default, where the library copies.
        QCOMPARE(table->defaultDropAction(), Qt::MoveAction);
        QCOMPARE(table->accessibleName(), QStringLiteral("Show list"));
        QCOMPARE(w.orderComboBox()->count(), 2);
        QCOMPARE(w.showEndComboBox()->itemText(2), QStringLiteral("Stop and disconnect"));
        QCOMPARE(w.nextButton()->size(), QSize(36, 28));
        QCOMPARE(w.pauseShowAfterTrackPushButton()->iconSize(), QSize(24, 24));
        QCOMPARE(w.showStatsLabel()->font().family(), QStringLiteral("PT Mono"));
        const QFontMetrics m = w.playStopButton()->fontMetrics();
        // Room for the wider of the two captions plus 28 pixels, so the button need not grow when
        // its text changes. playStopTextsAndHighlight() checks that the minimum stays put.
        QVERIFY(w.playStopButton()->minimumWidth()
            >= std::max(m.horizontalAdvance(QStringLiteral("Play Show")),
                   m.horizontalAdvance(QStringLiteral("Stop Show")))
                + 28);
        QCOMPARE(
            w.removeSelectedButton()->accessibleName(), QStringLiteral("Remove selected tracks"));
    }

    void playStopTextsAndHighlight()
    {
        ShowListWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton *button = w.playStopButton();
        // Taken before the first switch, to compare with the value after the text has changed.
        const int width = button->minimumWidth();
        w.setShowPlaying(true);
        QCOMPARE(button->text(), QStringLiteral("Stop Show"));
        QCOMPARE(button->toolTip(), QStringLiteral("Stop show list playback"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Stop Show"));
        QCOMPARE(button->minimumWidth(), width);
        w.setShowPlaying(false);
        QCOMPARE(button->text(), QStringLiteral("Play Show"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Play Show"));

        // The base style shades the #1B8C3A face; count clearly green pixels.
        const auto green = [](const QImage &image) {
            // A pixel counts when its green is more than 50 above both red and blue. The plain
            // face colour has 140 against 27 and 58, so leads of 113 and 82 leave room for
            // shading. The comparison adds 1 or 0 to the sum.
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.green() > c.red() + 50 && c.green() > c.blue() + 50;
                }
            return n;
        };
        w.setPlayStopHighlighted(true);
        QImage image = button->grab().toImage();
        // More than half of the button must be green, which the caption and the border can't
        // prevent but a mere green outline would not reach.
        QVERIFY(green(image) > image.width() * image.height() / 2);
        w.setPlayStopHighlighted(false);
        // Switching the highlight off has to remove the style sheet altogether, not replace it
        // with another colour.
        QVERIFY(button->styleSheet().isEmpty());
        image = button->grab().toImage();
        QCOMPARE(green(image), 0);
    }

    // Covers all four combinations of the two flags. An empty colour stands for "no style sheet".
    // The name serves as both tool tip and accessible name, while the description tells armed and
    // paused apart.
    void pauseAfterTrackPrecedence_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("idle") << false << false << QString() << "Pause show after current track"
                              << QString();
        QTest::newRow("armed") << true << false << "#C8881B"
                               << "Continue show playback"
                               << "Show pauses after the current track";
        QTest::newRow("paused") << false << true << "#1B8C3A"
                                << "Continue show playback"
                                << "Show is paused";
        QTest::newRow("paused wins over armed") << true << true << "#1B8C3A"
                                                << "Continue show playback"
                                                << "Show is paused";
    }
    void pauseAfterTrackPrecedence()
    {
        QFETCH(bool, armed);
        QFETCH(bool, paused);
        QFETCH(QString, colour);
        QFETCH(QString, name);
        QFETCH(QString, description);
        ShowListWidget w;
        QPushButton *button = w.pauseShowAfterTrackPushButton();
        // From another state, so that every field is seen to change.
        w.setPauseAfterTrackState(true, !armed, !paused);
        // The call before this one passed both flags inverted. For the "armed" row it set paused
        // only, so the colour and the description must really change here to match.
        w.setPauseAfterTrackState(true, armed, paused);
        QCOMPARE(button->styleSheet().isEmpty(), colour.isEmpty());
        if (!colour.isEmpty())
            QVERIFY(button->styleSheet().contains(colour));
        QCOMPARE(button->toolTip(), name);
        QCOMPARE(button->accessibleName(), name);
        QCOMPARE(button->accessibleDescription(), description);
    }

    // Setting the index from code must not look like a choice by the user, so no change signal may
    // come out.
    void showEndSetQuietly()
    {
        ShowListWidget w;
        QSignalSpy changed(w.showEndComboBox(), &QComboBox::currentIndexChanged);
        w.setShowEndIndexQuietly(2);
        QCOMPARE(w.showEndComboBox()->currentIndex(), 2);
        QCOMPARE(changed.count(), 0);
        // Checks that signals work again afterwards; a combo box left blocked would swallow the
        // user's next choice.
        QVERIFY(!w.showEndComboBox()->signalsBlocked());
    }

    // The table has rows 0 to 2, so -1 and 3 lie just outside on either side. Both must draw
    // nothing.
    void dropLineOnlyOnAnExistingRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("below");
        QTest::newRow("none") << -1 << false;
        QTest::newRow("top of the first") << 0 << false;
        QTest::newRow("bottom of the last") << 2 << true;
        QTest::newRow("past the last") << 3 << false;
    }
    void dropLineOnlyOnAnExistingRow()
    {
        QFETCH(int, row);
        QFETCH(bool, below);
        Panel p(QStringLiteral("show"));
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        // Writes the delegate's fields directly instead of simulating a drag. No update() is
        // needed, since grabbing the viewport renders it anew.
        p.show->showListDelegate()->dropIndicatorRow = row;
        p.show->showListDelegate()->dropIndicatorBelow = below;
        const QImage image = p.grabViewport();
        // The expected length of the line: from the left edge of column 0 over the sum of all
        // section widths. It is capped at the image width below, because columns beyond the
        // viewport aren't painted.
        const int lineWidth = p.cell(0, 0).left() + p.table()->horizontalHeader()->length();
        int rowsWithLine = 0;
        // Scans the image one pixel row at a time, so a line drawn at a wrong height is found as
        // well.
        for (int y = 0; y < image.height(); ++y) {
            // The separator lies over one pixel row of a bottom line.
            const int n = count(image, QRect(0, y, image.width(), 1), kDropLine, 12);
            if (n > 0) {
                ++rowsWithLine;
                // Across every column of the row.
                QVERIFY(n >= std::min(lineWidth, image.width()) - 2);
                const QRect r = p.cell(row, 0);
                // For a line below the row this is the cell's last pixel row, otherwise its first.
                // One pixel of difference is allowed either way.
                const int edge = below ? r.bottom() : r.top();
                QVERIFY2(std::abs(y - edge) <= 1, qPrintable(QString::number(y)));
            }
        }
        // Keeps the loop from passing without having checked anything: a valid row must show a
        // line, and -1 or 3 must show none.
        QCOMPARE(rowsWithLine > 0, row >= 0 && row < 3);
    }

    // ---- Shared: badges, texts, colours ----------------------------------------------------

    void deckBadgesAndTexts_data()
    {
        addKinds();
        QTest::newRow("library") << QStringLiteral("library");
        QTest::newRow("show list") << QStringLiteral("show");
    }
    void deckBadgesAndTexts()
    {
        QFETCH(QString, kind);
        Panel p(kind);
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));

        // Both decks on the same row is the crowded case, where two badges share one cell.
        p.setDeckRows(1, 1);
        QImage image = p.grabViewport();
        const QRect both = p.cell(1, 1);
        // The threshold of 20 pixels asks for a real badge rather than a few stray pixels of
        // similar colour.
        QVERIFY(count(image, both, kDeckA) > 20);
        QVERIFY(count(image, both, kDeckB) > 20);
        // Side by side: A left of B, the pair about the cell's centre.
        const int ax = meanX(image, both, kDeckA);
        const int bx = meanX(image, both, kDeckB);
        QVERIFY(ax < both.center().x() && bx > both.center().x());
        QCOMPARE(p.deckAccessibleText(1), QStringLiteral("Loaded on Deck A and Deck B"));
        QVERIFY(p.help(1, 1));
        QCOMPARE(QToolTip::text(), QStringLiteral("Loaded on Deck A and Deck B"));

        // Moves both decks off row 1, so this also checks that the old badges and their accessible
        // text are cleared.
        p.setDeckRows(0, 2);
        image = p.grabViewport();
        QCOMPARE(count(image, both, kDeckA) + count(image, both, kDeckB), 0);
        QVERIFY(count(image, p.cell(0, 1), kDeckA) > 20);
        QCOMPARE(count(image, p.cell(0, 1), kDeckB), 0);
        QVERIFY(count(image, p.cell(2, 1), kDeckB) > 20);
        // A badge on its own sits in the middle of the cell, within 2 pixels, and not where it
        // stood in the pair.
        QVERIFY(std::abs(meanX(image, p.cell(0, 1), kDeckA) - p.cell(0, 1).center().x()) <= 2);
        QCOMPARE(p.deckAccessibleText(0), QStringLiteral("Loaded on Deck A"));
        QCOMPARE(p.deckAccessibleText(1), QString());
        QCOMPARE(p.deckAccessibleText(2), QStringLiteral("Loaded on Deck B"));

        // -1 means that a deck has no row. The whole viewport is searched this time, not just the
        // Deck column.
        p.setDeckRows(-1, -1);
        image = p.grabViewport();
        QCOMPARE(count(image, image.rect(), kDeckA) + count(image, image.rect(), kDeckB), 0);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(p.deckAccessibleText(row), QString());
    }

    void rowBackgrounds_data()
    {
        addKinds();
        QTest::newRow("library") << QStringLiteral("library");
        QTest::newRow("show list") << QStringLiteral("show");
    }
    void rowBackgrounds()
    {
        QFETCH(QString, kind);
        Panel p(kind);
        // The last argument marks the row as missing. These become rows 3 and 4, after the three
        // normal ones.
        addRow(p.table(), QStringLiteral("Gone"), QString(), QString(), true);
        addRow(p.table(), QStringLiteral("Gone too"), QString(), QString(), true);
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        p.table()->selectionModel()->clearSelection();
        p.table()->setFocus();
        // Adds a whole row to the selection without touching the rows already selected or the
        // current cell.
        const auto select = [&p](int row) {
            p.table()->selectionModel()->select(p.table()->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        // Row 1 is normal and row 4 is missing. With rows 0 and 3 left unselected, all four
        // pairings of missing and selected are on screen at once.
        select(1);
        select(4);
        const QImage image = p.grabViewport();
        const QColor base = p.table()->palette().color(QPalette::Active, QPalette::Base);
        // Sample an empty stretch of the Album column, away from the separator.
        const auto sample = [&](int row) {
            // Album is empty because the fixture rows are given none, so no text is in the way.
            // Three pixels below the top is far from the separator at the bottom edge.
            const QRect r = p.cell(row, 5);
            return image.pixelColor(r.center().x(), r.top() + 3);
        };
        QVERIFY2(near(sample(0), base), qPrintable(sample(0).name()));
        // A normal selected row is a tint over the base colour, at alpha 64 of 255 or about a
        // quarter. The missing rows are compared with full colours that need no mixing.
        QVERIFY2(near(sample(1), over(base, kSelected, 64)), qPrintable(sample(1).name()));
        QVERIFY2(near(sample(3), kMissing), qPrintable(sample(3).name()));
        QVERIFY2(near(sample(4), kMissingSelected), qPrintable(sample(4).name()));
        // The row separator: white at alpha 15 on the dark scheme.
        const QRect r = p.cell(0, 5);
        QVERIFY(near(image.pixelColor(r.center().x(), r.bottom()), over(base, Qt::white, 15)));
        // No focus frame or hover: the current cell looks like its row.
        p.table()->selectionModel()->setCurrentIndex(
            p.table()->model()->index(0, 5), QItemSelectionModel::NoUpdate);
        const QImage again = p.grabViewport();
        // Samples close to the cell's left edge, where a focus frame or a highlight of the current
        // cell would show. NoUpdate left the selection alone, so plain base colour is expected.
        QVERIFY(near(again.pixelColor(r.left() + 1, r.top() + 3), base));
    }

    void separatorFollowsTheScheme_data()
    {
        QTest::addColumn<bool>("light");
        QTest::newRow("light: black at alpha 25") << true;
        QTest::newRow("dark: white at alpha 15") << false;
    }
    void separatorFollowsTheScheme()
    {
        QFETCH(bool, light);
        // Set before the panel is built, so that both construction and painting happen under the
        // scheme being tested.
        ColorScheme::set(light ? ColorScheme::Light : ColorScheme::Dark);
        Panel p(QStringLiteral("library"));
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        const QImage image = p.grabViewport();
        // The picture is already taken, so dark can return here, ahead of the colour checks below
        // that might end the test early.
        ColorScheme::set(ColorScheme::Dark);
        const QColor base = p.table()->palette().color(QPalette::Active, QPalette::Base);
        const QColor line = light ? over(base, Qt::black, 25) : over(base, Qt::white, 15);
        const QRect r = p.cell(1, 5);
        // Along the whole bottom edge, and only there.
        QCOMPARE(count(image, QRect(r.left(), r.bottom(), r.width(), 1), line, 1), r.width());
        // One pixel higher must be plain base colour again, which proves that the line is a single
        // pixel thick.
        QVERIFY(near(image.pixelColor(r.center().x(), r.bottom() - 1), base));
    }

    void coverPlaceholders_data()
    {
        addKinds();
        QTest::newRow("library") << QStringLiteral("library");
        QTest::newRow("show list") << QStringLiteral("show");
    }
    void coverPlaceholders()
    {
        QFETCH(QString, kind);
        Panel p(kind);
        // The second flag is set only for this row, which becomes row 3 and is expected to show a
        // different glyph colour below.
        addRow(p.table(), QStringLiteral("Radio"), QString(), QString(), false, true);
        // A uid with the cover flag but no library open: still the placeholder.
        p.table()->item(0, 2)->setData(TrackItemRoles::TrackUidRole, 7);
        p.table()->item(0, 2)->setData(TrackItemRoles::HasCoverRole, true);
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        const QImage image = p.grabViewport();
        // One row of each sort: 0 claims a cover that can't be loaded, 1 has none, and 3 carries
        // the extra flag.
        for (int row : { 0, 1, 3 }) {
            const QRect cell = p.cell(row, 2);
            const QPoint c = cell.center();
            // The corners are inclusive, so this is 32 by 32 pixels: a centre at x = 100 gives 85
            // to 116.
            const QRect square(QPoint(c.x() - 15, c.y() - 15), QPoint(c.x() + 16, c.y() + 16));
            // The square's corners are the placeholder grey; nothing spills out.
            QVERIFY(near(image.pixelColor(square.topLeft()), kPlaceholder));
            QVERIFY(near(image.pixelColor(square.bottomRight()), kPlaceholder));
            // The pixel diagonally outside the corner must differ, so a larger square would fail.
            QVERIFY(!near(image.pixelColor(square.topLeft() - QPoint(1, 1)), kPlaceholder));
        }
        // Counts a colour in the 25 by 25 pixels around the cell's centre, with a tolerance of 10.
        // The greys 0x2A, 0x50 and 0x78 lie about 40 apart, so background and glyphs can't be
        // confused.
        const auto glyphPixels = [&](int row, const QColor &colour) {
            const QRect cell = p.cell(row, 2);
            return count(image, QRect(cell.center() - QPoint(12, 12), QSize(25, 25)), colour, 10);
        };
        QVERIFY(glyphPixels(3, QColor(0x78, 0x78, 0x78)) > 5);
        // Row 1 must not have the lighter glyph; the next check makes sure that it has the darker
        // one instead of none.
        QCOMPARE(glyphPixels(1, QColor(0x78, 0x78, 0x78)), 0);
        QVERIFY(glyphPixels(1, QColor(0x50, 0x50, 0x50)) > 5);
    }

    void coverFromTheLibrary()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // A track whose cover is a wide picture in the store: scaled to fit
        // 32 x 32 it is 32 x 16.
        const QString hash(64, QLatin1Char('5'));
        // The uid of 3 is what ties the parts together: the database row, the pixmap lookup and
        // the role set on the table item all use it.
        QVERIFY(rig.sql(QStringLiteral("INSERT INTO tracks (uid, file_name, extension, file_hash, "
                                       "has_cover, cover_extension) VALUES (3, 'f', 'mp3', '%1', "
                                       "1, 'png');")
                            .arg(hash)));
        // The library supplies the path, so the test needn't know how the store is laid out. The
        // folder has to be made first, because saving an image doesn't create it.
        const QString coverPath = rig.lib->coverFilePath(hash, QStringLiteral("png"));
        QVERIFY(QDir().mkpath(QFileInfo(coverPath).path()));
        QImage picture(128, 64, QImage::Format_RGB32);
        picture.fill(QColor(0xFF, 0x00, 0xFF));
        QVERIFY(picture.save(coverPath, "PNG"));
        // Confirms that the library finds the picture by itself, so a failure further down points
        // to the painting.
        QVERIFY(!rig.lib->coverPixmap(3).isNull());

        AudioLibraryWidget w;
        addRow(w.libraryTable(), QStringLiteral("Song"), QString(), QString());
        // The item gets only the uid and the flag, and no picture is handed to the widget.
        w.libraryTable()->item(0, 2)->setData(TrackItemRoles::TrackUidRole, 3);
        w.libraryTable()->item(0, 2)->setData(TrackItemRoles::HasCoverRole, true);
        w.resize(900, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage image = w.libraryTable()->viewport()->grab().toImage();
        const QRect cell = w.libraryTable()->visualRect(w.libraryTable()->model()->index(0, 2));
        const int cover = count(image, cell, QColor(0xFF, 0x00, 0xFF));
        // The ideal is 32 x 16 = 512 pixels. The bounds of 392 and 544 allow for soft edges but
        // rule out an unscaled, stretched or cropped picture.
        QVERIFY2(cover > 28 * 14 && cover <= 32 * 17, qPrintable(QString::number(cover)));
        // Once a cover is drawn, no placeholder grey may remain in the strips above and below it.
        QCOMPARE(count(image, cell, kPlaceholder), 0);
    }

    // ---- Shared: tool tips -----------------------------------------------------------------

    void toolTips_data()
    {
        addKinds();
        QTest::newRow("library") << QStringLiteral("library");
        QTest::newRow("show list") << QStringLiteral("show");
    }
    void toolTips()
    {
        QFETCH(QString, kind);
        Panel p(kind);
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        p.setDeckRows(0, 2);

        QVERIFY(p.help(0, 1));
        QCOMPARE(QToolTip::text(), QStringLiteral("Loaded on Deck A"));
        QVERIFY(p.help(2, 1));
        QCOMPARE(QToolTip::text(), QStringLiteral("Loaded on Deck B"));

        // A title from a file's tags is shown as it stands.
        p.table()->item(1, 3)->setText(QStringLiteral("<b>Loud</b> & <i>proud</i>"));
        // The tip is compared through plainOf(), because the delegate may escape the title as it
        // likes as long as the user reads the original text.
        QVERIFY(p.help(1, 3));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(plainOf(QToolTip::text()), QStringLiteral("<b>Loud</b> & <i>proud</i>"));

        // The item's own tool tip wins over its text.
        p.table()->item(0, 4)->setToolTip(QStringLiteral("Artist: Ann"));
        // This cell also has a text, "Ann", so the result shows which of the two is preferred.
        QVERIFY(p.help(0, 4));
        QCOMPARE(QToolTip::text(), QStringLiteral("Artist: Ann"));

        // An empty cell hides the tip that shows.
        QVERIFY(p.help(1, 3));
        QTRY_VERIFY(QToolTip::isVisible());
        // A tip was made visible just before, so there is something to hide. The event still
        // counts as handled, even though the cell has nothing to show.
        QVERIFY(p.help(1, 5));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // ---- Shared: keys ----------------------------------------------------------------------

    void keys_data()
    {
        // These five columns are filled in this order: the helper below streams the kind, and each
        // row then adds the remaining four values.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<bool>("removes");
        for (const QString &kind : { QStringLiteral("library"), QStringLiteral("show") }) {
            // Returns the row's data object by reference, so the caller can go on streaming. The
            // kind goes into the name as well, which keeps the 22 names unique over both passes.
            const auto row = [&kind](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(kind + QLatin1Char(' ') + QLatin1String(name)))
                    << kind;
            };
            // Return and Enter activate when plain, from the keypad or with Alt; with Shift, Ctrl
            // or Meta they don't. Delete and Backspace remove with each modifier combination
            // listed.
            row("Return") << int(Qt::Key_Return) << 0 << true << false;
            row("Enter") << int(Qt::Key_Enter) << 0 << true << false;
            row("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false;
            row("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << true << false;
            row("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << false;
            row("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
            row("Meta+Enter") << int(Qt::Key_Enter) << int(Qt::MetaModifier) << false << false;
            row("Delete") << int(Qt::Key_Delete) << 0 << false << true;
            row("Ctrl+Shift+Delete")
                << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
                << true;
            row("Backspace") << int(Qt::Key_Backspace) << 0 << false << true;
            row("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << false << true;
        }
    }
    void keys()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, activates);
        QFETCH(bool, removes);
        Panel p(kind);
        QSignalSpy activated(p.widget(), p.activatedSignal());
        // Removal is watched at the button and not at a signal of the panel: the key is expected
        // to act as a click on it.
        QSignalSpy removed(p.removeButton(), &QPushButton::clicked);

        // Without a current item nothing activates.
        p.table()->setCurrentIndex(QModelIndex());
        QTest::keyClick(p.table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // No row could be reported here, so activation must stay silent. Removal doesn't depend on
        // a current item, as the final count shows.
        QCOMPARE(activated.count(), 0);

        p.table()->setCurrentCell(2, 3);
        QTest::keyClick(p.table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(activated.count(), activates ? 1 : 0);
        if (activates)
            QCOMPARE(activated.first().first().toInt(), 2);
        // Two clicks, one for each key press: the first without a current item and the second with
        // one.
        QCOMPARE(removed.count(), removes ? 2 : 0);
    }

    void contextMenuOnlyFromTheKeyboard_data()
    {
        addKinds();
        QTest::newRow("library") << QStringLiteral("library");
        QTest::newRow("show list") << QStringLiteral("show");
    }
    void contextMenuOnlyFromTheKeyboard()
    {
        QFETCH(QString, kind);
        Panel p(kind);
        p.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.widget()));
        QSignalSpy menu(p.widget(), p.menuSignal());
        p.table()->setCurrentCell(1, 4);
        // The mouse event comes first and must leave the count at 0, so the single signal counted
        // later can only stem from the keyboard event.
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(p.table(), &byMouse);
        QCOMPARE(menu.count(), 0);
        QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(p.table(), &byKey);
        QCOMPARE(menu.count(), 1);
        // Row and position come from the current cell. The event's own point (5, 5) is ignored,
        // and the menu position is the centre of that cell in global coordinates.
        QCOMPARE(menu.first().at(0).toInt(), 1);
        const QRect r = p.table()->visualRect(p.table()->currentIndex());
        QCOMPARE(menu.first().at(1).toPoint(), p.table()->viewport()->mapToGlobal(r.center()));
    }

    // ---- Row description -------------------------------------------------------------------

    void rowDescription()
    {
        AudioLibraryWidget w;
        QTableWidget *t = w.libraryTable();
        addRow(t, QStringLiteral("Song"), QStringLiteral("Band"), QStringLiteral("3:45"), true);
        addRow(t, QString(), QString(), QString());
        // The last two arguments are the rows loaded on deck A and deck B; a deck is mentioned
        // only when its row equals the one described.
        QCOMPARE(trackRowDescription(t, 0, 0, 0),
            QStringLiteral("Song by Band, 3:45, loaded on Deck A and Deck B, file missing"));
        QCOMPARE(trackRowDescription(t, 0, -1, 0),
            QStringLiteral("Song by Band, 3:45, loaded on Deck B, file missing"));
        // With empty cells the title falls back to "Untitled", and the artist and duration drop
        // out together with their separators.
        QCOMPARE(trackRowDescription(t, 1, 1, -1), QStringLiteral("Untitled, loaded on Deck A"));
        // The table has two rows, so row 5 doesn't exist and the description is empty.
        QCOMPARE(trackRowDescription(t, 5, -1, -1), QString());
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is declared in a source
// file; without it the meta-object code would be missing at link time.
ORVIX_TEST_MAIN(TestTrackTableViews)
#include "tst_TrackTableViews.moc"
