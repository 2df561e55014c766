#pragma once

#include "foundation/LastError.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

class QFile;

// Process-wide recorder of raw float32 debug taps (one channel per file) along
// the input path. start/stop run on the GUI thread; writeTap runs on device
// callback threads and the audio processor thread, serialised with closing by
// one lock. A function-local static owns the one instance.
class AudioDebugRecorder : public LastError
{
public:
    enum Tap : int {
        PACallbackDebugFileCH1 = 0,
        PACallbackDebugFileCH2,
        input1CBDebugFileCH1,
        input1CBDebugFileCH2,
        input2CBDebugFileCH1,
        input2CBDebugFileCH2,
        srcNodeDebugFileCH1,
        srcNodeDebugFileCH2,
        mixerNodeDebugFileCH1,
        mixerNodeDebugFileCH2,
        vst3BeforeProcessingDebugFileCH1,
        vst3BeforeProcessingDebugFileCH2,
        vst3AfterProcessingDebugFileCH1,
        vst3AfterProcessingDebugFileCH2,
        TapCount
    };

    static AudioDebugRecorder *instance();

    // 0 on success, 1 on failure (reason in LastError or shown to the user).
    int start();
    void stop();
    bool isEnabled() const { return m_enabled.load(std::memory_order_acquire); }
    // Samples written; 0 while the files are not open.
    int writeTap(Tap tap, const float *samples, int sampleCount);

    static QString debugDirectoryPath();
    static QString tapFileName(Tap tap);

    AudioDebugRecorder(const AudioDebugRecorder &) = delete;
    AudioDebugRecorder &operator=(const AudioDebugRecorder &) = delete;
    ~AudioDebugRecorder();

private:
    AudioDebugRecorder();
    int openFiles();
    void closeFiles();

    std::array<std::unique_ptr<QFile>, TapCount> m_tapFiles;
    std::atomic<bool> m_enabled{false};
    bool m_filesOpen = false;
    std::mutex m_lock;
};
