/*
 * Sets up the show-list panel from its form and turns state given by the caller into button texts,
 * colours and deck marks. The constructor does the one-time work: fonts first, then the table with
 * its delegate and event filter, then minimum widths measured from the translated texts. After
 * that the setters only change the look, and key and context-menu events of the table leave
 * through eventFilter as the two row signals. The deck rows live in the delegate, where both the
 * painting and the row descriptions read them.
 */
#include "ShowListWidget.h"

#include "ui_ShowListWidget.h"

#include "foundation/Util.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/ShowListItemDelegate.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// Only ever raises the minimum, so a larger one from the form stays.
void raiseMinimumWidth(QWidget *widget, int width)
{
    if (widget->minimumWidth() < width)
        widget->setMinimumWidth(width);
}

// A style sheet set at run time shows only after the style is applied anew.
void restyle(QWidget *widget, const QString &styleSheet)
{
    widget->setStyleSheet(styleSheet);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

ShowListWidget::ShowListWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ShowListWidget)
{
    m_ui->setupUi(this);
    // Comes before the text widths are measured below, as those hold only for the font in use at
    // that time.
    Util::convertFontsToPixelSize(this);

    QFont stats = m_ui->showStatsLabel->font();
    stats.setFamily(QStringLiteral("PT Mono"));
    // If the named family is not installed, the hint makes Qt look for another monospace font.
    stats.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    m_ui->showStatsLabel->setFont(stats);

    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ShowListWidget"));

    // setItemDelegate does not take ownership; the parent given here deletes the delegate.
    m_delegate = new ShowListItemDelegate(this);
    QTableWidget *table = m_ui->showTable;
    table->setItemDelegate(m_delegate);
    // Reads the deck rows at the time of the call, so setDeckRows need not register the describer
    // again.
    setAccessibleRowDescriber(table, [this](int row) {
        return trackRowDescription(
            m_ui->showTable, row, m_delegate->deckARow, m_delegate->deckBRow);
    });

    // The delegate draws the drop position itself.
    table->setDropIndicatorShown(false);
    table->installEventFilter(this);
    // Tab leaves the table for the next control instead of stepping through its cells.
    table->setTabKeyNavigation(false);
    table->setIconSize(QSize(32, 32));
    // Leaves 2 pixels above and below a 32-pixel icon.
    table->verticalHeader()->setDefaultSectionSize(36);

    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    // Moving a section changes only its visual place; the column numbers used below are logical
    // and stay valid.
    header->setSectionsMovable(true);
    header->setDefaultSectionSize(120);
    header->setStretchLastSection(false);
    // A narrow column still shows its whole (translated) title.
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Takes the larger of the wished width and the title's: for a wish of 40, a title of 52 pixels
    // and margins of 8 in all give 60. A title changed later is not measured again.
    const auto setColumnWidth = [table, header, headerMargin](int column, int width) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        table->setColumnWidth(
            column, std::max(width, header->fontMetrics().horizontalAdvance(title) + headerMargin));
    };
    setColumnWidth(0, 50);
    setColumnWidth(1, 40);
    setColumnWidth(2, 40);
    setColumnWidth(6, 70);
    setColumnWidth(8, 55);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QPushButton *menu = m_ui->showListMenuButton;
    raiseMinimumWidth(menu, menu->fontMetrics().horizontalAdvance(menu->text()) + 40);
    // Wide enough for either text, so the toolbar does not shift on play/stop.
    QPushButton *play = m_ui->playStopButton;
    // The two translated texts must stay the same as those in setShowPlaying, or the button may
    // still change its width.
    const QFontMetrics playMetrics = play->fontMetrics();
    raiseMinimumWidth(play,
        std::max({ playMetrics.horizontalAdvance(play->text()),
            playMetrics.horizontalAdvance(tr("Play Show")),
            playMetrics.horizontalAdvance(tr("Stop Show")) })
            + 28);
    Util::setComboBoxPopupWidth(m_ui->showEndComboBox, 7);
    // Both choices show their longest item whole: translations run longer.
    for (QComboBox *box : { m_ui->orderComboBox, m_ui->showEndComboBox }) {
        // Only items present now are measured; a box without items gets a minimum of 40.
        int widestItem = 0;
        for (int i = 0; i < box->count(); ++i)
            widestItem = std::max(widestItem, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        raiseMinimumWidth(box, widestItem + 40);
    }

    // Lets the layout impose its own minimum size on the panel, so that the widths raised above
    // cannot be squeezed.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

ShowListWidget::~ShowListWidget()
{
    // Frees only the struct of pointers; the controls are children of this widget and go with it.
    delete m_ui;
}

// This and the getters below lend pointers: the controls stay owned by the panel and must not be
// used after it.
QTableWidget *ShowListWidget::showTable() const
{
    return m_ui->showTable;
}
QPushButton *ShowListWidget::showListMenuButton() const
{
    return m_ui->showListMenuButton;
}
QPushButton *ShowListWidget::playStopButton() const
{
    return m_ui->playStopButton;
}
QPushButton *ShowListWidget::nextButton() const
{
    return m_ui->nextButton;
}
QComboBox *ShowListWidget::orderComboBox() const
{
    return m_ui->orderComboBox;
}
QPushButton *ShowListWidget::removeSelectedButton() const
{
    return m_ui->removeSelectedButton;
}
QPushButton *ShowListWidget::pauseShowAfterTrackPushButton() const
{
    return m_ui->pauseShowAfterTrackPushButton;
}
QComboBox *ShowListWidget::showEndComboBox() const
{
    return m_ui->showEndComboBox;
}
QLabel *ShowListWidget::showStatsLabel() const
{
    return m_ui->showStatsLabel;
}

void ShowListWidget::setDeckRows(int deckARow, int deckBRow)
{
    // Collected before the fields change, so that rows losing a mark are refreshed too. If deck A
    // moves from row 2 to row 5 while deck B is empty, the list is 2, -1, 5, -1.
    const QList<int> rows { m_delegate->deckARow, m_delegate->deckBRow, deckARow, deckBRow };
    m_delegate->deckARow = deckARow;
    m_delegate->deckBRow = deckBRow;
    updateDeckAccessibleTexts(m_ui->showTable, rows, deckARow, deckBRow);
    // Changing the delegate's fields is no model change, so the view would not repaint by itself.
    // Cells are drawn on the viewport, not on the table widget.
    m_ui->showTable->viewport()->update();
}

void ShowListWidget::setShowPlaying(bool playing)
{
    // Text, tool tip and accessible name change together, so a screen reader hears the same action
    // that the button shows.
    QPushButton *button = m_ui->playStopButton;
    if (playing) {
        button->setText(tr("Stop Show"));
        button->setToolTip(tr("Stop show list playback"));
        button->setAccessibleName(tr("Stop Show"));
    } else {
        button->setText(tr("Play Show"));
        button->setToolTip(tr("Play show list playback"));
        button->setAccessibleName(tr("Play Show"));
    }
}

void ShowListWidget::setPlayStopHighlighted(bool highlighted)
{
    // An empty style sheet removes the highlight and returns the button to its inherited look.
    restyle(m_ui->playStopButton,
        highlighted ? QStringLiteral("QPushButton { background-color: #1B8C3A; color: #ffffff; }")
                    : QString());
}

void ShowListWidget::setPauseAfterTrackState(bool showRunning, bool armed, bool paused)
{
    Q_UNUSED(showRunning)
    QPushButton *button = m_ui->pauseShowAfterTrackPushButton;
    // Stays empty when neither paused nor armed, which clears an earlier colour. Each branch sets
    // tool tip, name and description, so nothing is left over from the state before.
    QString styleSheet;
    if (paused) {
        styleSheet = QStringLiteral("QPushButton { background-color: #1B8C3A; }");
        button->setToolTip(tr("Continue show playback"));
        button->setAccessibleName(tr("Continue show playback"));
        button->setAccessibleDescription(tr("Show is paused"));
    } else if (armed) {
        styleSheet = QStringLiteral("QPushButton { background-color: #C8881B; }");
        button->setToolTip(tr("Continue show playback"));
        button->setAccessibleName(tr("Continue show playback"));
        button->setAccessibleDescription(tr("Show pauses after the current track"));
    } else {
        button->setToolTip(tr("Pause show after current track"));
        button->setAccessibleName(tr("Pause show after current track"));
        button->setAccessibleDescription(QString());
    }
    restyle(button, styleSheet);
}

void ShowListWidget::setShowEndIndexQuietly(int index)
{
    Util::setCurrentIndexQuietly(m_ui->showEndComboBox, index);
}

// True consumes the event, so the table never sees it; false lets the table handle it as usual.
bool ShowListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->showTable
        && handleTrackTableKeys(
            m_ui->showTable, event, m_ui->removeSelectedButton,
            [this](int row) { emit rowActivated(row); },
            [this](int row, QPoint at) { emit rowContextMenuRequested(row, at); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
