/*
 * Drives a real main window through whole recordings and checks the files with external tools such
 * as ffmpeg, flac and soxi, along with the window's labels, log lines and notices. A test builds a
 * window in a directory of its own, picks an encoder preset, starts the recording, and in most
 * cases plays the part of the audio engine by emitting sample blocks on the recording bus. Splits
 * and stops are requests that complete while further blocks pass through the encoder, so tests go
 * on feeding until the request is gone. The count of fed frames and the noise state start anew
 * with each window, which makes lengths and contents comparable.
 */
#include "FakeAudioBackend.h"
#include "foundation/Translations.h"
#include "FakeMidiBackend.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "SmallDisk.h"
#include "TestGuard.h"

#include "audio/APSignalSinkNode.h"
#include "audio/APWatchdogNode.h"
#include "audio/AudioDeviceRecovery.h"
#include "broadcast/AudioChainService.h"
#include "broadcast/Recorder.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "foundation/BlockingCall.h"
#include "audio/LevelSource.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "ui_MainWindow.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonArray>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Calls a function for every event of one type that reaches a widget.
class EventTap : public QObject
{
public:
    // Qt removes the filter when this object is destroyed, so a tap on the stack counts within its
    // own scope, and the callback may refer to locals declared before it.
    EventTap(QWidget *widget, QEvent::Type type, std::function<void()> onEvent)
        : m_type(type)
        , m_onEvent(std::move(onEvent))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_onEvent();
        // False lets the event go on to the widget. True would swallow it, and the style change
        // being counted would not take effect.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onEvent;
};

// One block is 2400 / 48000 = 50 ms. It holds 4800 interleaved floats on the bus and becomes 4800
// * 2 = 9600 bytes in a 16-bit WAV file.
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 2400;
// The click track: a 5 ms burst of 1 kHz every 250 ms, from frame 0 on.
constexpr int kClickPeriod = 12000;
// Five full sine cycles of 48 frames each, so a burst starts and ends at zero. The period is five
// blocks long, so with feeding from frame 0 every fifth block opens with a click.
constexpr int kClickFrames = 240;

// Channel 0 of a file as ffmpeg decodes it; empty on any error.
QList<float> decodeFirstChannel(const QString &file)
{
    // The pan filter takes channel 0 as it is instead of mixing the channels. With -nostdin ffmpeg
    // leaves the test's own standard input alone.
    const auto result = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", file, "-f", "f32le", "-ac", "1", "-af", "pan=mono|c0=c0", "-" },
        60000);
    // Text on standard error counts as a failure even with exit code 0, because ffmpeg can report
    // damaged frames and still decode to the end.
    if (result.exitCode != 0 || !result.errors.trimmed().isEmpty())
        return {};
    // The division drops a trailing part of a sample, so the copy stays within both buffers. The
    // bytes are taken over as they are, which needs a little-endian host.
    QList<float> samples(result.output.size() / qsizetype(sizeof(float)));
    std::memcpy(samples.data(), result.output.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

// The first frame at which a click rises, or -1.
qint64 firstClickOnset(const QList<float> &samples)
{
    // An undistorted click passes the threshold at frame 3 of the burst: 0.8 * sin(2 * pi * 3 /
    // 48) is about 0.31, while frame 2 gives about 0.21. The peak of 0.8 leaves room for what a
    // lossy codec does to the level.
    for (qsizetype i = 0; i < samples.size(); ++i)
        if (std::abs(samples.at(i)) > 0.25f)
            return i;
    return -1;
}

// A file sink that reports a file of the WAV limit's size until its first
// split, so the limit is met without writing 4 GiB.
class HugeWavSink : public Recorder
{
public:
    using Recorder::Recorder;
    // The bytes really written plus the pretended ones. With the 44-byte header and one block this
    // is 4293918719 + 9644 = 4293928363.
    int64_t getFileSize() override { return Recorder::getFileSize() + m_extra; }
    int seek(int64_t position) override
    {
        // A position taken from getFileSize() lies far beyond the real end, and writing there
        // would leave a hole of almost 4 GiB. The minimum turns such a seek into one to the real
        // end; small positions, such as those in the header, pass unchanged.
        return Recorder::seek(std::min<int64_t>(position, Recorder::getFileSize()));
    }
    int nextFile() override
    {
        // The pretended size belongs to the first file alone. From here on getFileSize() tells the
        // real size, so the next file does not ask for a split at once.
        m_extra = 0;
        return Recorder::nextFile();
    }
    // This is 1048577 bytes below 2^32, so together with the header and the few blocks of the test
    // the size still fits the unsigned 32-bit fields of a WAV header.
    int64_t m_extra = 4293918719LL;
};

// A file sink whose disk is full: every write fails.
class FullDiskSink : public Recorder
{
public:
    using Recorder::Recorder;
    // Both overloads are replaced; with one left out, data written through it would still reach
    // the file. Opening is left to the base class, so the start succeeds and the trouble is
    // confined to writing.
    int write(char *, int64_t) override { return refuse(); }
    int write(const QByteArray &) override { return refuse(); }

private:
    int refuse()
    {
        // The error is set before the failure code is returned, so a caller that asks for the last
        // error after WriteFailed finds this text.
        setLastError(QStringLiteral("Recorder::write: Error while writing to file"), 28,
                     LogLevel(-1));
        return WriteFailed;
    }
};

} // namespace

// Recording from the main window: start and stop with their triggers, the
// data path with its splits in every codec checked by the real decoders, the
// status view and the clean-up of old recordings.
class TestMainWindowRecording : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once before the first test and cleanup() after every test
    // function, or after every row where a _data function supplies rows.
    void initTestCase();
    void cleanup();
    void everyCodecSplitsIntoFilesThatDecode_data();
    void everyCodecSplitsIntoFilesThatDecode();
    void aacSplitFilesStartWithTheirOwnStream_data();
    void aacSplitFilesStartWithTheirOwnStream();
    void losslessPiecesJoinToTheUnsplitRecording_data();
    void losslessPiecesJoinToTheUnsplitRecording();
    void wavHeaderDescribesTheFileAfterEveryBlock();
    void wavSplitsBeforeTheSizeLimit();
    void timedSplitsRunInAbsoluteTime_data();
    void timedSplitsRunInAbsoluteTime();
    void startFailuresChangeNothingAndUnattendedStartsFallBack();
    void stopRunsOnceAndRequestsAreClearedBetweenRecordings();
    void shortcutsAnnounceAskAndRemember();
    void closingWhileRecordingClosesTheFileComplete_data();
    void closingWhileRecordingClosesTheFileComplete();
    void chainRebuildKeepsTheRecordingFed();
    void inputThroughTheBuiltChainReachesTheFileWhole();
    void aRebuildThatCannotStartItsDeviceKeepsTheRecordingOnTheWallClock();
    void writeFailuresAreShownOnceAndCounted();
    void fullDiskIsNamedOnceAndTheFilesStayTrue_data();
    void fullDiskIsNamedOnceAndTheFilesStayTrue();
    void statusViewTextsColoursAndAnnouncements();
    void recordingFolderButton();
    void cleanUpMovesOnlyOldRecordingsToTheTrash();
    void cleanUpWithoutATrashLeavesTheFilesAndSaysSo();

private:
    MainWindow *makeWindow();
    static EncoderSettings preset(Encoder::Codec codec);
    void useCodec(Encoder::Codec codec, const QString &fileName);
    // Hands blocks of a fixed noise sequence (or of the click track) to the
    // recording bus and waits until the encoder's output has been handled.
    void feed(int blocks, bool clicks = false);
    void settle();
    // Feeds until the running stop has completed; false when it did not.
    bool feedUntilStopped(int maxBlocks = 400);
    // Returns true at once when no split is pending, so a test that needs proof of a split checks
    // the request first.
    bool feedUntilSplit(int maxBlocks = 200);
    void quietChain();
    // Builds the chain anew with input 1 on the fake microphone; its settings.
    SettingsManager::AudioSettings buildWithMic();
    QString recordFolder() const { return m_dir->filePath(QStringLiteral("rec")) + QLatin1Char('/'); }
    QStringList recordedFiles() const;
    SettingsManager *store() { return SettingsManager::instance(); }
    static qint32 le32(const QByteArray &bytes, int at)
    {
        // In the 44-byte WAV header, offset 4 holds the RIFF size and offset 40 the data size. The
        // result is signed, so sizes from 2 GiB up must be cast to quint32 before they are
        // compared.
        return qFromLittleEndian<qint32>(bytes.constData() + at);
    }

    // Members are destroyed in reverse order: the window first, then the directories, and last the
    // backends whose addresses were given to DeviceSetup. Keep the window below them.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Frames handed to the bus since the window was made. It also sets the phase of the click
    // track, so it has to grow by exactly the frames of each block.
    qint64 m_fedFrames = 0;
    // State of the noise generator. It has to be reset to the same seed for every window, or split
    // and unsplit recordings could not be compared sample by sample.
    quint32 m_noise = 1;
};

