/*
 * Runs a recording from its start to the finished file. Encoded blocks arrive on the encoder's
 * thread and go through handleBlock to the sink while m_writeMutex is held; split and stop
 * requests just set flags that a later block acts on, at a point where the codec's stream ends.
 * Work for the GUI is queued under that mutex and dispatched after it is released, because some of
 * it takes the mutex again. A stop closes the file on the encoder's thread, then
 * finishRecordingStop takes down encoder, thread and sink on the GUI thread; finalizeRecordingNow
 * does the same when no end block comes. The rest keeps a recording going over full disks and
 * vanished files, feeds the status texts, and moves old recordings to the trash.
 */
#include "RecordingService.h"

#include "broadcast/Recorder.h"
#include "broadcast/RecordingFileNamePattern.h"
#include "encoders/RecordingSink.h"
#include "broadcast/RecordingTrash.h"
#include "foundation/StatusGeneration.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/MP4Muxer.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/BlockingCall.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

namespace {

// The codec state that marks the block ending a stream, per codec.
int streamEndState(Encoder::Codec codec)
{
    // WAV has no closing block, so it gets -1, which handleBlock and the drain in
    // finalizeRecordingNow treat as "no end state".
    switch (codec) {
    case Encoder::MP3:
    case Encoder::AAC:
    case Encoder::VORBIS:
        return 4;
    case Encoder::OPUS:
        return 3;
    case Encoder::FLAC:
        return 5;
    case Encoder::WAV:
        break;
    }
    return -1;
}

const char *codecLogName(Encoder::Codec codec)
{
    switch (codec) {
    case Encoder::MP3: return "MP3";
    case Encoder::AAC: return "AAC";
    case Encoder::VORBIS: return "Vorbis";
    case Encoder::OPUS: return "Opus";
    case Encoder::FLAC: return "FLAC";
    case Encoder::WAV: return "WAV";
    }
    return "";
}

// 4 GiB less 1 MiB, less 1 byte: the WAV sizes are 32-bit.
constexpr qint64 kWavSplitSize = 4293918719LL;

qint64 steadyMs()
{
    // The steady clock does not follow changes of the system time, so setting the clock cannot
    // make flowing audio look held.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString clockText(qint64 seconds)
{
    // 3725 seconds give "01:02:05". Hours are not wrapped at a day: 360000 seconds give
    // "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

RecordingService::RecordingService(SettingsManager *settings, ActionErrorReporter *actionErrors,
                                   Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_hooks(std::move(hooks))
    , m_descriptionText(tr("Recording Status"))
    , m_infoText(tr("Not recording"))
{
    // Qt's default coarse timer may be off by five percent, which is up to three minutes on an
    // hourly split.
    m_fileSplitTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_recordingInfoTimer, &QTimer::timeout, this, &RecordingService::recordingInfoTimerTick);
    connect(&m_fileSplitTimer, &QTimer::timeout, this, &RecordingService::fileSplitTimerTick);
    m_stopFallbackTimer.setSingleShot(true);
    connect(&m_stopFallbackTimer, &QTimer::timeout, this, &RecordingService::finishStopWithoutEndBlock);
}

RecordingService::~RecordingService() = default;

// Does not split by itself: the flag is read by handleBlock, and for the compressed codecs the
// file changes once the encoder has ended its stream. Outside a running recording the request is
// dropped.
void RecordingService::requestFileSplit()
{
    if (m_status != 1)
        return;
    std::lock_guard<std::mutex> lock(m_writeMutex);
    m_fileSplitRequested = true;
}

bool RecordingService::isRecordingStopRequested() const
{
    // The mutex is not recursive, so this and the getters below must not be called by code that
    // already holds it, such as the block handlers.
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_recordingStopRequested;
}

bool RecordingService::isFileSplitRequested() const
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_fileSplitRequested;
}

int RecordingService::recordingSinkFailures() const
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_recordingSinkFailures;
}

QString RecordingService::losingAudioReason() const
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_losingAudioReason;
}

// Example: 100 seconds elapsed with 2.6 seconds lost gives 100 - 3 = 97. The lower bound of 0
// covers a loss that is rounded up beyond a very short recording.
int RecordingService::heldSeconds() const
{
    if (!m_recorder)
        return 0;
    // The time whose audio the graph dropped is not in the file.
    return qMax(0, m_recorder->getElapsedSeconds() - int(std::lround(lostSeconds())));
}

// The caller must hold m_writeMutex. Nothing runs here; the work waits until dispatchGuiWork is
// called after the lock is released, so values it needs later are captured by copy.
void RecordingService::onGui(std::function<void()> work)
{
    m_guiWork.push_back(std::move(work));
}

// Must be called without m_writeMutex. The list is swapped out under the lock and run outside it,
// since a step such as the recordingStopped emission leads to finishRecordingStop, which locks
// again.
void RecordingService::dispatchGuiWork()
{
    std::vector<std::function<void()>> work;
    int number = 0;
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        work.swap(m_guiWork);
        number = m_recordingNumber;
    }
    if (work.empty())
        return;
    // On the GUI thread the steps run before this returns. finalizeRecordingNow depends on that: a
    // replayed end block can take the whole recording down within the call.
    if (QThread::currentThread() == thread()) {
        for (const auto &step : work)
            step();
        return;
    }
    // What a later recording gets to hear of an earlier one is nothing.
    QMetaObject::invokeMethod(
        this,
        [this, work = std::move(work), number] {
            if (number != m_recordingNumber)
                return;
            for (const auto &step : work)
                step();
        },
        Qt::QueuedConnection);
}

// Judged by the arrival of encoded blocks, not by the audio itself. startRecording stamps the time
// as well, so a recording that has just begun counts as flowing.
bool RecordingService::audioFlowing() const
{
    return steadyMs() - m_lastBlockMs.load(std::memory_order_relaxed) < kStopWithoutAudioMs;
}

void RecordingService::finishStopWithoutEndBlock()
{
    // The timer can fire after the end block has closed the file, when completeRecordingStop has
    // already cleared the stop request; there is then nothing left to force.
    if (m_status != 1 || !m_recordingEncoder || !isRecordingStopRequested())
        return;
    qWarning().noquote() << (audioFlowing()
            ? "The recording's end block did not come in time after the stop"
            : "No audio reaches the recording (the audio thread is held): the stop finishes the "
              "file with what it holds");
    finalizeRecordingNow();
}

// The replaceable clock drives split times, retry pacing and spells of lost audio, and
// createRecordingSink hands it to the Recorder too, so file names follow the same time.
// audioFlowing keeps to the steady clock.
QDateTime RecordingService::recordingNow() const
{
    return m_recordingClock ? m_recordingClock() : QDateTime::currentDateTime();
}

int RecordingService::fileSplitTimerInterval() const
{
    // -1 tells an idle timer apart from one with an interval of 0.
    return m_fileSplitTimer.isActive() ? m_fileSplitTimer.interval() : -1;
}

// The caller owns the sink and deletes it. An installed factory takes precedence for both file
// kinds. m_recordingEncoder must be set up first, because an m4a sink asks it for sample rate,
// channels and priming.
RecordingSink *RecordingService::createRecordingSink(const QString &path, bool m4a, bool makeUnique)
{
    if (m_recordingSinkFactory)
        return m_recordingSinkFactory(path, m4a, makeUnique);
    if (m4a) {
        // These values stand in for whatever the encoder does not answer, so a failed query leads
        // to a warning and not to a failed recording.
        int sampleRate = 48000;
        int channels = 2;
        if (m_recordingEncoder->getOutputSampleRate(sampleRate) != Encoder::NoError
            || m_recordingEncoder->getChannelCount(channels) != Encoder::NoError)
            qWarning().noquote() << "Failed to query AAC output sample rate/channel count for m4a "
                                    "recording, falling back to"
                                 << sampleRate << "Hz /" << channels << "channels";
        auto *muxer = new MP4Muxer(path, makeUnique);
        muxer->setAudioFormat(sampleRate, channels);
        // Every file starts a fresh encoder, so each has this priming.
        if (AACEncoder *aac = m_recordingEncoder->aacEncoder())
            muxer->setEncoderDelay(aac->encoderDelay());
        return muxer;
    }
    auto *recorder = new Recorder(path, makeUnique);
    if (m_recordingClock)
        recorder->setClock(m_recordingClock);
    return recorder;
}

