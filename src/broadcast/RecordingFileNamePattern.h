#pragma once

#include <QRegularExpression>
#include <QString>

// Tells whether a file name is one that the recorder can have made from the
// recording file-name setting: each date placeholder stands for exactly what
// it produces (digits of its width, the locale's month and day names), the
// file counter "%i" and the "_N" of a name that was taken for digits, and
// everything else for itself. The recordings clean-up moves only such files.
// Pure value; built and used on the GUI thread (the names come from the C
// library's current locale).
class RecordingFileNamePattern
{
public:
    explicit RecordingFileNamePattern(const QString &fileNamePattern);

    bool matches(const QString &fileName) const;
    // The anchored expression the names are checked against.
    QString expression() const;

private:
    QRegularExpression m_expression;
};
