#pragma once

#include "foundation/CommandLineArgs.h"
#include "foundation/LastError.h"

#include <QMainWindow>

// The program's main window: creates, owns and wires every long-lived
// component. GUI thread; created once by the entry function.
class MainWindow : public QMainWindow, public LastError
{
    Q_OBJECT

public:
    explicit MainWindow(const CommandLineArgs &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    const CommandLineArgs &commandLineArgs() const { return m_args; }

private:
    void setupSettings();

    CommandLineArgs m_args;
};
