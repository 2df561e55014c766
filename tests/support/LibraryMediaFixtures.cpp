#include "LibraryMediaFixtures.h"

#include "MediaProbe.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LibraryMediaFixtures {

namespace {

    bool ran(const QString &program, const QStringList &arguments)
    {
        const MediaProbe::Result result = MediaProbe::run(program, arguments, 120000);
        if (result.exitCode != 0)
            qWarning().noquote() << program << "failed:" << result.errors;
        return result.exitCode == 0;
    }

    // The FLAC picture block that Ogg files carry in METADATA_BLOCK_PICTURE.
    QByteArray pictureBlock(const QString &coverPath)
    {
        QFile file(coverPath);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray data = file.readAll();
        const QImage image = QImage::fromData(data);
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        const QByteArray mime("image/png");
        out << quint32(3) << quint32(mime.size());
        out.writeRawData(mime.constData(), int(mime.size()));
        out << quint32(0) << quint32(image.width()) << quint32(image.height()) << quint32(24)
            << quint32(0) << quint32(data.size());
        out.writeRawData(data.constData(), int(data.size()));
        return block;
    }

} // namespace

bool makeTone(const QString &path, double seconds, int rate, int channels, double frequency)
{
    QStringList args { "-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b",
        "16", path, "synth", QString::number(seconds), "sine", QString::number(frequency) };
    if (channels > 1)
        args << "sine" << QString::number(frequency * 1.5);
    args << "gain"
         << "-6";
    return ran(QStringLiteral("sox"), args);
}

bool makeLargeWav(const QString &path, qint64 bytes)
{
    const qint64 frames = bytes / 4;
    return ran(QStringLiteral("sox"),
        { "-n", "-r", "48000", "-c", "2", "-b", "16", path, "trim", "0",
            QStringLiteral("%1s").arg(frames) });
}

bool makePicture(const QString &path, int width, int height)
{
    return ran(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("color=c=orange:s=%1x%2").arg(width).arg(height), "-frames:v", "1", "-f",
            "image2", "-c:v", "png", path });
}

bool makeZeroPng(const QString &path, int width, int height)
{
    // A full flush ends each deflate piece on a byte with no reference
    // behind it, so one compressed piece of whole rows is written again and
    // again; zeros keep the Adler-32 sum simple.
    static const char script[] = R"(
import struct, sys, zlib
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
row = 3 * width + 1
rows = 1
while rows * 2 * row <= (8 << 20) and height % (rows * 2) == 0:
    rows *= 2
piece = zlib.compressobj(9)
body = piece.compress(bytes(row * rows)) + piece.flush(zlib.Z_FULL_FLUSH)
total = row * height
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
with open(path, 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n')
    out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
    stream = body[:2] + body[2:] * (height // rows) + b'\x03\x00' + struct.pack('>I', ((total % 65521) << 16) | 1)
    out.write(chunk(b'IDAT', stream))
    out.write(chunk(b'IEND', b''))
)";
    return ran(QStringLiteral("python3"),
        { "-c", QString::fromLatin1(script), path, QString::number(width),
            QString::number(height) });
}

bool makeMp3WithPicture(const QString &path, const QString &title, const QString &picturePath)
{
    const QString tone = path + QStringLiteral(".src.wav");
    const QString bare = path + QStringLiteral(".bare.mp3");
    if (!makeTone(tone, 2.0, 48000, 2)
        || !ran(QStringLiteral("ffmpeg"),
            { "-v", "error", "-y", "-i", tone, "-c:a", "libmp3lame", "-id3v2_version", "0",
                "-write_xing", "0", bare }))
        return false;
    static const char script[] = R"(
import struct, sys
path, title, picture, bare = sys.argv[1], sys.argv[2].encode('latin-1'), sys.argv[3], sys.argv[4]
def frame(kind, body):
    return kind + struct.pack('>I', len(body)) + b'\0\0' + body
def syncsafe(n):
    return bytes([(n >> 21) & 0x7f, (n >> 14) & 0x7f, (n >> 7) & 0x7f, n & 0x7f])
with open(picture, 'rb') as f:
    image = f.read()
frames = frame(b'TIT2', b'\0' + title) + frame(b'APIC', b'\0image/png\0\x03\0' + image)
with open(bare, 'rb') as f:
    audio = f.read()
with open(path, 'wb') as out:
    out.write(b'ID3\x03\0\0' + syncsafe(len(frames)) + frames + audio)
)";
    const bool made = ran(QStringLiteral("python3"),
        { "-c", QString::fromLatin1(script), path, title, picturePath, bare });
    QFile::remove(tone);
    QFile::remove(bare);
    return made;
}

bool makeTagged(const QString &path, const QString &format, const QString &title,
    const QString &coverPath, double seconds)
{
    const QString tone = path + QStringLiteral(".src.wav");
    if (!makeTone(tone, seconds, 48000, 2))
        return false;
    QStringList args { "-v", "error", "-y", "-i", tone };
    const bool ogg = format == "ogg" || format == "opus";
    const bool picture = !coverPath.isEmpty() && format != "wav";
    if (picture && !ogg)
        args << "-i" << coverPath << "-map"
             << "0"
             << "-map"
             << "1"
             << "-c:v"
             << "png"
             << "-disposition:v"
             << "attached_pic";
    if (format == "flac")
        args << "-c:a"
             << "flac";
    else if (format == "mp3")
        args << "-c:a"
             << "libmp3lame"
             << "-id3v2_version"
             << "3";
    else if (format == "m4a")
        args << "-c:a"
             << "aac";
    else if (format == "ogg")
        args << "-c:a"
             << "libvorbis";
    else if (format == "opus")
        args << "-c:a"
             << "libopus";
    else
        args << "-c:a"
             << "pcm_s16le";
    if (picture && ogg)
        args << "-metadata"
             << QStringLiteral("METADATA_BLOCK_PICTURE=")
                + QString::fromLatin1(pictureBlock(coverPath).toBase64());
    args << "-metadata" << QStringLiteral("title=") + title << "-metadata"
         << "artist=Fixture Artist"
         << "-metadata"
         << "album=Fixture Album";
    if (format == "m4a")
        args << "-f"
             << "ipod";
    else if (format == "opus")
        args << "-f"
             << "opus";
    else if (format == "ogg")
        args << "-f"
             << "ogg";
    else
        args << "-f" << format;
    args << path;
    const bool ok = ran(QStringLiteral("ffmpeg"), args);
    QFile::remove(tone);
    return ok;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

int openFifoWriter(const QString &path, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray name = QFile::encodeName(path);
    while (timer.elapsed() < timeoutMs) {
        // Without a reader a writer that does not wait is refused.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        QThread::msleep(5);
    }
    return -1;
}

bool truncateCopy(const QString &from, const QString &to, qint64 bytes)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = in.read(bytes);
    return out.write(data) == data.size();
}

bool ffprobeDecodes(const QString &path)
{
    // Counting frames makes ffprobe decode them, not only read the header.
    const MediaProbe::Result result = MediaProbe::run(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "a:0", "-count_frames", "-read_intervals", "%+#3",
            "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path });
    return result.exitCode == 0 && QString::fromUtf8(result.output).trimmed().toInt() > 0;
}

} // namespace LibraryMediaFixtures
