#pragma once

#include "broadcast/FlacFileExtent.h"
#include "broadcast/Mp3FileExtent.h"
#include "broadcast/OggFileStart.h"
#include "settings/NotificationType.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class ActionErrorReporter;
class Encoder;
class QThread;
class RecordingSink;
class SettingsManager;

// The recording: start and the stop in two phases, the encoded data path into
// the file sink, splits and their timer, the WAV and FLAC header rewrites, the
// status and the texts the recording panel shows, and the clean-up of old
// recordings. The only writer of the recording state. GUI thread; owned by
// the main window, which fills its hooks once; a RecordingPanel shows it.
// The encoded blocks are written on the encoder's thread, which the audio
// feeds without the GUI thread, so a window that does not answer costs the
// file nothing: m_writeMutex guards what that thread shares with this one,
// and what it has to say reaches the GUI thread queued.
class RecordingService : public QObject
{
    Q_OBJECT

public:
    // The time the recording names its files and plans its splits by; the
    // local clock unless set.
    using RecordingClock = std::function<QDateTime()>;
    // Makes the file sink of a recording; the Recorder or the M4A muxer
    // unless set.
    using RecordingSinkFactory
        = std::function<RecordingSink *(const QString &path, bool m4a, bool makeUnique)>;
    static constexpr int kRecordingStopTimeoutMs = 3000;
    // A stop finishes the file at once when no block came for this long (the
    // audio thread is held), and after the second figure in any case.
    static constexpr int kStopWithoutAudioMs = 500;
    static constexpr int kStopEndBlockWaitMs = 2000;

    // What the recording needs from the rest of the program.
    struct Hooks
    {
        // The audio chain is built; reports it when not.
        std::function<bool()> chainReady;
        // The recording bus's encoder from the named preset, not initialised;
        // null when it cannot be made. The caller owns it.
        std::function<Encoder *(const QString &presetName)> setupEncoder;
        // The encoder the chain feeds from the recording bus; null: none.
        std::function<void(Encoder *encoder)> setRecordingBusEncoder;
        // The channel count of the recording bus as last built.
        std::function<int()> recordingChannels;
        std::function<void(NotificationType type)> sendMail;
        std::function<void(NotificationType type)> requestUrl;
        // Seconds of captured audio the graph has dropped so far in the run;
        // none counted when unset.
        std::function<double()> lostInputSeconds;
        // The settings and effects that may not change while recording.
        std::function<void()> lockSettings;
        std::function<void()> unlockSettings;
    };

    RecordingService(SettingsManager *settings, ActionErrorReporter *actionErrors, Hooks hooks,
                     QObject *parent = nullptr);
    ~RecordingService() override;

    void setRecordingClock(RecordingClock clock) { m_recordingClock = std::move(clock); }
    void setRecordingSinkFactory(RecordingSinkFactory factory) { m_recordingSinkFactory = std::move(factory); }
    // How long closing the window waits for the recording's last block.
    void setRecordingStopTimeout(int ms) { m_recordingStopTimeoutMs = ms; }

    void startRecording();
    // A stop that is not yet confirmed by recordingStopped; asking again
    // meanwhile does nothing.
    void requestRecordingStop();
    // The running recording is split at its next encoded block.
    void requestFileSplit();
    // Ends the running recording without waiting for the encoder: the file
    // gets its final header or STREAMINFO and is closed.
    void finalizeRecordingNow();
    // The process is about to end without its close (a second termination
    // signal while the window does not answer): the running file gets its
    // final header or STREAMINFO and is closed. Any thread; waits a bounded
    // time for a block being written; the service takes no block afterwards.
    // What it did, for the log: the file it finished, or why none.
    QString finishFileForExit();
    // Closing while recording: the stop in two phases with a bounded wait.
    void stopRecordingBeforeClose();
    void runRecordingsCleanUp(bool explicitRequest);

