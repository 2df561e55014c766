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
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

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
    QDateTime now { QDate(2026, 3, 1), QTime(20, 0) };
    qint64 fedFrames = 0;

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
        h.setRecordingBusEncoder = [rig](Encoder *encoder) { rig->encoder = encoder; };
        h.recordingChannels = [] { return kChannels; };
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

private:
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

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestRecordingService, QCoreApplication)
#include "tst_RecordingService.moc"