// The fake backends have to be in place before the first MainWindow is made, and the texts
// compared in the tests need the English translation.
void TestMainWindowRecording::initTestCase()
{
    // The program's English: its plural forms ("1 track", "2 tracks").
    Translations::install(*QCoreApplication::instance(), QStringLiteral("en"));
    DeviceSetup::setMidiBackend(&m_midi);
    // As in a real home: the trash goes below the data folder.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    // buildWithMic() selects this device as "[ALSA] Mic", so the names here and there must stay in
    // step.
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

void TestMainWindowRecording::cleanup()
{
    // A window that the test has closed itself is left alone. For the others the question on
    // closing is switched off and the wait for a running recording is cut to 50 ms, since no more
    // audio will come to complete it.
    if (m_window && !m_window->isClosed()) {
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->recording()->setRecordingStopTimeout(50);
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // A short run of the real event loop, ended by the zero timer, carries out pending
    // deleteLater() calls, which processEvents() outside a running loop can leave queued.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // The announcer is a singleton, so a probe set by one test would otherwise still answer in the
    // next.
    Announcer::instance()->setAssistiveTechnologyProbe({});
}

MainWindow *TestMainWindowRecording::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("instance-XXXXXX")));
    // Resetting m_dir then leaves the files in place; they go with m_root, which removes the whole
    // tree at the end of the run.
    m_dir->setAutoRemove(false);
    {
        // The inner block destroys the QSettings object and so writes the file before MainWindow
        // is constructed on this directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    quietChain();
    // The store is one object for the whole run, so settings that tests vary are given known
    // values here.
    auto &record = store()->recordSettings;
    record.folder = recordFolder();
    record.fileSplitIsActive = false;
    record.overwriteExistingFiles = false;
    record.recordAsM4A = false;
    record.deleteRecordingsOlderThanDaysEnabled = false;
    record.confirmStopRecording = true;
    record.infoLabelType = SettingsManager::InfoLabelTime;
    useCodec(Encoder::MP3, QStringLiteral("take.mp3"));
    // Restarted together, so that equal numbers of blocks fed to two windows carry equal samples.
    m_fedFrames = 0;
    m_noise = 1;
    return m_window.get();
}

// Applies to the current chain. A rebuilt chain has a watchdog of its own, so a test that counts
// blocks calls this again after the rebuild; blocks from the watchdog would spoil the expected
// lengths.
void TestMainWindowRecording::quietChain()
{
    // The test is the only source of the recording bus.
    APWatchdogNode *watchdog = m_window->audioChainNodes().watchdog;
    QVERIFY(watchdog);
    // The stop runs as a blocking call on the watchdog, so the feeding that follows does not
    // overlap with it.
    BlockingCall::run(watchdog, [watchdog] { watchdog->stop(); });
}

EncoderSettings TestMainWindowRecording::preset(Encoder::Codec codec)
{
    EncoderSettings e;
    e.name = QStringLiteral("Recording preset");
    e.codec = codec;
    return e;
}

// Must come before the start. The list is replaced, not extended, so the lookup by name has one
// candidate. The preset's name and encoderName have to match, or the start fails in the encoder
// setup.
void TestMainWindowRecording::useCodec(Encoder::Codec codec, const QString &fileName)
{
    store()->encoderSettingsList = { preset(codec) };
    store()->recordSettings.encoderName = QStringLiteral("Recording preset");
    store()->recordSettings.fileName = fileName;
}

void TestMainWindowRecording::settle()
{
    // The empty call returns after the work queued on the encoder's thread before it, so a block
    // just fed has been encoded by then. Without a recording there is no encoder to wait for.
    if (Encoder *encoder = m_window->recording()->recordingEncoder())
        BlockingCall::run(encoder, [] {});
    // The encoder's output comes back as queued calls to this thread, and in most tests no event
    // loop is running to deliver them. The second round takes what the first left behind.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// Each block is settled before the next is made, so after feed(n) the window has handled n blocks
// and m_fedFrames has grown by n * 2400. Checks can therefore follow directly, without waiting.
void TestMainWindowRecording::feed(int blocks, bool clicks)
{
    APSignalSinkNode *sink = m_window->audioChainNodes().recordingSignalSink;
    QVERIFY(sink);
    for (int b = 0; b < blocks; ++b) {
        QByteArray block(kBlockFrames * kChannels * int(sizeof(float)), Qt::Uninitialized);
        auto *samples = reinterpret_cast<float *>(block.data());
        for (int i = 0; i < kBlockFrames * kChannels; ++i) {
            if (clicks) {
                // The samples are interleaved, so i / kChannels is the frame and both channels get
                // the same value. With 9600 frames fed, the block's last frame is 11999 of the
                // period and silent; the next block starts at 12000 % 12000 = 0 with a click.
                const qint64 inPeriod = (m_fedFrames + i / kChannels) % kClickPeriod;
                samples[i] = inPeriod < kClickFrames
                    ? float(0.8 * std::sin(2 * M_PI * 1000.0 * double(inPeriod) / kRate))
                    : 0.0f;
                continue;
            }
            // A linear congruential step; the overflow is wanted and wraps modulo 2^32. The seed 1
            // gives 1015568748.
            m_noise = m_noise * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and are scaled to the range from -0.4 up to
            // but not including 0.4. For 1015568748 the shift gives 3967065, about 0.2365 of 2^24,
            // and so a sample of about -0.211.
            samples[i] = (float(m_noise >> 8) / float(1 << 24) - 0.5f) * 0.8f;
        }
        // The samples reach the encoder's thread through Qt's queue, which the
        // thread sanitizer cannot follow; a call there first orders them.
        if (Encoder *encoder = m_window->recording()->recordingEncoder())
            BlockingCall::run(encoder, [] {});
        // Emits the same signal that the sink node has for the chain's audio, so encoding,
        // splitting and writing take their normal path from here.
        emit sink->newAudioDataAvailableSignal(block, kChannels, kBlockFrames);
        m_fedFrames += kBlockFrames;
        settle();
    }
}

bool TestMainWindowRecording::feedUntilStopped(int maxBlocks)
{
    // A requested stop is completed at the end of the encoder's stream, which comes with further
    // audio, hence the feeding. Status 1 means recording. The bound of 400 blocks, 20 s of audio,
    // turns a stop that hangs into a failed check.
    for (int i = 0; i < maxBlocks && m_window->recording()->recordingStatus() == 1; ++i)
        feed(1);
    return m_window->recording()->recordingStatus() != 1;
}

bool TestMainWindowRecording::feedUntilSplit(int maxBlocks)
{
    // The blocks that carry the split through count in m_fedFrames like all others, so length
    // checks need no correction. 200 blocks are 10 s of audio.
    for (int i = 0; i < maxBlocks && m_window->recording()->isFileSplitRequested(); ++i)
        feed(1);
    return !m_window->recording()->isFileSplitRequested();
}

QStringList TestMainWindowRecording::recordedFiles() const
{
    QStringList files;
    // Sorted by name, without subfolders, and empty if the folder does not exist. The comparison
    // of joined pieces takes this order as the order of recording.
    const QFileInfoList entries = QDir(recordFolder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries)
        files.append(entry.absoluteFilePath());
    return files;
}

void TestMainWindowRecording::everyCodecSplitsIntoFilesThatDecode_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("m4a");
    // Decoded length of the four files less the length fed, in seconds: the
    // encoder delay and padding of lossy codecs, none for lossless ones. A
    // lost or doubled block (0.05 s) falls outside except for MP3, whose
    // padding varies as much. AAC: four files of 2048 samples' priming each,
    // less the stop's flush block and the part frame that waits then.
    QTest::addColumn<double>("minExcess");
    QTest::addColumn<double>("maxExcess");
    QTest::newRow("MP3") << int(Encoder::MP3) << "mp3" << false << 0.0 << 0.3;
    // Four primings are 4 * 2048 = 8192 frames or 0.171 s. Less the flush block of 0.050 s this is
    // 0.121 s, and less a waiting part frame of up to 1023 frames, 0.021 s, it is 0.099 s.
    QTest::newRow("AAC in ADTS") << int(Encoder::AAC) << "aac" << false << 0.099 << 0.121;
    QTest::newRow("AAC in M4A") << int(Encoder::AAC) << "m4a" << true << 0.099 << 0.121;
    QTest::newRow("Vorbis") << int(Encoder::VORBIS) << "ogg" << false << -0.005 << 0.005;
    QTest::newRow("Opus") << int(Encoder::OPUS) << "opus" << false << -0.03 << 0.03;
    // Lossless files have to add up to the fed length to the frame, including the blocks that
    // complete the splits and the stop.
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac" << false << 0.0 << 0.0;
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav" << false << 0.0 << 0.0;
}