    RecordingSink *recordingSink() const { return m_recorder; }
    Encoder *recordingEncoder() const { return m_recordingEncoder; }
    // 0 not recording, 1 recording, 2 scheduled.
    int recordingStatus() const { return m_status; }
    // The state as broadcast control keeps it, without the labels.
    void setRecordingState(int state) { m_status = state; }
    // The only writer of the status that the labels show.
    void setRecordingStatus(int status);
    QDateTime nextFileSplitTime() const { return m_nextFileSplitTime; }
    int fileSplitTimerInterval() const;
    bool isRecordingStopRequested() const;
    bool isFileSplitRequested() const;
    // Write, seek and next-file failures of the running recording.
    int recordingSinkFailures() const;
    // The running recording's audio does not reach the disk now, and why;
    // empty while it does.
    QString losingAudioReason() const;
    // The seconds of audio the running recording's file holds: its time less
    // what the graph dropped.
    int heldSeconds() const;
    // Seconds of the running recording's time whose audio the graph dropped
    // before it reached the encoder, or that went by without a block (the
    // audio thread held).
    double lostSeconds() const;
    // How often a FLAC recording cut at a full disk looks for room again,
    // by the recording clock.
    static constexpr int kFlacRoomCheckMs = 500;
    // A disk at its last bytes takes a small block now and then; a spell of
    // losing audio that starts this soon after the last one ended is not
    // said again.
    static constexpr int kLosingAudioQuietMs = 10000;
    // The room a FLAC recording waits for before it opens its next file.
    static constexpr qint64 kFlacResumeRoomBytes = 256 * 1024;
    // The room an MP3 recording cut at a full disk waits for, looked at with
    // every block: a disk at its last bytes would take a small part of one
    // now and then, and the spell would seem to end at each.
    static constexpr qint64 kMp3ResumeRoomBytes = 64 * 1024;
    // How often a recording whose file could not be opened tries again, by
    // the recording clock.
    static constexpr int kReopenTryMs = 500;
    // A file that cannot be had in the recording's folder for this long is
    // opened in the default recordings folder instead, until the next split.
    static constexpr int kFolderFallbackMs = 8000;
    // How often the recording looks whether its file is still in its folder.
    static constexpr int kFileInPlaceCheckMs = 1000;
    void updateRecordingPathLabel();
    void fileSplitTimerTick();
    void announceRecordingInfo();
    // The next view of the info: status, time, data.
    void onRecordingInfoLabelClicked();

