#pragma once

#include "OrvixProgramRun.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The real program with one plug-in of a test module as the only slot of its
// rack, its input on a private JACK server's system device and, where asked,
// recording to FLAC: writes those settings for an OrvixProgramRun, lets the
// modules (not built with this build's sanitizers) load under ASan, waits for
// the recording's file and reads it back with the flac tools. Test main
// thread; it holds nothing, the test function owns the run it prepares.
class Vst3ProgramRack
{
public:
    static constexpr int kFlacCodec = 4;
    static QString jackDevice();

    // Input 1 on the JACK server; recording to FLAC as recordingFileName
    // from the launch when record.
    static OrvixProgramRun::OnAir jackOnAir(const QString &recordingFileName, bool record = true);
    // The settings of onAir with the module's class (empty: its first) in
    // the rack, switched on, with slotMore keys of the slot written last,
    // and the environment its module needs; false when the settings could
    // not be written.
    static bool prepare(OrvixProgramRun &run, const OrvixProgramRun::OnAir &onAir,
        const QString &module, const QString &classUid = QString(),
        const QList<QPair<QString, QVariant>> &slotMore = {});

    static QJsonObject recordingOf(const QJsonObject &status);
    // Until the program records (its file in *path) or has ended; false
    // when neither came within timeoutMs.
    static bool waitForRecording(OrvixProgramRun &run, QString *path, int timeoutMs = 15000);
    // The file it records to; empty when it ended or did not record within
    // 15 s.
    static QString recordingPath(OrvixProgramRun &run);

    // Seconds of audio in a FLAC file by its STREAMINFO; -1 when unreadable.
    static double flacSeconds(const QString &path);
    // flac's test of the whole file; what it said in *output.
    static bool flacTests(const QString &path, QString *output);
};
