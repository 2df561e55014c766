/*
 * Builds a live audio graph on its own thread, plays a generated tone through the dialog's play
 * and stop buttons and measures what arrives at two sinks. The graph is linked first, then a
 * capture is attached to each sink, and only then does the dialog borrow the preview source node.
 * The captures carry their results from the audio thread to the test thread. They are reset
 * between phases, and new blocks are awaited before a peak is taken as proof of silence.
 */
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMixerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/AudioProcessor.h"
#include "foundation/AppLook.h"
#include "foundation/ColorScheme.h"
#include "sources/APFileSourceNode.h"
#include "widgets/TrackPropertiesDialog.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>

// The dialog's preview on a running audio graph wired like the player's
// chain: a deck feeds the air mix and the cue monitor mix, the preview source
// only the cue monitor mix through its gain. Both mixes are captured at their
// signal sinks; the preview must be heard on the monitor and never on air.
namespace {

// Loudest sample since the last reset, written on the audio processor thread.
struct PeakCapture
{
    // Atomic, because the test thread reads and resets the values while the sink's handler writes
    // them.
    std::atomic<float> peak { 0.0f };
    // Tells silence from missing data: a peak of 0 means something only once blocks have arrived.
    std::atomic<int> blocks { 0 };

    // The sink is also the context object, so destroying it drops the connection. The direct
    // connection runs the handler in the emitting thread, with no event loop in between.
    void attach(APSignalSinkNode *sink)
    {
        QObject::connect(
            sink, &APSignalSinkNode::newAudioDataAvailableSignal, sink,
            [this](const QByteArray &pcm, int channels, int frames) {
                // The block is read as interleaved floats: 2 channels of 480 frames would make 960
                // samples to scan.
                const auto *s = reinterpret_cast<const float *>(pcm.constData());
                float p = peak.load();
                for (int i = 0; i < channels * frames; ++i)
                    p = std::max(p, std::fabs(s[i]));
                peak.store(p);
                blocks.fetch_add(1);
            },
            Qt::DirectConnection);
    }
    void reset()
    {
        peak.store(0.0f);
        blocks.store(0);
    }
};

} // namespace

class TestTrackPropertiesPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        QDir::setSearchPaths(QStringLiteral("icons"), { AppLook::iconFolder(ColorScheme::Dark) });
        QVERIFY(m_dir.isValid());
    }

    void previewIsHeardOnTheMonitorOnly()
    {
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        // A full-scale sine lowered by 3 dB peaks near 0.71, well above the 0.5 that counts as
        // heard below. Its 20 seconds outlast the 5 second wait for sound.
        QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
            QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("2"), tone,
            QStringLiteral("synth"), QStringLiteral("20"), QStringLiteral("sine"),
            QStringLiteral("440"), QStringLiteral("gain"), QStringLiteral("-3") }));

        QThread thread;
        // Has no parent, since moveToThread() refuses an object with one; the guard below deletes
        // it.
        auto *processor = new AudioProcessor(0.02f);
        processor->moveToThread(&thread);
        thread.start(QThread::TimeCriticalPriority);
        // Runs on every return, also after a failed QVERIFY. The thread must have finished before
        // the QThread object is destroyed, or Qt aborts the program.
        const auto done = qScopeGuard([&] {
            delete processor;
            thread.quit();
            thread.wait();
        });

        AudioProcessor &p = *processor;
        auto link = [&p](APBaseNode *a, int ap, APBaseNode *b, int bp) {
            return p.connectNodes(a, ap, b, bp) == AudioProcessor::NoError;
        };
        // No file is opened on the deck, so the preview is the only source of sound in this graph.
        APFileSourceNode *deck = p.createNode<APFileSourceNode>(
            QStringLiteral("deck A source"), 48000, 2, p.blockDuration());
        APSplitterNode *split = p.createSplitterNode(2, QStringLiteral("deck A splitter"));
        APGainNode *crossfade = p.createGainNode(QStringLiteral("deck A crossfade gain"));
        APMixerNode *air = p.createMixerNode(
            1, APMixerNode::OutputChannelMode::Stereo, QStringLiteral("deck mixer"));
        APMixerNode *cue = p.createMixerNode(
            2, APMixerNode::OutputChannelMode::Stereo, QStringLiteral("cue monitor mix"));
        APFileSourceNode *preview = p.createNode<APFileSourceNode>(
            QStringLiteral("preview source"), 48000, 2, p.blockDuration());
        APGainNode *previewGain = p.createGainNode(QStringLiteral("preview gain"));
        APInterleaverNode *airInterleaver = p.createInterleaverNode(QStringLiteral("air il"));
        APInterleaverNode *cueInterleaver = p.createInterleaverNode(QStringLiteral("cue il"));
        APSignalSinkNode *airSink = p.createSignalSinkNode(QStringLiteral("air sink"));
        APSignalSinkNode *cueSink = p.createSignalSinkNode(QStringLiteral("cue sink"));
        // Splitter output 0 goes through the crossfade gain to the air mix, output 1 straight to
        // cue input 0. The preview enters at cue input 1 alone.
        QVERIFY(link(deck, 0, split, 0));
        QVERIFY(link(split, 0, crossfade, 0));
        QVERIFY(link(crossfade, 0, air, 0));
        QVERIFY(link(split, 1, cue, 0));
        QVERIFY(link(preview, 0, previewGain, 0));
        QVERIFY(link(previewGain, 0, cue, 1));
        QVERIFY(link(air, 0, airInterleaver, 0));
        QVERIFY(link(airInterleaver, 0, airSink, 0));
        QVERIFY(link(cue, 0, cueInterleaver, 0));
        QVERIFY(link(cueInterleaver, 0, cueSink, 0));
        PeakCapture onAir;
        PeakCapture monitor;
        onAir.attach(airSink);
        monitor.attach(cueSink);
        deck->setDecodeTimerRunning(true);
        preview->setDecodeTimerRunning(true);

        {
            // The inner block ends the dialog's life while the node still exists, so the file's
            // state can be checked afterwards.
            TrackPropertiesData d;
            d.title = QStringLiteral("Tone");
            d.filePath = tone;
            d.duration = 20.0;
            TrackPropertiesDialog dialog(d);
            // Spying starts before the source is set, so the count of 1 after the click also shows
            // that setting it emitted nothing.
            QSignalSpy active(&dialog, &TrackPropertiesDialog::previewCueActiveChanged);
            dialog.setPreviewSource(preview);
            QVERIFY(preview->isFileOpen());
            auto *play = dialog.findChild<QPushButton *>(QStringLiteral("previewPlayButton"));
            auto *stop = dialog.findChild<QPushButton *>(QStringLiteral("previewStopButton"));

            // Opened but not started: both mixes run and stay silent.
            QTRY_VERIFY(monitor.blocks.load() > 5 && onAir.blocks.load() > 5);
            QCOMPARE(monitor.peak.load(), 0.0f);
            onAir.reset();
            monitor.reset();

            play->click();
            QCOMPARE(active.count(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(monitor.peak.load() > 0.5f, 5000);
            QTRY_VERIFY(onAir.blocks.load() > 20);
            QCOMPARE(onAir.peak.load(), 0.0f);

            stop->click();
            // One signal for the start and one for the stop, both emitted before click() returns.
            QCOMPARE(active.count(), 2);
            QTRY_VERIFY(!preview->isActive());
            QTest::qWait(100);
            // Reset only after the wait, so that blocks captured while the source was stopping
            // don't spoil the silence check.
            monitor.reset();
            onAir.reset();
            QTRY_VERIFY(monitor.blocks.load() > 10);
            QCOMPARE(monitor.peak.load(), 0.0f);
            QCOMPARE(onAir.peak.load(), 0.0f);
        }
        // The dialog closed the lent file; the node itself stays the chain's.
        QVERIFY(!preview->isFileOpen());
        deck->setDecodeTimerRunning(false);
        preview->setDecodeTimerRunning(false);
    }
};

ORVIX_TEST_MAIN(TestTrackPropertiesPreview)

#include "tst_TrackPropertiesPreview.moc"
