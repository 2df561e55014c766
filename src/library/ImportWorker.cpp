/*
 * Takes a batch of files through check, digest, duplicate test, storing and insert, one file at a
 * time on the worker's thread. process() opens its own SQLite connection, takes the write lock and
 * calls importFile() per file until the end or a cancel, then commits and emits finished with the
 * counts. importFile() does the cheap tests first, lets FFmpeg decode a few frames under a
 * deadline, and reads the file in full only after that. A copy goes to a temporary file, later
 * renamed to a name built from its digest. The cancel flag is shared with other threads; it is
 * read between files and inside FFmpeg's reads, and is passed to the digest.
 */
#include "ImportWorker.h"

#include "LibraryManager.h"
#include "Sha256.h"
#include "sources/FrameResampler.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Deleters for unique_ptr, so that each early return of the probe frees what it holds. FFmpeg's
// free functions take the pointer's address to set it to null; here that changes just the
// parameter.
struct FormatCloser
{
    void operator()(AVFormatContext *ctx) const { avformat_close_input(&ctx); }
};
struct CodecFreer
{
    void operator()(AVCodecContext *ctx) const { avcodec_free_context(&ctx); }
};
struct ResamplerFreer
{
    void operator()(SwrContext *ctx) const { swr_free(&ctx); }
};
struct PacketFreer
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct FrameFreer
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
// A layout is a value, not a pointer, but may own a channel map, so the destructor releases it. It
// starts zeroed, which makes the release valid even when nothing was filled in.
struct LayoutHolder
{
    AVChannelLayout layout {};
    ~LayoutHolder() { av_channel_layout_uninit(&layout); }
};

constexpr int ProbeFrames = 3;
// Counts the packets of all streams: a file whose first 256 packets yield no audio frame is
// refused.
constexpr int ProbePackets = 256;
constexpr int MaxProbeChannels = 64;
// What the FFmpeg interrupt callback of one probe reads: the batch's cancel
// flag and a deadline, so that neither a cancel nor a file that reads on for
// ever holds the batch and its transaction. Worker thread only.
struct ProbeGuard
{
    const std::atomic_bool *cancel = nullptr;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Tells a passed deadline from a cancel, since FFmpeg reports both as a failed read.
    bool timedOut = false;

    bool cancelled() const { return cancel && cancel->load(); }
};

int probeInterrupted(void *opaque)
{
    auto *guard = static_cast<ProbeGuard *>(opaque);
    if (!guard)
        return 0;
    // The cancel is tested first and leaves timedOut alone. With the default deadline, the clock's
    // maximum, a read is stopped by a cancel only.
    if (guard->cancelled())
        return 1;
    if (std::chrono::steady_clock::now() < guard->deadline)
        return 0;
    guard->timedOut = true;
    return 1;
}

// The first of the container's names when it can be a store extension.
QString extensionOfFormat(const AVInputFormat *format)
{
    if (!format || !format->name)
        return QString();
    // A name list such as "mov,mp4,m4a,3gp,3g2,mj2" gives "mov"; a first name with an underscore
    // or hyphen fails the pattern and gives an empty string.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]{1,10}$"));
    const QString first
        = QString::fromLatin1(format->name).section(QLatin1Char(','), 0, 0).toLower();
    return valid.match(first).hasMatch() ? first : QString();
}

// Opens a local regular file only: "file:" keeps a name such as "http:x" or
// "pipe:0" a path, and the white-list keeps a local playlist or reference
// file from reaching out to other protocols. A FIFO or a device (a link to
// /dev/zero) would block in open or never end, so it is not opened at all.
std::unique_ptr<AVFormatContext, FormatCloser> openLocalInput(
    const QString &path, ProbeGuard *guard = nullptr)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    const QByteArray url = QByteArrayLiteral("file:") + info.absoluteFilePath().toUtf8();
    AVFormatContext *rawFormat = avformat_alloc_context();
    if (!rawFormat)
        return nullptr;
    // Set before the open, because opening already reads from the file. The context keeps a bare
    // pointer to the guard, which must outlive it.
    if (guard) {
        rawFormat->interrupt_callback.callback = &probeInterrupted;
        rawFormat->interrupt_callback.opaque = guard;
    }
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // Frees the context on failure.
    const int opened = avformat_open_input(&rawFormat, url.constData(), nullptr, &options);
    // Needed on success too: avformat_open_input leaves the options it did not use in the
    // dictionary.
    av_dict_free(&options);
    if (opened < 0)
        return nullptr;
    return std::unique_ptr<AVFormatContext, FormatCloser>(rawFormat);
}

