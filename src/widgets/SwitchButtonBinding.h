#pragma once

#include <QObject>

class QAbstractButton;
class SwitchValue;

// Keeps a SwitchValue in step with the checkable button that shows it (its
// check and its enabled state) and carries the switch's toggle requests out
// as clicks. Bound, the button takes the switch's check; changes made later
// with the button's signals blocked reach the switch through sync(). GUI
// thread; a child of the button.
class SwitchButtonBinding : public QObject
{
    Q_OBJECT

public:
    SwitchButtonBinding(QAbstractButton *button, SwitchValue *value);
    ~SwitchButtonBinding() override;

    void sync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
    SwitchValue *m_value;
};
