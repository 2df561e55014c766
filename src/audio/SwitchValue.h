#pragma once

#include <QObject>

// One on/off choice of the mixer: a channel's mute or a monitor source. The
// button that shows it keeps it current; commands and routing read it and
// ask for a toggle, which the button carries out as the user's own click
// would (nothing happens while it is disabled). Shown by no button, a switch
// toggles itself. GUI thread; owned by MixerControls.
class SwitchValue : public QObject
{
    Q_OBJECT

public:
    explicit SwitchValue(QObject *parent = nullptr);
    ~SwitchValue() override;

    bool isChecked() const { return m_checked; }
    bool isEnabled() const { return m_enabled; }
    // Kept by the button that shows the switch.
    void setChecked(bool checked);
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // As a click on the button that shows it; without one, while enabled,
    // the switch flips.
    void toggle();

signals:
    void toggleRequested();
    void checkedChanged(bool checked);

private:
    bool m_checked = false;
    bool m_enabled = true;
};
