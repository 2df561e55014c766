/*
 * Describes a QGroupBox to accessibility clients and lets them toggle it. Role, state and actions
 * are read from the box at each call, so a box made checkable later is reported as such by the
 * same object. A toggle request goes back into the box as key events.
 */
#include "GroupBoxAccessible.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>

GroupBoxAccessible::GroupBoxAccessible(QGroupBox *box)
    : QAccessibleWidget(box, QAccessible::Client)
{ }

// Null once the box is gone, so the callers check the result.
QGroupBox *GroupBoxAccessible::groupBox() const
{
    return qobject_cast<QGroupBox *>(object());
}

QString GroupBoxAccessible::text(QAccessible::Text t) const
{
    QGroupBox *box = groupBox();
    if (t != QAccessible::Name || !box)
        return QAccessibleWidget::text(t);
    // An explicit accessible name wins; otherwise the title is used without its mnemonic mark, so
    // "&Repeat" is read as "Repeat".
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    QString title = box->title();
    title.remove(QLatin1Char('&'));
    return title.isEmpty() ? QAccessibleWidget::text(t) : title;
}

QAccessible::Role GroupBoxAccessible::role() const
{
    QGroupBox *box = groupBox();
    return box && box->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
}

QAccessible::State GroupBoxAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    if (QGroupBox *box = groupBox()) {
        st.checkable = box->isCheckable();
        st.checked = box->isChecked();
    }
    return st;
}

QStringList GroupBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    QGroupBox *box = groupBox();
    if (box && box->isCheckable())
        names.append(QAccessibleActionInterface::toggleAction());
    return names;
}

void GroupBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != QAccessibleActionInterface::toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QGroupBox *box = groupBox();
    if (!box || !box->isCheckable() || !box->isEnabled())
        return;
    // The keyboard's way, so that the box's own toggled/clicked signals fire.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // QGroupBox toggles on the release, and only after a matching press, so both are needed.
    // sendEvent returns after delivery, which is why the events may live on the stack.
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(box, &release);
}

// No shortcut is reported for any action, the toggle included.
QStringList GroupBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
