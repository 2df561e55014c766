#include "MediaProbe.h"
#include "SmallDisk.h"
#include "TestGuard.h"

#include "broadcast/RecordingService.h"
#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"
#include "encoders/RecordingSink.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/BlockingCall.h"
#include "settings/SettingsManager.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;

// A recording through the service with a real encoder on a thread of its
// own, fed a tone faster than real time by a clock that runs with the audio.
struct LiveRecording
{
    RecordingService service;
    Encoder *encoder = nullptr;
    // Held while the encoder is changed and by a feeder of another thread
    // while it hands a block over, as the audio chain's bus does.
    std::mutex busMutex;
    QDateTime now { QDate(2026, 3, 1), QTime(20, 0) };
    qint64 fedFrames = 0;
    // Seconds of audio the graph dropped.
    double lost = 0.0;

    // shape sets the encoder up further before it starts.
    LiveRecording(SettingsManager *store, ActionErrorReporter *errors, Encoder::Codec codec,
        std::function<void(Encoder *)> shape = {})
        : service(store, errors, hooks(codec, this, std::move(shape)))
    {
        service.setRecordingClock([this] { return now; });
    }
    // A test that failed half-way still ends the encoder's thread.
    ~LiveRecording() { service.finalizeRecordingNow(); }

    static RecordingService::Hooks hooks(
        Encoder::Codec codec, LiveRecording *rig, std::function<void(Encoder *)> shape)
    {
        RecordingService::Hooks h;
        h.chainReady = [] { return true; };
        h.setupEncoder = [codec, shape](const QString &) {
            auto *encoder = new Encoder(codec);
            encoder->setSampleRate(kRate);
            encoder->setChannelCount(kChannels);
            if (shape)
                shape(encoder);
            return encoder;
        };
        h.setRecordingBusEncoder = [rig](Encoder *encoder) {
            std::lock_guard<std::mutex> lock(rig->busMutex);
            rig->encoder = encoder;
        };
        h.recordingChannels = [] { return kChannels; };
        h.lostInputSeconds = [rig] { return rig->lost; };
        h.sendMail = [](NotificationType) {};
        h.requestUrl = [](NotificationType) {};
        h.lockSettings = [] {};
        h.unlockSettings = [] {};
        return h;
    }

    void feed(double seconds, int blockFrames = kBlockFrames)
    {
        for (qint64 end = fedFrames + qint64(seconds * kRate); fedFrames < end && encoder;) {
            const QByteArray block = MediaProbe::toneBlock(blockFrames, kChannels, kRate, fedFrames);
            Encoder *target = encoder;
            BlockingCall::run(target, [target, &block, blockFrames] {
                target->encodeSlot(block, kChannels, blockFrames);
            });
            fedFrames += blockFrames;
            now = now.addMSecs(qint64(blockFrames) * 1000 / kRate);
            QCoreApplication::sendPostedEvents();
        }
    }

    // Feeds from a thread of its own, as the audio does, while this thread
    // does not answer: none of its events runs meanwhile. during runs on that
    // thread after each block, with the frames fed so far.
    void feedWhileThisThreadIsHeld(double seconds, const std::function<void(qint64)> &during = {})
    {
        Encoder *target = encoder;
        const qint64 end = fedFrames + qint64(seconds * kRate);
        std::thread feeder([&] {
            while (fedFrames < end) {
                const QByteArray block = MediaProbe::toneBlock(kBlockFrames, kChannels, kRate, fedFrames);
                BlockingCall::run(target, [target, &block] {
                    target->encodeSlot(block, kChannels, kBlockFrames);
                });
                fedFrames += kBlockFrames;
                now = now.addMSecs(qint64(kBlockFrames) * 1000 / kRate);
                if (during)
                    during(fedFrames);
            }
        });
        feeder.join();
    }

    bool feedUntilStopped()
    {
        for (int i = 0; i < 400 && service.recordingStatus() == 1; ++i)
            feed(double(kBlockFrames) / kRate);
        return service.recordingStatus() == 0;
    }
};

// Takes every byte a disk has left, as another program's file would.
bool fillDisk(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray chunk(16 * 1024, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
    return true;
}

} // namespace

// The recording's state as the recording panel shows it, with no panel: the
// texts, styles and tool tips of each status, the announcements it asks for,
// and the info's views; and a live recording that meets a full disk.
class TestRecordingService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void statusShowsItselfAndAsksForItsAnnouncement_data();
    void statusShowsItselfAndAsksForItsAnnouncement();
    void infoViewsCycleAndTheNewViewIsAnnounced();
    void aScheduleNoteStaysUntilTheRecordingStarts();
    void fullDiskLosesAudioOnlyWhileFullAndEveryFileDecodes_data();
    void fullDiskLosesAudioOnlyWhileFullAndEveryFileDecodes();
    void mp3KeepsOnlyWholeFramesThroughRepeatedFullSpells();
    void fileGrowsWhileTheGuiThreadDoesNotAnswer_data();
    void fileGrowsWhileTheGuiThreadDoesNotAnswer();
    void lastWordsAtExitLeaveTheFileWholeUpToThatMoment_data();
    void lastWordsAtExitLeaveTheFileWholeUpToThatMoment();
    void stopWithNoAudioComingFinishesTheFileAtOnce_data();
    void stopWithNoAudioComingFinishesTheFileAtOnce();
    void splitAndStopWhileTheAudioComesFromAnotherThread_data();
    void splitAndStopWhileTheAudioComesFromAnotherThread();
    void recordingTimeCountsWhatTheFileHolds();
    void splitIntoAFolderThatCannotTakeItGoesOnOnceItCan_data();
    void splitIntoAFolderThatCannotTakeItGoesOnOnceItCan();
    void aFolderAwayForLongIsLeftForTheDefaultOneUntilTheNextSplit();
    void oggFileBegunOnAFullDiskPlaysFromItsFirstAudio_data();
    void oggFileBegunOnAFullDiskPlaysFromItsFirstAudio();
    void removedFolderIsSaidAndTheRecordingGoesOnInANewFileThere_data();
    void removedFolderIsSaidAndTheRecordingGoesOnInANewFileThere();