// Combines two measures of the same loss. Say 1.5 seconds were dropped while audio flowed, then
// nothing came for 4 seconds while the count rose to 3.0: the result is 1.5 + max(4, 1.5) = 5.5.
// Taking the larger one avoids counting the held time twice.
double RecordingService::lostSeconds() const
{
    if (!m_recorder)
        return 0.0;
    const double dropped = m_hooks.lostInputSeconds
        ? qMax(0.0, m_hooks.lostInputSeconds() - m_lostSecondsAtStart)
        : 0.0;
    if (audioFlowing()) {
        // Kept up to date while audio flows, so that once it stops this holds the loss from before
        // the gap.
        m_droppedWhileFlowing = dropped;
        return dropped;
    }
    // The graph counts what it drops only once its input ring is full: a
    // held audio thread costs the file all the time since its last block.
    const double quiet
        = double(steadyMs() - m_lastBlockMs.load(std::memory_order_relaxed)) / 1000.0;
    // When the graph's own count grows beyond the quiet time, that count wins.
    return m_droppedWhileFlowing + qMax(quiet, dropped - m_droppedWhileFlowing);
}

// Builds encoder, sink and shared state first and lets blocks in last. Every early return leaves
// m_status as it was and no encoder or sink behind, so a start can be tried again. A recording
// already running, or a chain that is not ready, makes the call do nothing.
void RecordingService::startRecording()
{
    if (m_status == 1)
        return;
    if (!m_hooks.chainReady())
        return;
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    const QString encoderName = record.encoderName;
    qInfo().noquote() << "Start recording";

    // The encoder returned by the hook belongs to this service from here on: it is deleted on each
    // failure path and in finishRecordingStop.
    m_recordingEncoder = m_hooks.setupEncoder(encoderName);
    if (!m_recordingEncoder) {
        m_actionErrors->report(QStringLiteral("RECORDING ENCODER SETUP FAILED"), tr("Error"),
                          tr("Failed to setup encoder %1 for recording.").arg(encoderName));
        return;
    }
    if (m_recordingEncoder->init() != Encoder::NoError) {
        m_actionErrors->report(QStringLiteral("RECORDING ENCODER SETUP FAILED"), tr("Error"),
                          tr("Failed to initialize encoder %1 for recording.").arg(encoderName));
        delete m_recordingEncoder;
        m_recordingEncoder = nullptr;
        return;
    }

    const Encoder::Codec codec = m_recordingEncoder->codec();
    const QString path = record.folder + record.fileName;
    // The m4a setting counts for AAC alone; with any other codec it is ignored.
    const bool m4a = codec == Encoder::AAC && record.recordAsM4A;
    const bool makeUnique = !record.overwriteExistingFiles;
    m_recorder = createRecordingSink(path, m4a, makeUnique);
    StatusGeneration::bump();
    int result = m_recorder->open();
    const QString defaultFolder = m_settings->getDefaultRecordingsFolder();
    if (result != 0) {
        // Read before the default folder is tried, so the user is told why the chosen folder
        // failed, even when the second attempt fails as well.
        const QString firstReason = m_recorder->getLastErrorMessage();
        bool recovered = false;
        // The default folder is used without asking just when the reporter says nobody attends;
        // otherwise the error is reported. Both paths are cleaned before comparing, so "/rec/" and
        // "/rec" count as one folder and are not tried twice.
        if (m_actionErrors->isUnattended() && !defaultFolder.isEmpty()
            && QDir::cleanPath(defaultFolder) != QDir::cleanPath(record.folder)) {
            RecordingSink *fallback = createRecordingSink(defaultFolder + record.fileName, m4a, makeUnique);
            // The replacement must be open before it takes over, so a failed attempt leaves
            // m_recorder pointing at the first sink for the clean-up below.
            if (fallback->open() == 0) {
                delete m_recorder;
                m_recorder = fallback;
                StatusGeneration::bump();
                recovered = true;
                qWarning().noquote()
                    << QStringLiteral("The recording could not be written to %1 (%2). Recording to the "
                                      "default folder instead: %3")
                           .arg(path, firstReason, m_recorder->getFilePath());
                emit noticeRequested(tr("Recording"),
                                     tr("The recording could not be written to the folder %1.\n\nORVIX "
                                        "records to %2 instead.")
                                         .arg(Util::toDisplayPath(record.folder),
                                              Util::toDisplayPath(defaultFolder)));
            } else {
                delete fallback;
            }
        }
        if (!recovered) {
            m_actionErrors->report(QStringLiteral("RECORDING FILE COULD NOT BE OPENED"), tr("Error"),
                              tr("Recording could not be started\nReason:\n%1").arg(firstReason));
            delete m_recordingEncoder;
            m_recordingEncoder = nullptr;
            delete m_recorder;
            m_recorder = nullptr;
            StatusGeneration::bump();
            return;
        }
    }

    // Held while the shared state is reset and the first header is written. m_writing turns true
    // at the end of this stretch; until then the block slot drops what it gets.
    std::unique_lock<std::mutex> writeLock(m_writeMutex);
    // A request left from an earlier recording must not act on this one.
    m_fileSplitRequested = false;
    m_recordingStopRequested = false;
    m_recordingStreamEndRequested = false;
    m_recordingSinkFailures = 0;
    // The loss count can already stand above zero here. lostSeconds subtracts this value, so the
    // recording is charged with its own losses.
    m_lostSecondsAtStart = m_hooks.lostInputSeconds ? m_hooks.lostInputSeconds() : 0.0;
    m_droppedWhileFlowing = 0.0;
    m_losingAudioReason.clear();
    // An invalid time means that no spell of lost audio has ended yet, so the first spell is told
    // at once and not held back as a repeat.
    m_losingAudioEnded = QDateTime();
    m_losingAudioSaid = false;
    m_flacResumeRequested = false;
    // An invalid time makes the next check due immediately; the other deadlines reset below work
    // the same way.
    m_nextFlacRoomCheck = QDateTime();
    m_flacExtent.reset();
    m_mp3Extent.reset();
    m_oggStart.reset();
    // Kept for the messages of a later change of folder. The test that follows compares with a
    // trailing slash, so that a default folder "/rec" is not taken to contain "/recordings/a.wav".
    m_recordFolder = record.folder;
    // A recording already in the default folder has no other to go to.
    m_fallbackFolder = defaultFolder.isEmpty() || m_recorder->getFilePath().startsWith(
                                                       QDir::cleanPath(defaultFolder) + QLatin1Char('/'))
        ? QString()
        : defaultFolder;
    m_fileInFallback = false;
    m_fileMissingSince = QDateTime();
    m_nextReopenTry = QDateTime();
    m_nextPlaceCheck = QDateTime();
    m_flacWaitsForStream = false;
    m_guiWork.push_back([this] { setInfoToolTip(QString()); });

    // A header for size 0 holds the place at the start of the file; writeWavHeaderForCurrentSize
    // overwrites it as the file grows.
    if (codec == Encoder::WAV)
        noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(0)));
    // Work queued to the GUI for the previous recording carries the old number and is discarded
    // when it arrives.
    ++m_recordingNumber;
    m_writing = true;
    m_lastBlockMs.store(steadyMs(), std::memory_order_relaxed);
    // dispatchGuiWork takes the same mutex, so the lock has to go before that call.
    writeLock.unlock();
    dispatchGuiWork();

    // The encoder is moved while its new thread is not yet running and before the bus gets to know
    // it, so its queued work is handled on that thread from the start.
    m_recordingEncoderThread = new QThread();
    m_recordingEncoderThread->setObjectName(encoderName);
    m_recordingEncoder->moveToThread(m_recordingEncoderThread);
    m_recordingEncoderThread->start(QThread::InheritPriority);

    // Through the chain's hook, so that a rebuild attaches the new sink node.
    m_hooks.setRecordingBusEncoder(m_recordingEncoder);
    // Written on the encoder's thread, whatever the GUI thread does.
    connect(m_recordingEncoder, &Encoder::encodedDataAvailable, this,
            &RecordingService::encodedDataForRecordingAvailableSlot, Qt::DirectConnection);

    m_recordingInfoTimer.start(100);
    if (record.fileSplitIsActive)
        armFileSplitTimer();
    updateRecordingPathLabel();

    const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenRecordingStarted)
        m_hooks.sendMail(RecordingStarted);
    if (notification.openURLWhenRecordingStarted)
        m_hooks.requestUrl(RecordingStarted);

    m_hooks.lockSettings();
    setControls(false, true);
    // Comes last: split and stop requests are refused until the status is 1, so they cannot meet a
    // half-built recording.
    setRecordingStatus(1);
}

