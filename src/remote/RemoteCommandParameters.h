#pragma once

#include <QString>
#include <QStringList>

// Reads the parameters of remote commands (UDP, web remote, relay): numbers,
// channel and mode words, scheduler entries with their titles, list pages.
// Only the text's form is judged here; ranges that depend on the program's
// state (slider limits, list sizes) stay with the command. Stateless, any thread.
class RemoteCommandParameters
{
public:
    // A decimal number in the locale-independent form ("nan" and "inf" read
    // too: callers that need a finite value check it).
    static bool readDecimal(const QString &text, double *value);
    // A whole number in ASCII digits with an optional sign.
    static bool readInteger(const QString &text, int *value);
    // "CHANNEL VALUE": a word before the first blank, then a decimal that is
    // a number. The word is trimmed; the blank may not lead.
    static bool readChannelAndDecimal(const QString &parameter, QString *channel, double *value);
    // "INDEX TITLE": up to six ASCII digits, one blank, a title of any text.
    static bool readSchedulerEntry(const QString &parameter, int *index, QString *title);
    // "[OFFSET [COUNT]]": whole numbers, offset 0 or more, count 1 or more
    // (defaultCount when absent; not capped here).
    static bool readPage(const QString &parameter, int defaultCount, int *offset, int *count);
    // "BANK PAD": two whole numbers around the first blank.
    static bool readBankAndPad(const QString &parameter, int *bank, int *pad);
    // The index of the trimmed, upper-cased parameter in words; -1 when absent.
    static int wordIndex(const QString &parameter, const QStringList &words);
};
