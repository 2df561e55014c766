#pragma once

#include <QAccessibleWidget>

class QDockWidget;

// What a screen reader sees of a dock: a window named by its accessible name,
// else by its title. The toolkit's own interface names a dock by its title
// only, which leaves docks with a hidden (empty) title nameless. GUI thread;
// made by the accessibility factory and owned by the toolkit's cache.
class DockWidgetAccessible : public QAccessibleWidget
{
public:
    explicit DockWidgetAccessible(QDockWidget *dock);

    QString text(QAccessible::Text t) const override;
};