// Asks for the stop and returns; the file is closed later by handleBlock, or by the fallback
// timer. With audio flowing the timer leaves the end block kStopEndBlockWaitMs to arrive; without
// audio it fires on the next pass of the event loop. Repeated calls do nothing while a stop is
// pending.
void RecordingService::requestRecordingStop()
{
    if (m_status != 1 || isRecordingStopRequested())
        return;
    // Single-shot, so one stop runs the take-down once. The handle is kept because
    // finalizeRecordingNow calls finishRecordingStop directly, and the unused connection must then
    // be removed.
    m_recordingStopConnection = connect(this, &RecordingService::recordingStopped, this,
                                        &RecordingService::finishRecordingStop, Qt::SingleShotConnection);
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_recordingStopRequested = true;
    }
    qInfo().noquote() << "Stop recording";
    // The end block needs audio; with none coming, the file is finished with
    // what it holds, never waiting for the audio thread.
    m_stopFallbackTimer.start(audioFlowing() ? kStopEndBlockWaitMs : 0);
}

// Runs on the GUI thread, either from the recordingStopped emission or directly from
// finalizeRecordingNow. The order matters: timers and audio supply end first, then the encoder's
// thread, and only then are encoder and sink taken away. The file itself has been closed before.
void RecordingService::finishRecordingStop()
{
    disconnect(m_recordingStopConnection);
    m_recordingInfoTimer.stop();
    m_fileSplitTimer.stop();
    m_stopFallbackTimer.stop();
    // Detached before the thread ends, so that the bus does not hand more audio to an encoder that
    // is about to be deleted.
    m_hooks.setRecordingBusEncoder(nullptr);
    if (m_recordingEncoderThread) {
        // Its last block ordered before the deletion where the thread
        // sanitizer sees it (see StationService::endEncoderThread).
        if (m_recordingEncoder)
            BlockingCall::run(m_recordingEncoder, [] {});
        m_recordingEncoderThread->quit();
        m_recordingEncoderThread->wait();
    }
    // The pointers are taken over and cleared under the lock, and the objects are deleted outside
    // it. A late block finds m_recordingEncoder null and is dropped instead of reaching a deleted
    // sink.
    Encoder *encoder = nullptr;
    RecordingSink *recorder = nullptr;
    int failures = 0;
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_writing = false;
        m_flacResumeRequested = false;
        m_losingAudioReason.clear();
        m_losingAudioEnded = QDateTime();
        m_losingAudioSaid = false;
        m_nextFlacRoomCheck = QDateTime();
        m_fileSplitRequested = false;
        m_recordingStopRequested = false;
        m_recordingStreamEndRequested = false;
        // Copied for the summary in the log, which is written after the lock is released.
        failures = m_recordingSinkFailures;
        encoder = m_recordingEncoder;
        m_recordingEncoder = nullptr;
        recorder = m_recorder;
        m_recorder = nullptr;
    }
    if (encoder) {
        encoder->close();
        delete encoder;
    }
    // Deleted after the encoder, which was moved to this thread. The thread has finished by now,
    // so deleting the encoder from the GUI thread does not run against its event loop.
    delete m_recordingEncoderThread;
    m_recordingEncoderThread = nullptr;
    delete recorder;
    StatusGeneration::bump();
    if (failures > 0)
        qWarning().noquote() << "The recording met" << failures
                             << "write, seek or next-file failures";

    setInfo(tr("Not recording"), QStringLiteral("color: palette(window-text);"));
    setPath(QString(), QString());

    const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenRecordingStopped)
        m_hooks.sendMail(RecordingStopped);
    if (notification.openURLWhenRecordingStopped)
        m_hooks.requestUrl(RecordingStopped);

    m_hooks.unlockSettings();
    setControls(true, false);
    setRecordingStatus(0);
    qInfo().noquote() << "Recording stopped";
}

// Sets the first split and notes its time in m_nextFileSplitTime, from which later ticks count on.
// Targets are placed 400 ms into a second. With intervals, a start at 10:00:00.700 and 30 minutes
// gives 10:30:00.400, a wait of 1799700 ms.
void RecordingService::armFileSplitTimer()
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    const QDateTime now = recordingNow();
    const auto at400 = [](QDateTime t) {
        return t.addMSecs(400 - t.time().msec());
    };
    if (record.syncFileSplitToFullHour) {
        // Example: at 14:25:10.000 adding an hour gives 15:25:10, cutting it to the hour gives
        // 15:00:00, and the split is set for 15:00:00.400, which is 2090400 ms away.
        QDateTime nextHour = now.addSecs(3600);
        nextHour.setTime(QTime(nextHour.time().hour(), 0));
        m_nextFileSplitTime = nextHour.addMSecs(400);
        const qint64 ms = now.msecsTo(m_nextFileSplitTime);
        if (ms > 0) {
            m_fileSplitTimer.start(int(ms));
            return;
        }
        qDebug().noquote() << "[FileSplit] WARNING: msUntilNextHour <= 0, using fallback";
        m_nextFileSplitTime = at400(now.addMSecs(3600000));
        m_fileSplitTimer.start(3600000);
        return;
    }
    // Minutes become milliseconds in 64 bits; in an int the product would overflow from 35792
    // minutes on.
    const qint64 interval = qint64(record.fileSplitInterval) * 60000;
    m_nextFileSplitTime = at400(now.addMSecs(interval));
    qint64 ms = now.msecsTo(m_nextFileSplitTime);
    // Moving the target to 400 ms can put it before now when the interval is 0, for instance from
    // .700 back to .400 of the same second. One second more brings it ahead again.
    if (ms <= 0) {
        m_nextFileSplitTime = m_nextFileSplitTime.addSecs(1);
        ms = now.msecsTo(m_nextFileSplitTime);
    }
    // QTimer takes an int, so a wait is limited to INT_MAX ms, a little under 25 days, and to at
    // least 1 ms so that it does not fire at once.
    m_fileSplitTimer.start(int(std::clamp<qint64>(ms, 1, INT_MAX)));
}

void RecordingService::fileSplitTimerTick()
{
    if (!m_recorder || m_status != 1)
        return;
    std::lock_guard<std::mutex> lock(m_writeMutex);
    const qint64 interval = qint64(m_settings->recordSettings.fileSplitInterval) * 60000;
    const QDateTime now = recordingNow();
    // Counts from the planned time, not from now, so late ticks do not add up. A tick due at
    // 10:30:00.400 that comes at 10:30:00.450 still aims for 11:00:00.400 with a 30-minute
    // interval.
    m_nextFileSplitTime = m_nextFileSplitTime.addMSecs(interval);
    // At least a whole interval was missed, for example while the machine slept. Counting restarts
    // from now, so the missed splits are not made up one after another.
    if (now.msecsTo(m_nextFileSplitTime) <= 0) {
        qDebug().noquote() << "[FileSplit] WARNING: Drifted too far behind, resetting timer";
        const QDateTime next = now.addMSecs(interval);
        m_nextFileSplitTime = next.addMSecs(400 - next.time().msec());
    }
    m_fileSplitTimer.start(int(std::clamp<qint64>(now.msecsTo(m_nextFileSplitTime), 1, INT_MAX)));
    // The file is not touched here; the encoder's blocks carry out the split.
    m_fileSplitRequested = true;
}

// Takes the result of a sink operation and must be called with m_writeMutex held, as it changes
// the failure count and queues GUI work. Success is ignored. The count turns the info text red and
// is logged when the recording ends.
void RecordingService::noteRecordingSinkResult(int result)
{
    if (result == 0 || !m_recorder)
        return;
    ++m_recordingSinkFailures;
    // A block that did not reach the disk is told as lost audio, once per
    // spell (noteLosingAudio); other failures once per recording.
    if (m_recordingSinkFailures > 1 || !m_recorder->writeError().isEmpty())
        return;
    // Reason and path are fetched now and copied into the queued work; by the time the GUI runs
    // it, the recorder may have gone on to another file.
    const QString reason = m_recorder->getLastErrorMessage();
    qWarning().noquote() << "Recording file write failed:" << reason;
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    onGui([this, reason, path] {
        setInfoToolTip(tr("Writing the recording failed: %1").arg(reason));
        emit noticeRequested(
            tr("Recording"), tr("Writing the recording to %1 failed.\n\n%2").arg(path, reason));
    });
}

