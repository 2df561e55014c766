/*
 * Turns mouse, key, menu and drag input on one pad into signals, and keeps the record and state
 * from which the pad is painted and read out. The setters clean incoming values, request a repaint
 * and refresh the accessible texts where their wording can change. Painting hands m_data, m_state
 * and statusText() to SoundboardPadPainter, while SoundboardPadDrop decides what a drag carries.
 * Moving a pad onto another takes two signals: the target emits padDataDropped, then the source
 * emits draggedOut once its drag returns as a move.
 */
#include "SoundboardButton.h"

#include "SoundboardPadDrop.h"
#include "SoundboardPadPainter.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "sources/APFileSourceNode.h"
#include "sources/StreamUrl.h"
#include "TrackCellPainter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Uids of 0 and below stand for no library track and give a null pixmap without asking the
// library.
QPixmap coverOf(int uid)
{
    return uid > 0 ? LibraryManager::instance()->coverPixmap(uid) : QPixmap();
}

} // namespace

bool SoundboardButton::s_showCoverArt = false;

SoundboardButton::SoundboardButton(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    // Focus comes by Tab only, so clicking a pad does not take the keyboard focus from another
    // widget.
    setFocusPolicy(Qt::TabFocus);
    setMinimumSize(60, 36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateAccessibleTexts();
}

QSize SoundboardButton::sizeHint() const
{
    return QSize(80, 42);
}

// One flag serves every pad. No repaint is requested here, so a pad shows the change at its next
// paint.
void SoundboardButton::setShowCoverArt(bool show)
{
    s_showCoverArt = show;
}

bool SoundboardButton::showCoverArt()
{
    return s_showCoverArt;
}

QString SoundboardButton::formatMinutesSeconds(double seconds)
{
    // Rounds to the nearest second before splitting, so 59.5 gives 01:00 and 3725.4 gives 62:05.
    // The finite test comes first because NaN and infinity have no usable integer value; they end
    // up as 00:00.
    const qint64 total
        = std::isfinite(seconds) && seconds > 0.0 ? qint64(std::llround(seconds)) : 0;
    return QStringLiteral("%1:%2")
        .arg(total / 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString SoundboardButton::displayTitle() const
{
    if (m_data.isStream)
        return StreamUrl::forDisplay(
            m_data.title.isEmpty() ? m_data.filePath : m_data.title);
    if (!m_data.title.isEmpty())
        return m_data.title;
    return QFileInfo(m_data.filePath).completeBaseName();
}

void SoundboardButton::setPadNumber(int number)
{
    m_padNumber = number;
    updateAccessibleTexts();
}

// Replaces the whole record and drops the playback and analysis state of the previous track. The
// cover lookup needs the new uid and the accessible texts read the new record and state, so both
// follow the assignments.
void SoundboardButton::setPadData(
    int uid, const QString &filePath, const QString &title, double duration)
{
    m_data.uid = uid;
    m_data.filePath = filePath;
    m_data.title = title;
    m_data.duration = duration;
    m_data.isStream = APFileSourceNode::isNetworkUrl(filePath);
    m_state.playing = false;
    m_state.fraction = 0.0;
    // Negative means the remaining time is not known; statusText() then works it out from the
    // duration.
    m_state.remaining = -1.0;
    m_state.analysing = false;
    // A file name is text, never markup.
    setToolTip(TrackCellPainter::plainToolTip(
        m_data.isStream ? StreamUrl::forDisplay(filePath) : Util::toDisplayPath(filePath)));
    m_data.cover = coverOf(m_data.uid);
    updateAccessibleTexts();
    update();
}

// Fills in details that arrive later: an empty title or a duration of 0 or less keeps what the pad
// already has, while the cover is always fetched again.
void SoundboardButton::updateMetadata(const QString &title, double duration)
{
    if (!title.isEmpty())
        m_data.title = title;
    if (duration > 0.0)
        m_data.duration = duration;
    m_data.cover = coverOf(m_data.uid);
    updateAccessibleTexts();
    update();
}

void SoundboardButton::clearPad()
{
    m_data = SoundboardPadData();
    m_state.playing = false;
    m_state.fraction = 0.0;
    m_state.remaining = -1.0;
    m_state.analysing = false;
    setToolTip(QString());
    updateAccessibleTexts();
    update();
}

void SoundboardButton::setPlaying(bool playing)
{
    m_state.playing = playing;
    // Stopping also resets the progress, so the next start does not show the old position until
    // its first progress report.
    if (!playing) {
        m_state.fraction = 0.0;
        m_state.remaining = -1.0;
    }
    updateAccessibleTexts();
    update();
}

void SoundboardButton::setPlaybackProgress(double fraction, double remainingSeconds)
{
    // std::clamp would let NaN through, hence the finite test. The accessible texts carry no
    // position, so only a repaint is needed here.
    m_state.fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    m_state.remaining = remainingSeconds;
    update();
}

void SoundboardButton::setAnalysisProgress(std::optional<double> fraction)
{
    const bool was = m_state.analysing;
    if (fraction) {
        m_state.analysisProgress
            = std::isfinite(*fraction) ? std::clamp(*fraction, 0.0, 1.0) : 0.0;
        m_state.analysing = true;
    } else {
        m_state.analysing = false;
    }
    // The description says only that analysis runs, not how far it is, so it is rebuilt when the
    // flag flips and not on each progress step.
    if (was != m_state.analysing)
        updateAccessibleTexts();
    update();
}

void SoundboardButton::setConnecting(bool connecting)
{
    m_state.connecting = connecting;
    updateAccessibleTexts();
    update();
}

// Must run after any change to the pad number, title, duration or state flags, since Qt stores the
// texts as set. The order of the tests ranks the states: a connecting pad reads as connecting even
// while it is marked as playing.
void SoundboardButton::updateAccessibleTexts()
{
    if (!holdsTrack()) {
        setAccessibleName(tr("Pad %1, empty").arg(m_padNumber));
        setAccessibleDescription(QString());
        return;
    }
    // The title goes in last: a title that itself contains %1 or %2 would otherwise have that part
    // replaced by a later arg().
    setAccessibleName(tr("Pad %1: %2").arg(m_padNumber).arg(displayTitle()));
    QString description;
    if (m_state.connecting)
        description = tr("Connecting...");
    else if (m_state.playing)
        description = tr("Playing");
    else if (m_state.analysing)
        description = tr("Analyzing...");
    else if (m_data.isStream)
        description = tr("Stream");
    else if (m_data.duration > 0.0)
        description = formatMinutesSeconds(m_data.duration);
    setAccessibleDescription(description);
}

void SoundboardButton::activate()
{
    // Qt withholds mouse and key input from a disabled widget, but an accessible action calls this
    // directly, so the enabled state is tested here.
    if (holdsTrack() && isEnabled())
        emit clicked();
}

void SoundboardButton::showContextMenu(const QPoint &globalPos)
{
    if (!holdsTrack())
        return;
    // Not exec(): an accessible show-menu action must return while the menu is up.
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself on closing; otherwise each request
    // would leave one more child on the pad until the pad goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *clear = menu->addAction(tr("Clear Pad"));
    // Clearing uses the same signal as a finished move and the Delete key, so the receiver needs
    // one handler for emptying a pad.
    connect(clear, &QAction::triggered, this, &SoundboardButton::draggedOut);
    menu->popup(globalPos);
}

// ---------------------------------------------------------------- painting

QString SoundboardButton::statusText() const
{
    if (m_state.connecting)
        return tr("Connecting...");
    if (m_state.playing && !m_data.isStream) {
        // Uses the reported remaining time when there is one, otherwise the unplayed share of the
        // duration: 200 seconds at fraction 0.25 leave 150, shown as -02:30.
        const double remaining = m_state.remaining >= 0.0
            ? m_state.remaining
            : m_data.duration - m_state.fraction * m_data.duration;
        return QStringLiteral("-") + formatMinutesSeconds(remaining);
    }
    // A stream has no end to count down to.
    if (m_state.playing)
        return QString();
    if (m_state.analysing)
        return tr("Analyzing...");
    if (m_data.duration > 0.0)
        return formatMinutesSeconds(m_data.duration);
    return QString();
}

void SoundboardButton::paintEvent(QPaintEvent *)
{
    SoundboardPadPainter::paint(this, m_data, m_state, statusText(), s_showCoverArt);
}

// ---------------------------------------------------------------- mouse and keys

void SoundboardButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void SoundboardButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Click and drag share one threshold, so the distance from the press point decides between
    // them. With a drag distance of 10, a release 4 right and 5 down (9) is a click, while 5 and 5
    // (10) is not.
    if (event->button() == Qt::LeftButton && holdsTrack()
        && (event->position().toPoint() - m_pressPos).manhattanLength()
            < QApplication::startDragDistance())
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void SoundboardButton::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && holdsTrack()
        && (event->position().toPoint() - m_pressPos).manhattanLength()
            >= QApplication::startDragDistance()) {
        auto *drag = new QDrag(this);
        drag->setMimeData(createDragData());
        // exec() blocks until the drop is over. The pad asks to be emptied only if the target took
        // the data as a move; a cancelled or refused drag leaves it as it was.
        if (drag->exec(Qt::MoveAction) == Qt::MoveAction)
            emit draggedOut();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void SoundboardButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        activate();
        event->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The key is accepted even on an empty pad, so it does not travel on to the parent widget.
        if (holdsTrack())
            emit draggedOut();
        event->accept();
        return;
    default:
        // The base class ignores keys it does not use, which lets them reach the parent.
        QWidget::keyPressEvent(event);
    }
}

void SoundboardButton::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
    event->accept();
}

