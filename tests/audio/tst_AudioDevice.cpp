/*
 * Opens streams of AudioDevice on a fake audio library and checks what the device asks of the
 * library and what it passes to its callbacks. The callbacks at the top log each call in a shared
 * list; a test starts a stream, delivers blocks by hand and then reads the list through calls(),
 * tags() or countSilent(). Calls may also come from the input watchdog's own timing, so a mutex
 * guards the list. Before each test init() clears it and builds a new library and wrapper, and
 * cleanup() checks that destroying the wrapper closed every stream.
 */
#include "MessageCapture.h"
#include "TestGuard.h"

#include "audio/AudioDebugRecorder.h"
#include "audio/AudioDevice.h"
#include "FakeAudioBackend.h"
#include "audio/PortAudioWrapper.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>

#include <cmath>

namespace {

// What the registered callbacks saw, from whichever thread called them.
struct CallRecord
{
    char tag;
    AudioDevice *device;
    unsigned long frames;
    bool hasInput;
    bool hasOutput;
    // Stays 0 when there was no input buffer.
    float firstInputSample;
    // Starts as true and is cleared by the first non-zero sample, so it is also true for a call
    // without input; read it together with hasInput.
    bool inputAllZero;
    PaStreamCallbackFlags flags;
    // Milliseconds on g_clock, which init() restarts for each test.
    qint64 atMs;
};

// Guards g_calls, which the callbacks append to while the test reads it.
QMutex g_mutex;
QList<CallRecord> g_calls;
QElapsedTimer g_clock;

// Logs one callback call. The samples are examined before the lock is taken, because the buffers
// are valid during the call, so the lock covers just the append.
void record(char tag, const void *input, void *output, unsigned long frames,
    PaStreamCallbackFlags flags, void *device)
{
    auto *dev = static_cast<AudioDevice *>(device);
    CallRecord call { tag, dev, frames, input != nullptr, output != nullptr, 0.0f, true, flags,
        g_clock.elapsed() };
    if (input) {
        const auto *channels = static_cast<const float *const *>(input);
        call.firstInputSample = channels[0][0];
        // Looks at every input channel of the device, so a single non-zero sample in the second
        // channel is enough to tell a delivered block from injected silence.
        for (int c = 0; c < dev->maxInputChannels(); ++c) {
            for (unsigned long i = 0; i < frames; ++i)
                call.inputAllZero = call.inputAllZero && channels[c][i] == 0.0f;
        }
    }
    QMutexLocker locker(&g_mutex);
    g_calls.append(call);
}

int callbackA(const void *in, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags flags, void *device)
{
    record('A', in, out, frames, flags, device);
    return paAbort; // ignored by the device
}

int callbackB(const void *in, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags flags, void *device)
{
    record('B', in, out, frames, flags, device);
    return paContinue;
}

// Stands in for the monitor output: writes 0.25 to every output channel.
int monitorCallback(const void *in, void *out, unsigned long frames,
    const PaStreamCallbackTimeInfo *, PaStreamCallbackFlags flags, void *device)
{
    // Writes to the output without testing for null, so this function belongs in the output list,
    // whose callbacks run with an output buffer.
    record('M', in, out, frames, flags, device);
    auto *channels = static_cast<float **>(out);
    for (int c = 0; c < static_cast<AudioDevice *>(device)->maxOutputChannels(); ++c)
        std::fill(channels[c], channels[c] + frames, 0.25f);
    return paContinue;
}

QList<CallRecord> calls()
{
    QMutexLocker locker(&g_mutex);
    // A copy of its own: the callback threads append to the shared list.
    return QList<CallRecord>(g_calls.cbegin(), g_calls.cend());
}

// The order of calls as text, one letter per call: "ABAM" is A, B, A, then the monitor.
QString tags()
{
    QString text;
    for (const CallRecord &call : calls())
        text.append(QLatin1Char(call.tag));
    return text;
}

int countSilent()
{
    int n = 0;
    for (const CallRecord &call : calls())
        n += (call.hasInput && call.inputAllZero) ? 1 : 0;
    return n;
}

} // namespace

