#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader sees of a combo box: named by its accessible name or
// its label (the label whose buddy it is), valued by its current text. The
// toolkit's own interface names a combo box after its current text on this
// platform, so a field "Bit Rate" was read as "128 kbps". GUI thread; made by
// the accessibility factory and owned by the toolkit's accessibility cache.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
};
