#include "SendMailWorker.h"

#include "broadcast/SendMail.h"

void SendMailWorker::sendMail(EmailSettings settings)
{
    // A sender of this thread's own: the GUI thread's object is never touched here.
    SendMail sender;
    sender.setSettings(settings);
    if (sender.send())
        emit finished(true, QString());
    else
        emit finished(false, sender.getLastErrorMessage());
}