void TestMainWindowRecording::everyCodecSplitsIntoFilesThatDecode()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, m4a);
    QFETCH(double, minExcess);
    QFETCH(double, maxExcess);
    MainWindow *window = makeWindow();
    useCodec(Encoder::Codec(codec), QStringLiteral("take.") + extension);
    store()->recordSettings.recordAsM4A = m4a;
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);

    // Read while the recording runs, when there is a sink to ask. After a split the same call
    // gives the path of the new file.
    QStringList paths { window->recording()->recordingSink()->getFilePath() };
    for (int split = 0; split < 3; ++split) {
        feed(12);
        // Signals are public in Qt, so the test can send the settings window's request without
        // operating its controls.
        emit window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
        QVERIFY(window->recording()->isFileSplitRequested());
        QVERIFY(feedUntilSplit());
        paths.append(window->recording()->recordingSink()->getFilePath());
        // Nothing here waits for a timer, so the label has to move on to the new file with the
        // split itself and not at a later refresh.
        QVERIFY(window->form()->recordingPathLabel->text().endsWith(QFileInfo(paths.last()).fileName()));
    }
    feed(12);
    window->form()->stopRecordingButton->click();
    QVERIFY(feedUntilStopped());
    QCOMPARE(window->recording()->recordingStatus(), 0);

    QCOMPARE(recordedFiles().size(), 4);
    // The directory listing shows four files; the set shows in addition that the sink named a
    // different one after every split.
    QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 4);
    double total = 0;
    for (const QString &file : recordedFiles()) {
        QByteArray errors;
        const qint64 frames = MediaProbe::decodedFrames(file, kChannels, &errors);
        QVERIFY2(frames > 0, qPrintable(file + QLatin1String(": ") + QString::fromUtf8(errors)));
        total += double(frames) / kRate;
        if (extension == QLatin1String("flac")) {
            // The -t option decodes the whole file and verifies it. The total in the header has to
            // equal the decoded frames, which shows that the header was completed when the file
            // was closed.
            QCOMPARE(MediaProbe::run(QStringLiteral("flac"), { "-t", "-s", file }).exitCode, 0);
            const auto samples = MediaProbe::run(QStringLiteral("metaflac"), { "--show-total-samples", file });
            QCOMPARE(samples.output.trimmed().toLongLong(), frames);
        } else if (extension == QLatin1String("ogg") || extension == QLatin1String("opus")) {
            const QString tool = extension == QLatin1String("ogg") ? QStringLiteral("ogginfo")
                                                                   : QStringLiteral("opusinfo");
            const auto info = MediaProbe::run(tool, { file });
            QVERIFY2(info.exitCode == 0, info.output.constData());
            // Each piece must be one logical stream. A second one would mean that two encoder
            // streams went into the same Ogg file.
            QCOMPARE(info.output.count("New logical stream"), 1);
            QVERIFY2(!info.output.contains("WARNING"), info.output.constData());
        } else if (extension == QLatin1String("wav")) {
            const auto soxi = MediaProbe::run(QStringLiteral("soxi"), { "-s", file });
            QCOMPARE(soxi.output.trimmed().toLongLong(), frames);
        } else if (extension == QLatin1String("m4a")) {
            const MediaProbe::StreamInfo info = MediaProbe::probe(file);
            QVERIFY(info.ok);
            QCOMPARE(info.codec, QStringLiteral("aac"));
        }
    }
    const double excess = total - double(m_fedFrames) / kRate;
    // The 1e-9 absorbs rounding in the sum of the divisions. Limits of 0.0 still demand equality
    // to the frame, as a single frame is already about 0.00002 s.
    QVERIFY2(excess >= minExcess - 1e-9 && excess <= maxExcess + 1e-9,
             qPrintable(QStringLiteral("decoded %1 s more than fed").arg(excess)));
}

void TestMainWindowRecording::aacSplitFilesStartWithTheirOwnStream_data()
{
    QTest::addColumn<bool>("m4a");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("bitRate");
    for (const bool m4a : { false, true }) {
        const char *container = m4a ? "M4A" : "ADTS";
        QTest::addRow("%s LC", container) << m4a << 1 << 128;
        QTest::addRow("%s HE", container) << m4a << 2 << 64;
        QTest::addRow("%s HE v2", container) << m4a << 3 << 32;
    }
}

// Finds the first click in every file to show that a split restarts the stream at the right input
// frame. A file that began with leftovers of the one before, or that lost its first frames, would
// have the click in the wrong place.
void TestMainWindowRecording::aacSplitFilesStartWithTheirOwnStream()
{
    QFETCH(bool, m4a);
    QFETCH(int, profile);
    QFETCH(int, bitRate);
    MainWindow *window = makeWindow();
    useCodec(Encoder::AAC, m4a ? QStringLiteral("clicks.m4a") : QStringLiteral("clicks.aac"));
    store()->encoderSettingsList[0].aac.profile = profile;
    store()->encoderSettingsList[0].aac.bitRate = bitRate;
    store()->recordSettings.recordAsM4A = m4a;
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    // Asked of the running encoder, so the expected positions follow the profile under test
    // without a table of delays here.
    const int delay = window->recording()->recordingEncoder()->aacEncoder()->encoderDelay();
    QVERIFY(delay > 0);
    // The library takes whole frames (1024 samples, 2048 with SBR at this
    // rate); a stream ends after the last whole frame fed before the block
    // that ends it, and the next stream starts there.
    const qint64 frameLength = profile == 1 ? 1024 : 2048;
    // The integer division comes first and so rounds down to whole frames. 88800 fed frames give
    // 86 * 1024 = 88064 for LC and 43 * 2048 = 88064 with SBR.
    const auto streamEndBefore = [frameLength](qint64 fed) { return fed / frameLength * frameLength; };

    QStringList paths { window->recording()->recordingSink()->getFilePath() };
    // Entry k is the input frame at which file k begins. The end of the last stream is added after
    // the stop, so file k covers the span from entry k to entry k + 1.
    QList<qint64> starts { 0 };
    for (int split = 0; split < 3; ++split) {
        feed(37 + 5 * split, true);
        emit window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
        // feedUntilSplit() would not tell the count before the block that completes the split.
        // This variable is renewed ahead of every block and holds that count when the loop ends.
        qint64 before = m_fedFrames;
        for (int i = 0; i < 20 && window->recording()->isFileSplitRequested(); ++i) {
            before = m_fedFrames;
            feed(1, true);
        }
        QVERIFY(!window->recording()->isFileSplitRequested());
        starts.append(streamEndBefore(before));
        paths.append(window->recording()->recordingSink()->getFilePath());
    }
    feed(30, true);
    window->form()->stopRecordingButton->click();
    qint64 before = m_fedFrames;
    for (int i = 0; i < 20 && window->recording()->recordingStatus() == 1; ++i) {
        before = m_fedFrames;
        feed(1, true);
    }
    QCOMPARE(window->recording()->recordingStatus(), 0);
    starts.append(streamEndBefore(before));

    // Neither ADTS nor ffmpeg's reading of fragmented MP4 trims the priming:
    // every file decodes with its own encoder delay in front and up to one
    // frame of padding behind. An M4A file says where its audio starts.
    qint64 decodedTotal = 0;
    for (int k = 0; k < paths.size(); ++k) {
        const QString &file = paths.at(k);
        const QList<float> samples = decodeFirstChannel(file);
        QVERIFY2(!samples.isEmpty(), qPrintable(file));
        decodedTotal += samples.size();
        // Rounds the start up to the next click. For a file that starts at 88064 this is (88064 +
        // 11999) / 12000 = 8 periods, frame 96000, so the click is due 7936 frames plus the
        // encoder delay into the file.
        const qint64 firstClickFed = (starts.at(k) + kClickPeriod - 1) / kClickPeriod * kClickPeriod;
        const qint64 expected = firstClickFed - starts.at(k) + delay;
        const qint64 onset = firstClickOnset(samples);
        // The tolerance is 96 frames or 2 ms. That covers the few frames before the threshold is
        // passed and the smearing of the codec, but is far below the 1024 frames of the shortest
        // encoder frame.
        QVERIFY2(qAbs(onset - expected) <= kRate / 500,
                 qPrintable(QStringLiteral("%1: first click at %2, expected %3 (delay %4)")
                                .arg(QFileInfo(file).fileName()).arg(onset).arg(expected).arg(delay)));
        const qint64 content = starts.at(k + 1) - starts.at(k);
        // What is left after priming and content is the padding of the last frame. A negative
        // value means lost input; a whole frame or more means input encoded twice or a surplus
        // frame.
        const qint64 excess = samples.size() - delay - content;
        QVERIFY2(excess >= 0 && excess < frameLength,
                 qPrintable(QStringLiteral("%1: %2 samples decoded for %3 fed, delay %4")
                                .arg(QFileInfo(file).fileName()).arg(samples.size()).arg(content).arg(delay)));
        if (m4a) {
            const auto probe = MediaProbe::run(QStringLiteral("ffprobe"),
                { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=start_pts",
                  "-of", "default=nw=1:nk=1", file });
            // Time zero of the container is the first real sample, so the priming lies before it
            // and the stream starts at a negative time.
            QCOMPARE(probe.output.trimmed().toLongLong(), -qint64(delay));
        }
    }
    // Together: all that was fed, less what waits for a whole frame at the
    // stop, plus each file's priming and padding.
    const qint64 excess = decodedTotal - paths.size() * qint64(delay) - starts.last();
    QVERIFY2(excess >= 0 && excess < paths.size() * frameLength,
             qPrintable(QStringLiteral("%1 decoded, %2 fed").arg(decodedTotal).arg(m_fedFrames)));
    // What was fed but is in no file may be at most the block that completed the stop and the
    // incomplete encoder frame before it.
    QVERIFY(m_fedFrames - starts.last() < frameLength + kBlockFrames);
}

void TestMainWindowRecording::losslessPiecesJoinToTheUnsplitRecording_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac";
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav";
}