private:
    // The seven formats a recording can have.
    static void addFormatColumns()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("m4a");
    }
    static QList<std::tuple<const char *, int, QString, bool>> formats()
    {
        return {
            { "WAV", int(Encoder::WAV), QStringLiteral("wav"), false },
            { "FLAC", int(Encoder::FLAC), QStringLiteral("flac"), false },
            { "MP3", int(Encoder::MP3), QStringLiteral("mp3"), false },
            { "AAC in M4A", int(Encoder::AAC), QStringLiteral("m4a"), true },
            { "AAC as ADTS", int(Encoder::AAC), QStringLiteral("aac"), false },
            { "Vorbis", int(Encoder::VORBIS), QStringLiteral("ogg"), false },
            { "Opus", int(Encoder::OPUS), QStringLiteral("opus"), false },
        };
    }
    static bool aacMissing(int codec)
    {
        return codec == Encoder::AAC && (Encoder(Encoder::AAC), !FdkAac::api().loaded);
    }
    // An Ogg file passes its own format's checker: header pages first, no
    // page out of sequence, every checksum right.
    static QString oggCheckerComplaint(const QString &path, int codec)
    {
        if (codec != Encoder::VORBIS && codec != Encoder::OPUS)
            return QString();
        const QString tool = codec == Encoder::OPUS ? QStringLiteral("opusinfo") : QStringLiteral("ogginfo");
        const auto check = MediaProbe::run(tool, { path });
        const QString said = QString::fromUtf8(check.output + check.errors);
        if (check.exitCode != 0 || said.contains(QStringLiteral("WARNING"))
            || said.contains(QStringLiteral("Invalid")) || said.contains(QStringLiteral("ERROR")))
            return tool + QStringLiteral(": ") + said.left(1500);
        return QString();
    }
    // The files below folder, by path.
    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        return files;
    }
    // A folder a minute: the recording starts 2.5 seconds before 20:01,
    // so a split three seconds in makes its file in a folder of its own,
    // which can be taken away without hiding the running file.
    QString recordOntoMinuteFolders(LiveRecording &rig, const SmallDisk &disk, const QString &fileName,
        bool m4a)
    {
        rig.now = QDateTime(QDate(2026, 3, 1), QTime(20, 0, 57, 500));
        auto &record = m_store->recordSettings;
        record.folder = disk.folder() + QStringLiteral("/rec/%H%M/");
        record.fileName = fileName;
        record.recordAsM4A = m4a;
        record.overwriteExistingFiles = false;
        return disk.folder() + QStringLiteral("/rec");
    }
    // Feeds block by block until done says so, for at most seconds; the
    // seconds it took.
    static double feedUntil(LiveRecording &rig, double seconds, const std::function<bool()> &done)
    {
        const qint64 from = rig.fedFrames;
        while (!done() && rig.fedFrames - from < qint64(seconds * kRate))
            rig.feed(double(kBlockFrames) / kRate);
        return double(rig.fedFrames - from) / kRate;
    }
    QString recordInto(const QString &name, const QString &fileName)
    {
        auto &record = m_store->recordSettings;
        record.folder = m_dir.filePath(name) + QLatin1Char('/');
        record.fileName = fileName;
        record.recordAsM4A = false;
        record.overwriteExistingFiles = false;
        return record.folder;
    }
    // The file decodes without a word from the decoder, and a FLAC file's
    // STREAMINFO counts what it holds; the frames it holds, -1 on an error.
    static qint64 wholeFrames(const QString &path, int codec)
    {
        const auto check = MediaProbe::run(
            QStringLiteral("ffmpeg"), { "-nostdin", "-v", "error", "-i", path, "-f", "null", "-" });
        if (check.exitCode != 0 || !QString::fromUtf8(check.errors + check.output).trimmed().isEmpty()) {
            qWarning().noquote() << path << check.errors.left(2000);
            return -1;
        }
        const qint64 frames = MediaProbe::decodedFrames(path, kChannels);
        if (codec == Encoder::FLAC) {
            const auto test = MediaProbe::run(QStringLiteral("flac"), { "-t", "-s", path });
            const auto samples
                = MediaProbe::run(QStringLiteral("metaflac"), { "--show-total-samples", path });
            if (test.exitCode != 0 || samples.output.trimmed().toLongLong() != frames) {
                qWarning().noquote() << path << test.errors.left(2000) << samples.output;
                return -1;
            }
        }
        return frames;
    }

    // Records into a folder of the disk; that folder.
    QString recordOnto(const SmallDisk &disk, const QString &fileName, bool m4a)
    {
        auto &record = m_store->recordSettings;
        record.folder = disk.folder() + QStringLiteral("/rec/");
        record.fileName = fileName;
        record.recordAsM4A = m4a;
        record.overwriteExistingFiles = false;
        return record.folder;
    }

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
    ActionErrorReporter m_errors;
};

