#pragma once

#include <QObject>

// One on/off choice of the mixer: a channel's mute or a monitor source. The
// button that shows it keeps it current; commands and routing read it and
// ask for a toggle, which the button carries out as the user's own click
// would (nothing happens while it is disabled). GUI thread; owned by the
// window whose button shows it.
class SwitchValue : public QObject
{
    Q_OBJECT

public:
    explicit SwitchValue(QObject *parent = nullptr);
    ~SwitchValue() override;

    bool isChecked() const { return m_checked; }
    bool isEnabled() const { return m_enabled; }
    // Kept by the button that shows the switch.
    void setChecked(bool checked) { m_checked = checked; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void toggle() { emit toggleRequested(); }

signals:
    void toggleRequested();

private:
    bool m_checked = false;
    bool m_enabled = true;
};