// Called after a block has been dealt with; it reacts to a change between losing and not losing
// audio. While both texts are empty, or both are filled, nothing has changed and it returns, so a
// full disk is not reported again for each refused block.
void RecordingService::noteLosingAudio()
{
    if (!m_recorder)
        return;
    const QString cause = m_recorder->writeError();
    if (cause.isEmpty() == m_losingAudioReason.isEmpty())
        return;
    StatusGeneration::bump();
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    const QDateTime now = recordingNow();
    if (cause.isEmpty()) {
        // The return to the disk is logged just when the loss was, so the log does not show an end
        // without a beginning.
        if (m_losingAudioSaid)
            qInfo().noquote() << QStringLiteral("The recording reaches the disk again: %1").arg(path);
        m_losingAudioReason.clear();
        m_losingAudioEnded = now;
        return;
    }
    // The reason is stored even for a spell that is not announced, so losingAudioReason reports
    // it. A new spell is announced if it is the first or starts at least kLosingAudioQuietMs after
    // the last one ended; a disk that hovers around full stays quiet.
    m_losingAudioReason = cause;
    m_losingAudioSaid = !m_losingAudioEnded.isValid()
        || m_losingAudioEnded.msecsTo(now) >= kLosingAudioQuietMs;
    if (!m_losingAudioSaid)
        return;
    const QString reason = m_recorder->getLastErrorMessage();
    // A missing file and a refused write have different ways out: the first is retried on a
    // schedule, the second goes on when there is room. The messages differ accordingly.
    if (!m_recorder->isOpen()) {
        qWarning().noquote()
            << QStringLiteral("The recording file %1 could not be opened, the recording is losing "
                              "audio: %2. It is tried again every few seconds.")
                   .arg(path, cause);
        onGui([this, reason, path, cause] {
            setInfoToolTip(tr("Writing the recording failed: %1").arg(reason));
            emit noticeRequested(tr("Recording"),
                                 tr("The recording is losing audio: its file %1 could not be "
                                    "opened.\n\n%2\n\nORVIX tries again every few seconds and "
                                    "goes on by itself.")
                                     .arg(path, cause));
        });
        return;
    }
    qWarning().noquote()
        << QStringLiteral("Recording file write failed, the recording is losing audio: %1 (%2). It "
                          "goes on by itself once the disk has room again.")
               .arg(reason, path);
    // The mark stays for the rest of the recording, as the colour does.
    onGui([this, reason, path, cause] {
        setInfoToolTip(tr("Writing the recording failed: %1").arg(reason));
        emit noticeRequested(tr("Recording"),
                             tr("The recording is losing audio: writing it to %1 failed.\n\n%2\n\nIt "
                                "goes on by itself as soon as there is room again.")
                                 .arg(path, cause));
    });
}

// Split, stop and FLAC resume share this request, so several of them pending together cost one
// stream end. handleBlock clears the flag when the end block arrives. The caller holds
// m_writeMutex.
void RecordingService::requestStreamEnd()
{
    if (m_recordingStreamEndRequested || !m_recordingEncoder)
        return;
    m_recordingStreamEndRequested = true;
    if (m_recordingEncoder->codec() == Encoder::OPUS)
        m_recordingEncoder->opusEndStream();
    else
        m_recordingEncoder->flush();
}

// First half of going on after a full disk with FLAC: when the volume has kFlacResumeRoomBytes
// free, the encoder is asked to end its stream. handleBlock then sees the end block and calls
// resumeFlacInNextFile. Once requested, the disk is not looked at again.
void RecordingService::checkFlacRoom()
{
    if (m_flacResumeRequested)
        return;
    const QDateTime now = recordingNow();
    // Blocks come many times a second; asking the volume is limited to once per kFlacRoomCheckMs.
    if (m_nextFlacRoomCheck.isValid() && now < m_nextFlacRoomCheck)
        return;
    m_nextFlacRoomCheck = now.addMSecs(kFlacRoomCheckMs);
    // The folder is asked, not the file, so the answer does not depend on the file still being
    // there.
    const QStorageInfo volume(QFileInfo(m_recorder->getFilePath()).absolutePath());
    if (!volume.isValid() || volume.bytesAvailable() < kFlacResumeRoomBytes)
        return;
    // The next stream starts at its first frame, in a file of its own.
    m_flacResumeRequested = true;
    requestStreamEnd();
}

// Second half of the resume, run on the end block of the old stream. After the reset the extent is
// no longer cut, so the blocks of the new stream are written again.
void RecordingService::resumeFlacInNextFile()
{
    m_flacResumeRequested = false;
    m_flacWaitsForStream = false;
    // A file that holds nothing whole takes the new stream from its start.
    if (m_flacExtent.wholeSize() > 0) {
        noteRecordingSinkResult(m_recorder->nextFile());
        onGui([this] { updateRecordingPathLabel(); });
    }
    m_flacExtent.reset();
    qInfo().noquote() << QStringLiteral("The FLAC recording goes on in %1")
                             .arg(Util::toDisplayPath(m_recorder->getFilePath()));
}

// Every block meant for the file passes here, with m_writeMutex held. The place check comes before
// the open check, because it may leave the recorder without a file, which ensureFileOpen then
// handles for this same block. noteLosingAudio runs last on both ways, when the write error tells
// how this block fared.
void RecordingService::writeRecordingBlock(const QByteArray &block)
{
    if (block.isEmpty())
        return;
    checkFileInPlace();
    if (!ensureFileOpen()) {
        followBlockWithoutFile(block);
        noteLosingAudio();
        return;
    }
    switch (m_recordingEncoder->codec()) {
    case Encoder::FLAC:
        writeFlacBlock(block);
        break;
    case Encoder::MP3:
        writeMp3Block(block);
        break;
    case Encoder::VORBIS:
    case Encoder::OPUS:
        writeOggBlock(block);
        break;
    case Encoder::WAV:
        writeWavBlock(block);
        break;
    case Encoder::AAC:
        noteRecordingSinkResult(m_recorder->write(block));
        break;
    }
    noteLosingAudio();
}

// take() may hold the block back and return nothing, in which case there is nothing to write.
// written() is called after a successful write alone, so refused pages are not counted as being in
// the file.
void RecordingService::writeOggBlock(const QByteArray &block)
{
    const QByteArray pages = m_oggStart.take(block);
    if (pages.isEmpty())
        return;
    const int result = m_recorder->write(pages);
    noteRecordingSinkResult(result);
    if (result == 0)
        m_oggStart.written();
}

void RecordingService::writeWavBlock(const QByteArray &block)
{
    // A file that has not got its header yet (opened again, or begun on a
    // full disk) gets it before any sample.
    if (m_recorder->getFileSize() == 0) {
        // If the header is refused, the samples are dropped too; written now, they would stand at
        // the start of the file, where the header belongs.
        const int result = m_recorder->write(m_recordingEncoder->getWAVHeader(0));
        noteRecordingSinkResult(result);
        if (result != 0)
            return;
    }
    noteRecordingSinkResult(m_recorder->write(block));
}

// A deadline farther away than one interval can only come from a clock that was set back, and
// counts as reached. With 5000 ms and a deadline of 12:00:05, a clock turned back to 11:00:00 is
// 3605000 ms short of it, so the work is due now instead of an hour later.
bool RecordingService::stillAhead(const QDateTime &deadline, const QDateTime &now, int intervalMs)
{
    return deadline.isValid() && now < deadline && now.msecsTo(deadline) <= intervalMs;
}

