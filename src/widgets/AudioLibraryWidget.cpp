/*
 * Completes the form with fonts, column widths, a banner and an empty-table hint, and turns keys
 * pressed in the table into signals. The form has to be set up first, because everything else is
 * attached to its widgets. The deck rows are stored in the delegate, where the spoken row
 * description reads them, so a deck change is written there before texts and view are refreshed.
 * The free functions at the end get their table as an argument and keep no state.
 */
#include "AudioLibraryWidget.h"

#include "ui_AudioLibraryWidget.h"

#include "foundation/Util.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/LibraryItemDelegate.h"
#include "widgets/TrackCellPainter.h"
#include "widgets/TrackItemRoles.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

#include <iterator>

namespace {

// Limits the paths listed in the banner's tooltip, not the number of tracks it reports.
constexpr int kBannerPathLines = 10;
constexpr int kMinimumButtonHeight = 28;

// For the free functions, which have no tr() of their own. The context has to match the one in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("AudioLibraryWidget", text);
}

} // namespace

AudioLibraryWidget::AudioLibraryWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AudioLibraryWidget)
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    // Key events of the table pass through eventFilter() before the table sees them.
    m_ui->libraryTable->installEventFilter(this);
    // Arrow keys move between cells; Tab leaves the table.
    m_ui->libraryTable->setTabKeyNavigation(false);

    // The hidden bar keeps its place in the layout, so nothing moves when a scan shows or hides
    // it.
    QSizePolicy barPolicy = m_ui->metadataScanProgressBar->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    m_ui->metadataScanProgressBar->setSizePolicy(barPolicy);
    m_ui->metadataScanProgressBar->hide();

    QFont stats = m_ui->libraryStatsLabel->font();
    stats.setFamily(QStringLiteral("PT Mono"));
    // If the named family is not installed, the hint steers font matching to another fixed-width
    // font.
    stats.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    m_ui->libraryStatsLabel->setFont(stats);

    // The view does not take ownership of a delegate; this widget does, as its parent.
    m_delegate = new LibraryItemDelegate(this);
    m_ui->libraryTable->setItemDelegate(m_delegate);
    // The deck rows are read at the time of each call, so a later deck change needs no new
    // registration.
    setAccessibleRowDescriber(m_ui->libraryTable, [this](int row) {
        return trackRowDescription(
            m_ui->libraryTable, row, m_delegate->deckARow, m_delegate->deckBRow);
    });

    QTableWidget *table = m_ui->libraryTable;
    QHeaderView *header = table->horizontalHeader();
    // Indexed by column. -1 leaves a width alone: column 7 is hidden below, column 8 keeps the
    // width it has.
    const int widths[] = { 40, 40, 40, 200, 150, 150, 65, -1, -1, 55 };
    for (int column = 0; column < int(std::size(widths)); ++column)
        if (widths[column] > 0)
            table->setColumnWidth(column, widths[column]);
    table->setColumnHidden(7, true);
    table->setIconSize(QSize(32, 32));
    table->verticalHeader()->setDefaultSectionSize(36);
    header->setHighlightSections(false);

    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("AudioLibraryWidget"));

    // The text is measured with the font the button has now, so this follows the font conversion
    // above.
    fitButtonToText(m_ui->libraryMenuButton, 40);
    fitButtonToText(m_ui->selectAllButton, 28);
    fitButtonToText(m_ui->deselectAllButton, 28);
    fitButtonToText(m_ui->addToShowButton, 28);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetMinimumSize);

    buildBanner();
    buildEmptyHint();
}

AudioLibraryWidget::~AudioLibraryWidget()
{
    // Frees only the struct of pointers; the widgets are children and go with the QWidget base.
    delete m_ui;
}