void TestRecordingService::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestRecordingService::init()
{
    m_store->setDefaultSettings();
}

void TestRecordingService::statusShowsItselfAndAsksForItsAnnouncement_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("announced");
    const QString plain = QStringLiteral("color: palette(window-text);");
    QTest::newRow("scheduled") << 0 << 2 << "Scheduled" << "QLabel { color: rgb(0, 0, 255); }"
                               << "Recording scheduled";
    QTest::newRow("schedule dropped") << 2 << 0 << "Not recording" << plain << QString();
    QTest::newRow("started") << 0 << 1 << "Recording" << "color: rgb(20, 202, 20);"
                             << "Recording started";
    QTest::newRow("stopped") << 1 << 0 << "Not recording" << plain << "Recording stopped";
}

void TestRecordingService::statusShowsItselfAndAsksForItsAnnouncement()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, info);
    QFETCH(QString, style);
    QFETCH(QString, announced);
    RecordingService recording(m_store, &m_errors, {});
    recording.setRecordingState(from);
    QSignalSpy changes(&recording, &RecordingService::infoChanged);
    QSignalSpy announcements(&recording, &RecordingService::announcementRequested);
    recording.setRecordingStatus(to);
    QCOMPARE(recording.recordingStatus(), to);
    QCOMPARE(recording.infoText(), info);
    QCOMPARE(recording.infoStyle(), style);
    QCOMPARE(recording.descriptionText(), QStringLiteral("Recording Status"));
    QVERIFY(!changes.isEmpty());
    QCOMPARE(announcements.size(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(announcements.first().first().toString(), announced);
    // The same status again changes nothing and says nothing.
    changes.clear();
    recording.setRecordingStatus(to);
    QVERIFY(changes.isEmpty());
    QCOMPARE(announcements.size(), announced.isEmpty() ? 0 : 1);
}

void TestRecordingService::infoViewsCycleAndTheNewViewIsAnnounced()
{
    RecordingService recording(m_store, &m_errors, {});
    QSignalSpy announcements(&recording, &RecordingService::announcementRequested);
    int &view = m_store->recordSettings.infoLabelType;
    view = SettingsManager::InfoLabelStatus;
    const QList<std::pair<int, QString>> cycle = {
        { SettingsManager::InfoLabelTime, QStringLiteral("Recording Time") },
        { SettingsManager::InfoLabelData, QStringLiteral("Recording Data") },
        { SettingsManager::InfoLabelStatus, QStringLiteral("Recording Status") },
    };
    for (const auto &[next, caption] : cycle) {
        recording.onRecordingInfoLabelClicked();
        QCOMPARE(view, next);
        QCOMPARE(recording.descriptionText(), caption);
        QTRY_COMPARE(announcements.size(), 1);
        QCOMPARE(announcements.takeFirst().first().toString(),
            caption + QStringLiteral(": Not recording"));
    }
}

void TestRecordingService::aScheduleNoteStaysUntilTheRecordingStarts()
{
    RecordingService recording(m_store, &m_errors, {});
    recording.setRecordingStatus(2);
    QSignalSpy changes(&recording, &RecordingService::infoChanged);
    recording.setInfoToolTip(QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(recording.infoToolTip(), QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    recording.setRecordingStatus(2);
    QCOMPARE(recording.infoToolTip(), QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    recording.setRecordingStatus(1);
    QVERIFY(recording.infoToolTip().isEmpty());
}

void TestRecordingService::fullDiskLosesAudioOnlyWhileFullAndEveryFileDecodes_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("m4a");
    // Audio seconds, after the disk has room again, until the recording
    // carries the input again: a block, the FLAC check and its new stream,
    // or the M4A fragment being filled.
    QTest::addColumn<double>("resumeWithin");
    QTest::newRow("WAV, same file") << int(Encoder::WAV) << "wav" << false << 0.05;
    QTest::newRow("FLAC, next file") << int(Encoder::FLAC) << "flac" << false << 0.7;
    QTest::newRow("MP3, same file") << int(Encoder::MP3) << "mp3" << false << 0.1;
    QTest::newRow("AAC in M4A, next fragment") << int(Encoder::AAC) << "m4a" << true << 2.2;
    QTest::newRow("AAC as ADTS, same file") << int(Encoder::AAC) << "aac" << false << 0.1;
    QTest::newRow("Vorbis, same file") << int(Encoder::VORBIS) << "ogg" << false << 1.0;
    QTest::newRow("Opus, same file") << int(Encoder::OPUS) << "opus" << false << 1.0;
}

void TestRecordingService::fullDiskLosesAudioOnlyWhileFullAndEveryFileDecodes()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, m4a);
    QFETCH(double, resumeWithin);
    if (codec == Encoder::AAC && (Encoder(Encoder::AAC), !FdkAac::api().loaded))
        QSKIP("The AAC rows need Debian's libfdk-aac2 (non-free)");
    SmallDisk disk(m_dir.filePath(QStringLiteral("disk-") + extension + (m4a ? "-m4a" : "")), 4096);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString recordings = recordOnto(disk, QStringLiteral("show.") + extension, m4a);
    const QString filler = disk.folder() + QStringLiteral("/filler");

    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    QSignalSpy notices(&rig.service, &RecordingService::noticeRequested);
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    RecordingSink *sink = rig.service.recordingSink();
    rig.feed(3.0);
    QCOMPARE(sink->writeError(), QString());
    QCOMPARE(rig.service.losingAudioReason(), QString());

    // Full for four seconds of the show. The file's last page may still take
    // a block or two.
    QVERIFY(fillDisk(filler));
    const qint64 filledAt = rig.fedFrames;
    while (rig.service.losingAudioReason().isEmpty() && rig.fedFrames - filledAt < 3 * kRate)
        rig.feed(double(kBlockFrames) / kRate);
    const int kBytesWhenFull = sink->getWrittenKiloBytes();
    rig.feed(4.0 - double(rig.fedFrames - filledAt) / kRate);
    const QString cause = QStringLiteral("No space left on device");
    QCOMPARE(rig.service.losingAudioReason(), cause);
    QCOMPARE(sink->writeError(), cause);
    QVERIFY(rig.service.infoToolTip().contains(cause));
    // Said once, with why; nothing counts as written that is not.
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().at(1).toString().contains(QStringLiteral("losing audio")));
    QVERIFY(notices.first().at(1).toString().contains(cause));
    QVERIFY2(sink->getWrittenKiloBytes() <= kBytesWhenFull,
        qPrintable(QStringLiteral("%1 > %2").arg(sink->getWrittenKiloBytes()).arg(kBytesWhenFull)));

    // Room again: the recording carries the input again soon.
    QVERIFY(QFile::remove(filler));
    const qint64 freedAt = rig.fedFrames;
    while (!rig.service.losingAudioReason().isEmpty() && rig.fedFrames - freedAt < 6 * kRate)
        rig.feed(double(kBlockFrames) / kRate);
    const double resumedAfter = double(rig.fedFrames - freedAt) / kRate;
    QVERIFY2(rig.service.losingAudioReason().isEmpty() && resumedAfter <= resumeWithin,
        qPrintable(QStringLiteral("resumed after %1 s").arg(resumedAfter)));
    QCOMPARE(sink->writeError(), QString());
    rig.feed(3.0);
    QCOMPARE(notices.size(), 1);
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());

    // Every file decodes without an error and together they hold all but
    // the spell of the full disk.
    const QFileInfoList files = QDir(recordings).entryInfoList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    QCOMPARE(files.size(), codec == Encoder::FLAC ? 2 : 1);
    qint64 decoded = 0;
    for (const QFileInfo &file : files) {
        QByteArray errors;
        const qint64 frames = MediaProbe::decodedFrames(file.absoluteFilePath(), kChannels, &errors);
        QVERIFY2(frames > 0, qPrintable(file.fileName() + ": " + errors));
        decoded += frames;
        if (codec == Encoder::FLAC) {
            const auto test = MediaProbe::run(QStringLiteral("flac"), { "-t", "-s", file.absoluteFilePath() });
            QVERIFY2(test.exitCode == 0, test.errors.constData());
            const auto samples = MediaProbe::run(
                QStringLiteral("metaflac"), { "--show-total-samples", file.absoluteFilePath() });
            QCOMPARE(samples.output.trimmed().toLongLong(), frames);
        }
    }
    const double kept = double(decoded) / kRate;
    const double fed = double(rig.fedFrames) / kRate;
    // Lost: the four seconds full, the wait to resume, a fragment or frame
    // on each side of the spell; the end block's drained tail may add some.
    QVERIFY2(kept >= fed - 4.0 - resumeWithin - 2.5 && kept <= fed - 3.5 + 0.5,
        qPrintable(QStringLiteral("%1 s of %2 s kept").arg(kept).arg(fed)));
}

