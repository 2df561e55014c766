#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QtGlobal>

// Stands between the entry function and a start without a display. Before the
// application object exists, missingDisplay() says in one line when no window
// system can be reached (no DISPLAY for X11), so the program ends with a
// plain message instead of the toolkit's abort. While the application object
// is being made, a gate object holds back the toolkit's messages: when the
// platform plug-in still fails (a DISPLAY that no server answers), its fatal
// message becomes one line and exit code 1; otherwise open() hands the held
// messages on as they were. Main thread, start-up only; the entry function
// owns the one gate on its stack.
class DisplayGate
{
public:
    DisplayGate();
    ~DisplayGate();
    DisplayGate(const DisplayGate &) = delete;
    DisplayGate &operator=(const DisplayGate &) = delete;

    // The application object exists: the messages held back go on.
    void open();

    // The platform plug-in the toolkit will load: "-platform NAME" on the
    // command line, else QT_QPA_PLATFORM; empty for the built-in default.
    static QString platformOf(const QStringList &arguments);
    // Empty when a window can be opened as far as the environment tells;
    // else the one line that says why not.
    static QString missingDisplay(
        const QString &platform, const QByteArray &display, const QByteArray &waylandDisplay);
    // The same for this process's arguments and environment.
    static QString missingDisplay(const QStringList &arguments);

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous = nullptr;
    QList<Held> m_held;
    bool m_open = false;
};
