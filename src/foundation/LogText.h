#pragma once

#include <QString>
#include <QStringView>

// Text from outside the program (a datagram's word, a command's parameter, a
// peer's answer) made fit for one log line: cut to a few hundred characters,
// with the whole length said, and every control, format, separator or
// unpaired surrogate character written as a visible escape ("\n", "\x1b",
// "\u202e"), so that a line feed cannot start a line of its own and nothing
// steers the terminal that shows the console or turns the text around on
// screen. Letters of every script stay as they are. Pure functions; any
// thread.
class LogText
{
public:
    // Characters of the result before the cut's note, escapes included.
    static constexpr qsizetype kMaxChars = 200;

    // Looks at no more of the text than maxChars needs, however long it is.
    // A cut text ends in "… (N characters)", N the length of the whole.
    static QString cleaned(QStringView text, qsizetype maxChars = kMaxChars);
};
