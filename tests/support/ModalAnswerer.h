#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a test provokes: each message box that opens is
// recorded (title and text) and answered by clicking the button with the next
// queued text; with the queue empty the box is rejected. A hook may run while
// a box is open, before it is answered. GUI thread; lives on the test's stack.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(QStringList answers = {});

    void setAnswers(const QStringList &answers) { m_answers = answers; }
    void setWhileOpen(std::function<void(const QString &title)> hook) { m_whileOpen = std::move(hook); }

    QStringList titles;
    QStringList texts;
    QStringList informativeTexts;

private:
    void poll();

    QStringList m_answers;
    std::function<void(const QString &)> m_whileOpen;
    QTimer m_timer;
};
