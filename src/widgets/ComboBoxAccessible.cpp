/*
 * Answers a screen reader's questions about a combo box from the live widget on each call, so no
 * stored copy can go stale. When the widget is gone, text and state fall back to the base class,
 * the child list is empty and actions do nothing. The popup's list view is child 0 and the line
 * edit of an editable box is child 1; childCount(), child() and indexOfChild() must agree on that
 * numbering.
 */
#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{ }

QComboBox *ComboBoxAccessible::comboBox() const
{
    return qobject_cast<QComboBox *>(object());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    QComboBox *box = comboBox();
    if (!box)
        return QAccessibleWidget::text(t);
    if (t == QAccessible::Value)
        return box->isEditable() && box->lineEdit() ? box->lineEdit()->text() : box->currentText();
    if (t == QAccessible::Name) {
        // Accessible name first, then the buddy label's text.
        const QString name = QAccessibleWidget::text(t);
        // With neither an accessible name nor a buddy label the field is read by its current text,
        // so it is not announced without a name.
        return name.isEmpty() ? box->currentText() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    if (QComboBox *box = comboBox()) {
        const bool open = box->view() && box->view()->isVisible();
        st.expandable = true;
        st.expanded = open;
        st.collapsed = !open;
        st.editable = box->isEditable();
    }
    return st;
}

int ComboBoxAccessible::childCount() const
{
    QComboBox *box = comboBox();
    if (!box)
        return 0;
    return box->isEditable() && box->lineEdit() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    QComboBox *box = comboBox();
    if (!box)
        return nullptr;
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box->view());
    if (index == 1 && box->isEditable() && box->lineEdit())
        return QAccessible::queryAccessibleInterface(box->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QComboBox *box = comboBox();
    if (!box || !child)
        return -1;
    if (child->object() == box->view())
        return 0;
    if (box->isEditable() && child->object() == box->lineEdit())
        return 1;
    return -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

// Both actions toggle the popup: an open list is closed, a closed one opened. A disabled box
// ignores them, as it ignores a click. Other action names fall through without effect.
void ComboBoxAccessible::doAction(const QString &actionName)
{
    QComboBox *box = comboBox();
    if (!box || !box->isEnabled())
        return;
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction()) {
        if (box->view() && box->view()->isVisible())
            box->hidePopup();
        else
            box->showPopup();
    }
}
