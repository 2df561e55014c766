#pragma once

#include <QAccessibleWidget>

class ClickableLabel;

// What a screen reader sees of a ClickableLabel: a button named by its
// caption label while that exists, with a press action. GUI thread; made by the
// accessibility factory and owned by the toolkit's accessibility cache.
class ClickableLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickableLabelAccessible(ClickableLabel *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    ClickableLabel *label() const;
};