// ---------------------------------------------------------------- drag and drop

QMimeData *SoundboardButton::createDragData() const
{
    return SoundboardPadDrop::createDragData(m_data, m_libraryId);
}

void SoundboardButton::dragEnterEvent(QDragEnterEvent *event)
{
    // The hover mark is set only for data the pad can take. Leaving and dropping each clear it,
    // because a drag ends with one or the other.
    if (!SoundboardPadDrop::accepts(event->mimeData(), m_libraryId)) {
        event->ignore();
        return;
    }
    m_state.dropHover = true;
    update();
    event->acceptProposedAction();
}

void SoundboardButton::dragMoveEvent(QDragMoveEvent *event)
{
    if (SoundboardPadDrop::accepts(event->mimeData(), m_libraryId))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SoundboardButton::dragLeaveEvent(QDragLeaveEvent *)
{
    m_state.dropHover = false;
    update();
}

void SoundboardButton::showMultipleTracksWarning()
{
    QMessageBox::warning(this, tr("Cannot Load Multiple Tracks"),
        tr("A soundboard pad can only hold one track at a time. Please drag a single track."));
}

void SoundboardButton::dropEvent(QDropEvent *event)
{
    m_state.dropHover = false;
    update();
    using Kind = SoundboardPadDrop::Kind;
    // source() is null for a drag from another application. A pad dropped on itself is refused,
    // otherwise its own move would end in draggedOut and empty it.
    const SoundboardPadDrop::Result drop
        = SoundboardPadDrop::read(event->mimeData(), m_libraryId, event->source() == this);
    switch (drop.kind) {
    case Kind::PadRecord:
        emit padDataDropped(drop.uid, drop.path, drop.title, drop.duration);
        // Forces a move whatever action was proposed, because the source pad empties itself only
        // when its exec() returns MoveAction.
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    case Kind::LibraryRow:
        emit libraryRowDropped(drop.row, drop.trackUid);
        event->acceptProposedAction();
        return;
    case Kind::TooManyRows:
        showMultipleTracksWarning();
        event->ignore();
        return;
    case Kind::TooManyFiles:
        // Waits for the event loop, so the drop handler returns to the drag's source before the
        // modal box opens.
        QTimer::singleShot(0, this, &SoundboardButton::showMultipleTracksWarning);
        event->ignore();
        return;
    case Kind::AudioFile:
        emit fileUrlDropped(drop.path);
        event->acceptProposedAction();
        return;
    case Kind::StreamUrl:
        emit audioUrlDropped(drop.path);
        event->acceptProposedAction();
        return;
    case Kind::Refused:
        break;
    }
    // Tells the source that nothing was taken, so a refused pad drag does not clear the pad it
    // came from.
    event->ignore();
}
