#include "LicensesWindow.h"

#include "ui_LicensesWindow.h"

#include <QKeySequence>
#include <QShortcut>

LicensesWindow::LicensesWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LicensesWindow)
{
    ui->setupUi(this);
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QDialog::close);
}

LicensesWindow::~LicensesWindow()
{
    delete ui;
}

void LicensesWindow::on_closeButton_clicked()
{
    hide();
}