// Empty when the file holds decodable audio, else why not. extension gets
// the container's store extension. Every read is cut short by the guard's
// cancel or deadline; the caller asks the guard which of them it was.
QString probeAudioFile(const QString &path, QString *extension, ProbeGuard &guard)
{
    std::unique_ptr<AVFormatContext, FormatCloser> format = openLocalInput(path, &guard);
    if (!format)
        return QStringLiteral("Unrecognized or corrupt media file");
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return QStringLiteral("Could not read stream information");
    // Filled before the decoder is tried, so it may be set even when a later check refuses the
    // file.
    if (extension)
        *extension = extensionOfFormat(format->iformat);

    const AVCodec *decoder = nullptr;
    const int streamIndex
        = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return QStringLiteral("No decodable audio stream found");

    std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    if (!codec)
        return QStringLiteral("Could not allocate decoder");
    if (avcodec_parameters_to_context(codec.get(), format->streams[streamIndex]->codecpar) < 0)
        return QStringLiteral("Could not initialize decoder parameters");
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return QStringLiteral("Could not open audio decoder");

    // Read from the opened decoder, as opening it may settle values that the container left out or
    // gave differently.
    const int rate = codec->sample_rate;
    const int channels = codec->ch_layout.nb_channels;
    if (rate < 1)
        return QStringLiteral("Invalid sample rate (%1 Hz)").arg(rate);
    if (codec->sample_fmt == AV_SAMPLE_FMT_NONE || !av_get_sample_fmt_name(codec->sample_fmt))
        return QStringLiteral("Unknown sample format");
    if (channels < 1)
        return QStringLiteral("Invalid channel count (%1)").arg(channels);
    if (channels > MaxProbeChannels)
        return QStringLiteral("Unsupported channel count (%1)").arg(channels);

    LayoutHolder in;
    // A decoder may know just the number of channels. The default layout for that number stands
    // in, so 2 becomes stereo; a number without a default stays unordered and gets the matrix
    // below.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in.layout, channels);
    else if (av_channel_layout_copy(&in.layout, &codec->ch_layout) < 0)
        return QStringLiteral("Could not read channel layout");

    LayoutHolder stereo;
    av_channel_layout_default(&stereo.layout, 2);
    SwrContext *rawSwr = nullptr;
    // Input and output have the same rate, so this tries out channel mixing and sample format
    // conversion, not a change of rate.
    const int allocated = swr_alloc_set_opts2(&rawSwr, &stereo.layout, AV_SAMPLE_FMT_FLTP, rate,
        &in.layout, codec->sample_fmt, rate, 0, nullptr);
    std::unique_ptr<SwrContext, ResamplerFreer> swr(rawSwr);
    if (allocated < 0 || !swr)
        return QStringLiteral("Channel layout / format not supported by resampler");
    // For a native layout swr_init works out the mix from the channel positions. Other layouts get
    // an explicit matrix, which has to be in place before swr_init.
    if (in.layout.order != AV_CHANNEL_ORDER_NATIVE
        && !FrameResampler::setUnorderedMixMatrix(swr.get(), channels, stereo.layout.nb_channels))
        return QStringLiteral("Channel layout / format not supported by resampler");
    if (swr_init(swr.get()) < 0)
        return QStringLiteral("Could not initialize audio resampler");

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame)
        return QStringLiteral("Could not allocate decode buffers");

    const bool planar = av_sample_fmt_is_planar(codec->sample_fmt);
    std::vector<float> left;
    std::vector<float> right;
    int decoded = 0;
    int packets = 0;
    // Both limits are tested between packets. A packet that yields 8 frames is still drained to
    // its end, taking decoded from 0 to 8.
    while (decoded < ProbeFrames && packets < ProbePackets) {
        if (av_read_frame(format.get(), packet.get()) < 0)
            break;
        ++packets;
        if (packet->stream_index != streamIndex) {
            av_packet_unref(packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec.get(), packet.get());
        // The decoder holds its own reference by now, so the packet is let go before the result is
        // looked at and no return can skip it.
        av_packet_unref(packet.get());
        if (sent < 0)
            return QStringLiteral("Audio stream could not be decoded");
        // Drains the decoder until it asks for more input. This also keeps the next send from
        // being turned down with EAGAIN, which would count as a decoding error.
        for (;;) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                break;
            if (received < 0)
                return QStringLiteral("Audio stream could not be decoded");
            // Planar audio has one plane per channel, packed audio one for all: 6 planar channels
            // need 6 valid pointers, 6 packed channels just the first.
            const int planes = planar ? frame->ch_layout.nb_channels : 1;
            for (int p = 0; p < planes; ++p) {
                if (!frame->extended_data || !frame->extended_data[p])
                    return QStringLiteral("Audio stream could not be decoded");
            }
            // An upper bound for the samples that can come out, used to size the buffers. The
            // converted samples are not used: what counts is that the conversion succeeds. A frame
            // that gives no output yet still counts as decoded.
            const int expected = swr_get_out_samples(swr.get(), frame->nb_samples);
            if (expected > 0) {
                left.resize(size_t(expected));
                right.resize(size_t(expected));
                uint8_t *out[2] = { reinterpret_cast<uint8_t *>(left.data()),
                    reinterpret_cast<uint8_t *>(right.data()) };
                if (swr_convert(swr.get(), out, expected,
                        const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples)
                    < 0)
                    return QStringLiteral("Audio stream could not be decoded");
            }
            av_frame_unref(frame.get());
            ++decoded;
        }
    }
    // Reaching the end of a short file before three frames is no failure; one frame is enough.
    if (decoded == 0)
        return QStringLiteral("No audio could be decoded from file");
    return QString();
}