// Returns whether a block can be written. For a missing file the first call just notes the time;
// later calls try to open it once per kReopenTryMs, and the blocks in between count as lost. A
// successful reopen also prepares the codec's state, so the current block can go straight on.
bool RecordingService::ensureFileOpen()
{
    if (m_recorder->isOpen())
        return true;
    const QDateTime now = recordingNow();
    if (!m_fileMissingSince.isValid()) {
        m_fileMissingSince = now;
        m_nextReopenTry = now.addMSecs(kReopenTryMs);
        return false;
    }
    if (stillAhead(m_nextReopenTry, now, kReopenTryMs))
        return false;
    m_nextReopenTry = now.addMSecs(kReopenTryMs);
    // The default folder is tried after the file has been missing for kFolderFallbackMs, and not
    // again while the file is already there. The absolute value lets a clock that was set back far
    // enough count as well, so the wait cannot grow without end.
    const bool fallBack = !m_fileInFallback && !m_fallbackFolder.isEmpty()
        && std::abs(m_fileMissingSince.msecsTo(now)) >= kFolderFallbackMs;
    // Read before reopen is called, for the message that explains the change of folder.
    const QString cause = m_recorder->writeError();
    if (m_recorder->reopen(fallBack ? m_fallbackFolder : QString()) != 0)
        return false;
    m_fileMissingSince = QDateTime();
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    if (fallBack) {
        m_fileInFallback = true;
        qWarning().noquote()
            << QStringLiteral("The recording could not be written to %1 (%2). Recording to the "
                              "default folder instead: %3")
                   .arg(m_recordFolder, cause, path);
        const QString folder = Util::toDisplayPath(m_recordFolder);
        const QString fallback = Util::toDisplayPath(m_fallbackFolder);
        onGui([this, folder, fallback] {
            emit noticeRequested(tr("Recording"),
                                 tr("The recording could not be written to the folder %1.\n\nORVIX "
                                    "records to %2 instead.")
                                     .arg(folder, fallback));
        });
    } else if (m_recordingEncoder->codec() != Encoder::FLAC) {
        // FLAC says so once its new stream begins in the file.
        qInfo().noquote() << QStringLiteral("The recording goes on in %1").arg(path);
    }
    beginReopenedFile();
    return true;
}

// On Unix-like systems an open file that was deleted or moved still takes writes without an error,
// so the loss would go unnoticed. This asks at intervals whether the file is where it should be
// and otherwise starts a new one.
void RecordingService::checkFileInPlace()
{
    if (!m_recorder->isOpen())
        return;
    const QDateTime now = recordingNow();
    if (stillAhead(m_nextPlaceCheck, now, kFileInPlaceCheckMs))
        return;
    m_nextPlaceCheck = now.addMSecs(kFileInPlaceCheckMs);
    if (m_recorder->fileInPlace())
        return;
    // Taken before reopen, so the notice names the file that went missing and not its successor.
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    qWarning().noquote() << QStringLiteral("The recording file %1 is no longer in its folder: the "
                                           "recording goes on in a new file there")
                                .arg(path);
    onGui([this, path] {
        emit noticeRequested(tr("Recording"),
                             tr("The recording file %1 was removed from its folder.\n\nThe "
                                "recording goes on in a new file there.")
                                 .arg(path));
    });
    if (m_recorder->reopen() == 0) {
        beginReopenedFile();
        return;
    }
    // Tried again at the pace of any file that could not be opened.
    m_fileMissingSince = now;
    m_nextReopenTry = now.addMSecs(kReopenTryMs);
}

// Brings the per-codec state in line with an empty file. WAV needs nothing here, because
// writeWavBlock sees a size of 0 and writes the header first.
void RecordingService::beginReopenedFile()
{
    m_oggStart.newFile();
    switch (m_recordingEncoder->codec()) {
    case Encoder::FLAC:
        // A FLAC file begins with its stream's marker and STREAMINFO: the
        // next stream starts in it, at once.
        m_flacExtent.reset();
        // Marking the empty file as cut makes writeFlacBlock hold back the rest of the current
        // stream. m_flacWaitsForStream keeps those blocks from being counted as failures, and the
        // cleared check time lets the new stream be asked for with the next block.
        m_flacExtent.cut();
        m_flacWaitsForStream = true;
        m_nextFlacRoomCheck = QDateTime();
        break;
    case Encoder::MP3:
        m_mp3Extent.newFile();
        break;
    default:
        break;
    }
    StatusGeneration::bump();
    onGui([this] { updateRecordingPathLabel(); });
}

// The block is lost, but the MP3 and Ogg trackers still see its bytes, so they can find a proper
// beginning when a file is open again. The loss is booked as a failed write.
void RecordingService::followBlockWithoutFile(const QByteArray &block)
{
    switch (m_recordingEncoder->codec()) {
    case Encoder::MP3:
        m_mp3Extent.take(block, 0);
        m_mp3Extent.cut();
        break;
    case Encoder::VORBIS:
    case Encoder::OPUS:
        m_oggStart.take(block);
        break;
    default:
        break;
    }
    noteRecordingSinkResult(RecordingSink::WriteFailed);
}

// Clears what belonged to the previous file. With m_fileInFallback false, the new file may change
// to the default folder in its turn; the invalid times make the place check due at the next block
// and start any wait for a missing file afresh.
void RecordingService::noteNewFileAtSplit()
{
    m_oggStart.newFile();
    m_fileInFallback = false;
    m_fileMissingSince = QDateTime();
    m_flacWaitsForStream = false;
    m_nextPlaceCheck = QDateTime();
}

// Writes a block or, if the disk refuses it, shortens the file to its last whole frame and
// corrects its STREAMINFO. From then on the extent is cut and later blocks lead to checkFlacRoom,
// until a new stream begins. Frames after a gap are not appended to the old stream.
void RecordingService::writeFlacBlock(const QByteArray &block)
{
    // A file cut back to its last whole frame takes nothing more of this
    // stream; once there is room the next stream goes on in the next file.
    if (m_flacExtent.isCut()) {
        // A file opened again loses nothing more than the stream's end.
        if (!m_flacWaitsForStream)
            noteRecordingSinkResult(RecordingSink::WriteFailed);
        checkFlacRoom();
        return;
    }
    // The size before the write is the offset at which this block will begin, so the extent must
    // be told first.
    m_flacExtent.noteBlock(block, m_recorder->getFileSize());
    const int result = m_recorder->write(block);
    noteRecordingSinkResult(result);
    if (result == 0)
        return;
    // A torn frame at the end fails every decoder; cutting frees space, so
    // it works on a full disk too.
    const qint64 whole = m_flacExtent.cut();
    if (m_recorder->truncate(whole) != 0)
        return;
    qWarning().noquote()
        << QStringLiteral("The FLAC recording %1 ends at its last whole frame (%2 bytes)")
               .arg(Util::toDisplayPath(m_recorder->getFilePath()))
               .arg(whole);
    // Its STREAMINFO tells what is left at once: overwriting takes no room.
    rewriteFlacStreamInfo();
    // rewriteFlacStreamInfo leaves the position just behind the header; this puts it back at the
    // end of the file.
    noteRecordingSinkResult(m_recorder->seek(whole));
    m_nextFlacRoomCheck = recordingNow().addMSecs(kFlacRoomCheckMs);
}

// Unlike FLAC, an MP3 goes on in the same file, because decoders can pick up at any frame header.
// After a refused write the file is cut to whole frames, and writing resumes with the next frame
// start once kMp3ResumeRoomBytes are free.
void RecordingService::writeMp3Block(const QByteArray &block)
{
    // Read before take(), which may change the cut state while it looks for the next frame.
    const bool waiting = m_mp3Extent.isCut();
    const QByteArray part = m_mp3Extent.take(block, m_recorder->getFileSize());
    // A cut file waits for room and for the next frame to begin; this audio
    // went with the spell of the full disk.
    if (part.isEmpty()
        || (waiting
            && QStorageInfo(QFileInfo(m_recorder->getFilePath()).absolutePath()).bytesAvailable()
                < kMp3ResumeRoomBytes)) {
        // Cut again, because take() has already handed out a part that will not be written.
        m_mp3Extent.cut();
        noteRecordingSinkResult(RecordingSink::WriteFailed);
        return;
    }
    const int result = m_recorder->write(part);
    noteRecordingSinkResult(result);
    if (result == 0) {
        m_mp3Extent.written();
        return;
    }
    // The failed write left the file where the block began, most often in
    // the middle of a frame; cutting frees space, so it works on a full disk.
    const qint64 whole = m_mp3Extent.cut();
    // A file that is no longer than its whole frames needs no cut, and truncating to a larger size
    // would lengthen it instead.
    if (m_recorder->getFileSize() <= whole || m_recorder->truncate(whole) != 0)
        return;
    qDebug().noquote() << QStringLiteral("The MP3 recording %1 ends at its last whole frame (%2 bytes)")
                              .arg(Util::toDisplayPath(m_recorder->getFilePath()))
                              .arg(whole);
}

