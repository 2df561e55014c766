#pragma once

#include <QDoubleSpinBox>

// A double spin box whose value is a time in seconds, written and read as a
// clock time with milliseconds (01:02:03.500). Range and step are its owner's.
// GUI thread; owned by its parent widget (the cue editor).
class TimeSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TimeSpinBox(QWidget *parent = nullptr);
    ~TimeSpinBox() override;

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double seconds) const override;
};
