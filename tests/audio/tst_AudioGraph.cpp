/*
 * Each test builds a node graph through one AudioProcessor that has been moved to its own QThread,
 * writes samples into the source nodes from other threads and queues a trigger per write.
 * Processing then runs from that thread's event loop, and results come back through signal sinks
 * connected directly, a probe node or ring buffers. The first test checks sample values and branch
 * order, the second the thread on which a mux switch takes effect. The third replaces the whole
 * graph repeatedly while a device thread and a parameter thread keep using it, with a lock and two
 * flags deciding who may touch the nodes.
 */
#include "AudioNodeProbe.h"
#include "TestGuard.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMuxNode.h"
#include "audio/APResamplerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/APStereoToMonoNode.h"
#include "audio/APWatchdogNode.h"
#include "audio/AudioProcessor.h"
#include "foundation/RingBuffer.h"

#include <QLoggingCategory>
#include <QThread>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

// Whole graphs on the audio processor thread, fed from another thread the way
// device callbacks feed them.
class TestAudioGraph : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void graphDeliversInterleavedBlocksDepthFirst();
    void muxSwitchFromAnotherThreadHappensOnAudioThread();
    void rebuildWhileFeedingSwitchingAndChangingParameters();

private:
    QThread *m_thread = nullptr;
    AudioProcessor *m_processor = nullptr;
};

// QtTest calls this before each test function, so every graph starts on a new processor and
// thread.
void TestAudioGraph::init()
{
    // Thousands of parameter calls log a debug line each from three threads;
    // the test checks blocks, not the log.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    m_thread = new QThread;
    m_thread->setObjectName("Audio Processor Thread");
    // A block of 0.02 s at 48000 Hz is 960 frames, the size the first test feeds and expects back.
    m_processor = new AudioProcessor(0.02f);
    m_processor->moveToThread(m_thread);
    m_thread->start(QThread::TimeCriticalPriority);
}

