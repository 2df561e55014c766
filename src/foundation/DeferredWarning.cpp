#include "foundation/DeferredWarning.h"

#include "foundation/UserMessage.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void DeferredWarning::show(QWidget *parent, const QString &title, const QString &text)
{
    QPointer<QWidget> guard(parent);
    QTimer::singleShot(0, parent, [guard, title, text] {
        // Without a screen nobody could close the box: the text goes to
        // standard error instead.
        UserMessage::warning(guard, title, text);
    });
}