// Overwrites the header at the start of the file with one for the present size. The size is
// fetched before seeking and also serves as the way back: seekBack returns to the end for further
// samples, and is left out when the file is about to be closed or changed.
void RecordingService::writeWavHeaderForCurrentSize(bool seekBack)
{
    const qint64 size = m_recorder->getFileSize();
    // No file, or one without its header yet: the next block writes it.
    if (!m_recorder->isOpen() || size == 0)
        return;
    noteRecordingSinkResult(m_recorder->seek(0));
    noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(size)));
    if (seekBack)
        noteRecordingSinkResult(m_recorder->seek(size));
}

// Overwrites the STREAMINFO in place, so the file does not grow. The position stays behind it, and
// a caller that wants to go on writing must seek to the end itself.
void RecordingService::rewriteFlacStreamInfo()
{
    QByteArray streamInfo;
    if (m_recordingEncoder->getFLACStreamInfo(streamInfo) != Encoder::NoError)
        streamInfo.clear();
    // Never more than the file holds; a file cut before its STREAMINFO was
    // whole has none to rewrite.
    streamInfo = m_flacExtent.streamInfoFor(streamInfo);
    // The block must already lie inside the file: with 38 bytes of STREAMINFO, anything under 42
    // bytes is left alone, as writing would extend a torn header.
    if (streamInfo.isEmpty() || !m_recorder->isOpen()
        || m_recorder->getFileSize() < 4 + streamInfo.size())
        return;
    // Just after the four-byte stream marker.
    noteRecordingSinkResult(m_recorder->seek(4));
    noteRecordingSinkResult(m_recorder->write(streamInfo));
}

// Called with the lock held at a stream boundary: the old stream's last block has been written,
// and the next block belongs to the new file. If the next file cannot be opened, the failure is
// noted and the following blocks go through ensureFileOpen.
void RecordingService::splitRecordingFile(const char *logText)
{
    noteRecordingSinkResult(m_recorder->nextFile());
    m_flacExtent.reset();
    m_mp3Extent.reset();
    m_flacResumeRequested = false;
    noteNewFileAtSplit();
    // Label, mail and URL hooks run on the GUI thread after the lock is released, so a slow hook
    // does not hold up writing.
    onGui([this] {
        updateRecordingPathLabel();
        const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
        if (notification.sendMailWhenRecordingFileSplit)
            m_hooks.sendMail(RecordingFileSplit);
        if (notification.openURLWhenRecordingFileSplit)
            m_hooks.requestUrl(RecordingFileSplit);
    });
    m_fileSplitRequested = false;
    qDebug().noquote() << logText;
}

// Closes the file on the thread that delivered the last block. The rest must happen on the GUI
// thread, because finishRecordingStop waits for the encoder's thread to end and would otherwise
// wait for itself.
void RecordingService::completeRecordingStop(const char *logText)
{
    noteRecordingSinkResult(m_recorder->close());
    m_writing = false;
    // With the request cleared, a fallback timer that fires before the GUI has handled the stop
    // finds nothing to do.
    m_recordingStopRequested = false;
    // finishRecordingStop runs inside this emission, on the GUI thread.
    onGui([this] { emit recordingStopped(); });
    qDebug().noquote() << logText;
}

// Normally runs on the encoder's thread through a direct connection; finalizeRecordingNow also
// calls it on the GUI thread to replay collected blocks. The inner scope ends the lock before
// dispatchGuiWork takes it again.
void RecordingService::encodedDataForRecordingAvailableSlot(const QByteArray &encBuf, Encoder *sender,
                                                      void *codecInfo)
{
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        if (!m_recordingEncoder) {
            qDebug().noquote() << "m_recordingEncoder is nullptr";
            return;
        }
        // A late block of a finished recording: its encoder and its state are gone.
        if (sender != m_recordingEncoder) {
            qDebug().noquote() << "Block of a former recording encoder dropped";
            return;
        }
        if (!m_writing || !m_recorder) {
            qDebug().noquote() << "Block after the end of the recording's file dropped";
            return;
        }
        m_lastBlockMs.store(steadyMs(), std::memory_order_relaxed);
        handleBlock(encBuf, codecInfo);
    }
    dispatchGuiWork();
}

