#pragma once

#include "foundation/LastError.h"

#include <QObject>

// Facade over one codec encoder. Lives on the thread of its user (GUI thread
// for stations, the recording thread for recordings); owned by its creator.
class Encoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum Codec : int { MP3 = 0, AAC = 1, VORBIS = 2, OPUS = 3, FLAC = 4, WAV = 5 };
    Q_ENUM(Codec)
};
