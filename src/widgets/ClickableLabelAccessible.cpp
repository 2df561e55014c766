/*
 * Presents the label as a button: a caption becomes its name and moves the label's own text to the
 * description, while the press action ends in clickIfEnabled().
 */
#include "ClickableLabelAccessible.h"

#include "ClickableLabel.h"

ClickableLabelAccessible::ClickableLabelAccessible(ClickableLabel *label)
    : QAccessibleWidget(label, QAccessible::Button)
{ }

ClickableLabel *ClickableLabelAccessible::label() const
{
    // Null once the label is gone, which the callers check.
    return qobject_cast<ClickableLabel *>(object());
}

QString ClickableLabelAccessible::text(QAccessible::Text t) const
{
    ClickableLabel *own = label();
    QLabel *caption = own ? own->nameLabel() : nullptr;
    if (t == QAccessible::Name) {
        if (caption)
            return caption->text();
        // Without a caption, an accessible name that was set comes before the label's text.
        const QString base = QAccessibleWidget::text(t);
        return !base.isEmpty() || !own ? base : own->text();
    }
    if (t == QAccessible::Description && caption)
        return own->text();
    return QAccessibleWidget::text(t);
}

QStringList ClickableLabelAccessible::actionNames() const
{
    return QStringList { QAccessibleActionInterface::pressAction() }
    + QAccessibleWidget::actionNames();
}

void ClickableLabelAccessible::doAction(const QString &actionName)
{
    ClickableLabel *own = label();
    // Presses on a disabled label fall through to the base class.
    if (actionName == QAccessibleActionInterface::pressAction() && own && own->isEnabled()) {
        own->clickIfEnabled();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
