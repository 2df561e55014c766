#pragma once

#include <QString>

class QWidget;

// Start-up and set-up failures the user must see: written to standard error
// (which reaches the shell the program was started from) and shown in a modal
// message box. On a platform without a screen (offscreen, minimal) nobody could
// close the box, so only the text is written. GUI thread.
class UserMessage
{
public:
    UserMessage() = delete;

    static void critical(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void information(QWidget *parent, const QString &title, const QString &text);
    static bool canShowDialogs();
};
