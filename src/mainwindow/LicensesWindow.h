#pragma once

#include <QDialog>

namespace Ui {
class LicensesWindow;
}

// The open-source credits: every component the program is built with,
// grouped by licence, with where its source is found. Fixed text of the
// form. GUI thread; made once, hidden, by the main window, which owns it as a
// child and shows the same object each time.
class LicensesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LicensesWindow(QWidget *parent);
    ~LicensesWindow() override;

private slots:
    void on_closeButton_clicked();

private:
    Ui::LicensesWindow *ui;
};