// Makes the same recording twice, in four pieces and in one, and compares the decoded samples.
// Both windows start from the same noise seed, so a difference points to the splitting.
void TestMainWindowRecording::losslessPiecesJoinToTheUnsplitRecording()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    const auto decode = [](const QString &file) {
        const auto result = MediaProbe::run(QStringLiteral("ffmpeg"),
                                            { "-v", "error", "-i", file, "-f", "s16le", "-" });
        return result.exitCode == 0 && result.errors.isEmpty() ? result.output : QByteArray();
    };

    QByteArray joined;
    qint64 framesBeforeStop = 0;
    {
        MainWindow *window = makeWindow();
        useCodec(Encoder::Codec(codec), QStringLiteral("piece.") + extension);
        window->form()->startRecordingButton->click();
        for (int split = 0; split < 3; ++split) {
            // Stretches of 7, 8 and 9 blocks, so that the pieces differ in length and the splits
            // do not fall at regular distances.
            feed(7 + split);
            emit window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
            QVERIFY(feedUntilSplit());
        }
        feed(5);
        // The comparison ends here, because the blocks that complete the stop need not be the same
        // number in both runs.
        framesBeforeStop = m_fedFrames;
        window->on_stopRecordingButton_clicked();
        QVERIFY(feedUntilStopped());
        const QStringList files = recordedFiles();
        QCOMPARE(files.size(), 4);
        for (const QString &file : files) {
            const QByteArray pcm = decode(file);
            QVERIFY2(!pcm.isEmpty(), qPrintable(file));
            joined += pcm;
        }
        // Called by hand so that the second half starts with a new window; Qt Test calls it again
        // at the end. The window pointer of this block is invalid from here on, and the braces
        // keep it from being used.
        cleanup();
    }
    QByteArray whole;
    {
        MainWindow *window = makeWindow();
        useCodec(Encoder::Codec(codec), QStringLiteral("whole.") + extension);
        window->form()->startRecordingButton->click();
        // The count is a whole multiple of 2400, as feed() adds whole blocks, so the division
        // leaves no remainder.
        feed(int(framesBeforeStop / kBlockFrames));
        window->on_stopRecordingButton_clicked();
        QVERIFY(feedUntilStopped());
        QCOMPARE(recordedFiles().size(), 1);
        whole = decode(recordedFiles().constFirst());
    }
    const qsizetype bytesBeforeStop = qsizetype(framesBeforeStop) * kChannels * 2;
    QVERIFY(joined.size() >= bytesBeforeStop);
    QVERIFY(whole.size() >= bytesBeforeStop);
    // A lost or doubled frame would shift everything after it.
    QVERIFY(joined.left(bytesBeforeStop) == whole.left(bytesBeforeStop));
}

void TestMainWindowRecording::wavHeaderDescribesTheFileAfterEveryBlock()
{
    MainWindow *window = makeWindow();
    useCodec(Encoder::WAV, QStringLiteral("live.wav"));
    window->form()->startRecordingButton->click();
    const QString path = window->recording()->recordingSink()->getFilePath();
    const QString snapshot = m_dir->filePath(QStringLiteral("snapshot.wav"));
    for (int block = 1; block <= 3; ++block) {
        feed(1);
        // What a crash now would leave: the file as the system has it.
        QFile::remove(snapshot);
        // QFile::copy() does not overwrite, so the old snapshot is removed first. The copy
        // contains what has left the program's buffers, not what the sink believes it has written.
        QVERIFY(QFile::copy(path, snapshot));
        const qint64 size = QFileInfo(snapshot).size();
        // The sizes are 9644, 19244 and 28844 bytes. The sample count that soxi then reports has
        // to agree with them, so header and data are in step after each block.
        QCOMPARE(size, 44 + qint64(block) * kBlockFrames * kChannels * 2);
        const auto soxi = MediaProbe::run(QStringLiteral("soxi"), { "-s", snapshot });
        QCOMPARE(soxi.output.trimmed().toLongLong(), qint64(block) * kBlockFrames);
    }
}

void TestMainWindowRecording::wavSplitsBeforeTheSizeLimit()
{
    MainWindow *window = makeWindow();
    useCodec(Encoder::WAV, QStringLiteral("big.wav"));
    HugeWavSink *huge = nullptr;
    // Has to be set before the start, when the sink is made. The test keeps a pointer to look at
    // the sink and does not delete it. The same object also writes the second file, since a split
    // moves it on with nextFile().
    window->recording()->setRecordingSinkFactory([&huge](const QString &path, bool, bool makeUnique) {
        huge = new HugeWavSink(path, makeUnique);
        return huge;
    });
    MessageCapture log;
    window->form()->startRecordingButton->click();
    QVERIFY(huge);
    const QString first = huge->getFilePath();
    feed(1);
    // The first block takes the reported size past the limit and leads to the request. The change
    // of file follows with the next block, as with a split asked for by hand.
    QVERIFY(window->recording()->isFileSplitRequested());
    QCOMPARE(log.count(QtWarningMsg,
                       QStringLiteral("WAV file size approaching 4 GB limit, requesting automatic file split")),
             1);
    feed(1);
    QVERIFY(!window->recording()->isFileSplitRequested());
    const QString second = huge->getFilePath();
    QVERIFY(second != first);
    QFile next(second);
    QVERIFY(next.open(QIODevice::ReadOnly));
    const QByteArray header = next.readAll();
    // The second block went wholly into the first file, so the new one is a bare header whose size
    // fields are still zero.
    QCOMPARE(header.size(), 44);
    QCOMPARE(le32(header, 4), 0);
    QCOMPARE(le32(header, 40), 0);
    // The first file's header names the size it reached.
    QFile old(first);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray oldHeader = old.read(44);
    // The RIFF size is the file size less 8: 4293918719 + 44 + 19200 - 8 = 4293937955. This
    // exceeds the signed range, hence the casts. The pretended size is still in it, so the header
    // was last written before nextFile() dropped that size.
    QCOMPARE(quint32(le32(oldHeader, 4)), quint32(4293918719LL + 44 + 2 * kBlockFrames * kChannels * 2 - 8));
}

void TestMainWindowRecording::timedSplitsRunInAbsoluteTime_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("firstDue");
    // A timeout at (firstDue + lateness) plans the next split for nextDue.
    QTest::addColumn<int>("latenessMs");
    QTest::addColumn<QTime>("nextDue");

    QTest::newRow("full hour, 60 minutes") << true << 60 << QTime(10, 17, 12) << QTime(11, 0, 0, 400)
                                           << 5 << QTime(12, 0, 0, 400);
    // With hour sync the first split waits for the full hour even at 15 minutes, so 10:30 and
    // 10:45 pass without one. Due times lie 400 ms after the full minute.
    QTest::newRow("full hour, 15 minutes") << true << 15 << QTime(10, 17, 12) << QTime(11, 0, 0, 400)
                                           << 5 << QTime(11, 15, 0, 400);
    // The tick comes at 11:00:03.400, but the next split is planned from the time that was due,
    // not 15 minutes after the tick.
    QTest::newRow("a late tick does not drift") << true << 15 << QTime(10, 17, 12)
                                                << QTime(11, 0, 0, 400) << 3000 << QTime(11, 15, 0, 400);
    // The tick comes at 11:20:00.400, when 11:15:00.400 has already gone by. The plan then
    // restarts from the present, giving 11:35, instead of making up for the split in between.
    QTest::newRow("far behind resets from now") << true << 15 << QTime(10, 17, 12)
                                                << QTime(11, 0, 0, 400) << 20 * 60000
                                                << QTime(11, 35, 0, 400);
    // Without hour sync the start time counts: 10:17:12 plus 15 minutes. The milliseconds become
    // 400 although the recording started at 250.
    QTest::newRow("interval from the start") << false << 15 << QTime(10, 17, 12, 250)
                                             << QTime(10, 32, 12, 400) << 1 << QTime(10, 47, 12, 400);
}

void TestMainWindowRecording::timedSplitsRunInAbsoluteTime()
{
    QFETCH(bool, sync);
    QFETCH(int, interval);
    QFETCH(QTime, start);
    QFETCH(QTime, firstDue);
    QFETCH(int, latenessMs);
    QFETCH(QTime, nextDue);
    const QDate day(2026, 5, 4);
    // Shared with the clock: the recording outlives this function (the window
    // closes in cleanup) and its info timer may still read the time then.
    const auto clock = std::make_shared<QDateTime>(day, start);
    // Another name for the shared value, so an assignment to it moves the recording's clock. The
    // clock is installed before the start because the first split is planned then.
    QDateTime &now = *clock;
    MainWindow *window = makeWindow();
    window->recording()->setRecordingClock([clock] { return *clock; });
    auto &record = store()->recordSettings;
    record.fileSplitIsActive = true;
    record.syncFileSplitToFullHour = sync;
    record.fileSplitInterval = interval;
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    QCOMPARE(window->recording()->nextFileSplitTime(), QDateTime(day, firstDue));
    // The timer covers the whole distance to the due time. In the first row this is 42 min 48.4 s,
    // or 2568400 ms.
    QCOMPARE(window->recording()->fileSplitTimerInterval(), int(QDateTime(day, start).msecsTo(QDateTime(day, firstDue))));
    QVERIFY(!window->recording()->isFileSplitRequested());

    now = QDateTime(day, firstDue).addMSecs(latenessMs);
    // Calls the timer's handler directly, so the test does not wait in real time. The clock was
    // moved first, since the handler plans from it.
    window->recording()->fileSplitTimerTick();
    QVERIFY(window->recording()->isFileSplitRequested());
    QCOMPARE(window->recording()->nextFileSplitTime(), QDateTime(day, nextDue));
    // For the late tick, 11:00:03.400 to 11:15:00.400 is 897000 ms, 3 s less than the full
    // interval.
    QCOMPARE(window->recording()->fileSplitTimerInterval(), int(now.msecsTo(QDateTime(day, nextDue))));
}

