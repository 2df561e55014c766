#pragma once

#include <QAccessibleWidget>

class QGroupBox;

// What a screen reader sees of a group box: a check box with a toggle action
// when it is checkable, else a grouping; named by its accessible name or its
// title. GUI thread; made by the accessibility factory and owned by the
// toolkit's accessibility cache.
class GroupBoxAccessible : public QAccessibleWidget
{
public:
    explicit GroupBoxAccessible(QGroupBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QGroupBox *groupBox() const;
};