QTableWidget *AudioLibraryWidget::libraryTable() const
{
    return m_ui->libraryTable;
}
QLineEdit *AudioLibraryWidget::filterLineEdit() const
{
    return m_ui->filterLineEdit;
}
QPushButton *AudioLibraryWidget::libraryMenuButton() const
{
    return m_ui->libraryMenuButton;
}
QPushButton *AudioLibraryWidget::selectAllButton() const
{
    return m_ui->selectAllButton;
}
QPushButton *AudioLibraryWidget::deselectAllButton() const
{
    return m_ui->deselectAllButton;
}
QPushButton *AudioLibraryWidget::addToShowButton() const
{
    return m_ui->addToShowButton;
}
QProgressBar *AudioLibraryWidget::metadataScanProgressBar() const
{
    return m_ui->metadataScanProgressBar;
}
QLabel *AudioLibraryWidget::libraryStatsLabel() const
{
    return m_ui->libraryStatsLabel;
}
QPushButton *AudioLibraryWidget::removeSelectedButton() const
{
    return m_ui->removeSelectedButton;
}

// Needs the form's layout to take the top place in it. The banner starts hidden and is shown by
// setMissingTrackCount().
void AudioLibraryWidget::buildBanner()
{
    m_banner = new QFrame(this);
    m_banner->setObjectName(QStringLiteral("missingTracksBanner"));
    m_banner->setFrameShape(QFrame::StyledPanel);
    // The id selector confines border and colour to the frame; without it the label and buttons
    // inside would take them too.
    m_banner->setStyleSheet(QStringLiteral(
        "#missingTracksBanner { background-color: rgba(200, 60, 60, 60); border: 1px solid "
        "rgba(200, 60, 60, 160); border-radius: 4px; }"));
    auto *row = new QHBoxLayout(m_banner);
    row->setContentsMargins(8, 4, 4, 4);
    m_bannerLabel = new QLabel(m_banner);
    m_bannerLabel->setObjectName(QStringLiteral("missingTracksLabel"));
    m_bannerLabel->setWordWrap(true);
    m_bannerLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bannerLabel->setTextFormat(Qt::PlainText);
    row->addWidget(m_bannerLabel, 1);
    const auto addButton = [this, row](const QString &text) {
        auto *button = new QPushButton(text, m_banner);
        // Inside a dialog, an auto-default button could be clicked by Return pressed in another
        // field.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    connect(addButton(tr("Locate...")), &QPushButton::clicked, this,
        &AudioLibraryWidget::locateMissingTracksRequested);
    connect(addButton(tr("Remove from Library...")), &QPushButton::clicked, this,
        &AudioLibraryWidget::removeMissingTracksRequested);
    connect(
        addButton(tr("Dismiss")), &QPushButton::clicked, this, &AudioLibraryWidget::dismissBanner);
    m_banner->hide();
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, m_banner);
}

// A dismissal is tied to the exact count and list of paths, order included. After dismissing 3
// tracks, a report of 4 shows the banner again. A count below 1 hides it and forgets the
// dismissal, so the same tracks going missing later are reported anew.
void AudioLibraryWidget::setMissingTrackCount(int count, const QStringList &paths)
{
    m_missingTrackCount = count;
    m_missingPaths = paths;
    if (count < 1) {
        m_dismissedCount = 0;
        m_dismissedPaths.clear();
        m_banner->hide();
        return;
    }
    if (count == m_dismissedCount && paths == m_dismissedPaths)
        return;

    QStringList lines;
    // Twelve paths give ten lines and a closing "...".
    for (qsizetype i = 0; i < std::min<qsizetype>(paths.size(), kBannerPathLines); ++i)
        lines.append(QDir::toNativeSeparators(paths.at(i)));
    if (paths.size() > kBannerPathLines)
        lines.append(QStringLiteral("..."));
    m_bannerLabel->setText(tr("%n track(s) can't be found.", nullptr, count));
    // Paths come from the disk: never read as rich text.
    m_bannerLabel->setToolTip(TrackCellPainter::plainToolTip(lines.join(QLatin1Char('\n'))));
    // A frame has no text of its own for a screen reader to use as its name.
    m_banner->setAccessibleName(m_bannerLabel->text());
    m_banner->show();
}

