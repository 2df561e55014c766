#pragma once

class AudioProcessor;
class QThread;

// The audio processor and the time-critical thread it runs on: started once,
// stopped at the close (or by the window's destructor) with a bounded wait.
// GUI thread; owned by the main window. The processor's nodes live on its
// thread.
class AudioProcessorHost
{
public:
    // How long a stop waits for the thread before leaving it to the process end.
    static constexpr int kDefaultStopTimeoutMs = 5000;

    AudioProcessorHost() = default;
    AudioProcessorHost(const AudioProcessorHost &) = delete;
    AudioProcessorHost &operator=(const AudioProcessorHost &) = delete;

    // Quits the thread and waits at most timeoutMs; false (and a warning)
    // when it did not finish.
    static bool stopThread(QThread *thread, int timeoutMs);

    void start(float blockDuration);
    // Frees the processor on its own thread and ends the thread; a thread
    // that does not end in time keeps both to the process end.
    void stop();
    void setStopTimeout(int ms) { m_stopTimeoutMs = ms; }

    // A reference, so that the chain made before the start sees the processor.
    AudioProcessor *const &processor() const { return m_processor; }
    QThread *thread() const { return m_thread; }

private:
    AudioProcessor *m_processor = nullptr;
    QThread *m_thread = nullptr;
    int m_stopTimeoutMs = kDefaultStopTimeoutMs;
};
