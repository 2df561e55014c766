#include "LastError.h"

#include "foundation/FileLogger.h"

#include <QMessageLogger>

#include <utility>

QString methodNameFromSignature(const std::string &signature)
{
    const auto paren = signature.find('(');
    if (paren == std::string::npos)
        return QString::fromUtf8(signature.data(), qsizetype(signature.size()));
    // What stands before the name (static, virtual, the return type) ends at
    // the last blank before the parameter list.
    const std::string head = signature.substr(0, paren);
    const auto blank = head.rfind(' ');
    std::size_t start = blank == std::string::npos ? 0 : blank + 1;
    while (start < head.size() && (head[start] == '*' || head[start] == '&'))
        ++start;
    return QString::fromUtf8(head.data() + start, qsizetype(head.size() - start));
}

LastError::LastError() = default;

void LastError::storeLastError(QString message, int code)
{
    // 0 means success: a failure stored with it would read back as none.
    m_code = code == 0 ? kUnspecifiedFailure : code;
    m_message = std::move(message);
}

void LastError::setLastError(QString message, int code, LogLevel level)
{
    storeLastError(message, code);

    // The context is this function itself, so the log's function column reads
    // "LastError::setLastError" and the failing method leads the message.
    QMessageLogger logger(__FILE__, __LINE__, "void LastError::setLastError(QString, int, LogLevel)");
    const QByteArray text = message.toUtf8();
    switch (int(level)) {
    case LOG_FATAL:
        // Written at fatal level without ending the process: a consistency
        // failure in one window must not take a live broadcast down. The
        // toolkit's fatal path would abort, so the log writer gets it directly.
        if (FileLogger::isInitialised()) {
            const QMessageLogContext context(__FILE__, __LINE__,
                                             "void LastError::setLastError(QString, int, LogLevel)",
                                             "default");
            FileLogger::messageHandler(QtFatalMsg, context, message);
        } else {
            logger.critical("%s", text.constData());
        }
        break;
    case LOG_CRITICAL:
        logger.critical("%s", text.constData());
        break;
    case LOG_WARNING:
        logger.warning("%s", text.constData());
        break;
    case LOG_INFO:
        logger.info("%s", text.constData());
        break;
    case LOG_DEBUG:
        logger.debug("%s", text.constData());
        break;
    default:
        break;
    }
}

LastError LastError::getLastError() const
{
    return *this;
}

int LastError::getLastErrorCode() const
{
    return m_code;
}

QString LastError::getLastErrorMessage() const
{
    return m_message;
}

std::string LastError::getLastErrorMessageStdString() const
{
    return m_message.toStdString();
}

void LastError::clearLastError()
{
    m_code = 0;
    m_message = QLatin1String("");
}