// Remembers what was on display, for setMissingTrackCount() to compare with the next report.
void AudioLibraryWidget::dismissBanner()
{
    m_dismissedCount = m_missingTrackCount;
    m_dismissedPaths = m_missingPaths;
    m_banner->hide();
}

void AudioLibraryWidget::buildEmptyHint()
{
    QWidget *viewport = m_ui->libraryTable->viewport();
    // A layout on the viewport keeps the hint centred when the table is resized.
    auto *column = new QVBoxLayout(viewport);
    m_emptyLibraryHint = new QLabel(viewport);
    m_emptyLibraryHint->setObjectName(QStringLiteral("emptyLibraryHint"));
    m_emptyLibraryHint->setText(tr("Your library is empty.") + QLatin1Char('\n')
        + tr("Drag music files or folders here, or use Audio Library \u25B8 Add Files... / Add "
             "Folder..."));
    m_emptyLibraryHint->setAlignment(Qt::AlignCenter);
    m_emptyLibraryHint->setWordWrap(true);
    // Clicks on the hint go through to the table's viewport.
    m_emptyLibraryHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = m_emptyLibraryHint->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    m_emptyLibraryHint->setPalette(palette);
    column->addWidget(m_emptyLibraryHint);

    QAbstractItemModel *model = m_ui->libraryTable->model();
    // The table's rows are filled from outside, so the hint follows the model's signals. The
    // direct call afterwards sets the state before any signal has come.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AudioLibraryWidget::updateEmptyHint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AudioLibraryWidget::updateEmptyHint);
    updateEmptyHint();
}

void AudioLibraryWidget::updateEmptyHint()
{
    m_emptyLibraryHint->setVisible(m_ui->libraryTable->rowCount() == 0);
}

void AudioLibraryWidget::setDeckRows(int deckARow, int deckBRow)
{
    // The old rows are collected before they are overwritten, so that a row losing its deck is
    // refreshed too. With deck A moving from row 2 to 5 and deck B at -1, the list is 2, -1, 5,
    // -1: row 2 is emptied and row 5 gets the Deck A text.
    const QList<int> rows { m_delegate->deckARow, m_delegate->deckBRow, deckARow, deckBRow };
    m_delegate->deckARow = deckARow;
    m_delegate->deckBRow = deckBRow;
    updateDeckAccessibleTexts(m_ui->libraryTable, rows, deckARow, deckBRow);
    // The delegate's rows are plain fields that notify nobody, so the repaint is requested here.
    m_ui->libraryTable->viewport()->update();
}

bool AudioLibraryWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps a handled key from the table, which would otherwise act on it as well.
    if (watched == m_ui->libraryTable
        && handleTrackTableKeys(
            m_ui->libraryTable, event, m_ui->removeSelectedButton,
            [this](int row) { emit rowActivated(row); },
            [this](int row, QPoint at) { emit rowContextMenuRequested(row, at); }))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Negative rows stand for an empty deck and are skipped, as are rows without an item in the deck
// column. A row listed twice simply gets the same text again.
void updateDeckAccessibleTexts(
    QTableWidget *table, const QList<int> &rows, int deckARow, int deckBRow)
{
    if (!table)
        return;
    for (int row : rows) {
        if (row < 0)
            continue;
        QTableWidgetItem *item = table->item(row, TrackCellPainter::DeckColumn);
        if (!item)
            continue;
        QString text;
        // The slot is 1 for deck A, 2 for deck B and 3 for both; other values leave the text
        // empty, which erases an earlier one.
        switch (TrackCellPainter::deckSlot(row, deckARow, deckBRow)) {
        case 3:
            // The macro only marks the literal for the translation tools; translated() does the
            // lookup at run time.
            text = translated(
                QT_TRANSLATE_NOOP("AudioLibraryWidget", "Loaded on Deck A and Deck B"));
            break;
        case 1:
            text = translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "Loaded on Deck A"));
            break;
        case 2:
            text = translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "Loaded on Deck B"));
            break;
        default:
            break;
        }
        item->setData(Qt::AccessibleTextRole, text);
    }
}