// A null that keeps its type, to be bound as SQL NULL.
QVariant nullOf(QMetaType type)
{
    return QVariant(type);
}

// The connection's name is process-wide: a second batch would take it over
// from the one that runs.
std::atomic_bool g_batchRunning { false };

} // namespace

ImportWorker::ImportWorker(const QString &dbFolder, const QString &trackStorePath,
    const QStringList &files, int mode, const QHash<int, QString> &musicFolders, QObject *parent)
    : QObject(parent)
    , m_dbFolder(dbFolder)
    , m_trackStorePath(trackStorePath)
    , m_files(files)
    , m_mode(mode)
    , m_musicFolders(musicFolders)
{
    // fileImported carries this type, and a queued signal to another thread can only deliver
    // registered types.
    qRegisterMetaType<ImportWorker::ImportedEntry>("ImportWorker::ImportedEntry");
}

ImportWorker::~ImportWorker() = default;

QString ImportWorker::containerExtension(const QString &path)
{
    const std::unique_ptr<AVFormatContext, FormatCloser> format = openLocalInput(path);
    return format ? extensionOfFormat(format->iformat) : QString();
}

void ImportWorker::cancel()
{
    // The flag is never set back: a worker cancelled before process() runs takes no file and
    // finishes with counts of 0 once the library has opened.
    m_cancelRequested.store(true);
}

void ImportWorker::setDeviceOpener(DeviceOpener opener)
{
    // Like the two time limits below, this is a plain member that the import reads without a lock,
    // so it has to be set before process() starts.
    m_opener = std::move(opener);
}

void ImportWorker::setBusyTimeoutMs(int ms)
{
    m_busyTimeoutMs = ms;
}

void ImportWorker::setProbeDeadlineMs(int ms)
{
    m_probeDeadlineMs = ms;
}