// Runs after each test function, also when a failed check returned early, so the tests do not
// delete the processor or the thread themselves.
void TestAudioGraph::cleanup()
{
    delete m_processor;
    m_processor = nullptr;
    m_thread->quit();
    // quit() only asks the event loop to end. The wait must come before the delete, because Qt
    // aborts the program when a QThread object is destroyed while its thread still runs.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

namespace {
// Writes one stereo block of constant samples on the calling thread, then posts the processing to
// the thread the source lives in. The caller does not wait for it, so a test has to poll for the
// result.
void feed(APBufferSourceNode *source, float left, float right, int frames)
{
    std::vector<float> l(size_t(frames), left), r(size_t(frames), right);
    float *channels[2] = {l.data(), r.data()};
    source->writeAudioData(channels, frames);
    QMetaObject::invokeMethod(source, "triggerProcessingChainSlot", Qt::QueuedConnection);
}
} // namespace

void TestAudioGraph::graphDeliversInterleavedBlocksDepthFirst()
{
    AudioProcessor &p = *m_processor;
    auto *in1 = p.createBufferSourceNode(48000, 2, "input1");
    auto *in2 = p.createBufferSourceNode(48000, 2, "input2");
    auto *gain1 = p.createGainNode("input1 gain");
    auto *gain2 = p.createGainNode("input2 gain");
    auto *mixer = p.createMixerNode(2, APMixerNode::OutputChannelMode::Stereo, "mixer");
    // The two splitter outputs lead to identical branches, so the order in which sinks a and b
    // fire shows how the graph is walked.
    auto *splitter = p.createSplitterNode(2, "splitter");
    auto *interleaverA = p.createInterleaverNode("interleaver a");
    auto *interleaverB = p.createInterleaverNode("interleaver b");
    auto *sinkA = p.createSignalSinkNode("sink a");
    auto *sinkB = p.createSignalSinkNode("sink b");
    QCOMPARE(p.connectNodes(in1, 0, gain1, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(in2, 0, gain2, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(gain1, 0, mixer, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(gain2, 0, mixer, 1), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(mixer, 0, splitter, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(splitter, 0, interleaverA, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(splitter, 1, interleaverB, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(interleaverA, 0, sinkA, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(interleaverB, 0, sinkB, 0), AudioProcessor::NoError);
    gain1->setLinearGain(0.5);
    gain2->setLinearGain(0.25);

    std::mutex lock;
    QStringList order;
    QStringList threads;
    QList<QByteArray> blocksA;
    // Runs inside the sinks' signal, on whichever thread emits it, hence the lock. A failed
    // compare returns from the lambda before the append, so blocksA stays short and the wait
    // further down fails as well.
    auto record = [&](const QString &tag, const QByteArray &pcm, int channels, int frames) {
        std::lock_guard<std::mutex> guard(lock);
        order.append(tag);
        threads.append(QThread::currentThread()->objectName());
        if (tag == "a") {
            QCOMPARE_EQ(channels, 2);
            QCOMPARE_EQ(frames, 960);
            blocksA.append(pcm);
        }
    };
    // The direct connection makes the lambda run on the emitting thread, so the recorded thread
    // name is that of the thread doing the processing.
    connect(sinkA, &APSignalSinkNode::newAudioDataAvailableSignal, sinkA,
            [&](const QByteArray &pcm, int c, int n) { record("a", pcm, c, n); },
            Qt::DirectConnection);
    connect(sinkB, &APSignalSinkNode::newAudioDataAvailableSignal, sinkB,
            [&](const QByteArray &pcm, int c, int n) { record("b", pcm, c, n); },
            Qt::DirectConnection);
    in1->setEnabled(true);
    in2->setEnabled(true);

    const int blocks = 12;
    std::thread feeder([&] {
        for (int b = 0; b < blocks; ++b) {
            feed(in1, 1.0f, 0.5f, 960);
            feed(in2, 0.4f, 0.8f, 960);
        }
    });
    // Joining proves only that all blocks were written and their triggers posted; some may still
    // be queued, which is why the count is polled next.
    feeder.join();
    QTRY_COMPARE_WITH_TIMEOUT([&] { std::lock_guard<std::mutex> g(lock); return int(blocksA.size()); }(), blocks, 5000);

    std::lock_guard<std::mutex> guard(lock);
    // Two sinks times 12 blocks gives 24 entries, and each must carry the audio thread's name.
    QCOMPARE(threads.count("Audio Processor Thread"), 2 * blocks);
    QStringList expected;
    // Branch a has to run down to its sink before branch b starts, so the order is a, b for each
    // block and never a, a, b, b.
    for (int b = 0; b < blocks; ++b)
        expected << "a" << "b";
    QCOMPARE(order, expected);
    // After the first block's ramp: 1.0 x 0.5 + 0.4 x 0.25 left, 0.5 x 0.5 + 0.8 x 0.25 right.
    const float *samples = reinterpret_cast<const float *>(blocksA[1].constData());
    // Samples are interleaved: frame i has left at 2 * i and right at 2 * i + 1, so frame 3 is
    // read from indexes 6 and 7.
    for (int i = 0; i < 960; ++i) {
        QVERIFY(std::fabs(samples[2 * i] - 0.6f) < 1e-6f);
        QVERIFY(std::fabs(samples[2 * i + 1] - 0.45f) < 1e-6f);
    }
    const float *first = reinterpret_cast<const float *>(blocksA[0].constData());
    // At unity the left inputs simply add up: 1.0 + 0.4 = 1.4.
    QCOMPARE(first[0], 1.4f); // frame 0 still at unity gains
}

void TestAudioGraph::muxSwitchFromAnotherThreadHappensOnAudioThread()
{
    AudioProcessor &p = *m_processor;
    auto *in1 = p.createBufferSourceNode(48000, 2, "input1");
    auto *in2 = p.createBufferSourceNode(48000, 2, "input2");
    auto *mux = p.createMuxNode(2, "monitor mux");
    AudioNodeProbe probe;
    QCOMPARE(p.connectNodes(in1, 0, mux, 0), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(in2, 0, mux, 1), AudioProcessor::NoError);
    QCOMPARE(p.connectNodes(mux, 0, &probe, 0), AudioProcessor::NoError);
    // A copy of the pointers as they stand with the initial input, compared below to show that the
    // switch replaced them.
    const auto before = mux->getOutputPort(0)->channelBuffers;
    QCOMPARE(mux->setSelectedInput(1), APBaseNode::NoError);
    // The selection reads back at once, although the output pointers follow later on the audio
    // thread.
    QCOMPARE(mux->getSelectedInput(), 1);
    // The output pointers are rewritten, and the node behind refreshed, on the
    // audio thread between blocks, not by the caller.
    QTRY_VERIFY(probe.refreshThread.load() != nullptr);
    QCOMPARE(probe.refreshThread.load()->objectName(), QString("Audio Processor Thread"));
    QVERIFY(mux->getOutputPort(0)->channelBuffers != before);
    // The probe must now see the very buffers of in2, so the mux passes pointers on and does not
    // copy samples.
    QCOMPARE(probe.getInputPort(0)->channelBuffers, in2->getOutputPort(0)->channelBuffers);
    // The probe is a local and dies on return, while the processor lives until cleanup(), so
    // processing is stopped first.
    p.stopProcessing();
}

namespace {
// One layout of a broadcast-like graph; rebuilt while the feeders run.
struct Layout
{
    APBufferSourceNode *in1 = nullptr;
    APBufferSourceNode *in2 = nullptr;
    APGainNode *gain1 = nullptr;
    APMixerNode *mixer = nullptr;
    APMuxNode *mux = nullptr;
    APSplitterNode *splitter = nullptr;
    APBufferSinkNode *monitor = nullptr;
    APWatchdogNode *watchdog = nullptr;
    APSignalSinkNode *sink = nullptr;
};

Layout buildLayout(AudioProcessor &p, int frames)
{
    Layout l;
    bool ok = true;
    auto link = [&](APBaseNode *a, int ap, APBaseNode *b, int bp) {
        // Once one connection fails, the && skips the remaining connectNodes calls, and the result
        // is looked at once, at the end.
        ok = ok && p.connectNodes(a, ap, b, bp) == AudioProcessor::NoError;
    };
    // Turns frames into seconds: 480 / 48000 is 0.01 s, and 1024 / 48000 is about 0.0213 s.
    p.setBlockDuration(float(frames) / 48000.0f);
    l.in1 = p.createBufferSourceNode(48000, 2, "input1");
    l.in2 = p.createBufferSourceNode(48000, 2, "input2");
    l.gain1 = p.createGainNode("input1 gain");
    auto *gain2 = p.createGainNode("input2 gain");
    l.mixer = p.createMixerNode(2, APMixerNode::OutputChannelMode::Stereo, "mixer");
    l.watchdog = p.createWatchdogNode("watchdog");
    l.splitter = p.createSplitterNode(4, "splitter");
    auto *interleaver = p.createInterleaverNode("stream interleaver");
    l.sink = p.createSignalSinkNode("stream sink");
    auto *resampler = p.createResamplerNode(44100, "record resampler");
    auto *interleaver2 = p.createInterleaverNode("record interleaver");
    auto *sink2 = p.createSignalSinkNode("record sink");
    auto *toMono = p.createStereoToMonoNode("mono");
    l.mux = p.createMuxNode(2, "monitor mux");
    l.monitor = p.createBufferSinkNode("monitor");
    link(l.in1, 0, l.gain1, 0);
    link(l.in2, 0, gain2, 0);
    link(l.gain1, 0, l.mixer, 0);
    link(gain2, 0, l.mixer, 1);
    link(l.mixer, 0, l.watchdog, 0);
    link(l.watchdog, 0, l.splitter, 0);
    link(l.splitter, 0, interleaver, 0);
    link(interleaver, 0, l.sink, 0);
    link(l.splitter, 1, resampler, 0);
    link(resampler, 0, interleaver2, 0);
    link(interleaver2, 0, sink2, 0);
    // The mux chooses between the stereo mix on input 0 and its mono version on input 1.
    link(l.splitter, 2, l.mux, 0);
    link(l.splitter, 3, toMono, 0);
    link(toMono, 0, l.mux, 1);
    l.mux->setOutputChannelCount(2);
    link(l.mux, 0, l.monitor, 0);
    l.monitor->updateChannelMapping({{1, 1}, {2, 2}});
    l.watchdog->start();
    if (!ok)
        qWarning("layout connection failed");
    // The sources are enabled last, when the links, the channel mapping and the watchdog are in
    // place.
    l.in1->setEnabled(true);
    l.in2->setEnabled(true);
    return l;
}
} // namespace

void TestAudioGraph::rebuildWhileFeedingSwitchingAndChangingParameters()
{
    std::mutex layoutLock; // held by the parameter thread while it uses nodes
    Layout current;
    {
        std::lock_guard<std::mutex> g(layoutLock);
        current = buildLayout(*m_processor, 480);
    }
    // Points at the same object throughout. A re-layout overwrites what is in it, so it may happen
    // only while neither thread is reading it.
    std::atomic<Layout *> live{&current};
    std::atomic<bool> idle{false};
    std::atomic<bool> inCallback{false};
    std::atomic<bool> done{false};
    // Static, not on the stack: the processor thread's first count must not
    // meet an earlier test's use of the same stack slot, ordered only by
    // Qt's connection lock, which the thread sanitizer cannot see.
    static std::atomic<int> delivered;
    delivered.store(0);
    // Captures nothing, since the counter is static, so the same lambda serves the sink of every
    // layout and the total runs across all of them.
    auto count = [] { delivered.fetch_add(1); };
    connect(current.sink, &APSignalSinkNode::newAudioDataAvailableSignal, current.sink, count,
            Qt::DirectConnection);

    // Device side: two inputs and the monitor output, held idle during a re-layout.
    std::thread device([&] {
        std::vector<float> l(2400, 0.25f), r(2400, -0.25f), out(2400);
        while (!done.load()) {
            // Must be set before idle is read. The main thread does the reverse, setting idle and
            // then reading inCallback, so with sequentially consistent atomics either this thread
            // sees idle and skips the nodes, or the main thread sees the callback and waits.
            inCallback.store(true);
            if (!idle.load()) {
                Layout *g = live.load();
                // Taken from the live layout, so it follows the change between 480 and 1024
                // frames; the 2400-sample buffers hold either.
                const int frames = g->in1->getNodeParams().outFrameCount;
                float *channels[2] = {l.data(), r.data()};
                g->in1->writeAudioData(channels, frames);
                QMetaObject::invokeMethod(g->in1, "triggerProcessingChainSlot", Qt::QueuedConnection);
                g->in2->writeAudioData(channels, frames);
                QMetaObject::invokeMethod(g->in2, "triggerProcessingChainSlot", Qt::QueuedConnection);
                for (auto &ring : g->monitor->getRingBuffers()) {
                    if (ring->waitForData(frames * 4, 2000) == 0)
                        ring->read(out.data(), frames * 4, 1);
                }
            }
            inCallback.store(false);
            QThread::usleep(500);
        }
    });
    std::thread control([&] {
        int step = 0;
        while (!done.load()) {
            {
                std::lock_guard<std::mutex> g(layoutLock);
                Layout *layout = live.load();
                // The differing moduli keep the settings from changing in step. Gain runs from 0.5
                // to 0.9 and balance through -1, 0 and 1.
                layout->gain1->setLinearGain(0.5 + 0.1 * (step % 5));
                layout->gain1->setMuteState(step % 7 == 0);
                layout->mixer->setInputBalance(float(step % 3) - 1.0f, 0);
                layout->mixer->setLogMasterGain(-double(step % 6));
                layout->mixer->setInputActive(step % 11 != 0, 1);
                // Steps 0 to 5 select 0, 1, -1, 1, 0, -1, so both inputs and the value -1 come up,
                // in changing order.
                layout->mux->setSelectedInput(step % 3 == 2 ? -1 : step % 2);
                layout->splitter->setOutputMuteState(step % 4 == 0, 1);
            }
            ++step;
            QThread::usleep(300);
        }
    });

    Layout next;
    for (int round = 0; round < 6; ++round) {
        QTest::qWait(60);
        idle.store(true);
        // Waits out a callback that began before idle was set; later ones find idle set and leave
        // the nodes alone.
        while (inCallback.load())
            QThread::yieldCurrentThread();
        {
            // The idle flag stops only the device thread. The parameter thread is kept out by this
            // lock, held until the new layout is in place.
            std::lock_guard<std::mutex> g(layoutLock);
            m_processor->stopProcessing();
            // The first layout has 480 frames and round 0 builds 1024, so each rebuild changes the
            // block size.
            next = buildLayout(*m_processor, round % 2 ? 480 : 1024);
            connect(next.sink, &APSignalSinkNode::newAudioDataAvailableSignal, next.sink, count,
                    Qt::DirectConnection);
            current = next;
            live.store(&current);
        }
        idle.store(false);
    }
    QTest::qWait(60);
    done.store(true);
    // Both threads use locals of this function by reference, so they must end before it returns.
    device.join();
    control.join();
    // A low bound over seven layouts: it shows that blocks kept flowing, not that each one
    // arrived.
    QVERIFY2(delivered.load() > 20, qPrintable(QString::number(delivered.load())));
    // Stopping and rebuilding must leave the thread at the priority init() gave it.
    QCOMPARE(m_thread->priority(), QThread::TimeCriticalPriority);
}

ORVIX_TEST_MAIN_APP(TestAudioGraph, QCoreApplication)
#include "tst_AudioGraph.moc"