// Decides for each block whether it is written, ends a file or begins one; the caller holds
// m_writeMutex. State 1 is taken as a stream in progress, the moment at which its end may be
// requested, and a missing state counts as 1. Blocks in other states are written without asking
// for anything.
void RecordingService::handleBlock(const QByteArray &encBuf, void *codecInfo)
{
    const Encoder::Codec codec = m_recordingEncoder->codec();
    const int state = codecInfo ? static_cast<std::atomic<int> *>(codecInfo)->load() : 1;
    const int endState = streamEndState(codec);
    const QByteArray splitLog = QByteArray(codecLogName(codec)) + " Record file split";
    const QByteArray stopLog = QByteArray(codecLogName(codec)) + " Recording stopped";
    // The encoder is asked once per split or stop to end its stream.
    const auto askStreamEnd = [this] { requestStreamEnd(); };
    // The requested end has arrived, so a later split or stop may ask again.
    if (endState >= 0 && state == endState)
        m_recordingStreamEndRequested = false;

    switch (codec) {
    case Encoder::MP3:
    // AAC too: a file that began mid-stream would start with a cold decoder
    // and lose its first frames, so each file gets a stream of its own.
    case Encoder::AAC:
    case Encoder::VORBIS:
    case Encoder::FLAC:
        // The end block still belongs to the old file, so it is written before the switch. FLAC
        // also gets its STREAMINFO rewritten while that file is still open.
        if (m_fileSplitRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                if (codec == Encoder::FLAC)
                    rewriteFlacStreamInfo();
                splitRecordingFile(splitLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        // If a split and a stop are both pending, the first end block serves the split and returns
        // above. The stop flag remains, and the new stream is asked to end in its turn.
        if (m_recordingStopRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                if (codec == Encoder::FLAC)
                    rewriteFlacStreamInfo();
                completeRecordingStop(stopLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        if (m_flacResumeRequested && state == endState) {
            // The cut file takes nothing of its stream's end.
            resumeFlacInNextFile();
            return;
        }
        writeRecordingBlock(encBuf);
        return;
    case Encoder::OPUS:
        // Opus changes files one step later than the others: its end block, state 3, is written to
        // the old file below, and the following block with state 5 triggers the split before it is
        // written, so it opens the new file.
        if (m_fileSplitRequested) {
            if (state == 5) {
                // The new stream's first block opens the new file.
                splitRecordingFile(splitLog.constData());
            } else if (state == 1) {
                askStreamEnd();
            }
        }
        if (m_recordingStopRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                completeRecordingStop(stopLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        writeRecordingBlock(encBuf);
        return;
    case Encoder::WAV:
        // Plain samples can be parted between any two blocks, so WAV writes first and then acts on
        // a split or stop at once, without waiting for a stream end.
        writeRecordingBlock(encBuf);
        if (m_fileSplitRequested) {
            writeWavHeaderForCurrentSize(false);
            noteRecordingSinkResult(m_recorder->nextFile());
            noteNewFileAtSplit();
            // Without an open file the header is left out here; writeWavBlock adds it when the
            // file has been opened later.
            if (m_recorder->isOpen())
                noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(0)));
            onGui([this] {
                updateRecordingPathLabel();
                const SettingsManager::NotificationSettings &notification
                    = m_settings->notificationSettings;
                if (notification.sendMailWhenRecordingFileSplit)
                    m_hooks.sendMail(RecordingFileSplit);
                if (notification.openURLWhenRecordingFileSplit)
                    m_hooks.requestUrl(RecordingFileSplit);
            });
            m_fileSplitRequested = false;
            qDebug().noquote() << "WAV Record file split";
            return;
        }
        if (m_recordingStopRequested) {
            writeWavHeaderForCurrentSize(false);
            completeRecordingStop(stopLog.constData());
            return;
        }
        {
            // The header is renewed after each block, so it matches the size all along. At
            // 4293918719 bytes a split is requested and the next block carries it out; the 1048577
            // bytes left below 4 GiB take up that block.
            const qint64 size = m_recorder->getFileSize();
            writeWavHeaderForCurrentSize(true);
            if (size >= kWavSplitSize && !m_fileSplitRequested) {
                m_fileSplitRequested = true;
                qWarning().noquote()
                    << "WAV file size approaching 4 GB limit, requesting automatic file split";
            }
        }
        return;
    }
}

// Ends the recording on the GUI thread without waiting for audio. The encoder's thread is stopped,
// its codec is drained with silence, and the resulting blocks go through the normal path; if no
// end block results, the file is closed as it is. m_writeMutex must not be held.
void RecordingService::finalizeRecordingNow()
{
    if (!m_recordingEncoder || !m_recorder)
        return;
    // No block may arrive meanwhile: the encoder's thread ends first.
    m_hooks.setRecordingBusEncoder(nullptr);
    if (m_recordingEncoderThread) {
        m_recordingEncoderThread->quit();
        m_recordingEncoderThread->wait();
    }
    // What the encoder handed over before its thread ended may end the stream.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The posted work just delivered may have included the end of the recording, in which case
    // finishRecordingStop has already cleared everything.
    if (!m_recordingEncoder)
        return;
    qWarning().noquote() << "No end of the recording came in time; it is ended now";
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        // A pending split would take the end block for itself and open another file; dropping it
        // leaves that block to the stop.
        m_fileSplitRequested = false;
    }
    requestRecordingStop();
    Encoder *encoder = m_recordingEncoder;
    // From here on the blocks are gathered by the collector below, and must not also reach the
    // slot directly.
    disconnect(encoder, &Encoder::encodedDataAvailable, this,
               &RecordingService::encodedDataForRecordingAvailableSlot);
    const Encoder::Codec codec = encoder->codec();
    if (codec != Encoder::WAV && m_status == 1) {
        // The codec drains on silence, so the file still gets its end of
        // stream; the blocks are handled once the encoder has returned.
        struct Block
        {
            QByteArray bytes;
            void *codecInfo;
        };
        QList<Block> blocks;
        const int endState = streamEndState(codec);
        bool ended = false;
        // The collector writes to local variables by reference, so it is disconnected before they
        // go out of scope.
        const QMetaObject::Connection collector = connect(
            encoder, &Encoder::encodedDataAvailable, this,
            [&blocks, &ended, endState](const QByteArray &bytes, Encoder *, void *codecInfo) {
                blocks.append({ bytes, codecInfo });
                ended |= codecInfo && static_cast<std::atomic<int> *>(codecInfo)->load() == endState;
            },
            Qt::DirectConnection);
        bool askEnd = false;
        {
            std::lock_guard<std::mutex> lock(m_writeMutex);
            // If the encoder was already asked to end its stream, asking again is skipped and the
            // silence alone brings out the rest.
            askEnd = !m_recordingStreamEndRequested;
            m_recordingStreamEndRequested = true;
        }
        if (askEnd) {
            if (codec == Encoder::OPUS)
                encoder->opusEndStream();
            else
                encoder->flush();
        }
        // A stereo block is 1024 * 2 * 4 = 8192 zero bytes. At most 64 of them, 65536 frames or
        // about 1.4 seconds at 48 kHz, are fed in, so an encoder that gives no end block cannot
        // keep this looping.
        constexpr int kDrainFrames = 1024;
        const int channels = std::max(1, m_hooks.recordingChannels());
        const QByteArray silence(kDrainFrames * channels * int(sizeof(float)), '\0');
        for (int i = 0; i < 64 && !ended; ++i)
            encoder->encodeSlot(silence, channels, kDrainFrames);
        disconnect(collector);
        // The end block makes the slot run finishRecordingStop before it returns, which deletes
        // the encoder. The pointer is therefore compared before each block, and the remaining ones
        // are dropped.
        for (const Block &block : std::as_const(blocks)) {
            if (m_recordingEncoder != encoder)
                break;
            encodedDataForRecordingAvailableSlot(block.bytes, encoder, block.codecInfo);
        }
        if (m_recordingEncoder != encoder)
            return;
    }
    // No end block at all: the file still closes with its final header.
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        // Unless the last words at exit closed it already.
        if (m_writing) {
            if (codec == Encoder::WAV)
                writeWavHeaderForCurrentSize(false);
            else if (codec == Encoder::FLAC)
                rewriteFlacStreamInfo();
            noteRecordingSinkResult(m_recorder->close());
            m_writing = false;
        }
    }
    // Queued notices go out first, while the recording they speak of still exists; then the
    // take-down is called directly, as no recordingStopped was emitted.
    dispatchGuiWork();
    qWarning().noquote() << "The recording was closed without the encoder's last block";
    finishRecordingStop();
}

// Closes the file when the program is going down and returns a text on the outcome. It waits at
// most about two seconds for the lock, and leaves encoder, sink and threads in place. A FLAC file
// that was already cut is closed without another cut here.
QString RecordingService::finishFileForExit()
{
    std::unique_lock<std::mutex> lock(m_writeMutex, std::defer_lock);
    // A disk that does not take the block being written holds no exit. Tried
    // in steps: a timed lock is one the thread sanitizer does not follow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!lock.try_lock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return QStringLiteral("the recording file could not be finished (a write did not return)");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!m_writing || !m_recorder || !m_recordingEncoder)
        return QStringLiteral("no recording file was open");
    // Later blocks are dropped by the slot, and finalizeRecordingNow does not close the file a
    // second time.
    m_writing = false;
    const Encoder::Codec codec = m_recordingEncoder->codec();
    if (codec == Encoder::WAV) {
        writeWavHeaderForCurrentSize(false);
    } else if (codec == Encoder::FLAC && !m_flacExtent.isCut()) {
        // The STREAMINFO of a stream that never ended counts no samples: the
        // file is cut at its last frame's start and says what it holds then.
        const qint64 whole = m_flacExtent.cut();
        if (whole > 0 && m_recorder->truncate(whole) == 0)
            rewriteFlacStreamInfo();
    }
    // Path and open state are read before close, as they describe the file that is being finished.
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    const bool open = m_recorder->isOpen();
    m_recorder->close();
    // Nobody is left to be told.
    m_guiWork.clear();
    return open ? QStringLiteral("the recording file %1 was finished").arg(path)
                : QStringLiteral("the recording had no file open (%1)").arg(path);
}

// Does not return before the recording has been taken down or finalizeRecordingNow has been tried.
// While audio flows it spins a local event loop, because the stop is completed by events on this
// thread; blocking here would keep them from arriving.
void RecordingService::stopRecordingBeforeClose()
{
    if (m_status != 1 || !m_recordingEncoder)
        return;
    requestRecordingStop();
    if (m_recordingEncoder && !audioFlowing()) {
        // No end block comes without audio.
        finalizeRecordingNow();
        return;
    }
    if (m_recordingEncoder) {
        // The end block needs audio flowing; it comes within a few blocks.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Queued, so the loop is left after finishRecordingStop has run on the same signal and
        // cleared m_recordingEncoder, which the check at the end relies on.
        connect(this, &RecordingService::recordingStopped, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        // The stop's own wait ran out and ended the file.
        connect(&m_stopFallbackTimer, &QTimer::timeout, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        // A last limit, in case neither the end of the recording nor the fallback timer ends the
        // loop.
        limit.start(m_recordingStopTimeoutMs);
        loop.exec();
    }
    if (m_recordingEncoder)
        finalizeRecordingNow();
}

// Announcements depend on the step between old and new status, so m_status is assigned at the end.
// Going from scheduled back to 0 says nothing, since no recording was stopped; setting the same
// status again repeats no announcement.
void RecordingService::setRecordingStatus(int status)
{
    if (status != m_status) {
        QString text;
        if (status == 2)
            text = tr("Recording scheduled");
        else if (status == 1)
            text = tr("Recording started");
        else if (status == 0 && m_status == 1)
            text = tr("Recording stopped");
        if (!text.isEmpty())
            emit announcementRequested(text);
    }
    switch (status) {
    case 0:
        setInfo(tr("Not recording"), QStringLiteral("color: palette(window-text);"));
        setDescriptionText(tr("Recording Status"));
        setInfoToolTip(QString());
        break;
    case 1:
        setInfo(tr("Recording"), QStringLiteral("color: rgb(20, 202, 20);"));
        setInfoToolTip(QString());
        break;
    case 2:
        setInfo(tr("Scheduled"), QStringLiteral("QLabel { color: rgb(0, 0, 255); }"));
        break;
    default:
        break;
    }
    m_status = status;
}

// Also runs as queued work, which can arrive after the recorder is gone; the path shown by then is
// left alone.
void RecordingService::updateRecordingPathLabel()
{
    if (!m_recorder)
        return;
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    setPath(tr("Recording to:") + QLatin1Char(' ') + path, path);
}

// Signals just on a real change. The info timer calls this ten times a second, mostly with the
// same text.
void RecordingService::setInfo(const QString &text, const QString &style)
{
    if (text == m_infoText && style == m_infoStyle)
        return;
    m_infoText = text;
    m_infoStyle = style;
    emit infoChanged();
}

void RecordingService::setDescriptionText(const QString &text)
{
    if (text == m_descriptionText)
        return;
    m_descriptionText = text;
    emit infoChanged();
}

void RecordingService::setInfoToolTip(const QString &toolTip)
{
    if (toolTip == m_infoToolTip)
        return;
    m_infoToolTip = toolTip;
    emit infoChanged();
}

void RecordingService::setPath(const QString &text, const QString &toolTip)
{
    m_pathText = text;
    m_pathToolTip = toolTip;
    emit pathChanged();
}

void RecordingService::setControls(bool canStart, bool canStop)
{
    m_canStart = canStart;
    m_canStop = canStop;
    emit controlsChanged();
}

// Refreshes the info text in the view the user has chosen. The failure count takes m_writeMutex,
// so this must not run with the lock held.
void RecordingService::recordingInfoTimerTick()
{
    if (!m_recorder)
        return;
    const bool recording = m_status == 1;
    // A failed write keeps its mark until the recording ends.
    QString style = recording ? QStringLiteral("color: rgb(20, 202, 20);")
                              : QStringLiteral("color: palette(window-text);");
    if (recording && recordingSinkFailures() > 0)
        style = QStringLiteral("color: rgb(230, 60, 40);");
    switch (m_settings->recordSettings.infoLabelType) {
    case SettingsManager::InfoLabelData:
        setDescriptionText(tr("Recording Data"));
        setInfo(m_recorder->getFileSizeString(), style);
        break;
    case SettingsManager::InfoLabelTime:
        setDescriptionText(tr("Recording Time"));
        // What the file holds: time whose audio never came is left out.
        setInfo(clockText(heldSeconds()), style);
        break;
    case SettingsManager::InfoLabelStatus:
        setDescriptionText(tr("Recording Status"));
        setInfo(recording ? tr("Recording") : tr("Not recording"), style);
        break;
    default:
        // An unknown view keeps its text and takes over the colour alone, so a failure still
        // shows.
        setInfo(m_infoText, style);
        break;
    }
}

// Steps from status to time to data and back to status, writing the choice straight into the
// settings. The heading changes at once and the value follows with the next tick; with the 100 ms
// timer running, the announcement waits 150 ms so that it reads the new value.
void RecordingService::onRecordingInfoLabelClicked()
{
    int &kind = m_settings->recordSettings.infoLabelType;
    kind = kind == SettingsManager::InfoLabelStatus ? SettingsManager::InfoLabelTime
         : kind == SettingsManager::InfoLabelTime   ? SettingsManager::InfoLabelData
                                                    : SettingsManager::InfoLabelStatus;
    setDescriptionText(kind == SettingsManager::InfoLabelTime   ? tr("Recording Time")
                       : kind == SettingsManager::InfoLabelData ? tr("Recording Data")
                                                                : tr("Recording Status"));
    // After the next tick has filled the new view.
    QTimer::singleShot(m_recordingInfoTimer.isActive() ? m_recordingInfoTimer.interval() + 50 : 0, this,
                       &RecordingService::announceRecordingInfo);
}

void RecordingService::announceRecordingInfo()
{
    emit announcementRequested(m_descriptionText + QStringLiteral(": ") + m_infoText);
}

// Moves files older than the set number of days to the trash. A missing folder is reported even
// when the clean-up is disabled, whereas the disabled setting itself ends the call silently. Each
// outcome is logged, and shown in a box if the user asked for the clean-up.
void RecordingService::runRecordingsCleanUp(bool explicitRequest)
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    // The log keeps the English text; the box shows the user's language.
    const auto outcome = [this, explicitRequest](
                             const QString &logText, const QString &shown, bool warning) {
        if (warning)
            qWarning().noquote() << logText;
        else
            qInfo().noquote() << logText;
        if (explicitRequest)
            emit cleanUpReportRequested(warning, tr("Recordings Clean Up"), shown);
    };
    if (record.folder.isEmpty()) {
        outcome(QStringLiteral("Recording folder is not set. Nothing to clean up."),
            tr("Recording folder is not set. Nothing to clean up."), false);
        return;
    }
    // Placeholders in the folder are expanded before the search, so one concrete folder is looked
    // through, and not its subfolders.
    const QString folder
        = QDir::cleanPath(QDir::fromNativeSeparators(Util::qStrftime(record.folder)));
    if (!QFileInfo(folder).isDir()) {
        outcome(
            QStringLiteral("Recording folder %1 does not exist. Nothing to clean up.").arg(folder),
            tr("Recording folder %1 does not exist. Nothing to clean up.").arg(folder), false);
        return;
    }
    if (!record.deleteRecordingsOlderThanDaysEnabled)
        return;
    const QDateTime cutOff
        = QDateTime::currentDateTime().addDays(-record.deleteRecordingsOlderThanDaysValue);
    // Brought to forward slashes like the paths below, so that the file being recorded is
    // recognised and skipped.
    const QString current
        = m_recorder ? QDir::fromNativeSeparators(m_recorder->getFilePath()) : QString();
    int moved = 0;
    int failed = 0;
    const RecordingFileNamePattern names(record.fileName);
    bool trashChecked = false;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    // A file must pass both tests: last changed before the cut-off, and a name the current
    // file-name setting can produce. Recordings made under an earlier, different setting are left
    // where they are.
    for (const QFileInfo &entry : entries) {
        // Only what this program recorded: other files in the folder stay.
        if (entry.lastModified() >= cutOff || !names.matches(entry.fileName()))
            continue;
        const QString path = QDir::fromNativeSeparators(entry.absoluteFilePath());
        if (path == current)
            continue;
        QString reason;
        // The trash is looked at once, and not before a file is due to be moved, so a run without
        // old recordings does not touch it.
        if (!trashChecked) {
            trashChecked = true;
            // A volume of its own may still have a trash: each move decides.
            if (!RecordingTrash::ensureUserTrash(&reason))
                qWarning().noquote() << QStringLiteral("Recordings clean-up: %1.").arg(reason);
        }
        if (RecordingTrash::moveToTrash(path, &reason)) {
            ++moved;
        } else {
            ++failed;
            qWarning().noquote()
                << QStringLiteral("Could not move %1 to the trash: %2.").arg(path, reason);
        }
    }
    const int days = record.deleteRecordingsOlderThanDaysValue;
    // With a mix of results both counts are told, and one failed move is enough to make the
    // outcome a warning.
    if (moved == 0 && failed == 0)
        outcome(QStringLiteral("No recordings older than %1 days found.").arg(days),
            tr("No recordings older than %n day(s) found.", nullptr, days), false);
    else if (failed == 0)
        outcome(QStringLiteral("Moved %1 recording(s) to the trash.").arg(moved),
            tr("Moved %n recording(s) to the trash.", nullptr, moved), false);
    else if (moved == 0)
        outcome(QStringLiteral("Failed to move %1 recording(s) to the trash.").arg(failed),
            tr("Failed to move %n recording(s) to the trash.", nullptr, failed), true);
    else
        outcome(
            QStringLiteral("Moved %1 recording(s) to the trash. Failed to move %2 recording(s).")
                .arg(moved)
                .arg(failed),
            tr("Moved %n recording(s) to the trash.", nullptr, moved) + QLatin1Char(' ')
                + tr("Failed to move %n recording(s).", nullptr, failed),
            true);
}
