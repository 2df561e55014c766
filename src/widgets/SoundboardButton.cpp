#include "SoundboardButton.h"

#include "DragDropFormats.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "sources/APFileSourceNode.h"
#include "sources/StreamUrl.h"
#include "TrackCellPainter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// A pad record holds a path and a title; anything bigger was not written by a pad.
constexpr qsizetype kMaxPadRecordBytes = 1 << 20;

QColor pick(bool light, const char *lightColor, const char *darkColor)
{
    return QColor(QLatin1String(light ? lightColor : darkColor));
}

} // namespace

bool SoundboardButton::s_showCoverArt = false;

SoundboardButton::SoundboardButton(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    setMinimumSize(60, 36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateAccessibleTexts();
}

QSize SoundboardButton::sizeHint() const
{
    return QSize(80, 42);
}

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

void SoundboardButton::loadCover()
{
    m_data.cover = QPixmap();
    if (m_data.uid > 0)
        m_data.cover = LibraryManager::instance()->coverPixmap(m_data.uid);
}

void SoundboardButton::setPadData(
    int uid, const QString &filePath, const QString &title, double duration)
{
    m_data.uid = uid;
    m_data.filePath = filePath;
    m_data.title = title;
    m_data.duration = duration;
    m_data.isStream = APFileSourceNode::isNetworkUrl(filePath);
    m_playing = false;
    m_fraction = 0.0;
    m_remaining = -1.0;
    m_analysing = false;
    // A file name is text, never markup.
    setToolTip(TrackCellPainter::plainToolTip(
        m_data.isStream ? StreamUrl::forDisplay(filePath) : Util::toDisplayPath(filePath)));
    loadCover();
    updateAccessibleTexts();
    update();
}

void SoundboardButton::updateMetadata(const QString &title, double duration)
{
    if (!title.isEmpty())
        m_data.title = title;
    if (duration > 0.0)
        m_data.duration = duration;
    loadCover();
    updateAccessibleTexts();
    update();
}

void SoundboardButton::clearPad()
{
    m_data = SoundboardPadData();
    m_playing = false;
    m_fraction = 0.0;
    m_remaining = -1.0;
    m_analysing = false;
    setToolTip(QString());
    updateAccessibleTexts();
    update();
}

void SoundboardButton::setPlaying(bool playing)
{
    m_playing = playing;
    if (!playing) {
        m_fraction = 0.0;
        m_remaining = -1.0;
    }
    updateAccessibleTexts();
    update();
}

void SoundboardButton::setPlaybackProgress(double fraction, double remainingSeconds)
{
    m_fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    m_remaining = remainingSeconds;
    update();
}

void SoundboardButton::setAnalysisProgress(std::optional<double> fraction)
{
    const bool was = m_analysing;
    if (fraction) {
        m_analysisProgress = std::isfinite(*fraction) ? std::clamp(*fraction, 0.0, 1.0) : 0.0;
        m_analysing = true;
    } else {
        m_analysing = false;
    }
    if (was != m_analysing)
        updateAccessibleTexts();
    update();
}

void SoundboardButton::setConnecting(bool connecting)
{
    m_connecting = connecting;
    updateAccessibleTexts();
    update();
}

void SoundboardButton::updateAccessibleTexts()
{
    if (!holdsTrack()) {
        setAccessibleName(tr("Pad %1, empty").arg(m_padNumber));
        setAccessibleDescription(QString());
        return;
    }
    setAccessibleName(tr("Pad %1: %2").arg(m_padNumber).arg(displayTitle()));
    QString description;
    if (m_connecting)
        description = tr("Connecting...");
    else if (m_playing)
        description = tr("Playing");
    else if (m_analysing)
        description = tr("Analyzing...");
    else if (m_data.isStream)
        description = tr("Stream");
    else if (m_data.duration > 0.0)
        description = formatMinutesSeconds(m_data.duration);
    setAccessibleDescription(description);
}

void SoundboardButton::activate()
{
    if (holdsTrack() && isEnabled())
        emit clicked();
}

void SoundboardButton::showContextMenu(const QPoint &globalPos)
{
    if (!holdsTrack())
        return;
    // Not exec(): an accessible show-menu action must return while the menu is up.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *clear = menu->addAction(tr("Clear Pad"));
    connect(clear, &QAction::triggered, this, &SoundboardButton::draggedOut);
    menu->popup(globalPos);
}

// ---------------------------------------------------------------- painting

QString SoundboardButton::statusText() const
{
    if (m_connecting)
        return tr("Connecting...");
    if (m_playing && !m_data.isStream) {
        const double remaining
            = m_remaining >= 0.0 ? m_remaining : m_data.duration - m_fraction * m_data.duration;
        return QStringLiteral("-") + formatMinutesSeconds(remaining);
    }
    // A stream has no end to count down to.
    if (m_playing)
        return QString();
    if (m_analysing)
        return tr("Analyzing...");
    if (m_data.duration > 0.0)
        return formatMinutesSeconds(m_data.duration);
    return QString();
}

void SoundboardButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = Util::isLightMode();
    const int w = width();
    const int h = height();
    const QRectF body(1, 1, w - 2, h - 2);
    // A 1-pixel line centred on the pixel row, so that it stays crisp.
    const QRectF outline = body.adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal radius = 3.0;

    if (m_dropHover) {
        p.setPen(QPen(QColor(QStringLiteral("#48C85F")), 2));
        p.setBrush(pick(light, "#D2EBD7", "#1A2A20"));
        p.drawRoundedRect(body, radius, radius);
    } else if (!holdsTrack()) {
        p.setPen(Qt::NoPen);
        p.setBrush(pick(light, "#E6E6E6", "#1E1E1E"));
        p.drawRoundedRect(body, radius, radius);
        p.setPen(QPen(pick(light, "#BEBEBE", "#373737"), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outline, radius, radius);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(
            m_playing ? pick(light, "#D2E1D2", "#2D372D") : pick(light, "#E1E1E1", "#323232"));
        p.drawRoundedRect(body, radius, radius);

        if (s_showCoverArt && !m_data.cover.isNull()) {
            const QPixmap scaled = m_data.cover.scaled(
                QSize(w - 2, h - 2), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(body, radius, radius);
            p.setClipPath(clip);
            p.setOpacity(0.25);
            p.drawPixmap(
                1 + (w - 2 - scaled.width()) / 2, 1 + (h - 2 - scaled.height()) / 2, scaled);
            p.restore();
        } else if (m_data.isStream && std::min(w - 2, h - 2) > 16) {
            const int size = std::min(w - 2, h - 2) - 8;
            const QPixmap globe = Util::globeIcon(size, pick(light, "#969696", "#5A5A5A"));
            p.save();
            p.setOpacity(0.35);
            p.drawPixmap((w - size) / 2, (h - size) / 2, globe);
            p.restore();
        }

        p.setPen(QPen(
            m_playing ? pick(light, "#8CB48C", "#3C6E3C") : pick(light, "#B4B4B4", "#464646"), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outline, radius, radius);

        const bool bar = m_playing || m_analysing;
        const int textBottom = h - 2 - (bar ? 5 : 0);

        const QString status = statusText();

        QFont statusFont = font();
        statusFont.setPixelSize(7);
        int titleBottom = textBottom;
        if (!status.isEmpty()) {
            p.setFont(statusFont);
            p.setPen(pick(light, "#646464", "#8C8C8C"));
            p.drawText(QRect(QPoint(4, 3), QPoint(w - 5, textBottom)),
                Qt::AlignRight | Qt::AlignBottom, status);
            titleBottom = textBottom - (QFontMetrics(statusFont).height() + 1);
        }
        if (!m_data.title.isEmpty()) {
            QFont titleFont = font();
            titleFont.setPixelSize(8);
            p.setFont(titleFont);
            p.setPen(pick(light, "#282828", "#DCDCDC"));
            p.drawText(QRect(QPoint(4, 3), QPoint(w - 5, titleBottom)),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_data.title);
        }

        if (bar) {
            const qreal track = w - 6;
            p.setPen(Qt::NoPen);
            p.setBrush(pick(light, "#CDCDCD", "#232323"));
            p.drawRoundedRect(QRectF(3, h - 6, track, 3), 1, 1);
            const double value = m_playing ? m_fraction : m_analysisProgress;
            if (value > 0.0) {
                const int filled = std::clamp(int(value * track), 2, std::max(2, int(track)));
                p.setBrush(QColor(QLatin1String(m_playing ? "#1EB43C" : "#4682DC")));
                p.drawRoundedRect(QRectF(3, h - 6, filled, 3), 1, 1);
            }
        }
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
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
        startDrag();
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
        if (holdsTrack())
            emit draggedOut();
        event->accept();
        return;
    default:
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
    auto *data = new QMimeData;
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out << qint32(m_data.uid) << m_data.filePath << m_data.title << double(m_data.duration);
    data->setData(DragDropFormats::SoundboardPadMimeType, record);
    // Without an id of our own there is nothing a reader could compare.
    if (!m_libraryId.isEmpty())
        DragDropFormats::setOrigin(data, m_libraryId, { m_data.uid });
    return data;
}

void SoundboardButton::startDrag()
{
    auto *drag = new QDrag(this);
    drag->setMimeData(createDragData());
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    if (result == Qt::MoveAction)
        emit draggedOut();
}

QString SoundboardButton::streamUrlFromUrlsOrText(const QMimeData *data)
{
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            continue;
        const QString address = APFileSourceNode::normalizeStreamUrl(url.toString());
        if (!address.isEmpty())
            return address;
    }
    if (data->hasText())
        return APFileSourceNode::normalizeStreamUrl(data->text());
    return QString();
}

bool SoundboardButton::acceptsDrop(const QMimeData *data) const
{
    if (!data)
        return false;
    if (data->hasFormat(DragDropFormats::SoundboardPadMimeType)
        || data->hasFormat(DragDropFormats::LibraryRowMimeType))
        return DragDropFormats::isFromLibrary(data, m_libraryId);
    if (!LibraryManager::audioFilesFromUrls(data->urls()).isEmpty())
        return true;
    return !streamUrlFromUrlsOrText(data).isEmpty();
}

void SoundboardButton::dragEnterEvent(QDragEnterEvent *event)
{
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    m_dropHover = true;
    update();
    event->acceptProposedAction();
}

void SoundboardButton::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SoundboardButton::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropHover = false;
    update();
}

void SoundboardButton::showMultipleTracksWarning()
{
    QMessageBox::warning(this, tr("Cannot Load Multiple Tracks"),
        tr("A soundboard pad can only hold one track at a time. Please drag a single track."));
}

void SoundboardButton::dropEvent(QDropEvent *event)
{
    m_dropHover = false;
    update();
    const QMimeData *data = event->mimeData();
    if (!data) {
        event->ignore();
        return;
    }

    if (data->hasFormat(DragDropFormats::SoundboardPadMimeType)) {
        if (event->source() == this || !DragDropFormats::isFromLibrary(data, m_libraryId)) {
            event->ignore();
            return;
        }
        const QByteArray record = data->data(DragDropFormats::SoundboardPadMimeType);
        if (record.size() > kMaxPadRecordBytes) {
            event->ignore();
            return;
        }
        QDataStream in(record);
        qint32 uid = 0;
        QString path;
        QString title;
        double duration = 0.0;
        in >> uid >> path >> title >> duration;
        if (in.status() != QDataStream::Ok) {
            event->ignore();
            return;
        }
        emit padDataDropped(int(uid), path, title, std::isfinite(duration) ? duration : 0.0);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }

    if (data->hasFormat(DragDropFormats::LibraryRowMimeType)) {
        if (!DragDropFormats::isFromLibrary(data, m_libraryId)) {
            event->ignore();
            return;
        }
        const QList<QByteArray> parts = data->data(DragDropFormats::LibraryRowMimeType).split(',');
        if (parts.size() >= 2) {
            showMultipleTracksWarning();
            event->ignore();
            return;
        }
        bool ok = false;
        const int row = QString::fromLatin1(parts.value(0)).toInt(&ok, 10);
        if (!ok) {
            event->ignore();
            return;
        }
        const DragDropFormats::Origin origin = DragDropFormats::origin(data);
        emit libraryRowDropped(row, origin.uids.size() == 1 ? origin.uids.first() : -1);
        event->acceptProposedAction();
        return;
    }

    if (data->hasUrls()) {
        const QStringList files = LibraryManager::audioFilesFromUrls(data->urls());
        if (files.size() >= 2) {
            QTimer::singleShot(0, this, &SoundboardButton::showMultipleTracksWarning);
            event->ignore();
            return;
        }
        if (files.size() == 1) {
            emit fileUrlDropped(files.first());
            event->acceptProposedAction();
            return;
        }
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                continue;
            const QString address = APFileSourceNode::normalizeStreamUrl(url.toString());
            if (!address.isEmpty()) {
                emit audioUrlDropped(address);
                event->acceptProposedAction();
                return;
            }
        }
    }

    const QString address
        = data->hasText() ? APFileSourceNode::normalizeStreamUrl(data->text()) : QString();
    if (address.isEmpty()) {
        event->ignore();
        return;
    }
    emit audioUrlDropped(address);
    event->acceptProposedAction();
}
