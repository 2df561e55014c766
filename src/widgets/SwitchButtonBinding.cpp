#include "SwitchButtonBinding.h"

#include "audio/SwitchValue.h"

#include <QAbstractButton>
#include <QEvent>
#include <QSignalBlocker>

SwitchButtonBinding::SwitchButtonBinding(QAbstractButton *button, SwitchValue *value)
    : QObject(button)
    , m_button(button)
    , m_value(value)
{
    // The button shows the switch as it stands; the switch is not the
    // button's to reset.
    if (button->isChecked() != value->isChecked()) {
        const QSignalBlocker blocker(button);
        button->setChecked(value->isChecked());
    }
    value->setEnabled(button->isEnabled());
    connect(button, &QAbstractButton::toggled, value, &SwitchValue::setChecked);
    // As the user's click: nothing happens while the button is disabled.
    connect(value, &SwitchValue::toggleRequested, button, &QAbstractButton::click);
    button->installEventFilter(this);
}

SwitchButtonBinding::~SwitchButtonBinding() = default;

void SwitchButtonBinding::sync()
{
    m_value->setChecked(m_button->isChecked());
    m_value->setEnabled(m_button->isEnabled());
}

bool SwitchButtonBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && event->type() == QEvent::EnabledChange)
        m_value->setEnabled(m_button->isEnabled());
    return QObject::eventFilter(watched, event);
}
