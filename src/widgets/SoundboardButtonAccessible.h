#pragma once

#include <QAccessibleWidget>

class SoundboardButton;

// What a screen reader sees of a soundboard pad: a button (named by the pad's
// own accessible texts) with press and show-menu actions while it holds a
// library track. GUI thread; made by the accessibility factory and owned by
// the toolkit's accessibility cache.
class SoundboardButtonAccessible : public QAccessibleWidget
{
public:
    explicit SoundboardButtonAccessible(SoundboardButton *pad);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    SoundboardButton *pad() const;
};
