#include "MainWindow.h"

MainWindow::MainWindow(const CommandLineArgs &args, QWidget *parent)
    : QMainWindow(parent)
    , m_args(args)
{
    setupSettings();
}

MainWindow::~MainWindow() = default;

void MainWindow::setupSettings()
{
}
