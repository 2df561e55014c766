/*
 * Keeps an on/off state, announces real changes, and passes a toggle on when somebody listens for
 * it.
 */
#include "audio/SwitchValue.h"

#include <QMetaMethod>

SwitchValue::SwitchValue(QObject *parent)
    : QObject(parent)
{
}

SwitchValue::~SwitchValue() = default;

void SwitchValue::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged(checked);
}

void SwitchValue::toggle()
{
    static const QMetaMethod requested = QMetaMethod::fromSignal(&SwitchValue::toggleRequested);
    // With a listener connected, the state stays unchanged here.
    if (isSignalConnected(requested)) {
        emit toggleRequested();
        return;
    }
    if (m_enabled)
        setChecked(!m_checked);
}
