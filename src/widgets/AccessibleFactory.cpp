#include "AccessibleFactory.h"

#include "ClickableLabel.h"
#include "ClickableLabelAccessible.h"
#include "ComboBoxAccessible.h"
#include "DockWidgetAccessible.h"
#include "GroupBoxAccessible.h"
#include "SoundboardButton.h"
#include "SoundboardButtonAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QTableWidget>

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("ClickableLabel")) {
        if (auto *label = qobject_cast<ClickableLabel *>(object))
            return new ClickableLabelAccessible(label);
    } else if (className == QLatin1String("QGroupBox")) {
        if (auto *box = qobject_cast<QGroupBox *>(object))
            return new GroupBoxAccessible(box);
    } else if (className == QLatin1String("QComboBox")) {
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new ComboBoxAccessible(box);
    } else if (className == QLatin1String("QTableWidget")) {
        auto *table = qobject_cast<QTableWidget *>(object);
        if (table && table->property("accessibleAsGroup").toBool())
            return new QAccessibleWidget(table, QAccessible::Grouping);
    } else if (className == QLatin1String("QDockWidget")) {
        if (auto *dock = qobject_cast<QDockWidget *>(object))
            return new DockWidgetAccessible(dock);
    } else if (className == QLatin1String("SoundboardButton")) {
        if (auto *pad = qobject_cast<SoundboardButton *>(object))
            return new SoundboardButtonAccessible(pad);
    }
    return nullptr;
}

void installAccessibleFactory()
{
    QAccessible::installFactory(accessibleFactory);
}

int itemViewKeyAction(QAbstractItemView *view, QEvent *event)
{
    if (!view || !event || !view->currentIndex().isValid())
        return 0;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers others
            = key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == 0)
            return 1;
        return 0;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        return menu->reason() == QContextMenuEvent::Keyboard ? 2 : 0;
    }
    return 0;
}

void prepareAccessibleItemView(QAbstractItemView *)
{ }

void setAccessibleRowDescriber(QAbstractItemView *, const std::function<QString(int)> &)
{ }

void setAccessibleValueDescriber(QObject *, const std::function<QString()> &)
{ }
