/*
 * Passes a warning to the application object's thread as a queued call, or logs it directly when
 * no application exists.
 */
#include "foundation/FiniteSamples.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QString>

void FiniteSamples::report(const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        qWarning().noquote() << text;
        return;
    }
    QMetaObject::invokeMethod(
        app, [text] { qWarning().noquote() << text; }, Qt::QueuedConnection);
}