    // What the recording panel shows: the info's caption, text, style sheet
    // and tool tip, the file being written, and which of start and stop can
    // be pressed.
    QString descriptionText() const { return m_descriptionText; }
    QString infoText() const { return m_infoText; }
    QString infoStyle() const { return m_infoStyle; }
    QString infoToolTip() const { return m_infoToolTip; }
    // A schedule's note of the next start, or a write failure.
    void setInfoToolTip(const QString &toolTip);
    QString pathText() const { return m_pathText; }
    QString pathToolTip() const { return m_pathToolTip; }
    bool canStart() const { return m_canStart; }
    bool canStop() const { return m_canStop; }

signals:
    void recordingStopped();
    void infoChanged();
    void pathChanged();
    void controlsChanged();
    // A polite announcement for screen readers, from the info.
    void announcementRequested(const QString &text);
    // A notice that does not wait: a fallback folder, a failed write.
    void noticeRequested(const QString &title, const QString &text);
    // The clean-up's outcome, asked for by the user; waits for the click.
    void cleanUpReportRequested(bool warning, const QString &title, const QString &text);

public slots:
    void encodedDataForRecordingAvailableSlot(const QByteArray &encBuf, Encoder *sender, void *codecInfo);

private:
    QDateTime recordingNow() const;
    // The writer's part of a block, m_writeMutex held.
    void handleBlock(const QByteArray &encBuf, void *codecInfo);
    // Work for the GUI thread, m_writeMutex held; run by dispatchGuiWork.
    void onGui(std::function<void()> work);
    // Runs the work gathered now, here on the GUI thread or queued to it.
    void dispatchGuiWork();
    // Ends a stop whose end block did not come: the audio is held, or late.
    void finishStopWithoutEndBlock();
    bool audioFlowing() const;
    RecordingSink *createRecordingSink(const QString &path, bool m4a, bool makeUnique);
    void finishRecordingStop();
    void armFileSplitTimer();
    void recordingInfoTimerTick();
    // Writes one block and counts a failure; the first failure of a
    // recording is shown.
    void writeRecordingBlock(const QByteArray &block);
    void writeFlacBlock(const QByteArray &block);
    void writeMp3Block(const QByteArray &block);
    void writeOggBlock(const QByteArray &block);
    void writeWavBlock(const QByteArray &block);
    // The sink has a file, or gets one again at a bounded pace (in the
    // default folder after a while); the codec's start of a new file is
    // arranged then.
    bool ensureFileOpen();
    // A file removed from its folder (or replaced there) is said and
    // replaced by a new one at its path.
    void checkFileInPlace();
    // A file opened again holds nothing of the running stream yet.
    void beginReopenedFile();
    // A block with no file to take it still moves the codec's tracking on.
    void followBlockWithoutFile(const QByteArray &block);
    // Whether a pacing deadline is still ahead of now; one that the clock
    // was moved back behind counts as passed.
    static bool stillAhead(const QDateTime &deadline, const QDateTime &now, int intervalMs);
    // A new file began at a split: the recording's folder is tried again.
    void noteNewFileAtSplit();
    void noteRecordingSinkResult(int result);
    // Says once per spell whether the audio stopped or started again to
    // reach the disk.
    void noteLosingAudio();
    void requestStreamEnd();
    // A FLAC file cut at a full disk: once there is room, the next stream
    // goes to the next file.
    void checkFlacRoom();
    void resumeFlacInNextFile();
    void writeWavHeaderForCurrentSize(bool seekBack);
    void rewriteFlacStreamInfo();
    void splitRecordingFile(const char *logText);
    void completeRecordingStop(const char *logText);
    bool recordingFileNameFits(const QString &fileName) const;
    void setInfo(const QString &text, const QString &style);
    void setDescriptionText(const QString &text);
    void setPath(const QString &text, const QString &toolTip);
    void setControls(bool canStart, bool canStop);

    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    Hooks m_hooks;
    // Held by the writer for each block, and by the GUI thread while it
    // changes what the writer reads; tried for a bounded time by the last
    // words at exit.
    mutable std::mutex m_writeMutex;
    std::vector<std::function<void()>> m_guiWork;
    // The writer takes blocks: the file is open and not yet ended.
    bool m_writing = false;
    // Counts the recordings, so that late GUI work of one acts on no other.
    int m_recordingNumber = 0;
    // When the last block came (steady clock), for a stop without audio.
    std::atomic<qint64> m_lastBlockMs { 0 };
    QTimer m_stopFallbackTimer;
    int m_status = 0;
    Encoder *m_recordingEncoder = nullptr;
    QThread *m_recordingEncoderThread = nullptr;
    RecordingSink *m_recorder = nullptr;
    bool m_recordingStopRequested = false;
    // The encoder was asked once to end its stream; the end block clears it.
    bool m_recordingStreamEndRequested = false;
    bool m_fileSplitRequested = false;
    QDateTime m_nextFileSplitTime;
    QMetaObject::Connection m_recordingStopConnection;
    RecordingClock m_recordingClock;
    RecordingSinkFactory m_recordingSinkFactory;
    int m_recordingStopTimeoutMs = kRecordingStopTimeoutMs;
    int m_recordingSinkFailures = 0;
    double m_lostSecondsAtStart = 0.0;
    // What the graph had dropped when the last block came, for a spell
    // without blocks (GUI thread).
    mutable double m_droppedWhileFlowing = 0.0;
    QString m_losingAudioReason;
    // When the last spell of losing audio ended, and whether it was said.
    QDateTime m_losingAudioEnded;
    bool m_losingAudioSaid = false;
    QDateTime m_nextFlacRoomCheck;
    // The FLAC stream is being ended to go on in the next file.
    bool m_flacResumeRequested = false;
    // What the current FLAC file holds whole, for a cut after a failed write.
    FlacFileExtent m_flacExtent;
    // What the current MP3 file holds whole, likewise.
    Mp3FileExtent m_mp3Extent;
    // The header pages an Ogg file has to begin with.
    OggFileStart m_oggStart;
    // Where a file goes that the recording's folder cannot take; empty: no
    // other folder. The recording's folder, for what is said then.
    QString m_fallbackFolder;
    QString m_recordFolder;
    bool m_fileInFallback = false;
    // Since when the sink has had no file, and when it tries again.
    QDateTime m_fileMissingSince;
    QDateTime m_nextReopenTry;
    QDateTime m_nextPlaceCheck;
    // A FLAC file opened again waits for the next stream's start.
    bool m_flacWaitsForStream = false;
    QString m_descriptionText;
    QString m_infoText;
    QString m_infoStyle;
    QString m_infoToolTip;
    QString m_pathText;
    QString m_pathToolTip;
    bool m_canStart = true;
    bool m_canStop = false;
    QTimer m_recordingInfoTimer;
    QTimer m_fileSplitTimer;
};
