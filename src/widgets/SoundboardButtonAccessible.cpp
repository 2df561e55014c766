/*
 * Adds press and show-menu to the actions a widget already offers assistive tools and forwards
 * both to the pad's own methods.
 */
#include "SoundboardButtonAccessible.h"

#include "SoundboardButton.h"

SoundboardButtonAccessible::SoundboardButtonAccessible(SoundboardButton *pad)
    : QAccessibleWidget(pad, QAccessible::Button)
{ }

// Null once the widget is destroyed, as this interface can outlive it; callers test the result.
SoundboardButton *SoundboardButtonAccessible::pad() const
{
    return qobject_cast<SoundboardButton *>(object());
}

QStringList SoundboardButtonAccessible::actionNames() const
{
    QStringList names;
    SoundboardButton *button = pad();
    if (button && !button->isEmpty())
        names << QAccessibleActionInterface::pressAction()
              << QAccessibleActionInterface::showMenuAction();
    return names + QAccessibleWidget::actionNames();
}

void SoundboardButtonAccessible::doAction(const QString &actionName)
{
    SoundboardButton *button = pad();
    if (button && actionName == QAccessibleActionInterface::pressAction()) {
        button->activate();
        return;
    }
    if (button && actionName == QAccessibleActionInterface::showMenuAction()) {
        // An accessible action has no pointer position, so the menu opens at the pad's centre.
        button->showContextMenu(button->mapToGlobal(button->rect().center()));
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
