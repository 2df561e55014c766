/*
 * Drives PortAudioWrapper and AudioDevice against a running JACK server that is started once and
 * shared by the tests. Stream callbacks note each call in a list guarded by a mutex, and the tests
 * poll copies of it to check call order, block size and signal level. Each test that needs a
 * wrapper makes its own, while the cache tests write to the same path in one temporary folder. The
 * last test stops and restarts the server itself and leaves it running for the final clean-up.
 */
#include "AudioDeviceCacheFile.h"
#include "JackServer.h"
#include "ProcessFootprint.h"
#include "TestGuard.h"

#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "platform/PaInitializeEx.h"

#include <QFile>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace Cache = AudioDeviceCacheFile;

namespace {

// Display names put the host API in brackets before the device name; lookups and cache records
// must use this exact text.
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// One callback call as the test sees it later: the tag tells which callback ran, and inputPeak is
// the highest absolute sample of the first input channel, or 0 when there was no input buffer.
struct Seen
{
    char tag;
    AudioDevice *device;
    unsigned long frames;
    bool hasOutput;
    float inputPeak;
};

// Guards g_seen, which the callbacks append to while the test thread reads and clears it.
QMutex g_mutex;
QList<Seen> g_seen;

// Finds the peak before taking the lock, so the lock is held just for the append and a polling
// test delays the audio callback as little as possible.
void note(char tag, const void *input, void *output, unsigned long frames, void *device)
{
    float peak = 0.0f;
    if (input) {
        // The buffers are not interleaved: input points to an array of channel pointers, and
        // channels[0] holds the samples of the first channel.
        const auto *channels = static_cast<const float *const *>(input);
        for (unsigned long i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(channels[0][i]));
    }
    QMutexLocker locker(&g_mutex);
    g_seen.append({ tag, static_cast<AudioDevice *>(device), frames, output != nullptr, peak });
}

int firstInput(const void *in, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags, void *device)
{
    note('A', in, out, frames, device);
    return paContinue;
}

// Differs from firstInput only in its tag, which lets a test see the order in which two input
// callbacks are called.
int secondInput(const void *in, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags, void *device)
{
    note('B', in, out, frames, device);
    return paContinue;
}

// Fills each output channel with a constant 0.25, a level that can be recognised if it comes back
// on an input. The channel count is read through the last argument, so that must be the
// AudioDevice; duplexStreamRunsAndRestarts checks that it is.
int monitor(const void *in, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags, void *device)
{
    note('M', in, out, frames, device);
    auto *channels = static_cast<float **>(out);
    for (int c = 0; c < static_cast<AudioDevice *>(device)->maxOutputChannels(); ++c)
        std::fill(channels[c], channels[c] + frames, 0.25f);
    return paContinue;
}

QList<Seen> seen()
{
    QMutexLocker locker(&g_mutex);
    // A copy of its own: the callback threads append to the shared list.
    return QList<Seen>(g_seen.cbegin(), g_seen.cend());
}

// Called before a stream starts, so that the calls counted afterwards belong to that stream alone.
void forget()
{
    QMutexLocker locker(&g_mutex);
    g_seen.clear();
}

// An unreadable file and an empty one both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The device layer on the real audio library, with a private JACK server on
// its dummy backend as the one device.
class TestPortAudioJack : public QObject
{
    Q_OBJECT

private:
    JackServer m_jack;
    // The folder lives as long as the test object, so a cache file left by one test is still there
    // for the next.
    QTemporaryDir m_dir;

    QString cachePath() const { return m_dir.filePath(QStringLiteral("audio_devices.cache")); }

    // Returns a pointer into contents, valid only while that object lives and its entries are
    // unchanged, or null when the JACK device has no record.
    static const Cache::Entry *jackEntry(const Cache::Contents &contents)
    {
        for (const Cache::Entry &entry : contents.entries) {
            if (entry.displayName == kJackDevice)
                return &entry;
        }
        return nullptr;
    }

private slots:
    // If the server does not start, its output is shown and Qt Test runs none of the tests that
    // need it.
    void initTestCase() { QVERIFY2(m_jack.start(), qPrintable(m_jack.output())); }

    void cleanupTestCase() { m_jack.stop(); }

    void extendedStartUpChecksItsRecord()
    {
        // The first field holds the record's size: 8 is accepted, while 4 is refused with
        // paBadBufferPtr, as is a null pointer. Only the successful start needs a matching
        // Pa_Terminate.
        const PaInitializeExParameters good { 8, 0 };
        QCOMPARE(Pa_InitializeEx(&good), paNoError);
        QVERIFY(Pa_GetDeviceCount() >= 1);
        QCOMPARE(Pa_Terminate(), paNoError);
        const PaInitializeExParameters wrongSize { 4, 1 };
        QCOMPARE(Pa_InitializeEx(&wrongSize), paBadBufferPtr);
        QCOMPARE(Pa_InitializeEx(nullptr), paBadBufferPtr);
    }

