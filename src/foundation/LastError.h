#pragma once

#include "LogLevel.h"

#include <QString>
#include <string>

// Cuts the qualified method name out of a compiler-generated signature
// (Q_FUNC_INFO): the name before the parameter list, without what precedes
// it (static, virtual, the return type).
QString methodNameFromSignature(const std::string &signature);

// The last error a component met: a code (0 = none) and a message.
// A mix-in, second base after the toolkit base; holds no lock. The thread that
// runs the failing operation sets it, the caller reads it back.
class LastError
{
public:
    // Stored in place of 0 when a caller reports a failure with code 0.
    static constexpr int kUnspecifiedFailure = -1;

    LastError();

    void setLastError(QString message, int code, LogLevel level);
    // Kept as setLastError keeps it, without a log line: for a caller that
    // writes the line its own way (collapsed when a sender repeats it).
    void storeLastError(QString message, int code);
    LastError getLastError() const;
    int getLastErrorCode() const;
    QString getLastErrorMessage() const;
    std::string getLastErrorMessageStdString() const;
    void clearLastError();

private:
    int m_code = 0;
    QString m_message;
};

// The message prefix every failing method uses: its own qualified name and ": ".
#define ORVIX_METHOD (methodNameFromSignature(Q_FUNC_INFO) + QStringLiteral(": "))
