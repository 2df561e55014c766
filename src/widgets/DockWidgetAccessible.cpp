/*
 * Only the Name query is handled here; other text kinds go to the base class.
 */
#include "DockWidgetAccessible.h"

#include <QDockWidget>

DockWidgetAccessible::DockWidgetAccessible(QDockWidget *dock)
    : QAccessibleWidget(dock, QAccessible::Window)
{ }

QString DockWidgetAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    if (!name.isEmpty())
        return name;
    // Edits a copy: "&Cues" is returned as "Cues".
    QString title = widget()->windowTitle();
    // The title's mnemonic marker is not read out.
    title.remove(QLatin1Char('&'));
    return title;
}