void TestRecordingService::mp3KeepsOnlyWholeFramesThroughRepeatedFullSpells()
{
    SmallDisk disk(m_dir.filePath(QStringLiteral("disk-mp3-spells")), 4096);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString recordings = recordOnto(disk, QStringLiteral("spells.mp3"), false);
    const QString filler = disk.folder() + QStringLiteral("/filler");

    // At 44.1 kHz the frames differ in length (padding), so what a spell
    // drops is no whole number of frames.
    LiveRecording rig(m_store, &m_errors, Encoder::MP3,
        [](Encoder *encoder) { encoder->setMP3OutputSampleRate(44100); });
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    // The spans the recording bus hands over: their encoded bytes end
    // anywhere in a frame.
    constexpr int kSpan = kRate / 3;
    rig.feed(1.0, kSpan);
    constexpr int kSpells = 5;
    for (int spell = 0; spell < kSpells; ++spell) {
        QVERIFY(fillDisk(filler));
        const qint64 filledAt = rig.fedFrames;
        while (rig.service.losingAudioReason().isEmpty() && rig.fedFrames - filledAt < 3 * kRate)
            rig.feed(double(kSpan) / kRate, kSpan);
        QVERIFY2(!rig.service.losingAudioReason().isEmpty(), qPrintable(QString::number(spell)));
        // Some spans more while full: each is refused.
        rig.feed(1.0, kSpan);
        QVERIFY(QFile::remove(filler));
        const qint64 freedAt = rig.fedFrames;
        while (!rig.service.losingAudioReason().isEmpty() && rig.fedFrames - freedAt < 2 * kRate)
            rig.feed(double(kSpan) / kRate, kSpan);
        QVERIFY2(rig.service.losingAudioReason().isEmpty(), qPrintable(QString::number(spell)));
        rig.feed(1.0, kSpan);
    }
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());

    const QFileInfoList files = QDir(recordings).entryInfoList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 1);
    // Whole frames on both sides of every spell: the decoder has nothing to say.
    const auto check = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", files.first().absoluteFilePath(), "-f", "null", "-" });
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(QString::fromUtf8(check.errors + check.output).trimmed(), QString());
}

