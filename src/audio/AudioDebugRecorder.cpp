/*
 * Records raw float samples from fixed tap points into one file per tap. start() opens the whole
 * set and only then raises the enabled flag, which callers can poll without a lock before handing
 * samples to writeTap(). stop() goes the other way: it lowers the flag, then closes the files
 * under the mutex. That mutex guards the file array and m_filesOpen, so a write in progress
 * finishes before its file goes away, and a later one finds the set closed and returns 0.
 */
#include "audio/AudioDebugRecorder.h"

#include "settings/SettingsManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

namespace {
// Indexed directly by the Tap value, so the order here must match the enum. A swapped pair would
// put samples in the wrong file without any error.
const char *const kTapNames[AudioDebugRecorder::TapCount] = {
    "PACallbackDebugFileCH1",
    "PACallbackDebugFileCH2",
    "input1CBDebugFileCH1",
    "input1CBDebugFileCH2",
    "input2CBDebugFileCH1",
    "input2CBDebugFileCH2",
    "srcNodeDebugFileCH1",
    "srcNodeDebugFileCH2",
    "mixerNodeDebugFileCH1",
    "mixerNodeDebugFileCH2",
    "vst3BeforeProcessingDebugFileCH1",
    "vst3BeforeProcessingDebugFileCH2",
    "vst3AfterProcessingDebugFileCH1",
    "vst3AfterProcessingDebugFileCH2",
};
const char *const kDebugFolder = "ORVIX_audio_debug";
} // namespace

AudioDebugRecorder::AudioDebugRecorder() = default;

// Uses the same order as stop(): the flag first, so that pollers back off, then the files.
AudioDebugRecorder::~AudioDebugRecorder()
{
    m_enabled.store(false, std::memory_order_release);
    closeFiles();
}

AudioDebugRecorder *AudioDebugRecorder::instance()
{
    static AudioDebugRecorder recorder;
    return &recorder;
}

// Tap 0 gives "PACallbackDebugFileCH1.rawAudio"; a negative value or TapCount itself gives an
// empty string.
QString AudioDebugRecorder::tapFileName(Tap tap)
{
    if (tap < 0 || tap >= TapCount)
        return {};
    return QLatin1String(kTapNames[tap]) + QLatin1String(".rawAudio");
}

QString AudioDebugRecorder::debugDirectoryPath()
{
    const QString instanceDir = SettingsManager::instance()->getInstanceDirectory();
    if (!instanceDir.isEmpty())
        return QDir(instanceDir).filePath(QLatin1String(kDebugFolder));

    // Without an instance directory the folder becomes a sibling of the application's local data
    // directory: /a/b leads to a folder inside /a.
    const QString localData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!localData.isEmpty()) {
        QDir parent(localData);
        parent.cdUp();
        return QDir::cleanPath(parent.absolutePath() + QLatin1Char('/')
                               + QLatin1String(kDebugFolder));
    }

    const QString text = QObject::tr("Could not resolve directory for storing debug files.");
    // A message box needs the widget application; without one the warning is
    // logged instead of crashing the caller.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Warning, QObject::tr("Warning"), text, QMessageBox::Ok);
        box.exec();
    } else {
        qWarning().noquote() << text;
    }
    return {};
}

// When the files are already open, openFiles() returns 0 without touching them, so a repeated
// start keeps what has been recorded so far.
int AudioDebugRecorder::start()
{
    if (openFiles() != 0)
        return 1;
    m_enabled.store(true, std::memory_order_release);
    return 0;
}

void AudioDebugRecorder::stop()
{
    m_enabled.store(false, std::memory_order_release);
    closeFiles();
}

// The lock is held only for the check and the final hand-over, so writeTap() is not blocked while
// directories and files are created.
int AudioDebugRecorder::openFiles()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_filesOpen)
            return 0;
    }
    const QString dirPath = debugDirectoryPath();
    if (dirPath.isEmpty())
        return 1;
    QDir dir(dirPath);
    if (!dir.exists() && !QDir().mkpath(dirPath)) {
        setLastError(QStringLiteral("Error creating debug directory: ") + dirPath, 1,
                     LOG_CRITICAL);
        return 1;
    }

    // The set is built in a local array, so a failure part way leaves the members as they were.
    std::array<std::unique_ptr<QFile>, TapCount> files;
    for (int t = 0; t < TapCount; ++t) {
        const QString fileName = tapFileName(Tap(t));
        auto file = std::make_unique<QFile>(dir.filePath(fileName));
        // Truncate discards the samples of an earlier recording with the same name.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            setLastError(QStringLiteral("Error opening ") + fileName, 1, LOG_CRITICAL);
            for (auto &opened : files) {
                if (opened)
                    opened->close();
                opened.reset();
            }
            return 1;
        }
        files[t] = std::move(file);
    }

    std::lock_guard<std::mutex> guard(m_lock);
    m_tapFiles = std::move(files);
    m_filesOpen = true;
    return 0;
}

void AudioDebugRecorder::closeFiles()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_filesOpen)
        return;
    m_filesOpen = false;
    for (auto &file : m_tapFiles) {
        if (file)
            file->close();
        file.reset();
    }
}

// A closed set, a bad tap, null samples or a count below 1 all yield 0.
int AudioDebugRecorder::writeTap(Tap tap, const float *samples, int sampleCount)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_filesOpen || tap < 0 || tap >= TapCount || !samples || sampleCount <= 0)
        return 0;
    QFile *file = m_tapFiles[tap].get();
    if (!file || !file->isOpen())
        return 0;
    const qint64 written = file->write(reinterpret_cast<const char *>(samples),
                                       qint64(sampleCount) * qint64(sizeof(float)));
    // Converts bytes back to samples: 480 floats are 1920 bytes, and 1920 / 4 is 480. A failed
    // write reports -1 and becomes 0.
    return written > 0 ? int(written / 4) : 0;
}