void ImportWorker::process()
{
    const int total = int(m_files.size());
    // exchange() tests and sets in one step, so of two threads only one gets in. The refused batch
    // counts all its files as failed and leaves the flag alone, since it belongs to the batch that
    // runs.
    if (g_batchRunning.exchange(true)) {
        qCritical("ImportWorker: another import is running; this batch is refused");
        m_registration.release();
        emit finished(0, 0, total);
        return;
    }
    int imported = 0;
    int duplicates = 0;
    int failed = 0;
    {
        const QString dbFile
            = m_dbFolder + QLatin1Char('/') + QLatin1String(LibraryManager::DatabaseFileName);
        // The block around this handle ends before removeDatabase() below, because Qt wants no
        // handle or query of a connection in use when it is removed.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
        db.setDatabaseName(dbFile);
        // A missing file is not opened: SQLite would make an empty library there.
        bool ready = QFileInfo::exists(dbFile) && db.open();
        QString error = QFileInfo::exists(dbFile) ? db.lastError().text()
                                                  : QStringLiteral("no such file");
        if (ready) {
            QSqlQuery query(db);
            // Set before the first read, so that the waiting time covers that read as well as the
            // write lock.
            query.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(m_busyTimeoutMs));
            query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
            // SQLite opens any file; a first read tells whether it is a library.
            ready = query.exec(QStringLiteral("SELECT 1 FROM tracks LIMIT 1"));
            query.finish();
            // Takes the write lock at once (waiting up to the busy time-out): a
            // deferred transaction that first reads and then writes gets "database
            // is locked" at once when the window's connection is writing meanwhile.
            ready = ready && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            // The query's own error: the connection's only tells of opening.
            error = query.lastError().text();
            query.finish();
        }
        if (!ready) {
            qCritical().noquote() << QStringLiteral("ImportWorker: cannot open the library %1: %2")
                                         .arg(dbFile, error);
            db.close();
            // Lets go of the connection while db is still in scope, so that it can be removed on
            // the next line.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
            g_batchRunning = false;
            m_registration.release();
            emit finished(0, 0, total);
            return;
        }

        // Uids inserted by this batch: a failed commit takes them back.
        QSet<int> inserted;
        int duplicatesOfBatch = 0;
        for (int i = 0; i < total; ++i) {
            // A cancel ends the loop but not the transaction: the commit below still runs and
            // keeps the files imported so far.
            if (m_cancelRequested.load())
                break;
            ImportedEntry entry;
            const Outcome outcome = importFile(db, i, entry);
            // A file cancelled while digested gets no entry and changes no count.
            if (outcome == Outcome::Cancelled)
                break;
            switch (outcome) {
            case Outcome::Imported:
                ++imported;
                inserted.insert(entry.uid);
                break;
            case Outcome::Duplicate:
                ++duplicates;
                // A duplicate of a row from this same batch is counted apart, because that row is
                // lost if the commit fails.
                if (inserted.contains(entry.existingUid))
                    ++duplicatesOfBatch;
                break;
            case Outcome::Failed:
                ++failed;
                break;
            case Outcome::Cancelled:
                break;
            }
            // Sent before the commit, so the row behind the entry's uid is not yet final when a
            // receiver hears of it.
            emit fileImported(entry);
        }

        // With 5 imported, 3 duplicates of which 1 points at a row of this batch, and 2 failed, a
        // failed commit reports 0, 2 and 8: the sum stays 10.
        if (!db.commit()) {
            qCritical().noquote() << QStringLiteral(
                "ImportWorker: the batch could not be committed: %1")
                                         .arg(db.lastError().text());
            db.rollback();
            // Nothing of the batch is stored, also not what its duplicates point at.
            failed += imported + duplicatesOfBatch;
            duplicates -= duplicatesOfBatch;
            imported = 0;
        }
        db.close();
    }
    // The connection, the flag and the registration are all given up before finished is emitted,
    // so a receiver may start the next batch at once.
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    g_batchRunning = false;
    m_registration.release();
    emit finished(imported, duplicates, failed);
}

