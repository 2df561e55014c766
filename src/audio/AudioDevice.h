#pragma once

#include "foundation/LastError.h"

#include <portaudio.h>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class AudioDebugRecorder;
class AudioStreamBackend;
class QThread;

// One device of the audio library as the program sees it: name, channel counts,
// supported rates, and the input, output and duplex streams open on it. Turns
// the library's one stream callback into ordered lists of registered callbacks,
// and for input streams can run a watchdog that feeds silence to them when the
// library stops calling back. Operations run on the GUI thread; the static
// callbacks run on the library's callback thread, the watchdog on its own thread.
// Created, filled in and owned by PortAudioWrapper.
class AudioDevice : public QObject, public LastError
{
    Q_OBJECT

public:
    struct CallbackEntry
    {
        PaStreamCallback *callback = nullptr;
        void *userData = nullptr;
    };

    explicit AudioDevice(float bufferDuration, QObject *parent = nullptr);
    ~AudioDevice() override;

    // Atomic: the monitor callback reads it on the callback thread.
    void setBufferDuration(float seconds) { m_bufferDuration.store(seconds); }
    float getBufferDuration() const { return m_bufferDuration.load(); }

    bool hasInput() const { return m_maxInputChannels > 0; }
    bool hasOutput() const { return m_maxOutputChannels > 0; }

    int deviceIndex() const { return m_deviceIndex; }
    QString displayName() const { return m_displayName; }
    QString hostApiName() const { return m_hostApiName; }
    QList<int> inputSampleRates() const { return m_inputSampleRates; }
    QList<int> outputSampleRates() const { return m_outputSampleRates; }
    int maxInputChannels() const { return m_maxInputChannels; }
    int maxOutputChannels() const { return m_maxOutputChannels; }
    int defaultSampleRate() const { return m_defaultSampleRate; }
    int currentSampleRate() const { return m_currentSampleRate; }
    // What its output takes at once, in seconds (on JACK the longest period
    // its server may switch to while the stream runs); 0 when the library
    // does not say.
    double outputPeriodSeconds() const;
    bool isDefaultInput() const { return m_isDefaultInput; }
    bool isDefaultOutput() const { return m_isDefaultOutput; }
    // False once a restart of the audio library no longer lists this device
    // by its display name, or lists it with other channel counts: streams on it
    // are then refused, since the callbacks index by the counts held here.
    bool isAvailable() const { return m_unavailableReason.isEmpty(); }
    // True once a stream of this device did not stop or close in time (its
    // audio server went away): the stream is left to the library, the device
    // refuses new streams, and the wrapper no longer offers it by name.
    bool isLost() const { return m_lost; }
    const std::vector<CallbackEntry> &inputCallbacks() const { return m_inputCallbacks; }
    const std::vector<CallbackEntry> &outputCallbacks() const { return m_outputCallbacks; }

    // The lists are read without a lock on the callback and watchdog threads,
    // so they change only while no stream of this device is open: with one
    // open these refuse, store the reason and return -1; otherwise 0. The
    // result must be looked at: a refused clear keeps the entries of a retired
    // chain, whose nodes are freed later, so stop the streams first.
    [[nodiscard]] int addInputCallback(PaStreamCallback *callback, void *userData);
    [[nodiscard]] int removeInputCallback(PaStreamCallback *callback);
    [[nodiscard]] int clearInputCallbacks();
    [[nodiscard]] int addOutputCallback(PaStreamCallback *callback, void *userData);
    [[nodiscard]] int removeOutputCallback(PaStreamCallback *callback);
    [[nodiscard]] int clearOutputCallbacks();

    // 0 on success, -1 with the reason in LastError.
    int startInputStream(int sampleRate, bool disableDithering);
    int startOutputStream(int sampleRate);
    int startDuplexStream(int sampleRate, bool disableDithering);
    // Always 0; an open handle is always closed, even when the library no
    // longer reports its stream active.
    int stopInputStream();
    int stopOutputStream();
    int stopDuplexStream();

    bool isInputStreamActive() const;
    bool isOutputStreamActive() const;
    bool isDuplexStreamActive() const;
    bool isWatchdogRunning() const { return m_watchdogRunning.load(); }
    // True while any stream handle of this device is open.
    bool hasOpenStream() const;
    // True when a stream handle is open that the library no longer runs
    // (its device went away under it).
    bool hasStoppedStream() const;

    // Set by the owner (loopback capture devices): starting an input stream
    // then also starts the watchdog.
    bool watchdogEnabled = false;

private:
    friend class PortAudioWrapper;

    enum class Kind { Input, Output, Duplex };

    int startStream(Kind kind, int sampleRate, bool disableDithering);
    QString channelsChangedMessage(int inputChannels, int outputChannels) const;
    void closeHandle(PaStream *&handle, const char *stoppedLine);
    // Stops and closes on a worker with a deadline; false when the stream was
    // left to the library and the device is given up.
    bool releaseStream(PaStream *stream, bool abortFirst);
    bool refuseWhileOpen(const QString &method);
    void startWatchdog();
    void stopWatchdog();
    void watchdogThreadFunc();
    void writeInputTaps(const void *input, unsigned long frameCount);
    bool enterCallback();
    void leaveCallback();
    static void callEntries(const std::vector<CallbackEntry> &entries, const void *input,
        void *output, unsigned long frameCount, const PaStreamCallbackTimeInfo *timeInfo,
        PaStreamCallbackFlags statusFlags, AudioDevice *device);

    static int inputCallback(const void *input, void *output, unsigned long frameCount,
        const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags,
        void *userData);
    static int outputCallback(const void *input, void *output, unsigned long frameCount,
        const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags,
        void *userData);
    static int duplexCallback(const void *input, void *output, unsigned long frameCount,
        const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags,
        void *userData);

    int m_deviceIndex = -1;
    QString m_displayName;
    QString m_hostApiName;
    QList<int> m_inputSampleRates;
    QList<int> m_outputSampleRates;
    int m_maxInputChannels = 0;
    int m_maxOutputChannels = 0;
    int m_defaultSampleRate = 0;
    int m_currentSampleRate = 0;
    bool m_isDefaultInput = false;
    bool m_isDefaultOutput = false;
    // Empty while the device is available; set by PortAudioWrapper::reinit.
    QString m_unavailableReason;
    bool m_lost = false;
    PaStream *m_inputStream = nullptr;
    PaStream *m_outputStream = nullptr;
    PaStream *m_duplexStream = nullptr;
    std::vector<CallbackEntry> m_inputCallbacks;
    std::vector<CallbackEntry> m_outputCallbacks;
    float m_watchdogFactor = 5.0f;
    AudioDebugRecorder *m_debugRecorder = nullptr;
    AudioStreamBackend *m_backend = nullptr;
    std::atomic<float> m_bufferDuration { 0.0f };
    std::atomic<bool> m_callbackAlive { false };
    // A stream left to the library may still call back; once one is, every
    // callback of this device returns at once, and the callbacks running
    // are counted so that the lists change only after the last has left.
    std::atomic<bool> m_streamLeftBehind { false };
    std::atomic<int> m_callbacksRunning { 0 };
    QElapsedTimer m_watchdogTimer;
    std::unique_ptr<QThread> m_watchdogThread;
    std::atomic<bool> m_watchdogRunning { false };
    int m_watchdogFrames = 0;
    // The buffer duration of the stream the watchdog watches, fixed when it starts.
    float m_watchdogBufferDuration = 0.0f;
    std::vector<std::vector<float>> m_silenceBuffers;
    std::vector<const float *> m_silencePointers;
};
