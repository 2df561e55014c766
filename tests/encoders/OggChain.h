/*
 * Runs ogginfo on a file and picks serials, tags and stream ends out of its text with regular
 * expressions. The lists are filled independently, so a stream without a title makes titles
 * shorter than serials and the indexes no longer match.
 */
#pragma once

#include "MediaProbe.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// What ogginfo says about a chained Ogg file: one entry per logical stream.
struct OggChain
{
    int exitCode = -1;
    QStringList serials;
    QStringList titles;
    QStringList encoders;
    int endOfStreams = 0;
    QString text;

    static OggChain read(const QString &path)
    {
        OggChain chain;
        const MediaProbe::Result r = MediaProbe::run("ogginfo", { path });
        chain.exitCode = r.exitCode;
        // Both output channels are searched as one text, so it does not matter on which of them a
        // message was printed.
        chain.text = QString::fromUtf8(r.output + r.errors);
        const QRegularExpression serial("New logical stream \\(#\\d+, serial: ([0-9a-f]+)\\)");
        for (auto it = serial.globalMatch(chain.text); it.hasNext();)
            chain.serials.append(it.next().captured(1));
        // The multiline option lets ^ and $ match at each line, so one match is one tag line.
        const QRegularExpression title(
            "^\\s*(?:TITLE|title)=(.*)$", QRegularExpression::MultilineOption);
        for (auto it = title.globalMatch(chain.text); it.hasNext();)
            chain.titles.append(it.next().captured(1));
        const QRegularExpression encoder(
            "^\\s*(?:ENCODER|encoder)=(.*)$", QRegularExpression::MultilineOption);
        for (auto it = encoder.globalMatch(chain.text); it.hasNext();)
            chain.encoders.append(it.next().captured(1));
        chain.endOfStreams = int(chain.text.count(QStringLiteral("Logical stream")) > 0
                ? chain.text.count(QRegularExpression("Logical stream \\d+ ended"))
                : 0);
        return chain;
    }

    bool serialsDistinct() const
    {
        // Duplicates collapse in the set and make it smaller than the list. An empty list counts
        // as distinct.
        return QSet<QString>(serials.begin(), serials.end()).size() == serials.size();
    }
};