void TestMainWindowRecording::startFailuresChangeNothingAndUnattendedStartsFallBack()
{
    MainWindow *window = makeWindow();
    Ui::MainWindow *form = window->form();
    // A file where the recordings folder would go: nothing can be created in it.
    QFile blocker(m_dir->filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto &record = store()->recordSettings;
    // The path leads through a plain file, so creating the folder fails whatever rights the test
    // runs with.
    record.folder = m_dir->filePath(QStringLiteral("blocked/rec/"));

    // A person at the computer gets the error; nothing changes.
    form->startRecordingButton->click();
    // A failed start has to leave an idle window behind: status 0, the buttons as they were, and
    // neither sink nor encoder kept.
    QCOMPARE(window->recording()->recordingStatus(), 0);
    QVERIFY(form->startRecordingButton->isEnabled());
    QVERIFY(!form->stopRecordingButton->isEnabled());
    QVERIFY(!window->recording()->recordingSink());
    QVERIFY(!window->recording()->recordingEncoder());

    // Unattended, the default folder takes the recording, with a notice.
    MessageCapture log;
    {
        // The start counts as unattended while this object lives, and its outcome is read from the
        // reporter inside the same block.
        ActionErrorReporter::Scope unattended(window->actionErrorReporter());
        window->on_startRecordingButton_clicked();
        QCOMPARE(window->actionErrorReporter()->result(), QStringLiteral("OK"));
    }
    QCOMPARE(window->recording()->recordingStatus(), 1);
    const QString defaultFolder = store()->getDefaultRecordingsFolder();
    QVERIFY(window->recording()->recordingSink()->getFilePath().startsWith(defaultFolder));
    QCOMPARE(log.countContaining(QStringLiteral("Recording to the default folder instead")), 1);
    // Notices are message boxes marked with a property, which tells them from other boxes that
    // belong to the window.
    bool noticeShown = false;
    for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
        noticeShown |= box->property("orvixNotice").toBool() && box->windowTitle() == QLatin1String("Recording")
            && box->text().contains(QStringLiteral("ORVIX records to"));
    }
    QVERIFY(noticeShown);
    QVERIFY(!form->startRecordingButton->isEnabled());
    QVERIFY(form->stopRecordingButton->isEnabled());
    // Has to end before the default folder is removed below, as the file of this recording lies in
    // it.
    window->on_stopRecordingButton_clicked();
    QVERIFY(feedUntilStopped());

    // With the default folder itself unusable there is nothing to fall back to.
    record.folder = defaultFolder;
    QDir(defaultFolder).removeRecursively();
    // cleanPath() strips a trailing slash, with which the name would stand for a directory and
    // could not be opened as a file.
    QFile defaultBlocker(QDir::cleanPath(defaultFolder));
    QVERIFY(defaultBlocker.open(QIODevice::WriteOnly));
    defaultBlocker.close();
    {
        ActionErrorReporter::Scope unattended(window->actionErrorReporter());
        window->on_startRecordingButton_clicked();
        QCOMPARE(window->actionErrorReporter()->result(), QStringLiteral("ERROR: RECORDING FILE COULD NOT BE OPENED"));
    }
    QCOMPARE(window->recording()->recordingStatus(), 0);

    // A preset that does not exist.
    record.folder = recordFolder();
    record.encoderName = QStringLiteral("No such preset");
    {
        ActionErrorReporter::Scope unattended(window->actionErrorReporter());
        window->on_startRecordingButton_clicked();
        QCOMPARE(window->actionErrorReporter()->result(), QStringLiteral("ERROR: RECORDING ENCODER SETUP FAILED"));
    }
    QCOMPARE(window->recording()->recordingStatus(), 0);
    QVERIFY(form->startRecordingButton->isEnabled());
}

void TestMainWindowRecording::stopRunsOnceAndRequestsAreClearedBetweenRecordings()
{
    MainWindow *window = makeWindow();
    MessageCapture log;
    store()->recordSettings.startRecordingOnSignalDetection = true;
    window->form()->mainVUMeter->levels()->reportSignal();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    QVERIFY(window->actionErrorReporter()->isUnattended() == false);
    feed(3);
    // A split and a stop together: the split comes first, the stop at the end
    // of the stream after it.
    emit window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
    // Button, MIDI target and slot all ask for the stop while the split is pending. The first
    // request counts and the others must add nothing, which the single log lines below show.
    window->form()->stopRecordingButton->click();
    window->recordingMidiTarget()->click();
    window->on_stopRecordingButton_clicked();
    QVERIFY(window->recording()->isRecordingStopRequested());
    QVERIFY(feedUntilStopped());
    QCOMPARE(recordedFiles().size(), 2);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Recording stopped")), 1);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Stop recording")), 1);
    QVERIFY(window->form()->startRecordingButton->isEnabled());
    QVERIFY(!window->form()->stopRecordingButton->isEnabled());
    QVERIFY(window->form()->recordingPathLabel->text().isEmpty());
    QCOMPARE(window->form()->recordingInfoLabel->text(), QStringLiteral("Not recording"));

    // A late block of the finished encoder is dropped, and the next recording
    // starts without left-over requests.
    emit window->toolWindows()->settingsWindow()->recordingFileSplitNowSignal();
    // With no recording running the request is dropped and not saved up for the next one.
    QVERIFY(!window->recording()->isFileSplitRequested());
    // The MIDI target acts by state: during the recording it asked for a stop, now it starts one.
    window->recordingMidiTarget()->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    QVERIFY(!window->recording()->isFileSplitRequested());
    QVERIFY(!window->recording()->isRecordingStopRequested());
    // Not the encoder of the running recording. The slot is given the sender together with the
    // data, and these 100 bytes must leave the size of the file unchanged.
    Encoder stranger(Encoder::MP3);
    int state = 4;
    const qint64 before = window->recording()->recordingSink()->getFileSize();
    window->recording()->encodedDataForRecordingAvailableSlot(QByteArray(100, 'x'), &stranger, &state);
    QCOMPARE(window->recording()->recordingSink()->getFileSize(), before);

    // Silence stops it as the stop button does.
    store()->recordSettings.stopRecordingOnSilenceDetection = true;
    window->form()->mainVUMeter->levels()->reportSilence();
    QVERIFY(window->recording()->isRecordingStopRequested());
    QVERIFY(feedUntilStopped());
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Recording stopped")), 2);
}

void TestMainWindowRecording::shortcutsAnnounceAskAndRemember()
{
    MainWindow *window = makeWindow();
    Announcer *announcer = Announcer::instance();
    // Makes the announcer behave as if a screen reader were present, whatever the test machine
    // has. cleanup() takes the probe away again.
    announcer->setAssistiveTechnologyProbe([] { return true; });
    // Texts that earlier windows queued are let out first and then cleared, or they would be
    // counted below.
    QTRY_VERIFY(!announcer->isTimerRunning());
    announcer->clearSpoken();
    const auto spoken = [announcer](const QString &text) {
        int count = 0;
        for (const Announcer::Spoken &entry : announcer->spokenTexts())
            count += entry.text.contains(text);
        return count;
    };

    window->stopRecordingViaShortcut();
    QTRY_COMPARE(spoken(QStringLiteral("Not recording")), 1);
    window->startRecordingViaShortcut();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    window->startRecordingViaShortcut();
    QTRY_COMPARE(spoken(QStringLiteral("Already recording")), 1);

    // "No" keeps the recording and the question.
    {
        // The dialog blocks inside the shortcut's call, so the answer has to be arranged before
        // the call. The answerer also records titles and texts for the checks after it.
        ModalAnswerer answerer({ QStringLiteral("No") });
        window->stopRecordingViaShortcut();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Stop Recording") });
    }
    QVERIFY(!window->recording()->isRecordingStopRequested());
    // Confirmed with "Do not ask again": stopped, and the answer is saved.
    {
        ModalAnswerer answerer({ QStringLiteral("Stop Recording") });
        // Runs while the question is open, so the box is ticked by the time the answer is given.
        answerer.setWhileOpen([](const QString &) {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->checkBox()->setChecked(true);
        });
        window->stopRecordingViaShortcut();
        QCOMPARE(answerer.titles.size(), 1);
    }
    QVERIFY(window->recording()->isRecordingStopRequested());
    QVERIFY(!store()->recordSettings.confirmStopRecording);
    QVERIFY(feedUntilStopped());
    // A second QSettings object reads the file, which shows that the answer was saved to disk
    // right away and not just kept in memory.
    QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value("RecordSettings/confirmStopRecording").toBool(), false);

    // Without the question the shortcut stops at once.
    window->startRecordingViaShortcut();
    {
        // Without any answers the object serves as a detector: an empty list of titles means that
        // no dialog opened.
        ModalAnswerer answerer;
        window->stopRecordingViaShortcut();
        QVERIFY(answerer.titles.isEmpty());
    }
    QVERIFY(window->recording()->isRecordingStopRequested());
    QVERIFY(feedUntilStopped());

    // The old shortcut only explains the new ones.
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        window->oldRecordingShortcutPressed();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Recording Shortcut Changed") });
        QVERIFY(answerer.texts.constFirst().contains(QStringLiteral("no longer starts the recording")));
    }
    QCOMPARE(window->recording()->recordingStatus(), 0);
    const QString tip = window->form()->startRecordingButton->toolTip();
    // The key text is built by QKeySequence in its native form because it differs between
    // platforms.
    QVERIFY2(tip.endsWith(QStringLiteral("(%1)").arg(QKeySequence(QStringLiteral("Ctrl+Shift+R"))
                                                         .toString(QKeySequence::NativeText))),
             qPrintable(tip));
}

