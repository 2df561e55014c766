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
    if (m_steadyFixed
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        m_steadyFixed = false;
        setMinimumSize(m_designMinimum);
        setMaximumSize(m_designMaximum);
    }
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
    if (m_steady && (!m_steadyFixed || QLabel::sizeHint().width() > width()
            || QLabel::sizeHint().height() > height()))
        fitSteadySize();
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