void TestRecordingService::fileGrowsWhileTheGuiThreadDoesNotAnswer_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac";
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav";
    QTest::newRow("MP3") << int(Encoder::MP3) << "mp3";
    QTest::newRow("Opus") << int(Encoder::OPUS) << "opus";
}

void TestRecordingService::fileGrowsWhileTheGuiThreadDoesNotAnswer()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    const QString folder = recordInto(QStringLiteral("held-") + extension, QStringLiteral("show.") + extension);
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    RecordingSink *sink = rig.service.recordingSink();
    rig.feed(1.0);
    const qint64 before = sink->getFileSize();
    qint64 during = -1;
    // Three seconds of audio while the window does not answer; after two of
    // them the file has taken them.
    rig.feedWhileThisThreadIsHeld(3.0, [&](qint64 fed) {
        if (during < 0 && fed >= 3 * kRate)
            during = sink->getFileSize();
    });
    // An Opus page holds a second of audio at most; any codec's two seconds
    // are well above this.
    QVERIFY2(during - before >= 8000,
        qPrintable(QStringLiteral("%1 bytes before, %2 while held").arg(before).arg(during)));
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const qint64 frames = wholeFrames(files.first().absoluteFilePath(), codec);
    QVERIFY2(frames >= rig.fedFrames - kRate / 2,
        qPrintable(QStringLiteral("%1 of %2 frames").arg(frames).arg(rig.fedFrames)));
}

void TestRecordingService::lastWordsAtExitLeaveTheFileWholeUpToThatMoment_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac";
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav";
}

void TestRecordingService::lastWordsAtExitLeaveTheFileWholeUpToThatMoment()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    const QString folder = recordInto(QStringLiteral("exit-") + extension, QStringLiteral("show.") + extension);
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    rig.feed(1.0);
    // The window does not answer; the last words come from a thread of
    // their own, as from the signal watch, while the audio goes on.
    qint64 endedAt = -1;
    rig.feedWhileThisThreadIsHeld(3.0, [&](qint64 fed) {
        if (endedAt < 0 && fed >= 3 * kRate) {
            std::thread([&rig] { rig.service.finishFileForExit(); }).join();
            endedAt = fed;
        }
    });
    // Whatever comes after them stays out of the file.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const qint64 size = files.first().size();
    rig.feed(0.5);
    QCOMPARE(QFileInfo(files.first().absoluteFilePath()).size(), size);
    const qint64 frames = wholeFrames(files.first().absoluteFilePath(), codec);
    // A FLAC file loses its last frame (4096 samples at most) for a
    // STREAMINFO that counts what is left.
    QVERIFY2(frames >= endedAt - 2 * 4096 && frames <= endedAt,
        qPrintable(QStringLiteral("%1 frames, %2 fed when ended").arg(frames).arg(endedAt)));
}

void TestRecordingService::stopWithNoAudioComingFinishesTheFileAtOnce_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    // How long no audio has come when the stop is asked for, and how soon
    // the recording is to be over then.
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<int>("stoppedWithinMs");
    QTest::newRow("FLAC, audio held for a while") << int(Encoder::FLAC) << "flac" << 1000 << 1500;
    QTest::newRow("FLAC, audio held just now") << int(Encoder::FLAC) << "flac" << 0 << 4000;
    QTest::newRow("WAV, audio held for a while") << int(Encoder::WAV) << "wav" << 1000 << 1500;
    QTest::newRow("MP3, audio held for a while") << int(Encoder::MP3) << "mp3" << 1000 << 1500;
}

void TestRecordingService::stopWithNoAudioComingFinishesTheFileAtOnce()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(int, quietMs);
    QFETCH(int, stoppedWithinMs);
    const QString folder = recordInto(QStringLiteral("quiet-") + extension + QString::number(quietMs),
        QStringLiteral("show.") + extension);
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    rig.feed(2.0);
    QTest::qWait(quietMs);
    QElapsedTimer stopping;
    stopping.start();
    rig.service.requestRecordingStop();
    QTRY_COMPARE_WITH_TIMEOUT(rig.service.recordingStatus(), 0, stoppedWithinMs + 2000);
    QVERIFY2(stopping.elapsed() < stoppedWithinMs, qPrintable(QString::number(stopping.elapsed())));
    QVERIFY(!rig.service.recordingSink());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const qint64 frames = wholeFrames(files.first().absoluteFilePath(), codec);
    QVERIFY2(frames >= rig.fedFrames - kRate / 4,
        qPrintable(QStringLiteral("%1 of %2 frames").arg(frames).arg(rig.fedFrames)));
}