ImportWorker::Outcome ImportWorker::importFile(QSqlDatabase &db, int index, ImportedEntry &entry)
{
    const QString &listedPath = m_files.at(index);
    const bool reference = m_mode == ReferenceInPlace;
    // A reference is looked up and stored by its cleaned path, while the entry keeps the path as
    // listed, so that a receiver can match it with its input.
    const QString path = reference ? LibraryManager::cleanAbsolutePath(listedPath) : listedPath;
    const QFileInfo info(path);
    emit progress(index + 1, int(m_files.size()), info.fileName());
    entry.sourcePath = listedPath;

    const auto fail = [&entry](const QString &message) {
        entry.message = message;
        return Outcome::Failed;
    };
    const auto duplicateOf = [&entry](int uid) {
        entry.duplicate = true;
        entry.existingUid = uid;
        entry.message = QStringLiteral("Duplicate");
        return Outcome::Duplicate;
    };

    if (path.isEmpty() || !info.exists())
        return fail(QStringLiteral("File does not exist"));
    // A FIFO, socket or device (also behind a link) blocks or never ends.
    if (!info.isFile())
        return fail(QStringLiteral("Not a regular file"));

    int folderId = 0;
    QString relPath;
    if (reference) {
        // References are stored in two ways, by folder and relative path or, when no music folder
        // holds the file, by full path; each has its own lookup. A hit here saves decoding and
        // reading the file.
        folderId = folderFor(path, &relPath);
        QSqlQuery query(db);
        if (folderId > 0) {
            query.prepare(QStringLiteral("SELECT uid FROM tracks WHERE storage = 'referenced' AND "
                                         "folder_id = ? AND rel_path = ? LIMIT 1"));
            query.addBindValue(folderId);
            query.addBindValue(relPath);
        } else {
            query.prepare(QStringLiteral(
                "SELECT uid FROM tracks WHERE storage = 'referenced' AND (folder_id IS NULL OR "
                "folder_id = 0) AND source_path = ? LIMIT 1"));
            query.addBindValue(path);
        }
        if (!query.exec())
            return fail(QStringLiteral("DB query failed: ") + query.lastError().text());
        if (query.next())
            return duplicateOf(query.value(0).toInt());
    }

    QString containerExt;
    ProbeGuard guard;
    guard.cancel = &m_cancelRequested;
    // Each file gets a deadline of its own, 10 seconds from here by default.
    guard.deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_probeDeadlineMs);
    const QString probeMessage = probeAudioFile(path, &containerExt, guard);
    // Cancel and time-out are asked before the probe's message, since either can make the probe
    // fail with a text that blames the file.
    if (guard.cancelled())
        return Outcome::Cancelled;
    if (guard.timedOut)
        return fail(QStringLiteral("Reading the file took too long"));
    if (!probeMessage.isEmpty())
        return fail(probeMessage);

    std::unique_ptr<QIODevice> device;
    if (m_opener) {
        device = m_opener(path);
    } else {
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::ReadOnly))
            device = std::move(file);
    }
    // An opener has to return a device that is already open; a closed one is refused like a
    // missing one.
    if (!device || !device->isOpen())
        return fail(QStringLiteral("Cannot open file"));
    const qint64 size = info.size();
    QString extension = info.suffix().toLower();
    // A store file "<digest>_audio." (or "_audio.2024 final") would be named by
    // no path and recognised by no clean-up: a file whose suffix is not 1 to 10
    // letters or digits takes its container's name.
    static const QRegularExpression fittingSuffix(QStringLiteral("^[a-z0-9]{1,10}$"));
    // "Song.FLAC" keeps "flac"; "Song" and "Song.2024 final" take the container's name, for
    // example "matroska".
    if (!fittingSuffix.match(extension).hasMatch())
        extension = containerExt;
    if (extension.isEmpty())
        return fail(QStringLiteral("No file extension for this format"));
    const QString fileName = info.fileName();

    // A copy is written while the digest is taken, so the source is read once
    // and the store holds the very bytes its name digests. Until committed
    // it is a temporary file, removed on every other way out.
    QString temporary;
    // Holds the address of temporary, not its text, so clearing that string later disarms it. It
    // is declared after the string and therefore runs while the string still exists.
    struct Discard
    {
        QString *path;
        ~Discard()
        {
            if (!path->isEmpty())
                QFile::remove(*path);
        }
    } discard { &temporary };
    QString digest;
    Sha256::ReadResult read = Sha256::ReadResult::Ok;
    if (reference) {
        read = Sha256::digestDevice(*device, &m_cancelRequested, nullptr, &digest);
    } else {
        if (!QDir().mkpath(m_trackStorePath))
            return fail(QStringLiteral("Cannot create directory"));
        temporary = temporaryPath();
        QFile copy(temporary);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(QStringLiteral("Copy failed"));
        read = Sha256::digestDevice(*device, &m_cancelRequested, &copy, &digest);
        // Buffered bytes may fail to reach the file only now. Without this test a copy cut short
        // could be stored under the digest of the whole file.
        if (read == Sha256::ReadResult::Ok && !copy.flush())
            read = Sha256::ReadResult::WriteFailed;
        copy.close();
    }
    device->close();
    device.reset();
    if (read == Sha256::ReadResult::Cancelled)
        return Outcome::Cancelled;
    if (read == Sha256::ReadResult::WriteFailed)
        return fail(QStringLiteral("Copy failed"));
    if (read != Sha256::ReadResult::Ok || digest.isEmpty())
        return fail(QStringLiteral("Cannot hash file"));

    {
        // Done in both modes. Rows inserted earlier in this batch are found too, as they lie in
        // the same connection's transaction, so the same bytes under two names are imported once.
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT uid FROM tracks WHERE source_hash = ? LIMIT 1"));
        query.addBindValue(digest);
        if (!query.exec())
            return fail(QStringLiteral("DB query failed: ") + query.lastError().text());
        if (query.next())
            return duplicateOf(query.value(0).toInt());
    }

    if (!reference) {
        // The temporary file is renamed or removed in there whatever the outcome, so the string is
        // cleared before the result is looked at.
        const QString copyMessage = commitIntoStore(temporary, digest, extension);
        temporary.clear();
        if (!copyMessage.isEmpty())
            return fail(copyMessage);
    }

    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO tracks (file_name, source_path, extension, date_added, file_size, "
        "source_hash, file_hash, storage, folder_id, rel_path, source_mtime) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(fileName);
    insert.addBindValue(path);
    insert.addBindValue(extension);
    insert.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    insert.addBindValue(qint64(size));
    // Bound twice, for source_hash and file_hash: a copy holds the same bytes as its source, and a
    // reference is the source itself.
    insert.addBindValue(digest);
    insert.addBindValue(digest);
    // Either branch binds the last four of the eleven values, in column order: storage, folder_id,
    // rel_path and source_mtime. A copied track has null in all four, so the lookup of references
    // above passes it by.
    if (reference) {
        insert.addBindValue(QString(LibraryManager::ReferencedStorage));
        insert.addBindValue(folderId > 0 ? QVariant(folderId) : nullOf(QMetaType::fromType<int>()));
        insert.addBindValue(
            folderId > 0 ? QVariant(relPath) : nullOf(QMetaType::fromType<QString>()));
        insert.addBindValue(qint64(info.lastModified().toMSecsSinceEpoch()));
    } else {
        insert.addBindValue(nullOf(QMetaType::fromType<QString>()));
        insert.addBindValue(nullOf(QMetaType::fromType<int>()));
        insert.addBindValue(nullOf(QMetaType::fromType<QString>()));
        insert.addBindValue(nullOf(QMetaType::fromType<qint64>()));
    }
    if (!insert.exec())
        return fail(QStringLiteral("DB insert failed: ") + insert.lastError().text());
    entry.uid = insert.lastInsertId().toInt();
    entry.imported = true;
    return Outcome::Imported;
}

