/*
 * Polls every 5 ms on a timer, which also fires in a modal box's own event loop, so a test blocked
 * in exec() still gets its answer.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer(QStringList answers)
    : m_answers(std::move(answers))
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

void ModalAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Boxes on the stack may reuse an address: the mark is on the box itself.
    if (!box || box->property("answeredByTest").toBool() || !box->isVisible())
        return;
    // Set before the hook, which may run the event loop and so bring poll() back to this box.
    box->setProperty("answeredByTest", true);
    titles.append(box->windowTitle());
    texts.append(box->text());
    informativeTexts.append(box->informativeText());
    if (m_whileOpen)
        m_whileOpen(box->windowTitle());
    // Used up even if no button matches; the box is then rejected.
    const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    for (QAbstractButton *button : box->buttons()) {
        if (!answer.isEmpty() && button->text() == answer) {
            button->click();
            return;
        }
    }
    box->reject();
}