    void listsTheJackDeviceAndWritesTheCache()
    {
        // With the old file gone, the one parsed below must come from this enumeration.
        QFile::remove(cachePath());
        PortAudioWrapper wrapper(0.05f);
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);

        AudioDevice *input = wrapper.getDevice(kJackDevice, 0);
        QVERIFY2(input, qPrintable(wrapper.getDeviceNames().join(QLatin1Char('|'))));
        // A duplex device is a single object, found under both the input kind 0 and the output
        // kind 1.
        QCOMPARE(wrapper.getDevice(kJackDevice, 1), input);
        QCOMPARE(input->hostApiName(), QStringLiteral("JACK Audio Connection Kit"));
        QCOMPARE(input->maxInputChannels(), 2);
        QCOMPARE(input->maxOutputChannels(), 2);
        QCOMPARE(input->inputSampleRates(), QList<int> { 48000 });
        QCOMPARE(input->outputSampleRates(), QList<int> { 48000 });
        QCOMPARE(input->defaultSampleRate(), 48000);

        // A successful save leaves nothing behind under the temporary name.
        QVERIFY(!QFile::exists(cachePath() + QStringLiteral(".tmp")));
        const Cache::Contents contents = Cache::parse(readFile(cachePath()));
        QVERIFY(contents.ok);
        QVERIFY(contents.digestMatches);
        QCOMPARE(contents.magic, 0x4F584143);
        QCOMPARE(contents.version, 1);
        QCOMPARE(contents.fingerprint, Cache::standardRates());
        // The header takes 60 bytes: three 4-byte numbers, eleven 4-byte rates and a 4-byte entry
        // count, so 12 + 44 + 4.
        QCOMPARE(contents.firstEntryOffset, qsizetype(60));
        const Cache::Entry *entry = jackEntry(contents);
        QVERIFY(entry);
        QCOMPARE(*entry,
            (Cache::Entry { kJackDevice, QStringLiteral("JACK Audio Connection Kit"), 2, 2,
                { 48000 }, { 48000 } }));
    }