void TestMainWindowRecording::closingWhileRecordingClosesTheFileComplete_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    // Whether audio keeps flowing while the window waits.
    QTest::addColumn<bool>("audioFlows");
    QTest::newRow("FLAC with audio") << int(Encoder::FLAC) << "flac" << true;
    QTest::newRow("FLAC without audio") << int(Encoder::FLAC) << "flac" << false;
    QTest::newRow("WAV without audio") << int(Encoder::WAV) << "wav" << false;
    QTest::newRow("Vorbis with audio") << int(Encoder::VORBIS) << "ogg" << true;
}

void TestMainWindowRecording::closingWhileRecordingClosesTheFileComplete()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, audioFlows);
    MainWindow *window = makeWindow();
    useCodec(Encoder::Codec(codec), QStringLiteral("closing.") + extension);
    window->form()->startRecordingButton->click();
    feed(10);
    // close() waits for the end of the recording while events are still handled, so this timer can
    // go on feeding from inside that wait. In the rows without audio no block arrives and the wait
    // runs out.
    QTimer pump;
    if (audioFlows) {
        connect(&pump, &QTimer::timeout, this, [this, &pump] {
            // Feeding ends with the recording, as nothing is left after that to take the blocks.
            if (m_window->recording()->recordingStatus() == 1)
                feed(1);
            else
                pump.stop();
        });
        pump.start(5);
    }
    // With audio the limit is far longer than the stop needs. Without audio the timeout is the
    // expected way out and is kept short.
    window->recording()->setRecordingStopTimeout(audioFlows ? 10000 : 100);
    window->playerWindow()->setShowModified(false);
    MessageCapture log;
    window->close();
    pump.stop();
    QVERIFY(window->isClosed());
    QCOMPARE(log.countContaining(QStringLiteral("No end of the recording came in time")), audioFlows ? 0 : 1);
    // Of the rows without audio, WAV alone logs this line; the FLAC file gets its last block even
    // though the wait ran out.
    QCOMPARE(log.countContaining(QStringLiteral("closed without the encoder's last block")),
             extension == QLatin1String("wav") ? 1 : 0);
    const QStringList files = recordedFiles();
    QCOMPARE(files.size(), 1);
    const qint64 frames = MediaProbe::decodedFrames(files.constFirst(), kChannels);
    // Ten blocks are 24000 frames. The allowance of 4096 is for a codec block held back at the
    // end, so at least 19904 must decode. WAV is held to the exact number below.
    QVERIFY(frames >= 10 * kBlockFrames - 4096);
    if (extension == QLatin1String("flac")) {
        const auto samples = MediaProbe::run(QStringLiteral("metaflac"), { "--show-total-samples", files.constFirst() });
        QCOMPARE(samples.output.trimmed().toLongLong(), frames);
    } else if (extension == QLatin1String("wav")) {
        QCOMPARE(frames, qint64(10 * kBlockFrames));
        const auto soxi = MediaProbe::run(QStringLiteral("soxi"), { "-s", files.constFirst() });
        QCOMPARE(soxi.output.trimmed().toLongLong(), frames);
    } else {
        const auto info = MediaProbe::run(QStringLiteral("ogginfo"), { files.constFirst() });
        QVERIFY2(info.exitCode == 0 && !info.output.contains("WARNING"), info.output.constData());
    }
}

void TestMainWindowRecording::chainRebuildKeepsTheRecordingFed()
{
    MainWindow *window = makeWindow();
    useCodec(Encoder::WAV, QStringLiteral("rebuild.wav"));
    window->form()->startRecordingButton->click();
    feed(2);
    // Kept to compare addresses and not dereferenced after the rebuild, which may have deleted the
    // node.
    APSignalSinkNode *before = window->audioChainNodes().recordingSignalSink;
    bool rebuilt = false;
    // The callback has run by the time the slot returns, so the flag can be checked directly, and
    // the reference to a local variable holds.
    window->setupAudioProcessingChainSlot(store()->audioSettings, [&rebuilt](bool ok) { rebuilt = ok; });
    QVERIFY(rebuilt);
    QVERIFY(window->audioChainNodes().recordingSignalSink != before);
    // The new chain has a running watchdog of its own, which would add blocks to the count.
    quietChain();
    feed(2);
    // Two blocks before and two after the rebuild make 44 + 4 * 9600 = 38444 bytes. Without a
    // connection to the new sink node the last two would not arrive, and with a doubled one there
    // would be more.
    QCOMPARE(window->recording()->recordingSink()->getFileSize(), 44 + qint64(4) * kBlockFrames * kChannels * 2);
}

SettingsManager::AudioSettings TestMainWindowRecording::buildWithMic()
{
    // A copy: the store keeps its settings, and the caller gets the changed ones back to build the
    // same chain again.
    SettingsManager::AudioSettings audio = store()->audioSettings;
    audio.input1.name = QStringLiteral("[ALSA] Mic");
    bool built = false;
    m_window->setupAudioProcessingChainSlot(audio, [&built](bool ok) { built = ok; });
    // QVERIFY returns without a value and so cannot be used in a function that returns one. The
    // failure is recorded here, and callers ask currentTestFailed() and leave.
    if (!built)
        QTest::qFail("The chain with the microphone was not built", __FILE__, __LINE__);
    return audio;
}

void TestMainWindowRecording::inputThroughTheBuiltChainReachesTheFileWhole()
{
    MainWindow *window = makeWindow();
    buildWithMic();
    if (QTest::currentTestFailed())
        return;
    quietChain();
    // Has to be fetched after the build, which opens the stream.
    FakeAudioBackend::Stream *stream = m_audio.lastStream();
    QVERIFY(stream && stream->started && stream->inputChannels > 0);
    useCodec(Encoder::WAV, QStringLiteral("chain.wav"));
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    // The device's blocks travel the whole graph, input to recording bus:
    // one block in the file for each the device delivered. The bus hands
    // them over in spans, so whole spans of them.
    const int span = window->audioChainNodes().recordingSignalSink->listenerBatchBlocks();
    QVERIFY(span >= 1);
    // Rounds 40 up to whole spans, since blocks of an incomplete span would stay in the bus. A
    // span of 8 gives 8 * (47 / 8) = 40, a span of 3 gives 3 * (42 / 3) = 42.
    const int blocks = span * ((40 + span - 1) / span);
    for (int i = 0; i < blocks; ++i) {
        QVERIFY(m_audio.deliverBlock(stream, 0.25f));
        QTest::qWait(1);
    }
    const qint64 frames = qint64(blocks) * qint64(stream->framesPerBuffer);
    const qint64 expectedSize = 44 + frames * kChannels * 2;
    const auto fileSize = [window] {
        RecordingSink *sink = window->recording()->recordingSink();
        // Gives -1 without a sink, so a recording that ended early fails the comparison instead of
        // crashing the test.
        return sink ? sink->getFileSize() : qint64(-1);
    };
    QTRY_COMPARE(fileSize(), expectedSize);
    // Saved before the stop, because there may be no sink to ask afterwards.
    const QString path = window->recording()->recordingSink()->getFilePath();
    window->on_stopRecordingButton_clicked();
    // The stop ends the file with the next whole span.
    for (int i = 0; i < span; ++i) {
        // Checked ahead of each block: the recording has to run on until the last block of the
        // span is delivered.
        QCOMPARE(window->recording()->recordingStatus(), 1);
        QVERIFY(m_audio.deliverBlock(stream, 0.25f));
        QTest::qWait(1);
    }
    QTRY_COMPARE(window->recording()->recordingStatus(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    QCOMPARE(qint64(le32(wav, 40)), qint64(wav.size()) - 44);
    QCOMPARE(MediaProbe::run(QStringLiteral("soxi"), { "-s", path }).output.trimmed().toLongLong(),
             frames + span * stream->framesPerBuffer);
}

void TestMainWindowRecording::aRebuildThatCannotStartItsDeviceKeepsTheRecordingOnTheWallClock()
{
    MainWindow *window = makeWindow();
    // The watchdog of this chain is left running, unlike in the test before. Nothing is fed here,
    // so the program itself has to keep the recording going.
    const SettingsManager::AudioSettings audio = buildWithMic();
    if (QTest::currentTestFailed())
        return;
    useCodec(Encoder::WAV, QStringLiteral("unbuilt.wav"));
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);

    // The device cannot be started again (a rate it no longer offers, a
    // server that refuses it): the graph cannot be built with it.
    m_audio.setStartError(paUnanticipatedHostError);
    // Starts as true, so the check also fails when the callback is not called at all.
    bool rebuilt = true;
    window->setupAudioProcessingChainSlot(audio, [&rebuilt](bool ok) { rebuilt = ok; });
    QVERIFY(!rebuilt);
    const QJsonArray devices = window->audioChain()->deviceRecovery()->statusJson();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().toObject().value("name").toString(), audio.input1.name);
    QCOMPARE(devices.first().toObject().value("state").toString(), QStringLiteral("lost"));

    // The recording goes on growing with the wall clock, silence and all.
    RecordingSink *sink = window->recording()->recordingSink();
    QVERIFY(sink);
    QElapsedTimer wall;
    // The clock starts before the first reading of the size and is read after the second, so it
    // covers at least the time in which the file grew.
    wall.start();
    const qint64 before = sink->getFileSize();
    const int kBytesBefore = sink->getWrittenKiloBytes();
    QTest::qWait(2500);
    // One second is 48000 * 2 * 2 = 192000 bytes. The limits allow for blocks that arrive in
    // groups and for a busy machine: for 2.5 s elapsed, 1.5 s to 3.2 s of audio pass.
    const double recorded = double(sink->getFileSize() - before) / (kRate * kChannels * 2);
    const double elapsed = double(wall.elapsed()) / 1000.0;
    // Reset before the checks on the length, since a failing check leaves the function and the
    // backend is shared with the tests that follow.
    m_audio.setStartError(paNoError);
    const QString timeline = QStringLiteral("%1 s recorded in %2 s").arg(recorded).arg(elapsed);
    QVERIFY2(recorded > elapsed - 1.0 && recorded < elapsed + 0.7, qPrintable(timeline));
    QVERIFY(sink->getWrittenKiloBytes() > kBytesBefore);
    QCOMPARE(window->recording()->recordingStatus(), 1);
}

