#include "mainwindow/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window{CommandLineArgs{}};
    window.show();
    return app.exec();
}