void TestRecordingService::splitAndStopWhileTheAudioComesFromAnotherThread_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::newRow("FLAC") << int(Encoder::FLAC) << "flac";
    QTest::newRow("WAV") << int(Encoder::WAV) << "wav";
    QTest::newRow("MP3") << int(Encoder::MP3) << "mp3";
}

void TestRecordingService::splitAndStopWhileTheAudioComesFromAnotherThread()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    const QString folder = recordInto(QStringLiteral("split-") + extension, QStringLiteral("show.") + extension);
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    QSignalSpy paths(&rig.service, &RecordingService::pathChanged);
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    // The audio at about four times real time, from its own thread, while
    // this one asks for the split and the stop and takes what the writer
    // tells it.
    std::atomic<qint64> fed { 0 };
    std::atomic<bool> enough { false };
    std::thread feeder([&] {
        while (!enough.load()) {
            const QByteArray block = MediaProbe::toneBlock(kBlockFrames, kChannels, kRate, fed.load());
            {
                std::lock_guard<std::mutex> lock(rig.busMutex);
                Encoder *target = rig.encoder;
                if (!target)
                    break;
                BlockingCall::run(
                    target, [target, &block] { target->encodeSlot(block, kChannels, kBlockFrames); });
            }
            fed += kBlockFrames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const auto joinFeeder = qScopeGuard([&] {
        enough = true;
        feeder.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(fed.load() >= 2 * kRate, 20000);
    const QString first = rig.service.recordingSink()->getFilePath();
    const int pathsBefore = int(paths.size());
    rig.service.requestFileSplit();
    QTRY_VERIFY_WITH_TIMEOUT(paths.size() > pathsBefore, 10000);
    QVERIFY(rig.service.pathText().contains(QFileInfo(rig.service.recordingSink()->getFilePath()).fileName()));
    QVERIFY(rig.service.recordingSink()->getFilePath() != first);
    const qint64 splitAt = fed.load();
    QTRY_VERIFY_WITH_TIMEOUT(fed.load() >= splitAt + 2 * kRate, 20000);
    rig.service.requestRecordingStop();
    QTRY_COMPARE_WITH_TIMEOUT(rig.service.recordingStatus(), 0, 10000);
    const qint64 stoppedAt = fed.load();

    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    QCOMPARE(files.size(), 2);
    qint64 total = 0;
    for (const QFileInfo &file : files) {
        const qint64 frames = wholeFrames(file.absoluteFilePath(), codec);
        QVERIFY2(frames >= kRate, qPrintable(file.fileName() + QStringLiteral(": %1").arg(frames)));
        total += frames;
    }
    // Nothing lost at the split; what came after the stop's end block is out.
    QVERIFY2(total >= splitAt + 2 * kRate - kRate / 4 && total <= stoppedAt + kRate / 2,
        qPrintable(QStringLiteral("%1 frames of %2").arg(total).arg(stoppedAt)));
}

void TestRecordingService::recordingTimeCountsWhatTheFileHolds()
{
    recordInto(QStringLiteral("time"), QStringLiteral("show.wav"));
    m_store->recordSettings.infoLabelType = SettingsManager::InfoLabelTime;
    LiveRecording rig(m_store, &m_errors, Encoder::WAV);
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    // The clock steps 21 ms a block.
    rig.feed(3.1);
    QTRY_COMPARE(rig.service.infoText(), QStringLiteral("00:00:03"));
    // Four seconds whose audio the graph dropped (the audio thread held):
    // the panel and GET STATUS count what the file holds.
    rig.now = rig.now.addSecs(4);
    rig.lost = 4.0;
    QTest::qWait(300);
    QCOMPARE(rig.service.infoText(), QStringLiteral("00:00:03"));
    QCOMPARE(rig.service.heldSeconds(), 3);
    rig.feed(2.0);
    QTRY_COMPARE(rig.service.infoText(), QStringLiteral("00:00:05"));
}

// No widget can exist here.
void TestRecordingService::splitIntoAFolderThatCannotTakeItGoesOnOnceItCan_data()
{
    addFormatColumns();
    QTest::addColumn<bool>("readOnly");
    for (const auto &[name, codec, extension, m4a] : formats()) {
        // The M4A muxer names its files by the real clock, so its split may
        // not find a folder of its own to take away; no inode left is the
        // same failure to open its file.
        if (!m4a)
            QTest::addRow("%s, read-only", name) << codec << extension << m4a << true;
        QTest::addRow("%s, out of inodes", name) << codec << extension << m4a << false;
    }
}

// The folder cannot take the split's new file for five seconds (a share that
// dropped out, a remount, no inode left): the recording tries again, goes on
// in the new file once it can be had, and loses no more than that time.
void TestRecordingService::splitIntoAFolderThatCannotTakeItGoesOnOnceItCan()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, m4a);
    QFETCH(bool, readOnly);
    if (aacMissing(codec))
        QSKIP("The AAC rows need Debian's libfdk-aac2 (non-free)");
    SmallDisk disk(m_dir.filePath(QStringLiteral("away-%1%2-%3")
                                      .arg(extension, m4a ? "-m4a" : "", readOnly ? "ro" : "inodes")),
        8192, readOnly ? 0 : 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    const QString recordings
        = recordOntoMinuteFolders(rig, disk, QStringLiteral("show.") + extension, m4a);
    QSignalSpy notices(&rig.service, &RecordingService::noticeRequested);
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    RecordingSink *sink = rig.service.recordingSink();
    rig.feed(3.0);
    QCOMPARE(rig.service.losingAudioReason(), QString());

    if (readOnly)
        QVERIFY2(disk.coverReadOnly(recordings + QStringLiteral("/2001")), qPrintable(disk.reason()));
    else
        QVERIFY(disk.takeAllInodes(disk.folder() + QStringLiteral("/filler")) > 0);
    rig.service.requestFileSplit();
    // Said within a few seconds, M4A too, with the cause.
    const double saidAfter
        = feedUntil(rig, 3.0, [&] { return !rig.service.losingAudioReason().isEmpty(); });
    QVERIFY2(!rig.service.losingAudioReason().isEmpty(),
        qPrintable(QStringLiteral("nothing said after %1 s").arg(saidAfter)));
    QVERIFY(!sink->writeError().isEmpty());
    rig.feed(5.0 - saidAfter);
    QVERIFY(!rig.service.losingAudioReason().isEmpty());
    if (readOnly)
        disk.uncover();
    else
        disk.freeInodes();

    // A try, and the M4A fragment being filled.
    const double resumeWithin = m4a ? 2.7 : 1.0;
    const double resumedAfter
        = feedUntil(rig, 4.0, [&] { return rig.service.losingAudioReason().isEmpty(); });
    QVERIFY2(rig.service.losingAudioReason().isEmpty() && resumedAfter <= resumeWithin,
        qPrintable(QStringLiteral("resumed after %1 s").arg(resumedAfter)));
    QCOMPARE(sink->writeError(), QString());
    // What the status names is on the disk.
    QVERIFY2(QFileInfo::exists(sink->getFilePath()), qPrintable(sink->getFilePath()));
    rig.feed(3.0);
    // Once when it failed; the default folder was not needed.
    int losing = 0;
    for (const QList<QVariant> &notice : std::as_const(notices)) {
        losing += notice.at(1).toString().contains(QStringLiteral("losing audio"));
        QVERIFY(!notice.at(1).toString().contains(QStringLiteral("instead")));
    }
    QCOMPARE(losing, 1);
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());

    const QStringList files = filesBelow(recordings);
    QCOMPARE(files.size(), 2);
    QVERIFY2(m4a || files.last().contains(QStringLiteral("/2001/")), qPrintable(files.join(' ')));
    qint64 decoded = 0;
    for (const QString &file : files) {
        const qint64 frames = wholeFrames(file, codec);
        QVERIFY2(frames > 0, qPrintable(file));
        const QString complaint = oggCheckerComplaint(file, codec);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
        decoded += frames;
    }
    const double kept = double(decoded) / kRate;
    const double fed = double(rig.fedFrames) / kRate;
    QVERIFY2(kept >= fed - 5.0 - 2.5 && kept <= fed + 0.5,
        qPrintable(QStringLiteral("%1 s of %2 s kept").arg(kept).arg(fed)));
}

// A folder that stays read-only: after a short wait the file goes to the
// default recordings folder, said once; the next split tries the
// recording's own folder again.
void TestRecordingService::aFolderAwayForLongIsLeftForTheDefaultOneUntilTheNextSplit()
{
    SmallDisk disk(m_dir.filePath(QStringLiteral("away-long")), 8192);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString fallback = QDir::cleanPath(m_store->getDefaultRecordingsFolder());
    QVERIFY(!fallback.isEmpty());
    QDir(fallback).removeRecursively();
    LiveRecording rig(m_store, &m_errors, Encoder::MP3);
    const QString recordings = recordOntoMinuteFolders(rig, disk, QStringLiteral("show.mp3"), false);
    QSignalSpy notices(&rig.service, &RecordingService::noticeRequested);
    rig.service.startRecording();
    RecordingSink *sink = rig.service.recordingSink();
    rig.feed(3.0);
    QVERIFY2(disk.coverReadOnly(recordings + QStringLiteral("/2001")), qPrintable(disk.reason()));
    rig.service.requestFileSplit();
    const double movedAfter = feedUntil(rig, 15.0,
        [&] { return sink->getFilePath().startsWith(fallback + QLatin1Char('/')); });
    QVERIFY2(movedAfter <= RecordingService::kFolderFallbackMs / 1000.0 + 1.5,
        qPrintable(QStringLiteral("%1 after %2 s").arg(sink->getFilePath()).arg(movedAfter)));
    rig.feed(2.0);
    QCOMPARE(rig.service.losingAudioReason(), QString());
    QVERIFY(QFileInfo::exists(sink->getFilePath()));
    QTRY_VERIFY(std::any_of(notices.cbegin(), notices.cend(), [](const QList<QVariant> &notice) {
        return notice.at(1).toString().contains(QStringLiteral("instead"));
    }));

    disk.uncover();
    rig.service.requestFileSplit();
    feedUntil(rig, 2.0, [&] { return sink->getFilePath().startsWith(recordings); });
    QVERIFY2(sink->getFilePath().startsWith(recordings), qPrintable(sink->getFilePath()));
    rig.feed(2.0);
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());
    const QFileInfoList moved = QDir(fallback).entryInfoList(QDir::Files);
    QCOMPARE(moved.size(), 1);
    QVERIFY(wholeFrames(moved.first().absoluteFilePath(), Encoder::MP3) > kRate);
    QCOMPARE(filesBelow(recordings).size(), 2);
    QDir(fallback).removeRecursively();
}

void TestRecordingService::oggFileBegunOnAFullDiskPlaysFromItsFirstAudio_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("Vorbis, started full") << int(Encoder::VORBIS) << "ogg" << true;
    QTest::newRow("Vorbis, split while full") << int(Encoder::VORBIS) << "ogg" << false;
    QTest::newRow("Opus, started full") << int(Encoder::OPUS) << "opus" << true;
    QTest::newRow("Opus, split while full") << int(Encoder::OPUS) << "opus" << false;
}