// Empty parts are left out rather than read as gaps: a row titled "Intro" without artist, lasting
// 2:10 on deck B, gives "Intro, 2:10, loaded on Deck B". A row outside the table gives an empty
// string.
QString trackRowDescription(QTableWidget *table, int row, int deckARow, int deckBRow)
{
    if (!table || row < 0 || row >= table->rowCount())
        return {};
    const auto text = [table, row](int column) {
        // A cell that was never filled has no item and counts as empty text.
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    QStringList parts;
    QString title = text(3);
    if (title.isEmpty())
        title = translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "Untitled"));
    const QString artist = text(4);
    // Passing both values to one arg() call replaces them in a single pass, so a title that
    // contains "%2" stays as it is.
    parts.append(artist.isEmpty()
            ? title
            : translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "%1 by %2")).arg(title, artist));
    const QString duration = text(6);
    if (!duration.isEmpty())
        parts.append(duration);
    switch (TrackCellPainter::deckSlot(row, deckARow, deckBRow)) {
    case 3:
        parts.append(
            translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "loaded on Deck A and Deck B")));
        break;
    case 1:
        parts.append(translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "loaded on Deck A")));
        break;
    case 2:
        parts.append(translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "loaded on Deck B")));
        break;
    default:
        break;
    }
    // The missing flag is kept on the title cell's item, not on the row.
    const QTableWidgetItem *titleItem = table->item(row, 3);
    if (titleItem && titleItem->data(TrackItemRoles::MissingRole).toBool())
        parts.append(translated(QT_TRANSLATE_NOOP("AudioLibraryWidget", "file missing")));
    return parts.join(QStringLiteral(", "));
}

// Only ever raises a minimum. A text 60 pixels wide with an extra of 28 needs 88; a button whose
// minimum is already 100 keeps it.
void fitButtonToText(QAbstractButton *button, int extra)
{
    if (!button)
        return;
    const int width = button->fontMetrics().horizontalAdvance(button->text()) + extra;
    if (button->minimumWidth() < width)
        button->setMinimumWidth(width);
    if (button->minimumHeight() < kMinimumButtonHeight)
        button->setMinimumHeight(kMinimumButtonHeight);
}

// Takes events of any type; the cast to a key event is made only after the type is checked. False
// leaves the event to the caller.
bool handleTrackTableKeys(QTableWidget *table, QEvent *event, QAbstractButton *removeButton,
    const std::function<void(int)> &activate, const std::function<void(int, QPoint)> &contextMenu)
{
    switch (itemViewKeyAction(table, event)) {
    case 1:
        activate(table->currentRow());
        return true;
    case 2: {
        // A menu opened by key has no mouse position, so the centre of the current cell is used,
        // in global coordinates.
        const QRect rect = table->visualRect(table->currentIndex());
        contextMenu(table->currentRow(), table->viewport()->mapToGlobal(rect.center()));
        return true;
    }
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        // Ctrl+Tab leaves the table as Tab does, so that no key combination keeps a
        // keyboard user inside it.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab)
            && (press->modifiers() & Qt::ControlModifier)) {
            // Only Ctrl is removed: Shift stays, so the backward direction is kept. The copy
            // passes the table's event filter again, but without Ctrl it does not match here a
            // second time.
            QKeyEvent plain(QEvent::KeyPress, key, press->modifiers() & ~Qt::ControlModifier);
            QCoreApplication::sendEvent(table, &plain);
            return true;
        }
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // click() does nothing on a disabled button, so the keys obey the same condition as
            // the mouse. The key counts as handled either way.
            if (removeButton)
                removeButton->click();
            return true;
        }
    }
    return false;
}
