#pragma once

#include "broadcast/EmailSettings.h"

#include <QObject>
#include <QString>

// Carries out the mails of one SendMail on its worker thread, one after the
// other, each through a local sender of its own. Lives on that thread; owned
// by the SendMail, which deletes it after the thread has ended.
class SendMailWorker : public QObject
{
    Q_OBJECT

public slots:
    void sendMail(EmailSettings settings);

signals:
    void finished(bool success, QString errorMessage);
};