void TestMainWindowRecording::writeFailuresAreShownOnceAndCounted()
{
    MainWindow *window = makeWindow();
    window->recording()->setRecordingSinkFactory([](const QString &path, bool, bool makeUnique) {
        return new FullDiskSink(path, makeUnique);
    });
    MessageCapture log;
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    feed(20);
    // One second of audio makes the encoder hand over many pieces, each of them refused. The
    // counter has to grow with them, while the log line and the notice stay at one.
    QVERIFY(window->recording()->recordingSinkFailures() >= 10);
    QCOMPARE(log.countContaining(QStringLiteral("Recording file write failed")), 1);
    int notices = 0;
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        notices += box->property("orvixNotice").toBool() && box->text().contains(QStringLiteral("failed"));
    QCOMPARE(notices, 1);
    QVERIFY(window->form()->recordingInfoLabel->toolTip().contains(QStringLiteral("Writing the recording failed")));
    QTRY_VERIFY(window->form()->recordingInfoLabel->styleSheet().contains(QStringLiteral("230, 60, 40")));
    const int failures = window->recording()->recordingSinkFailures();
    window->on_stopRecordingButton_clicked();
    QVERIFY(feedUntilStopped());
    QVERIFY(log.countContaining(QStringLiteral("The recording met")) == 1);
    QVERIFY(failures > 0);
}

void TestMainWindowRecording::fullDiskIsNamedOnceAndTheFilesStayTrue_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("m4a");
    // Blocks fed: far more than the 200 kB disk holds (about a second of
    // WAV or FLAC of noise, 12 s of AAC at 128 kbit/s).
    QTest::addColumn<int>("blocks");
    // Refused writes: every block, or each 2 s fragment of the M4A.
    QTest::addColumn<int>("failures");
    // 60 blocks are 576000 bytes, of which about 21 blocks fit on the disk, so well over 5 writes
    // are refused.
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav" << false << 60 << 5;
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac" << false << 60 << 5;
    // 400 blocks are 20 s, about 320 kB. Some 7 s of that do not fit, which is three fragments of
    // 2 s, and 2 refusals are asked for.
    QTest::newRow("AAC in M4A") << int(Encoder::AAC) << "m4a" << true << 400 << 2;
}

void TestMainWindowRecording::fullDiskIsNamedOnceAndTheFilesStayTrue()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, m4a);
    QFETCH(int, blocks);
    QFETCH(int, failures);
    MainWindow *window = makeWindow();
    // Made after the window, as the folder lies in the window's directory, and before the start,
    // so that the file is created on this disk. It stays in scope until the last decoding, which
    // reads from it.
    SmallDisk disk(recordFolder(), 200);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    useCodec(Encoder::Codec(codec), QStringLiteral("full.") + extension);
    store()->recordSettings.recordAsM4A = m4a;
    MessageCapture log;
    window->form()->startRecordingButton->click();
    QCOMPARE(window->recording()->recordingStatus(), 1);
    const QString path = window->recording()->recordingSink()->getFilePath();
    feed(blocks);
    QVERIFY2(window->recording()->recordingSinkFailures() >= failures,
        qPrintable(QString::number(window->recording()->recordingSinkFailures())));
    window->on_stopRecordingButton_clicked();
    QVERIFY(feedUntilStopped());

    const QString cause = QStringLiteral("No space left on device");
    int notices = 0;
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        notices += box->property("orvixNotice").toBool() && box->text().contains(cause);
    QCOMPARE(notices, 1);
    int critical = 0;
    for (const MessageCapture::Message &message : log.messages())
        critical += message.type == QtCriticalMsg && message.text.contains(cause);
    QCOMPARE(critical, 1);
    QCOMPARE(log.countContaining(QStringLiteral("The recording met")), 1);

    // What met the full disk ends on a whole block, frame or fragment.
    QByteArray errors;
    const qint64 frames = MediaProbe::decodedFrames(path, kChannels, &errors);
    // Fewer frames than fed proves that the disk did fill up, and more than none that the part
    // written before can be read.
    QVERIFY2(frames > 0 && frames < m_fedFrames, errors.constData());
    if (extension == QLatin1String("flac")) {
        // Ends on a whole frame, and STREAMINFO counts what is there.
        const auto test = MediaProbe::run(QStringLiteral("flac"), { "-t", "-s", path });
        QVERIFY2(test.exitCode == 0, test.errors.constData());
        const qint64 decoded = MediaProbe::decodedFrames(path, kChannels);
        QVERIFY(decoded > 0 && decoded < m_fedFrames);
        const auto samples = MediaProbe::run(QStringLiteral("metaflac"), { "--show-total-samples", path });
        QCOMPARE(samples.output.trimmed().toLongLong(), decoded);
    }
}

void TestMainWindowRecording::statusViewTextsColoursAndAnnouncements()
{
    MainWindow *window = makeWindow();
    Ui::MainWindow *form = window->form();
    Announcer *announcer = Announcer::instance();
    announcer->setAssistiveTechnologyProbe([] { return true; });
    // Texts of earlier windows still queued go out first.
    QTRY_VERIFY(!announcer->isTimerRunning());
    announcer->clearSpoken();
    const auto spokenTexts = [announcer] {
        QStringList texts;
        for (const Announcer::Spoken &entry : announcer->spokenTexts())
            texts.append(entry.text);
        return texts;
    };

    // The second call changes nothing and must not be announced again; the count of one further
    // down checks this.
    window->recording()->setRecordingStatus(2);
    window->recording()->setRecordingStatus(2);
    QCOMPARE(form->recordingInfoLabel->text(), QStringLiteral("Scheduled"));
    QCOMPARE(form->recordingInfoLabel->styleSheet(), QStringLiteral("QLabel { color: rgb(0, 0, 255); }"));
    // Scheduled, then a real start and stop.
    form->startRecordingButton->click();
    QCOMPARE(form->recordingInfoLabel->styleSheet(), QStringLiteral("color: rgb(20, 202, 20);"));
    QVERIFY(form->recordingPathLabel->text().startsWith(QStringLiteral("Recording to: ")));
    QCOMPARE(form->recordingPathLabel->toolTip(), QDir::toNativeSeparators(window->recording()->recordingSink()->getFilePath()));
    feed(5);
    QTRY_COMPARE(form->recordingInfoDescriptionLabel->text(), QStringLiteral("Recording Time"));
    QTRY_VERIFY(form->recordingInfoLabel->text().startsWith(QStringLiteral("00:00:0")));
    {
        // The info tick runs ten times a second; its colour stays, so the
        // label is not styled again (a style sheet set again re-polishes it).
        ClickableLabel *info = form->recordingInfoLabel;
        // Gets a first polish out of the way, so that its style change is not counted as a
        // restyle.
        info->ensurePolished();
        int restyles = 0;
        EventTap tap(info, QEvent::StyleChange, [&restyles] { ++restyles; });
        const QString shown = info->text();
        // With audio coming: without it the time holds still, as the file does.
        QElapsedTimer waited;
        waited.start();
        // Ends when the text changes, or after 5 s, so a label that stands still fails the next
        // check instead of hanging the test. The short wait gives the info timer a chance to run.
        while (info->text() == shown && waited.elapsed() < 5000) {
            feed(1);
            QTest::qWait(20);
        }
        QVERIFY(info->text() != shown);
        QCOMPARE(restyles, 0);
    }
    store()->recordSettings.infoLabelType = SettingsManager::InfoLabelData;
    QTRY_COMPARE(form->recordingInfoDescriptionLabel->text(), QStringLiteral("Recording Data"));
    QVERIFY(form->recordingInfoLabel->text().endsWith(QStringLiteral(" MB")));
    window->on_stopRecordingButton_clicked();
    QVERIFY(feedUntilStopped());
    // Polite texts close together are spoken as one.
    QTRY_VERIFY(spokenTexts().join(QStringLiteral(". ")).contains(QStringLiteral("Recording stopped")));
    // How texts are grouped depends on timing, so they are joined and the order is checked by
    // position in the whole string.
    const QString all = spokenTexts().join(QStringLiteral(". "));
    QVERIFY2(all.indexOf(QStringLiteral("Recording scheduled")) >= 0, qPrintable(all));
    QCOMPARE(all.count(QStringLiteral("Recording scheduled")), 1);
    QVERIFY2(all.indexOf(QStringLiteral("Recording scheduled")) < all.indexOf(QStringLiteral("Recording started")),
             qPrintable(all));
    QVERIFY2(all.indexOf(QStringLiteral("Recording started")) < all.indexOf(QStringLiteral("Recording stopped")),
             qPrintable(all));
    QTRY_VERIFY(!Announcer::instance()->isTimerRunning());
    QCOMPARE(form->recordingInfoLabel->text(), QStringLiteral("Not recording"));
    QCOMPARE(form->recordingInfoLabel->styleSheet(), QStringLiteral("color: palette(window-text);"));

    // Three clicks lead back to the status view, each announced.
    store()->recordSettings.infoLabelType = SettingsManager::InfoLabelStatus;
    announcer->clearSpoken();
    const QStringList expected { QStringLiteral("Recording Time"), QStringLiteral("Recording Data"),
                                 QStringLiteral("Recording Status") };
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(form->recordingInfoLabel, Qt::LeftButton);
        QCOMPARE(form->recordingInfoDescriptionLabel->text(), expected.at(click));
        // Each announcement is awaited before the next click, as texts close together would be
        // merged into one and the count would fall short.
        QTRY_COMPARE(spokenTexts().size(), click + 1);
        QCOMPARE(spokenTexts().at(click), expected.at(click) + QStringLiteral(": Not recording"));
    }
    QCOMPARE(store()->recordSettings.infoLabelType, int(SettingsManager::InfoLabelStatus));
}