// Returns 0 and leaves relPath untouched when no folder holds the path. With folder 3 at "/music"
// and folder 7 at "/music/live", the file "/music/live/a.flac" lies in both; 11 characters beat 6,
// so the result is 7 with "a.flac".
int ImportWorker::folderFor(const QString &path, QString *relPath) const
{
    // Registered folders do not nest; should they, the deepest one holds the
    // file, then the lowest id, whatever the hash's order.
    int bestId = 0;
    QString bestFolder;
    for (auto it = m_musicFolders.cbegin(); it != m_musicFolders.cend(); ++it) {
        const QString rel = LibraryManager::relativePathInFolder(path, it.value());
        if (rel.isEmpty())
            continue;
        // Length can stand for depth here because both candidates contain the same path.
        if (bestId == 0 || it.value().size() > bestFolder.size()
            || (it.value().size() == bestFolder.size() && it.key() < bestId)) {
            bestId = it.key();
            bestFolder = it.value();
            *relPath = rel;
        }
    }
    return bestId;
}

// The name is the same for each file of a batch. That works because importFile() renames or
// removes one copy before the next is begun.
QString ImportWorker::temporaryPath() const
{
    // The one name besides the database that a store's top folder may hold
    // (TrackStoreFiles::inspectLibraryFolder); the object's address keeps it
    // apart from a consolidation's.
    return m_trackStorePath + QStringLiteral("/consolidate_import_")
        + QString::number(quintptr(this), 16) + QStringLiteral(".tmp");
}

// Spreads the files over subfolders named by the digest's first two characters: digest "ab12..."
// with extension "flac" becomes "ab/ab12..._audio.flac". Each way out renames or removes the
// temporary file, which the caller relies on.
QString ImportWorker::commitIntoStore(
    const QString &temporary, const QString &hashHex, const QString &extension) const
{
    const QString folder = m_trackStorePath + QLatin1Char('/') + hashHex.left(2);
    if (!QDir().mkpath(folder)) {
        QFile::remove(temporary);
        return QStringLiteral("Cannot create directory");
    }
    const QString target
        = folder + QLatin1Char('/') + hashHex + QStringLiteral("_audio.") + extension;
    // The name is made from the content's digest, so a file already there is taken to be the same
    // and is kept.
    if (QFileInfo::exists(target)) {
        QFile::remove(temporary);
        return QString();
    }
    if (QFile::rename(temporary, target))
        return QString();
    QFile::remove(temporary);
    // QFile::rename does not replace an existing file, so it also fails when the target appeared
    // after the test above. The content is then in place, which counts as success.
    return QFileInfo::exists(target) ? QString() : QStringLiteral("Commit failed");
}
