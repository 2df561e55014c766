#pragma once

#include "encoders/RecordingSink.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>

struct AVFormatContext;
struct AVIOContext;
struct AVStream;
struct AVBSFContext;

// Recording sink that packs the ADTS stream of the AAC encoder into
// fragmented M4A files, with file splitting like a plain recording. FFmpeg's
// muxer writes into memory; each whole fragment it hands over is then put on
// disk, or, when the disk refuses it, cut off again, so the file always ends
// on a whole fragment and the next fragment that fits continues it. Written
// on the recording encoder's thread, read from the GUI thread; every
// operation holds m_mutex.
// Created without parent; its creator owns it.
class MP4Muxer : public RecordingSink
{
    Q_OBJECT

public:
    using ErrorCode = RecordingSink::ErrorCode;

    // Bytes waiting for a whole ADTS frame beyond this are dropped, oldest
    // first: a frame is at most 8191 bytes, so only garbage ever grows this far.
    static constexpr int kMaxPendingBytes = 1 << 20;

    MP4Muxer(const QString &filePath, bool doNotOverwrite);
    ~MP4Muxer() override;

    void setAudioFormat(int sampleRate, int channelCount);
    // The encoder's priming in output samples: each file's first packet
    // starts that far before zero, so the edit list skips it in players.
    void setEncoderDelay(int samples);

    int open() override;
    int nextFile() override;
    int write(char *data, int64_t length) override;
    int write(const QByteArray &data) override;
    int seek(int64_t position) override;
    int close() override;
    QString getFilePath() override;
    int64_t getFileSize() override;
    QString getElapsedTimeString() override;
    int getElapsedSeconds() override;
    QString getFileSizeString() override;
    int getWrittenKiloBytes() override;
    int truncate(int64_t size) override;
    QString writeError() override;
    bool isOpen() override;
    int reopen(const QString &folder = QString()) override;
    bool fileInPlace() override;

private:
    int privateOpen();
    // A name for the next file that no file of this recording has.
    QString nextFilePath() const;
    // A file that could not be opened is logged once per spell; its cause
    // is the write error until a fragment reaches a file again.
    void failOpen(const QString &message, int code, const QString &cause);
    int privateClose();
    int privateWrite(const char *data, int64_t length);
    // Puts what the muxer handed over on disk; on a refusal the file is cut
    // back to its last whole fragment. heldBytes of ADTS, heldCounted of
    // them already in the written amount, are in the fragments handed over.
    bool commitOutput(const QString &method, qint64 heldBytes, qint64 heldCounted);
    void releaseOutput();
    void failWrite(const QString &message, int code);
    static QString ffmpegError(int error);

    QMutex m_mutex;
    QString m_folder;
    QString m_baseName;
    QString m_suffix;
    QString m_separator = QStringLiteral("/");
    // The folder the current file is in instead of the recording's, when
    // that could not take it; empty otherwise.
    QString m_fallbackFolder;
    bool m_doNotOverwrite = false;
    QString m_filePath;
    QDateTime m_startTime;
    double m_writtenKiloBytes = 0;
    bool m_open = false;
    int m_sampleRate = 48000;
    int m_channelCount = 2;
    int m_encoderDelay = 0;
    AVFormatContext *m_formatContext = nullptr;
    AVStream *m_audioStream = nullptr;
    AVBSFContext *m_filter = nullptr;
    // The muxer's output: into memory, then to m_file by commitOutput.
    AVIOContext *m_io = nullptr;
    QByteArray m_output;
    QFile m_file;
    // The file's length up to the end of its last whole box.
    qint64 m_wholeSize = 0;
    // ftyp and moov that the disk refused; they open the next fragment that fits.
    QByteArray m_heldInit;
    bool m_initOnDisk = false;
    // Fragments were dropped: the offsets of the closing index would be wrong.
    bool m_dropped = false;
    // ADTS bytes in the fragment being built, and how many of them the
    // written amount already counts (none while the disk refuses).
    qint64 m_heldBytes = 0;
    qint64 m_heldCounted = 0;
    // Why the last fragment did not reach the disk; empty once one does.
    QString m_writeError;
    QByteArray m_pending;
    int64_t m_nextTimeStamp = 0;
    bool m_headerWritten = false;
    bool m_failureLogged = false;
    // Every file this recording opened.
    QSet<QString> m_pathsOfThisRecording;
};