void TestMainWindowRecording::recordingFolderButton()
{
    MainWindow *window = makeWindow();
    QList<QUrl> opened;
    // Takes the place of the real opener, so no file manager starts. Returning true reports
    // success.
    window->setUrlOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    auto &record = store()->recordSettings;
    // Date placeholders pick today's folder.
    record.folder = m_dir->path() + QStringLiteral("/%Y/");
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        window->form()->openRecordingFolderButton->click();
        QCOMPARE(answerer.texts.size(), 1);
        // The message has to name the folder with the year filled in, not the pattern.
        QCOMPARE(answerer.texts.constFirst(),
                 QStringLiteral("Recording folder %1 does not exist.")
                     .arg(QDir::toNativeSeparators(m_dir->path() + QDate::currentDate().toString(QStringLiteral("/yyyy/")))));
    }
    QVERIFY(opened.isEmpty());
    QVERIFY(QDir(m_dir->path()).mkdir(QDate::currentDate().toString(QStringLiteral("yyyy"))));
    // The same click now leads to the opener and to no dialog, since the folder exists.
    window->form()->openRecordingFolderButton->click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.constFirst().toLocalFile(), m_dir->path() + QDate::currentDate().toString(QStringLiteral("/yyyy/")));
    record.folder.clear();
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        window->form()->openRecordingFolderButton->click();
        QCOMPARE(answerer.texts, QStringList { QStringLiteral("Recording folder is not set") });
    }
}

void TestMainWindowRecording::cleanUpMovesOnlyOldRecordingsToTheTrash()
{
    MainWindow *window = makeWindow();
    auto &record = store()->recordSettings;
    record.fileName = QStringLiteral("rec_%Y%m%d_%H_%M_%S.mp3");
    QDir folder(recordFolder());
    QVERIFY(folder.mkpath(QStringLiteral("sub")));
    // Beyond the limit of 30 days that the clean-up's own message names further down.
    const QDateTime old = QDateTime::currentDateTime().addDays(-40);
    const auto make = [&folder](const QString &name, const QDateTime &modified) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        // Flushed first, because data written to the file later would renew the modification time
        // set on the next line.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // The first two files fit the pattern, the second with a counter behind the name, and are the
    // ones to be moved. The others differ in name, extension or folder, and the last one is new.
    make(QStringLiteral("rec_20250101_10_00_00.mp3"), old);
    make(QStringLiteral("rec_20250101_10_00_00_1.mp3"), old);
    make(QStringLiteral("notes.txt"), old);
    make(QStringLiteral("interview.mp3"), old);
    make(QStringLiteral("rec_my_old_notes_x.mp3"), old);
    make(QStringLiteral("rec_20250101_10_00_00.flac"), old);
    make(QStringLiteral("sub/rec_20250101_11_00_00.mp3"), old);
    make(QStringLiteral("rec_20990101_10_00_00.mp3"), QDateTime::currentDateTime());

    // Switched off: nothing happens, not even a message.
    MessageCapture log;
    {
        ModalAnswerer answerer;
        emit window->toolWindows()->settingsWindow()->runRecordingsCleanUpSignal();
        QVERIFY(answerer.titles.isEmpty());
    }
    QCOMPARE(log.countContaining(QStringLiteral("trash")) + log.countContaining(QStringLiteral("clean up")), 0);

    record.deleteRecordingsOlderThanDaysEnabled = true;
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        emit window->toolWindows()->settingsWindow()->runRecordingsCleanUpSignal();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Recordings Clean Up") });
        QCOMPARE(answerer.texts, QStringList { QStringLiteral("Moved 2 recordings to the trash.") });
    }
    // The trash of the test's own HOME.
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/Trash/files"));
    // Checked before looking inside: the clean-up has to work on the test's own home directory and
    // not on the user's trash.
    QVERIFY2(trash.absolutePath().startsWith(TestGuard::homeDir()), qPrintable(trash.absolutePath()));
    QVERIFY(trash.exists(QStringLiteral("rec_20250101_10_00_00.mp3")));
    QVERIFY(trash.exists(QStringLiteral("rec_20250101_10_00_00_1.mp3")));
    for (const char *kept : { "notes.txt", "interview.mp3", "rec_20250101_10_00_00.flac",
                              "sub/rec_20250101_11_00_00.mp3", "rec_20990101_10_00_00.mp3",
                              "rec_my_old_notes_x.mp3" })
        QVERIFY2(folder.exists(QLatin1String(kept)), kept);

    // A pattern of placeholders only: still only names of its own form.
    record.fileName = QStringLiteral("%Y%m%d.mp3");
    // interview.mp3 and other old files are still in the folder. They must not match either,
    // although the pattern has no fixed text besides the extension.
    make(QStringLiteral("20250102.mp3"), old);
    make(QStringLiteral("mysong.mp3"), old);
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        emit window->toolWindows()->settingsWindow()->runRecordingsCleanUpSignal();
        QCOMPARE(answerer.texts, QStringList { QStringLiteral("Moved 1 recording to the trash.") });
    }
    QVERIFY(trash.exists(QStringLiteral("20250102.mp3")));
    QVERIFY(folder.exists(QStringLiteral("mysong.mp3")));
    QVERIFY(folder.exists(QStringLiteral("interview.mp3")));

    // The running recording's own file is never moved.
    record.fileName = QStringLiteral("running.mp3");
    window->form()->startRecordingButton->click();
    feed(2);
    const auto age = [&old](const QString &path) {
        QFile file(path);
        // Opening for append leaves the contents alone, and as nothing is written, the time set
        // here stays.
        return file.open(QIODevice::Append) && file.setFileTime(old, QFileDevice::FileModificationTime);
    };
    // Aged after the last block, as another write would renew the time. The file now qualifies by
    // name and age, and what keeps it in place is that it is being recorded.
    QVERIFY(age(window->recording()->recordingSink()->getFilePath()));
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        emit window->toolWindows()->settingsWindow()->runRecordingsCleanUpSignal();
        QCOMPARE(answerer.texts, QStringList { QStringLiteral("No recordings older than 30 days found.") });
    }
    QVERIFY(QFileInfo::exists(window->recording()->recordingSink()->getFilePath()));
    const QString running = window->recording()->recordingSink()->getFilePath();
    window->on_stopRecordingButton_clicked();
    QVERIFY(feedUntilStopped());
    // Completing the stop can write to the file and renew its time, so it is aged once more. As a
    // finished recording it may now be moved.
    QVERIFY(age(running));

    // Closing cleans up silently: the outcome is only logged.
    log.clear();
    {
        ModalAnswerer answerer;
        store()->miscSettings.confirmOnCloseMode = 0;
        window->playerWindow()->setShowModified(false);
        window->close();
        QVERIFY(answerer.titles.isEmpty());
    }
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Moved 1 recording(s) to the trash.")), 1);
}

void TestMainWindowRecording::cleanUpWithoutATrashLeavesTheFilesAndSaysSo()
{
    MainWindow *window = makeWindow();
    auto &record = store()->recordSettings;
    record.fileName = QStringLiteral("rec_%Y%m%d.mp3");
    record.deleteRecordingsOlderThanDaysEnabled = true;
    QDir folder(recordFolder());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    {
        QFile file(folder.filePath(QStringLiteral("rec_20250101.mp3")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-40),
                                 QFileDevice::FileModificationTime));
    }
    // No data folder can be made: a plain file stands where it would go.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // This empty directory is the current one during the clean-up. A trash folder created at a
    // relative path would turn up here and fail the check at the end.
    QDir work(m_dir->filePath(QStringLiteral("work")));
    QVERIFY(work.mkpath(QStringLiteral(".")));
    const QString previousDirectory = QDir::currentPath();
    // A null array means that the variable was not set, which differs from set but empty. The
    // restoring code below keeps the two apart.
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/data")));
    MessageCapture log;
    QStringList texts;
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        emit window->toolWindows()->settingsWindow()->runRecordingsCleanUpSignal();
        texts = answerer.texts;
    }
    // Restored before the first comparison, because a failing one leaves the function. The current
    // directory and the environment belong to the whole process, and later tests would go on with
    // the wrong ones.
    QDir::setCurrent(previousDirectory);
    if (previousData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousData);

    QCOMPARE(texts, QStringList { QStringLiteral("Failed to move 1 recording to the trash.") });
    QVERIFY(folder.exists(QStringLiteral("rec_20250101.mp3")));
    QVERIFY2(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(),
             qPrintable(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ')));
    QCOMPARE(log.countContaining(QStringLiteral("Could not move")), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included here, after the class.
ORVIX_TEST_MAIN(TestMainWindowRecording)
#include "tst_MainWindowRecording.moc"