// One audio device's streams, callback lists and input watchdog, on a scripted
// audio library that delivers blocks only when the test says so.
class TestAudioDevice : public QObject
{
    Q_OBJECT

private:
    // The wrapper holds a plain pointer to the fake library, so the library is declared first and
    // outlives it.
    std::unique_ptr<FakeAudioBackend> m_fake;
    std::unique_ptr<PortAudioWrapper> m_wrapper;

    // Device 0 "[ALSA] Card": 2 in / 2 out at 44100/48000 in, 44100/48000 out.
    // Device 1 "[ALSA] Mono": 1 in, 48000 only; device 2 "[ALSA] Out": output at 32000, 48000.
    AudioDevice *device(const QString &name, float bufferDuration = 0.05f)
    {
        // Set before the lookup so that the device works with the test's block length; the frame
        // counts checked below depend on it.
        m_wrapper->setBufferDuration(bufferDuration);
        AudioDevice *found = m_wrapper->getDevice(name, 0);
        // A name that is not found under 0 is looked up under 1, which lets one helper serve input
        // and output devices.
        return found ? found : m_wrapper->getDevice(name, 1);
    }

private slots:
    void init()
    {
        {
            // Taken in a scope of its own, so it is released before the wrapper is built.
            QMutexLocker locker(&g_mutex);
            g_calls.clear();
        }
        g_clock.start();
        m_fake = std::make_unique<FakeAudioBackend>();
        // The card takes 44100 Hz on input but not on output. The rows that refuse 44100 for
        // output and duplex rely on this.
        m_fake->addDevice(
            QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 44100, 48000 }, { 48000 });
        m_fake->addDevice(QStringLiteral("ALSA"), QStringLiteral("Mono"), 1, 0, { 48000 }, {});
        m_fake->addDevice(
            QStringLiteral("ALSA"), QStringLiteral("Out"), 0, 2, {}, { 32000, 48000 });
        m_wrapper = std::make_unique<PortAudioWrapper>(0.05f, nullptr, m_fake.get());
        QCOMPARE(m_wrapper->init(), 0);
        QCOMPARE(m_wrapper->evalAvailableDevices(false, false), 0);
    }

    void cleanup()
    {
        // Has to come before the count: destroying the wrapper with its devices is what must close
        // the streams a test left open. The library goes last because the count is read from it.
        m_wrapper.reset();
        QCOMPARE(m_fake->openStreamCount(), 0);
        m_fake.reset();
    }

    void rejectsRatesTheDeviceLacks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("message");
        QTest::newRow("input") << "input" << 32000
                               << "AudioDevice::startInputStream: Audio device does not support "
                                  "requested sample rate (32000)";
        QTest::newRow("output") << "output" << 44100
                                << "AudioDevice::startOutputStream: Audio device does not support "
                                   "requested sample rate (44100)";
        // Duplex needs a rate that both directions support, so one that only the input has is
        // refused.
        QTest::newRow("duplex with input-only rate")
            << "duplex" << 44100
            << "AudioDevice::startDuplexStream: Audio device does not support requested sample "
               "rate (44100) for duplex operation";
    }

    void rejectsRatesTheDeviceLacks()
    {
        QFETCH(QString, kind);
        QFETCH(int, rate);
        QFETCH(QString, message);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        // The text must match in full, and the test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
        const int result = kind == QLatin1String("input") ? card->startInputStream(rate, false)
            : kind == QLatin1String("output")             ? card->startOutputStream(rate)
                                                          : card->startDuplexStream(rate, false);
        QCOMPARE(result, -1);
        QCOMPARE(card->getLastErrorCode(), 1);
        QCOMPARE(card->getLastErrorMessage(), message);
        // The rate is checked before the library is asked, so not even a failed stream was
        // created.
        QVERIFY(m_fake->streams().empty());
        QVERIFY(!card->hasOpenStream());
        QCOMPARE(card->currentSampleRate(), 0);
    }

    void streamTakesPlanarFloatAtTheBufferDuration_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<float>("duration");
        QTest::addColumn<int>("frames");
        QTest::newRow("48000 at 50 ms") << 48000 << 0.05f << 2400;
        QTest::newRow("48000 at 10 ms") << 48000 << 0.01f << 480;
        QTest::newRow("44100 at 50 ms") << 44100 << 0.05f << 2205;
        // 44100 Hz for 20.5 ms is 904.05 frames, which becomes 904.
        QTest::newRow("44100 at 20.5 ms, rounded") << 44100 << 0.0205f << 904;
        QTest::newRow("48000 at 0.5 ms") << 48000 << 0.0005f << 24;
    }

    void streamTakesPlanarFloatAtTheBufferDuration()
    {
        QFETCH(int, rate);
        QFETCH(float, duration);
        QFETCH(int, frames);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"), duration);
        QCOMPARE(card->startInputStream(rate, false), 0);
        const FakeAudioBackend::Stream *stream = m_fake->lastStream();
        // The block length in frames is the rate times the duration, for example 48000 * 0.05 =
        // 2400.
        QCOMPARE(int(stream->framesPerBuffer), frames);
        QCOMPARE(stream->sampleFormat, PaSampleFormat(0x80000001));
        QCOMPARE(stream->inputChannels, 2);
        QCOMPARE(stream->outputChannels, 0);
        QCOMPARE(stream->sampleRate, double(rate));
        // Non-zero only after a successful start; after a refused one it reads 0, as the test
        // above checks.
        QCOMPARE(card->currentSampleRate(), rate);
        QVERIFY(card->isInputStreamActive());
    }

    void ditheringFlag_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("disableDithering");
        QTest::addColumn<int>("flags");
        QTest::newRow("input, dither off") << "input" << true << 2;
        QTest::newRow("input, dither on") << "input" << false << 0;
        QTest::newRow("duplex, dither off") << "duplex" << true << 2;
        // startOutputStream has no dithering argument, so the true in this row has no effect and
        // the flags stay 0.
        QTest::newRow("output never") << "output" << true << 0;
    }

    void ditheringFlag()
    {
        QFETCH(QString, kind);
        QFETCH(bool, disableDithering);
        QFETCH(int, flags);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        const int result = kind == QLatin1String("input")
            ? card->startInputStream(48000, disableDithering)
            : kind == QLatin1String("output") ? card->startOutputStream(48000)
                                              : card->startDuplexStream(48000, disableDithering);
        QCOMPARE(result, 0);
        QCOMPARE(int(m_fake->lastStream()->flags), flags);
    }

    void libraryFailuresLeaveNothingOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<QString>("message");
        QTest::newRow("input open")
            << "input" << true
            << "AudioDevice::startInputStream: Pa_OpenStream failed: Fake error -9985";
        QTest::newRow("duplex open")
            << "duplex" << true
            << "AudioDevice::startDuplexStream: Pa_OpenStream (duplex) failed: Fake error -9985";
        // These rows fail after the stream was opened, so the device has one to get rid of; in the
        // open rows there is none.
        QTest::newRow("output start")
            << "output" << false
            << "AudioDevice::startOutputStream: Pa_StartStream failed: Fake error -9985";
        QTest::newRow("duplex start")
            << "duplex" << false
            << "AudioDevice::startDuplexStream: Pa_StartStream (duplex) failed: Fake error -9985";
    }

    void libraryFailuresLeaveNothingOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, failOpen);
        QFETCH(QString, message);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        // One step is made to fail per row, and the message names that step.
        if (failOpen)
            m_fake->setOpenError(paDeviceUnavailable);
        else
            m_fake->setStartError(paDeviceUnavailable);
        QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
        const int result = kind == QLatin1String("input") ? card->startInputStream(48000, false)
            : kind == QLatin1String("output")             ? card->startOutputStream(48000)
                                                          : card->startDuplexStream(48000, false);
        QCOMPARE(result, -1);
        QCOMPARE(card->getLastErrorMessage(), message);
        QCOMPARE(m_fake->openStreamCount(), 0);
        // The device must forget the stream too, or a later start would be refused as already
        // open.
        QVERIFY(!card->hasOpenStream());
        // With a failed open there is no stream that could have been aborted.
        if (!failOpen)
            QVERIFY(m_fake->lastStream()->aborted);
    }

    void callbacksRunInListOrderWithTheDeviceLast()
    {
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"), 0.01f);
        // Two different addresses as user data, so the two entries for callbackA can be told apart
        // after one is removed.
        int first = 1;
        int second = 2;
        QCOMPARE(card->addInputCallback(&callbackA, &first), 0);
        QCOMPARE(card->addInputCallback(&callbackB, nullptr), 0);
        QCOMPARE(card->addInputCallback(&callbackA, &second), 0);
        QCOMPARE(card->addOutputCallback(&monitorCallback, nullptr), 0);

        QCOMPARE(card->startInputStream(48000, false), 0);
        QVERIFY(m_fake->deliverBlock(m_fake->lastStream(), 0.5f));
        // The monitor callback is registered but missing here: a pure input stream runs the input
        // list alone.
        QCOMPARE(tags(), QStringLiteral("ABA"));
        for (const CallRecord &call : calls()) {
            // Callbacks get the device as user data, not the pointer given when they were
            // registered. That pointer stays in the list entry.
            QCOMPARE(call.device, card);
            QCOMPARE(call.frames, 480ul);
            QVERIFY(call.hasInput);
            QVERIFY(!call.hasOutput);
            QCOMPARE(call.firstInputSample, 0.5f);
        }
        // The registered callback's paAbort did not end the stream.
        QVERIFY(m_fake->deliverBlock(m_fake->lastStream(), 0.5f));
        QCOMPARE(card->stopInputStream(), 0);

        // Duplex: the input list, then the output list, the same arguments.
        {
            QMutexLocker locker(&g_mutex);
            // The two input blocks have logged six calls, which must not mix with the duplex
            // order.
            g_calls.clear();
        }
        QCOMPARE(card->startDuplexStream(48000, false), 0);
        FakeAudioBackend::Stream *duplex = m_fake->lastStream();
        QVERIFY(m_fake->deliverBlock(duplex, 0.5f));
        QCOMPARE(tags(), QStringLiteral("ABAM"));
        for (const CallRecord &call : calls())
            QVERIFY(call.hasInput && call.hasOutput);
        for (const auto &channel : duplex->outputBuffers)
            QVERIFY(
                std::all_of(channel.begin(), channel.end(), [](float v) { return v == 0.25f; }));
        // The watchdog is for pure input streams.
        QVERIFY(!card->isWatchdogRunning());
        // The removals below need this: the lists cannot change while a stream is open.
        QCOMPARE(card->stopDuplexStream(), 0);

        // Removing a function registered twice takes out the earlier entry.
        QCOMPARE(card->removeInputCallback(&callbackA), 0);
        QCOMPARE(card->inputCallbacks().size(), std::size_t(2));
        // From A, B, A the first went, so B leads and the remaining A is the one with the second
        // pointer.
        QVERIFY(card->inputCallbacks()[0].callback == &callbackB);
        QCOMPARE(card->inputCallbacks()[1].userData, static_cast<void *>(&second));
        // Removing a function that is not in the list is no error and leaves the list as it was.
        QCOMPARE(card->removeInputCallback(&monitorCallback), 0);
        QCOMPARE(card->inputCallbacks().size(), std::size_t(2));
        QCOMPARE(card->clearInputCallbacks(), 0);
        QCOMPARE(card->clearOutputCallbacks(), 0);
        QVERIFY(card->inputCallbacks().empty() && card->outputCallbacks().empty());
    }

    void callbackListsStayFixedWhileAStreamRuns()
    {
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        QCOMPARE(card->addInputCallback(&callbackA, nullptr), 0);
        QCOMPARE(card->startDuplexStream(48000, false), 0);

        // Announced before each refused call, since one expected message covers one warning.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("cannot change while a stream")));
        QCOMPARE(card->addInputCallback(&callbackB, nullptr), -1);
        QVERIFY(card->getLastErrorMessage().startsWith(
            QStringLiteral("AudioDevice::addInputCallback: ")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("cannot change while a stream")));
        QCOMPARE(card->clearInputCallbacks(), -1);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("cannot change while a stream")));
        QCOMPARE(card->addOutputCallback(&monitorCallback, nullptr), -1);
        // Still the single entry from before: neither the add nor the clear took effect.
        QCOMPARE(card->inputCallbacks().size(), std::size_t(1));
        QVERIFY(card->outputCallbacks().empty());

        QCOMPARE(card->stopDuplexStream(), 0);
        // The same call that was refused above succeeds once the stream is stopped.
        QCOMPARE(card->addInputCallback(&callbackB, nullptr), 0);
        QCOMPARE(card->inputCallbacks().size(), std::size_t(2));
    }

    void stopClosesAStreamWhoseDeviceVanished()
    {
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        QCOMPARE(card->startInputStream(48000, false), 0);
        FakeAudioBackend::Stream *stream = m_fake->lastStream();
        // The stream ends without the device having asked for it. It is then inactive but still
        // open, and both states have to be handled.
        m_fake->stopOnItsOwn(stream);
        QVERIFY(!card->isInputStreamActive());

        MessageCapture log;
        QCOMPARE(card->stopInputStream(), 0);
        QVERIFY(stream->closed);
        // There is nothing left to abort in a stream that has already ended; it only needs
        // closing.
        QVERIFY(!stream->aborted);
        QCOMPARE(m_fake->openStreamCount(), 0);
        // A second stop succeeds and does nothing, which is why the log line below is counted
        // once.
        QCOMPARE(card->stopInputStream(), 0);
        QCOMPARE(
            log.count(QtInfoMsg, QStringLiteral("Input stream for device [ALSA] Card stopped.")),
            1);

        // The device is free again.
        QCOMPARE(card->startInputStream(48000, false), 0);
        QVERIFY(card->isInputStreamActive());
    }

    void stoppingInputOrOutputEndsTheDuplexStream_data()
    {
        QTest::addColumn<bool>("viaInput");
        QTest::newRow("stopInputStream") << true;
        QTest::newRow("stopOutputStream") << false;
    }

    void stoppingInputOrOutputEndsTheDuplexStream()
    {
        QFETCH(bool, viaInput);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"));
        QCOMPARE(card->startDuplexStream(48000, false), 0);
        QVERIFY(card->isDuplexStreamActive());
        // A duplex stream counts as input and as output, so all three queries are true for it.
        QVERIFY(card->isInputStreamActive());
        QVERIFY(card->isOutputStreamActive());
        FakeAudioBackend::Stream *stream = m_fake->lastStream();

        MessageCapture log;
        QCOMPARE(viaInput ? card->stopInputStream() : card->stopOutputStream(), 0);
        // A running stream is aborted first and then closed, unlike the one above that had ended
        // on its own.
        QVERIFY(stream->aborted && stream->closed);
        QVERIFY(!card->isDuplexStreamActive());
        QVERIFY(!card->hasOpenStream());
        // The message names the duplex stream even when the stop came through the input or output
        // method.
        QCOMPARE(
            log.count(QtInfoMsg, QStringLiteral("Duplex stream for device [ALSA] Card stopped.")),
            1);
    }

    void secondStartOfTheSameKindIsRefused()
    {
        AudioDevice *out = device(QStringLiteral("[ALSA] Out"));
        QCOMPARE(out->startOutputStream(48000), 0);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("already open")));
        QCOMPARE(out->startOutputStream(48000), -1);
        // The first stream is kept: the refusal neither closes it nor leaves a second one behind.
        QCOMPARE(m_fake->openStreamCount(), 1);
    }

    void watchdogFeedsSilenceWhileTheLibraryIsIdle()
    {
        // 20 ms blocks: polled every 20 ms, idle after 100 ms.
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"), 0.02f);
        // Set before the start, which is when the watchdog is launched.
        card->watchdogEnabled = true;
        QCOMPARE(card->addInputCallback(&callbackA, nullptr), 0);
        MessageCapture log;
        const QString idle
            = QStringLiteral("Watchdog: PortAudio idle for device [ALSA] Card, injecting silence");
        const QString resumed = QStringLiteral(
            "Watchdog: PortAudio resumed for device [ALSA] Card, stopping silence injection");

        // Read before the start, so the time up to the first silent block can only come out longer
        // than the real wait, never shorter.
        const qint64 startedAt = g_clock.elapsed();
        QCOMPARE(card->startInputStream(48000, false), 0);
        QVERIFY(card->isWatchdogRunning());
        // The time-out is five block lengths: 5 * 20 ms = 100 ms.
        QCOMPARE(
            log.count(QtInfoMsg,
                QStringLiteral(
                    "Input callback watchdog started for device [ALSA] Card (timeout: 100.0 ms)")),
            1);
        // No block has been delivered yet, so all records up to here come from the watchdog.
        QTRY_VERIFY_WITH_TIMEOUT(countSilent() >= 3, 2000);
        const QList<CallRecord> silent = calls();
        QVERIFY(silent.first().atMs - startedAt >= 100);
        for (const CallRecord &call : silent) {
            QCOMPARE(call.device, card);
            // Injected blocks are as long as real ones: 48000 Hz for 20 ms is 960 frames.
            QCOMPARE(call.frames, 960ul);
            QVERIFY(call.inputAllZero);
            QVERIFY(!call.hasOutput);
            QCOMPARE(call.flags, PaStreamCallbackFlags(0));
        }
        // Logged when the idle state begins, not for each injected block.
        QCOMPARE(log.count(QtInfoMsg, idle), 1);

        // The library calls back again: the injection ends at the next poll.
        FakeAudioBackend::Stream *stream = m_fake->lastStream();
        QElapsedTimer feeding;
        feeding.start();
        // Keeps delivering until the watchdog has noticed. At a poll every 20 ms this takes
        // several rounds, and the time limit keeps a failure from hanging the test.
        while (log.count(QtInfoMsg, resumed) == 0 && feeding.elapsed() < 2000) {
            m_fake->deliverBlock(stream, 1.0f);
            QTest::qWait(5);
        }
        QCOMPARE(log.count(QtInfoMsg, resumed), 1);
        // Delivered blocks hold 1.0, so this count grows through injection alone and serves as the
        // baseline.
        const int silentAfterResume = countSilent();
        feeding.restart();
        // 150 ms is longer than the time-out, so a watchdog that ignored the delivered blocks
        // would have injected again by the end.
        while (feeding.elapsed() < 150) {
            m_fake->deliverBlock(stream, 1.0f);
            QTest::qWait(5);
        }
        QCOMPARE(countSilent(), silentAfterResume);

        // Idle again: a second idle line, silence again.
        QTRY_VERIFY_WITH_TIMEOUT(countSilent() > silentAfterResume, 2000);
        QCOMPARE(log.count(QtInfoMsg, idle), 2);

        QCOMPARE(card->stopInputStream(), 0);
        QVERIFY(!card->isWatchdogRunning());
        QCOMPARE(log.count(QtInfoMsg,
                     QStringLiteral("Input callback watchdog stopped for device [ALSA] Card")),
            1);
        // Read after the stop has returned: from here on no call may come, even after more than a
        // full time-out.
        const int afterStop = calls().size();
        QTest::qWait(150);
        QCOMPARE(calls().size(), afterStop);
    }

    void watchdogAtTinyBuffers()
    {
        // 0.5 ms blocks: a poll every millisecond, idle after 2 ms.
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"), 0.0005f);
        card->watchdogEnabled = true;
        QCOMPARE(card->addInputCallback(&callbackB, nullptr), 0);
        MessageCapture log;
        QCOMPARE(card->startInputStream(48000, false), 0);
        // Five blocks of 0.5 ms give 2.5 ms, so the time-out keeps its fraction.
        QCOMPARE(
            log.count(QtInfoMsg,
                QStringLiteral(
                    "Input callback watchdog started for device [ALSA] Card (timeout: 2.5 ms)")),
            1);
        QTRY_VERIFY_WITH_TIMEOUT(countSilent() >= 10, 2000);
        QCOMPARE(card->stopInputStream(), 0);
        // 48000 Hz for 0.5 ms is 24 frames, also when polls come less often than blocks would.
        for (const CallRecord &call : calls())
            QCOMPARE(call.frames, 24ul);
    }

    void watchdogOnlyForEnabledInputStreams_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("kind");
        QTest::newRow("input, switched off") << false << "input";
        // Switching the watchdog on is not enough; the stream must be input only.
        QTest::newRow("duplex, switched on") << true << "duplex";
    }

    void watchdogOnlyForEnabledInputStreams()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, kind);
        AudioDevice *card = device(QStringLiteral("[ALSA] Card"), 0.001f);
        card->watchdogEnabled = enabled;
        QCOMPARE(card->addInputCallback(&callbackA, nullptr), 0);
        QCOMPARE(kind == QLatin1String("input") ? card->startInputStream(48000, false)
                                                : card->startDuplexStream(48000, false),
            0);
        QVERIFY(!card->isWatchdogRunning());
        // With blocks of 1 ms the time-out would be 5 ms, so 30 ms is ample for a watchdog that
        // should not be there to show itself.
        QTest::qWait(30);
        QVERIFY(calls().isEmpty());
    }

    void debugTapsFollowTheInputChannels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("ch2Bytes");
        // The second channel's file is still created for a mono device, but nothing is written to
        // it.
        QTest::newRow("one input channel") << "[ALSA] Mono" << qint64(0);
        QTest::newRow("two input channels") << "[ALSA] Card" << qint64(2 * 480 * 4);
    }

    void debugTapsFollowTheInputChannels()
    {
        QFETCH(QString, name);
        QFETCH(qint64, ch2Bytes);
        AudioDevice *dev = device(name, 0.01f);
        AudioDebugRecorder *recorder = AudioDebugRecorder::instance();
        // Taken before start: the folder the recorder opens its files in.
        const QString dir = AudioDebugRecorder::debugDirectoryPath();
        QCOMPARE(recorder->start(), 0);
        // No callback is registered in this test: the device writes the taps itself. 48000 Hz is a
        // rate both devices take.
        QCOMPARE(dev->startInputStream(48000, false), 0);
        QVERIFY(m_fake->deliverBlock(m_fake->lastStream(), 0.5f));
        QVERIFY(m_fake->deliverBlock(m_fake->lastStream(), 0.5f));
        QCOMPARE(dev->stopInputStream(), 0);
        // Stopped before the sizes are read, so that all samples are in the files.
        recorder->stop();

        // Two blocks of 480 frames at four bytes per sample are 3840 bytes.
        QCOMPARE(QFileInfo(dir + QStringLiteral("/PACallbackDebugFileCH1.rawAudio")).size(),
            qint64(2 * 480 * 4));
        QCOMPARE(
            QFileInfo(dir + QStringLiteral("/PACallbackDebugFileCH2.rawAudio")).size(), ch2Bytes);
    }
};

// The application object supplies the event loop that the waits in these tests run.
ORVIX_TEST_MAIN_APP(TestAudioDevice, QCoreApplication)
#include "tst_AudioDevice.moc"