// The stream's headers went nowhere while the disk was full; the file still
// begins with them and plays from the first audio that reached the disk.
void TestRecordingService::oggFileBegunOnAFullDiskPlaysFromItsFirstAudio()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, atStart);
    SmallDisk disk(m_dir.filePath(QStringLiteral("full-ogg-%1-%2").arg(extension).arg(atStart)), 4096);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString recordings = recordOnto(disk, QStringLiteral("show.") + extension, false);
    QVERIFY(QDir().mkpath(recordings));
    const QString filler = disk.folder() + QStringLiteral("/filler");
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    if (atStart)
        QVERIFY(fillDisk(filler));
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    RecordingSink *sink = rig.service.recordingSink();
    if (!atStart) {
        rig.feed(2.0);
        QVERIFY(fillDisk(filler));
        feedUntil(rig, 3.0, [&] { return !rig.service.losingAudioReason().isEmpty(); });
        rig.service.requestFileSplit();
    }
    rig.feed(3.0);
    QVERIFY(!rig.service.losingAudioReason().isEmpty());
    QVERIFY(QFile::remove(filler));
    const qint64 freedAt = rig.fedFrames;
    feedUntil(rig, 3.0, [&] { return rig.service.losingAudioReason().isEmpty(); });
    QCOMPARE(sink->writeError(), QString());
    rig.feed(4.0);
    const double afterRoom = double(rig.fedFrames - freedAt) / kRate;
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());

    const QFileInfoList files = QDir(recordings).entryInfoList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), atStart ? 1 : 2);
    // A file cut by the full disk lacks its end of stream; it still plays.
    for (const QFileInfo &file : files)
        QVERIFY2(MediaProbe::probe(file.absoluteFilePath()).ok, qPrintable(file.fileName()));
    const QString complaint = oggCheckerComplaint(files.last().absoluteFilePath(), codec);
    QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    // The file begun while full holds what came after the room, give or take
    // the encoder's page latency.
    const qint64 frames = wholeFrames(files.last().absoluteFilePath(), codec);
    QVERIFY2(frames > 0 && double(frames) / kRate >= afterRoom - 1.5
            && double(frames) / kRate <= afterRoom + 1.5,
        qPrintable(QStringLiteral("%1 s held of %2 s after the room came back")
                       .arg(double(frames) / kRate)
                       .arg(afterRoom)));
}

