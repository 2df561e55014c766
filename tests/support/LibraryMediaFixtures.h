#pragma once

#include <QString>
#include <QStringList>

// Audio files for the library worker tests, made with sox and ffmpeg in a
// folder the test owns, and the independent verdicts of ffprobe on them.
// Test thread only.
namespace LibraryMediaFixtures {

// A 16-bit WAV of two tones (one for mono, silence-free) of the given shape.
bool makeTone(const QString &path, double seconds, int rate = 44100, int channels = 2,
    double frequency = 440);
// A WAV of silence of about the given size (for the cancel tests).
bool makeLargeWav(const QString &path, qint64 bytes);
// A plain-colour picture (PNG) of the given size.
bool makePicture(const QString &path, int width, int height);
// A black RGB PNG whose whole pixel stream is there, of any declared size:
// repeated deflate blocks keep a 60000 x 60000 picture near 10.5 MB.
bool makeZeroPng(const QString &path, int width, int height);
// An MP3 whose ID3v2.3 tag carries the title and the picture file as it
// stands (ffmpeg would decode and encode it again).
bool makeMp3WithPicture(const QString &path, const QString &title, const QString &picturePath);
// format: wav, flac, mp3, ogg, opus or m4a; the title, artist and album tags
// are "<title>", "Fixture Artist", "Fixture Album"; coverPath (may be empty)
// becomes the attached picture (a picture comment in Ogg).
bool makeTagged(const QString &path, const QString &format, const QString &title,
    const QString &coverPath, double seconds = 2.0);
// A named pipe: opening it blocks until the test opens the other end.
bool makeFifo(const QString &path);
// Opens the pipe's writing end once a reader has opened it (-1 after the
// time-out); the caller closes it. Writes of up to 64 KiB do not block.
int openFifoWriter(const QString &path, int timeoutMs);
// The first bytes of a file copied to another.
bool truncateCopy(const QString &from, const QString &to, qint64 bytes);

// ffprobe's verdict: the file holds an audio stream it can decode frames of.
bool ffprobeDecodes(const QString &path);

} // namespace LibraryMediaFixtures
