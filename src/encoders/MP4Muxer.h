#pragma once

#include "encoders/RecordingSink.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QString>

struct AVFormatContext;
struct AVStream;
struct AVBSFContext;

// Recording sink that packs the ADTS stream of the AAC encoder into
// fragmented M4A files, with file splitting like a plain recording. Used on
// the GUI thread by the recording side; every operation holds m_mutex. Created
// without parent; its creator owns it.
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

private:
    int privateOpen();
    int privateClose();
    int privateWrite(const char *data, int64_t length);
    void failWrite(const QString &message, int code);
    static QString ffmpegError(int error);

    QMutex m_mutex;
    QString m_folder;
    QString m_baseName;
    QString m_suffix;
    QString m_separator = QStringLiteral("/");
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
    QByteArray m_pending;
    int64_t m_nextTimeStamp = 0;
    bool m_headerWritten = false;
    bool m_failureLogged = false;
    // Every file this recording opened.
    QSet<QString> m_pathsOfThisRecording;
};
