#include "ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::setNameLabel(QLabel *label)
{
    m_nameLabel = label;
    setAccessibleName(label ? label->text() : QString());
}

void ClickableLabel::keepSteadySize()
{
    if (m_steady)
        return;
    m_steady = true;
    m_designMinimum = minimumSize();
    m_designMaximum = maximumSize();
}

void ClickableLabel::fitSteadySize()
{
    // The layout has placed the label by its first paint; later only a text
    // that does not fit changes its size.
    QSize size = this->size();
    if (m_steadyFixed)
        size = size.expandedTo(QLabel::sizeHint());
    else
        size = size.expandedTo(QLabel::minimumSizeHint());
    m_steadyFixed = true;
    if (minimumSize() != size || maximumSize() != size)
        setFixedSize(size);
}

void ClickableLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::ParentChange:
        dropBackground();
        break;
    default:
        break;
    }
    if (m_steadyFixed
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        m_steadyFixed = false;
        setMinimumSize(m_designMinimum);
        setMaximumSize(m_designMaximum);
    }
}

void ClickableLabel::moveEvent(QMoveEvent *event)
{
    dropBackground();
    QLabel::moveEvent(event);
}

void ClickableLabel::resizeEvent(QResizeEvent *event)
{
    dropBackground();
    QLabel::resizeEvent(event);
}

QList<QRect> ClickableLabel::backgroundKey() const
{
    QList<QRect> key { QRect(mapTo(window(), QPoint()), size()) };
    for (const QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        key.append(w->geometry());
    return key;
}

void ClickableLabel::dropBackground()
{
    if (!testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    // Painted over its parents again from the next paint on, which then
    // takes a new copy of what lies under it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_background = QPixmap();
    update();
}

void ClickableLabel::captureBackground()
{
    m_captureQueued = false;
    if (!m_steady || !isVisible() || testAttribute(Qt::WA_OpaquePaintEvent) || size().isEmpty())
        return;
    QWidget *top = window();
    const qreal ratio = devicePixelRatioF();
    QPixmap background(size() * ratio);
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::transparent);
    // The window renders what lies under the label; the label itself paints
    // nothing meanwhile.
    m_capturing = true;
    top->render(&background, QPoint(), QRegion(QRect(mapTo(top, QPoint()), size())),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_capturing = false;
    m_background = background;
    m_backgroundKey = backgroundKey();
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ClickableLabel::clickIfEnabled()
{
    if (isEnabled())
        emit clicked();
}

namespace {
bool isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Select;
}
} // namespace

bool ClickableLabel::event(QEvent *event)
{
    // The toolkit hands no key events to a disabled widget; an activation key
    // still stops here instead of reaching the dialog's default button.
    if (!isEnabled() && event->type() == QEvent::KeyPress
        && isActivationKey(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    emit clicked();
    event->accept();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event->key())) {
        clickIfEnabled();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    if (m_capturing)
        return;
    if (m_steady && (!m_steadyFixed || QLabel::sizeHint().width() > width()
            || QLabel::sizeHint().height() > height()))
        fitSteadySize();
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, m_background);
        // A widget behind it changed without moving the label (a group box
        // that grew, say): this paint shows the copy once more, the next
        // paints over the parents and takes a new one.
        if (m_backgroundKey != backgroundKey()
            || m_background.devicePixelRatio() != devicePixelRatioF())
            dropBackground();
    } else if (m_steady && !m_captureQueued) {
        m_captureQueued = true;
        QMetaObject::invokeMethod(this, &ClickableLabel::captureBackground, Qt::QueuedConnection);
    }
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
