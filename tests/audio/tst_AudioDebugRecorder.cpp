/*
 * Starts and stops the one recorder of the process and reads back the files it leaves. Each test
 * gets an instance directory from init(), which decides where the files go, and cleanup() stops
 * the recorder and removes the folder so that no tap data reaches the next test. Taps are written
 * directly through writeTap or by a source node that is fed a block, and sizes are checked at four
 * bytes per sample after stop().
 */
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/AudioDebugRecorder.h"
#include "settings/SettingsManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

// The process-wide debug tap recorder: where it writes, what start and stop do
// to the files, and how a file that cannot be opened is reported.
class TestAudioDebugRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void withoutInstanceLivesBesideLocalData();
    void recordsTapsInInstanceDirectory();
    void secondStartKeepsFiles();
    void unopenableFileIsReportedAndNothingStaysOpen_data();
    void unopenableFileIsReportedAndNothingStaysOpen();

private:
    // One directory for the whole run; only the debug folder inside it is removed between tests.
    QTemporaryDir m_instance;
};

void TestAudioDebugRecorder::init()
{
    SettingsManager::instance()->setInstanceDirectory(m_instance.path());
}

void TestAudioDebugRecorder::cleanup()
{
    // Comes before the removal so that no file is still open, also when a test ended early at a
    // failed check.
    AudioDebugRecorder::instance()->stop();
    QDir(m_instance.filePath("ORVIX_audio_debug")).removeRecursively();
}

void TestAudioDebugRecorder::withoutInstanceLivesBesideLocalData()
{
    SettingsManager::instance()->setInstanceDirectory(QString());
    QDir local(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // The expected folder is a neighbour of the application's data folder, not a child of it.
    local.cdUp();
    QCOMPARE(AudioDebugRecorder::debugDirectoryPath(), local.absoluteFilePath("ORVIX_audio_debug"));
}

void TestAudioDebugRecorder::recordsTapsInInstanceDirectory()
{
    AudioDebugRecorder *recorder = AudioDebugRecorder::instance();
    const QString dir = m_instance.filePath("ORVIX_audio_debug");
    QCOMPARE(AudioDebugRecorder::debugDirectoryPath(), dir);
    QVERIFY(!recorder->isEnabled());
    QCOMPARE(recorder->start(), 0);
    QVERIFY(recorder->isEnabled());

    // A stereo source writes both source taps, 4 samples per block.
    APBufferSourceNode source(1000, 2, 0.004f);
    feedBlock(&source, {QVector<float>(4, 0.5f), QVector<float>(4, -0.5f)});
    const float samples[3] = {1, 2, 3};
    QCOMPARE(recorder->writeTap(AudioDebugRecorder::PACallbackDebugFileCH1, samples, 3), 3);
    recorder->stop();
    QVERIFY(!recorder->isEnabled());
    // A write after stop reports 0 samples, and the 12 bytes checked below confirm that the file
    // did not grow.
    QCOMPARE(recorder->writeTap(AudioDebugRecorder::PACallbackDebugFileCH1, samples, 3), 0);

    const QStringList files = QDir(dir).entryList({"*.rawAudio"}, QDir::Files);
    // Start creates a file for each tap, so those that got no samples exist with size 0.
    QCOMPARE(files.size(), 14);
    QCOMPARE(QFileInfo(dir + "/srcNodeDebugFileCH1.rawAudio").size(), 16);
    QCOMPARE(QFileInfo(dir + "/srcNodeDebugFileCH2.rawAudio").size(), 16);
    QCOMPARE(QFileInfo(dir + "/PACallbackDebugFileCH1.rawAudio").size(), 12);
    QCOMPARE(QFileInfo(dir + "/PACallbackDebugFileCH2.rawAudio").size(), 0);
    QCOMPARE(QFileInfo(dir + "/vst3AfterProcessingDebugFileCH2.rawAudio").size(), 0);
    QFile tap(dir + "/srcNodeDebugFileCH2.rawAudio");
    QVERIFY(tap.open(QIODevice::ReadOnly));
    // Index 3 is the last of the four samples; reading it as a float shows the file holds bare
    // samples with no header.
    QCOMPARE(reinterpret_cast<const float *>(tap.readAll().constData())[3], -0.5f);
}

void TestAudioDebugRecorder::secondStartKeepsFiles()
{
    AudioDebugRecorder *recorder = AudioDebugRecorder::instance();
    QCOMPARE(recorder->start(), 0);
    const float samples[2] = {1, 2};
    QCOMPARE(recorder->writeTap(AudioDebugRecorder::mixerNodeDebugFileCH1, samples, 2), 2);
    // Starting while enabled succeeds but must not open the files anew: 2 + 2 samples give 16
    // bytes, whereas a truncated file would hold 8.
    QCOMPARE(recorder->start(), 0);
    QCOMPARE(recorder->writeTap(AudioDebugRecorder::mixerNodeDebugFileCH1, samples, 2), 2);
    recorder->stop();
    QCOMPARE(QFileInfo(m_instance.filePath("ORVIX_audio_debug/mixerNodeDebugFileCH1.rawAudio")).size(), 16);
}

void TestAudioDebugRecorder::unopenableFileIsReportedAndNothingStaysOpen_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("first file") << "PACallbackDebugFileCH1.rawAudio";
    // A failure this late leaves files that were opened before it, and these have to be closed
    // again.
    QTest::newRow("tenth file") << "mixerNodeDebugFileCH2.rawAudio";
}

void TestAudioDebugRecorder::unopenableFileIsReportedAndNothingStaysOpen()
{
    QFETCH(QString, blocked);
    // A folder in the file's place cannot be opened for writing.
    QVERIFY(QDir().mkpath(m_instance.filePath("ORVIX_audio_debug/" + blocked)));
    AudioDebugRecorder *recorder = AudioDebugRecorder::instance();
    // Failure is a positive 1 here, the same value as the error code.
    QCOMPARE(recorder->start(), 1);
    QVERIFY(!recorder->isEnabled());
    QCOMPARE(recorder->getLastErrorMessage(), "Error opening " + blocked);
    QCOMPARE(recorder->getLastErrorCode(), 1);
    const float sample = 1.0f;
    // This tap is not the blocked one in either row, so 0 means that recording is off as a whole,
    // not just for the file that failed.
    QCOMPARE(recorder->writeTap(AudioDebugRecorder::PACallbackDebugFileCH2, &sample, 1), 0);
}

ORVIX_TEST_MAIN_APP(TestAudioDebugRecorder, QCoreApplication)
#include "tst_AudioDebugRecorder.moc"
