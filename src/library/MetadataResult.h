#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// What the metadata loader read from one file that opened: tags, duration,
// format and the cover (as a small JPEG unless it went straight to its file).
// A value record, made on the loader's thread and handed to the GUI thread in
// a queued signal.
struct MetadataResult
{
    int uid = 0;
    QString title;
    QString artist;
    QString album;
    double duration = 0.0;
    QByteArray coverData;
    bool coverSaved = false;
    int sampleRate = 0;
    int channels = 0;
    int bitDepth = 0;
    QString codec;
};

Q_DECLARE_METATYPE(MetadataResult)
Q_DECLARE_METATYPE(QList<MetadataResult>)