    // JACK's rate is whatever its server runs at now: a record of other
    // rates is not served, and a damaged file is rejected all the same.
    void takesJackRatesFromTheServerWhateverTheCacheSays()
    {
        // A record the library would not give shows whether the file was used.
        const QByteArray handMade
            = Cache::withDigest(Cache::payload(0x4F584143, 1, Cache::standardRates(),
                { { kJackDevice, QStringLiteral("JACK Audio Connection Kit"), 2, 2,
                    { 44100, 48000 }, { 44100, 48000 } } }));
        {
            // The inner block closes the file, which puts all bytes on disk before the wrapper
            // reads it.
            QFile file(cachePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(handMade);
        }
        {
            PortAudioWrapper wrapper(0.05f);
            wrapper.setProbeCacheFile(cachePath());
            QCOMPARE(wrapper.init(), 0);
            QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
            // The file claims 44100 as well, so a list holding just 48000 can only have come from
            // the server.
            QCOMPARE(wrapper.getDevice(kJackDevice, 0)->inputSampleRates(), QList<int> { 48000 });
            QCOMPARE(wrapper.getDevice(kJackDevice, 0)->outputSampleRates(), QList<int> { 48000 });
            const Cache::Contents contents = Cache::parse(readFile(cachePath()));
            QVERIFY(contents.ok && contents.digestMatches);
            // The rates taken from the server have also replaced the ones in the file.
            QCOMPARE(jackEntry(contents)->inputSampleRates, QList<int> { 48000 });
        }

        QByteArray damaged = readFile(cachePath());
        // XOR with a non-zero constant changes the byte whatever its value was, so this file is
        // sure to differ from the one just saved.
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5A);
        {
            QFile file(cachePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        PortAudioWrapper wrapper(0.05f);
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        QCOMPARE(wrapper.getDevice(kJackDevice, 0)->inputSampleRates(), QList<int> { 48000 });
        const Cache::Contents contents = Cache::parse(readFile(cachePath()));
        QVERIFY(contents.ok && contents.digestMatches);
        QVERIFY(jackEntry(contents));
        QCOMPARE(jackEntry(contents)->inputSampleRates, QList<int> { 48000 });
    }

    void duplexStreamRunsAndRestarts()
    {
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *jack = wrapper.getDevice(kJackDevice, 0);
        QVERIFY(jack);
        // The callbacks are registered once, before the loop, and must survive each stop and
        // start. Their order here is the order checked below.
        QCOMPARE(jack->addInputCallback(&firstInput, nullptr), 0);
        QCOMPARE(jack->addInputCallback(&secondInput, nullptr), 0);
        QCOMPARE(jack->addOutputCallback(&monitor, nullptr), 0);

        for (int round = 0; round < 3; ++round) {
            forget();
            QCOMPARE(jack->startDuplexStream(48000, true), 0);
            QVERIFY(jack->isDuplexStreamActive());
            QCOMPARE(jack->currentSampleRate(), 48000);
            // Three callbacks run for each block, so twelve notes mean at least four blocks.
            QTRY_VERIFY_WITH_TIMEOUT(seen().size() >= 3 * 4, 5000);
            QCOMPARE(jack->stopDuplexStream(), 0);
            QVERIFY(!jack->isDuplexStreamActive());

            const QList<Seen> calls = seen();
            // A stop must not cut a block in the middle: each block that began has all three of
            // its notes.
            QCOMPARE(calls.size() % 3, 0);
            for (int i = 0; i < calls.size(); ++i) {
                // Within a block the inputs run in the order they were added, then the output:
                // note 4 gives 4 % 3 = 1 and must be 'B'.
                QCOMPARE(calls[i].tag, "ABM"[i % 3]);
                QCOMPARE(calls[i].device, jack);
                // A buffer of 0.05 s at 48000 Hz makes 2400 frames.
                QCOMPARE(calls[i].frames, 2400ul);
                QVERIFY(calls[i].hasOutput);
            }
            // Nothing is called once the stream is stopped.
            QTest::qWait(120);
            // A block lasts 50 ms, so the 120 ms wait leaves room for two more; a callback still
            // running would have made the list grow.
            QCOMPARE(seen().size(), calls.size());
        }
    }

    void monitorOutputReachesTheInputThroughJack()
    {
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *jack = wrapper.getDevice(kJackDevice, 0);
        QVERIFY(jack);
        QCOMPARE(jack->addInputCallback(&firstInput, nullptr), 0);
        QCOMPARE(jack->addOutputCallback(&monitor, nullptr), 0);
        forget();
        QCOMPARE(jack->startDuplexStream(48000, false), 0);

        // Wire our own first output port to our own first input port.
        QString ports;
        QVERIFY(m_jack.runTool(QStringLiteral("jack_lsp"), {}, &ports));
        QString out;
        QString in;
        for (const QString &port : ports.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Whatever is not a port of "system" is taken for our own, which holds as long as no
            // other client is connected to this server.
            if (port.startsWith(QLatin1String("system:")))
                continue;
            // Takes the text after the last colon, so a port "client:out_0" is judged by "out_0".
            const QString portName = port.trimmed().section(QLatin1Char(':'), -1);
            if (out.isEmpty() && portName.startsWith(QLatin1String("out")))
                out = port.trimmed();
            if (in.isEmpty() && portName.startsWith(QLatin1String("in")))
                in = port.trimmed();
        }
        QVERIFY2(!out.isEmpty() && !in.isEmpty(), qPrintable(ports));
        // From here on, what the monitor callback writes comes back to firstInput in a later
        // block.
        QVERIFY(m_jack.runTool(QStringLiteral("jack_connect"), { out, in }));

        auto heardTheMonitor = [] {
            for (const Seen &call : seen()) {
                if (call.tag == 'A' && std::abs(call.inputPeak - 0.25f) < 1e-6f)
                    return true;
            }
            return false;
        };
        // Blocks noted before the link was made do not hold the monitor level, so the test waits
        // until one call does.
        QTRY_VERIFY_WITH_TIMEOUT(heardTheMonitor(), 5000);
        QCOMPARE(jack->stopDuplexStream(), 0);
    }

    // Links other clients made to the program's ports are made again when
    // the stream's ports are registered anew (a routing change rebuilds
    // them); one removed by hand before stays removed.
    void linksOtherClientsMadeSurviveTheStreamsRebuild()
    {
        QProcess metro;
        metro.start(QStringLiteral("jack_metro"), { "-n", "metro", "-b", "600", "-D", "60" });
        QVERIFY(metro.waitForStarted());
        // A failed check returns from the test at once, and the guard ends the metronome process
        // on that path too.
        const auto ender = qScopeGuard([&metro] {
            metro.terminate();
            metro.waitForFinished(2000);
        });
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *jack = wrapper.getDevice(kJackDevice, 0);
        QVERIFY(jack);
        QCOMPARE(jack->addInputCallback(&firstInput, nullptr), 0);
        QCOMPARE(jack->startInputStream(48000, true), 0);
        QVERIFY(m_jack.connectMetroToInput());
        const QString in = m_jack.clientPort(QStringLiteral("in"));
        // The links are recorded while the stream runs and serve as the model for each rebuild:
        // one from the metronome and one from the system port.
        const QStringList before = m_jack.linksOf(in);
        QVERIFY2(before.filter(QStringLiteral("metro:")).size() == 1
                && before.filter(QStringLiteral("system:")).size() == 1,
            qPrintable(before.join(QLatin1Char(' '))));

        // The second round shows that links which were themselves restored are remembered again.
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            QCOMPARE(jack->stopInputStream(), 0);
            QCOMPARE(jack->startInputStream(48000, true), 0);
            // Other clients address the port by its name, so the new port must carry the old one.
            QCOMPARE(m_jack.clientPort(QStringLiteral("in")), in);
            QCOMPARE(m_jack.linksOf(in), before);
        }

        // The link is removed while the stream still runs, so it is already missing when the next
        // stop comes.
        QVERIFY(m_jack.runTool(QStringLiteral("jack_disconnect"),
            { before.filter(QStringLiteral("metro:")).first(), in }));
        QCOMPARE(jack->stopInputStream(), 0);
        QCOMPARE(jack->startInputStream(48000, true), 0);
        // Of the two links only the system one is made again.
        QCOMPARE(m_jack.linksOf(in), before.filter(QStringLiteral("system:")));
        QCOMPARE(jack->stopInputStream(), 0);
    }

    // The server goes away and comes back six times under a running
    // stream: each time the loss shows in the stream at once, nothing of the
    // dead server stays mapped, and the device search that follows its
    // return serves the device again, in the blocks asked for, with the
    // process no larger than after the first return.
    void theDeviceIsServedAgainAfterEveryReturnOfTheServer()
    {
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        ProcessFootprint afterFirstReturn;
        constexpr int kReturns = 6;
        // Rounds run from 0 to 6, but the last one leaves the loop before stopping the server,
        // which gives six returns and seven working streams.
        for (int round = 0; round <= kReturns; ++round) {
            // The device is looked up and given its callbacks again in each round, because the
            // search at the end of the loop makes new device objects.
            AudioDevice *jack = wrapper.getDevice(kJackDevice, 0);
            QVERIFY2(jack, qPrintable(wrapper.getDeviceNames().join(QLatin1Char('|'))));
            QCOMPARE(jack->addInputCallback(&firstInput, nullptr), 0);
            QCOMPARE(jack->addOutputCallback(&monitor, nullptr), 0);
            forget();
            QCOMPARE(jack->startDuplexStream(48000, true), 0);
            // Two callbacks for each block: six notes mean three blocks.
            QTRY_VERIFY_WITH_TIMEOUT(seen().size() >= 2 * 3, 5000);
            for (const Seen &call : seen())
                QCOMPARE(call.frames, 2400ul);
            // The baseline is taken after the first return and not at the start, so what that
            // first restart adds once is not counted as growth.
            if (round == 1)
                afterFirstReturn = ProcessFootprint::of();
            if (round == kReturns) {
                const ProcessFootprint now = ProcessFootprint::of();
                QVERIFY2(now.withinOf(afterFirstReturn, 0.1, 0),
                    qPrintable(ProcessFootprint::compared(afterFirstReturn, now)));
                QCOMPARE(jack->stopDuplexStream(), 0);
                break;
            }

            m_jack.stop();
            // The program did not stop the stream itself; the device has to notice that the server
            // is gone.
            QTRY_VERIFY_WITH_TIMEOUT(jack->hasStoppedStream(), 3000);
            QVERIFY(!jack->isDuplexStreamActive());
            // The answer is false while the server is down and turns true below once it runs
            // again.
            QCOMPARE(wrapper.lostServerAnswers(jack->hostApiName()), std::optional<bool>(false));
            // Closed off this thread, soon after.
            QTRY_COMPARE_WITH_TIMEOUT(ProcessFootprint::of().deadServerMappings, 0, 3000);
            // Closing a stream of the server that is gone does not wait for it.
            QElapsedTimer closing;
            closing.start();
            // The stream is no longer active but must still be closed by the program.
            QCOMPARE(jack->stopDuplexStream(), 0);
            QVERIFY2(closing.elapsed() < 500, qPrintable(QString::number(closing.elapsed())));
            // Losing the server does not give the device up, because its stream could be closed.
            QVERIFY(!jack->isLost());

            // The server must be up before the search, which would otherwise find no JACK device
            // to serve.
            QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
            QCOMPARE(wrapper.lostServerAnswers(jack->hostApiName()), std::optional<bool>(true));
            // The search replaces the device objects, so the pointer jack must not be used after
            // it.
            QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
            QCOMPARE(wrapper.freshStartError(), QString());
        }
    }
};

ORVIX_TEST_MAIN_APP(TestPortAudioJack, QCoreApplication)
#include "tst_PortAudioJack.moc"