void TestRecordingService::removedFolderIsSaidAndTheRecordingGoesOnInANewFileThere_data()
{
    addFormatColumns();
    for (const auto &[name, codec, extension, m4a] : formats())
        QTest::addRow("%s", name) << codec << extension << m4a;
}

// A clean-up removes the recording folder while recording: the recording
// says so within a few seconds and goes on in a new file at the same path.
void TestRecordingService::removedFolderIsSaidAndTheRecordingGoesOnInANewFileThere()
{
    QFETCH(int, codec);
    QFETCH(QString, extension);
    QFETCH(bool, m4a);
    if (aacMissing(codec))
        QSKIP("The AAC rows need Debian's libfdk-aac2 (non-free)");
    const QString folder = recordInto(
        QStringLiteral("removed-%1%2").arg(extension, m4a ? "-m4a" : ""), QStringLiteral("show.") + extension);
    m_store->recordSettings.recordAsM4A = m4a;
    LiveRecording rig(m_store, &m_errors, Encoder::Codec(codec));
    QSignalSpy notices(&rig.service, &RecordingService::noticeRequested);
    rig.service.startRecording();
    QCOMPARE(rig.service.recordingStatus(), 1);
    RecordingSink *sink = rig.service.recordingSink();
    const QString path = sink->getFilePath();
    rig.feed(2.0);
    QVERIFY(QDir(folder).removeRecursively());
    const double backAfter = feedUntil(rig, 4.0, [&] {
        QCoreApplication::sendPostedEvents();
        return QFileInfo::exists(path) && !notices.isEmpty();
    });
    QVERIFY2(QFileInfo::exists(path) && backAfter <= 2.0,
        qPrintable(QStringLiteral("back after %1 s").arg(backAfter)));
    QCOMPARE(sink->getFilePath(), path);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().at(1).toString().contains(QStringLiteral("removed")));
    rig.feed(3.0);
    rig.service.requestRecordingStop();
    QVERIFY(rig.feedUntilStopped());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const qint64 frames = wholeFrames(path, codec);
    const QString complaint = oggCheckerComplaint(path, codec);
    QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    QVERIFY2(double(frames) / kRate >= 3.0 - 0.5,
        qPrintable(QStringLiteral("%1 s held").arg(double(frames) / kRate)));
}

ORVIX_TEST_MAIN_APP(TestRecordingService, QCoreApplication)

#include "tst_RecordingService.moc"
