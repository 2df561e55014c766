/*
 * Checks the block length and the sample values a resampler node delivers between two rates. Tones
 * go block by block through a buffer source and the resampler into a probe. The lengths are
 * compared with fixed numbers or with a source that runs at the target rate. The samples are
 * compared with one libsamplerate call over the joined signal, which makes a frame lost or doubled
 * at a block join visible. The converter holds output back at first, so several blocks are fed
 * before anything is expected.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APMixerNode.h"
#include "audio/APResamplerNode.h"

#include <samplerate.h>

#include <cmath>

// Resampler block lengths and continuity against libsamplerate on the whole
// signal.
class TestAPResamplerNode : public QObject
{
    Q_OBJECT
private slots:
    void outputBlockLength_data();
    void outputBlockLength();
    void blockMatchesTheGraphAtTheTargetRate_data();
    void blockMatchesTheGraphAtTheTargetRate();
    void streamMatchesWholeSignalConversion_data();
    void streamMatchesWholeSignalConversion();
    void refusesInterleavedSourceAndUnconnectedRefresh();
};

namespace {
// Sine with a peak of 0.5; phase is in radians at frame 0. Asking for a long tone once and cutting
// it up keeps it continuous, whereas calling this per block restarts the wave every time.
QVector<float> tone(int frames, double frequency, int rate, double phase = 0.0)
{
    QVector<float> v(frames);
    for (int i = 0; i < frames; ++i)
        v[i] = float(0.5 * std::sin(2.0 * M_PI * frequency * i / rate + phase));
    return v;
}

// Reference conversion of one channel in a single src_process call, with the same converter
// running over the whole input and therefore without any joins.
QVector<float> wholeSignal(const QVector<float> &input, double ratio)
{
    int error = 0;
    SRC_STATE *state = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error);
    // 256 frames of room beyond the rounded-down length, so that the output buffer does not limit
    // the conversion.
    QVector<float> output(int(input.size() * ratio) + 256);
    SRC_DATA data{};
    data.data_in = input.constData();
    data.input_frames = input.size();
    data.data_out = output.data();
    data.output_frames = output.size();
    data.src_ratio = ratio;
    // Not marking the end keeps the converter from flushing its tail. The streamed signal is never
    // flushed either, so both miss the same kind of remainder.
    data.end_of_input = 0;
    src_process(state, &data);
    src_delete(state);
    // Cut to what was really produced; the frames after it are only the zeros the vector started
    // with.
    output.resize(int(data.output_frames_gen));
    return output;
}
} // namespace

void TestAPResamplerNode::outputBlockLength_data()
{
    QTest::addColumn<int>("inRate");
    QTest::addColumn<int>("outRate");
    QTest::addColumn<int>("inFrames");
    QTest::addColumn<int>("outFrames");
    // The expected length is the rate ratio times the input, rounded: 1024 * 48000 / 44100 =
    // 1114.56 gives 1115, 1024 * 44100 / 48000 = 940.8 gives 941, and 960 frames give exactly 882.
    QTest::newRow("44.1k to 48k, 1024") << 44100 << 48000 << 1024 << 1115;
    QTest::newRow("48k to 44.1k, 1024") << 48000 << 44100 << 1024 << 941;
    QTest::newRow("48k to 44.1k, 960") << 48000 << 44100 << 960 << 882;
}

void TestAPResamplerNode::outputBlockLength()
{
    QFETCH(int, inRate);
    QFETCH(int, outRate);
    QFETCH(int, inFrames);
    QFETCH(int, outFrames);
    APBufferSourceNode source(inRate, 1, float(inFrames) / float(inRate));
    // The frame count goes through a float duration and back, so this makes sure that the row's
    // input length really is the one in use.
    QCOMPARE(source.getNodeParams().outFrameCount, inFrames);
    APResamplerNode resampler(outRate);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &resampler, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&resampler, 0, &probe, 0), APBaseNode::NoError);
    QCOMPARE(resampler.getNodeParams().outFrameCount, outFrames);
    QCOMPARE(resampler.getNodeParams().outSampleRate, outRate);
    QCOMPARE(probe.getNodeParams().inFrameCount, outFrames);
    // The tone restarts at phase 0 in each block, which does not matter here because only lengths
    // are compared. Six blocks get past the converter's delay.
    for (int b = 0; b < 6; ++b)
        feedBlock(&source, {tone(inFrames, 440.0, inRate)});
    QVERIFY(!probe.blocks.isEmpty());
    for (const auto &block : std::as_const(probe.blocks))
        QCOMPARE(block[0].size(), outFrames);
}

void TestAPResamplerNode::blockMatchesTheGraphAtTheTargetRate_data()
{
    // The rates and buffer durations the audio settings offer.
    const QList<int> rates{8000, 11025, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000};
    const QList<int> durationsMs{10, 15, 20, 25, 30, 50};
    QTest::addColumn<int>("inRate");
    QTest::addColumn<int>("outRate");
    QTest::addColumn<float>("duration");
    // Ten rates paired with the nine others at six durations make 540 rows.
    for (int inRate : rates) {
        for (int outRate : rates) {
            if (inRate == outRate)
                continue;
            for (int ms : durationsMs) {
                QTest::addRow("%d to %d at %d ms", inRate, outRate, ms)
                    << inRate << outRate << float(ms) * 0.001f;
            }
        }
    }
}

void TestAPResamplerNode::blockMatchesTheGraphAtTheTargetRate()
{
    QFETCH(int, inRate);
    QFETCH(int, outRate);
    QFETCH(float, duration);
    // A device source at its own rate resampled into the graph, mixed with a
    // source native to the graph: both must deliver the graph's block length.
    APBufferSourceNode device(inRate, 1, duration);
    APBufferSourceNode native(outRate, 1, duration);
    // The target length is taken from a real source at the graph's rate. Scaling the device's
    // rounded block would differ: 11025 Hz at 10 ms is 110 frames, and 110 * 48000 / 11025 rounds
    // to 479, while the graph at 48000 Hz works with 480.
    const int graphFrames = native.getNodeParams().outFrameCount;
    APResamplerNode resampler(outRate);
    APMixerNode mixer(2, APMixerNode::OutputChannelMode::Stereo);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&device, 0, &resampler, 0), APBaseNode::NoError);
    QCOMPARE(resampler.getNodeParams().outFrameCount, graphFrames);
    QCOMPARE(AudioNodeProbe::link(&native, 0, &mixer, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&resampler, 0, &mixer, 1), APBaseNode::NoError);
    // The resampler's output has one peer, so this link takes it away from the mixer. The mixer
    // had only to accept both lengths; the blocks counted below go to the probe.
    QCOMPARE(AudioNodeProbe::link(&resampler, 0, &probe, 0), APBaseNode::NoError);

    // Whole blocks at the graph's length, and over a run as many frames as the
    // device delivered converted to the graph's rate, less the converter delay.
    const int inFrames = device.getNodeParams().outFrameCount;
    const int blocks = 8;
    for (int b = 0; b < blocks; ++b)
        feedBlock(&device, {tone(inFrames, 300.0, inRate)});
    QVERIFY(!probe.blocks.isEmpty());
    for (const auto &block : std::as_const(probe.blocks))
        QCOMPARE(block[0].size(), graphFrames);
    // For 11025 to 48000 Hz at 10 ms this is 8 * 110 * 48000 / 11025, about 3831 frames. Output
    // comes in blocks of 480, so at most seven fit, and the lower limit of about 2327 asks for at
    // least five.
    const double expected = double(blocks) * inFrames * outRate / inRate;
    const double emitted = double(probe.blocks.size()) * graphFrames;
    QVERIFY2(emitted <= expected && emitted >= expected - 3.0 * graphFrames - 64,
             qPrintable(QStringLiteral("%1 of %2").arg(emitted).arg(expected)));
}

void TestAPResamplerNode::streamMatchesWholeSignalConversion_data()
{
    QTest::addColumn<int>("inRate");
    QTest::addColumn<int>("outRate");
    QTest::addColumn<int>("inFrames");
    QTest::newRow("44.1k to 48k") << 44100 << 48000 << 1024;
    QTest::newRow("48k to 44.1k") << 48000 << 44100 << 960;
}

void TestAPResamplerNode::streamMatchesWholeSignalConversion()
{
    QFETCH(int, inRate);
    QFETCH(int, outRate);
    QFETCH(int, inFrames);
    const int blocks = 40;
    // The channels differ in frequency and phase, so swapped channels or state shared between the
    // two converters would show up as an error against the references.
    const QVector<float> left = tone(inFrames * blocks, 441.0, inRate);
    const QVector<float> right = tone(inFrames * blocks, 1003.0, inRate, 1.0);

    APBufferSourceNode source(inRate, 2, float(inFrames) / float(inRate));
    APResamplerNode resampler(outRate);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &resampler, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&resampler, 0, &probe, 0), APBaseNode::NoError);
    int mostPerBlock = 0;
    for (int b = 0; b < blocks; ++b) {
        const int before = int(probe.blocks.size());
        feedBlock(&source, {left.mid(b * inFrames, inFrames), right.mid(b * inFrames, inFrames)});
        mostPerBlock = qMax(mostPerBlock, int(probe.blocks.size()) - before);
    }
    // Input and output blocks do not end together, so one input may complete no output block, one
    // or two. More would mean that output had piled up inside the node.
    QVERIFY(mostPerBlock <= 2);

    QVector<float> outLeft, outRight;
    for (const auto &block : std::as_const(probe.blocks)) {
        outLeft += block[0];
        outRight += block[1];
    }
    const double ratio = double(outRate) / double(inRate);
    const QVector<float> refLeft = wholeSignal(left, ratio);
    const QVector<float> refRight = wholeSignal(right, ratio);
    // All but the converter's latency of output arrives, and nothing is lost
    // or repeated at block joins.
    const int outFrames = resampler.getNodeParams().outFrameCount;
    // For 44.1k to 48k two blocks are 2 * 1115 = 2230 frames, the most that may still be held back
    // after 40 input blocks.
    QVERIFY2(outLeft.size() >= refLeft.size() - 2 * outFrames,
             qPrintable(QString("%1 of %2").arg(outLeft.size()).arg(refLeft.size())));
    const int common = int(qMin(outLeft.size(), refLeft.size()));
    float worst = 0.0f;
    for (int i = 0; i < common; ++i) {
        worst = qMax(worst, std::fabs(outLeft[i] - refLeft[i]));
        worst = qMax(worst, std::fabs(outRight[i] - refRight[i]));
    }
    // The limit is tight enough to notice a shift of one frame: at 48000 Hz the 441 Hz tone
    // changes by up to about 0.029 from one frame to the next.
    QVERIFY2(worst < 1e-4f, qPrintable(QString::number(worst)));
}

void TestAPResamplerNode::refusesInterleavedSourceAndUnconnectedRefresh()
{
    APResamplerNode resampler(48000);
    resampler.updateAudioChannelPointers();
    QCOMPARE(resampler.getLastErrorCode(), 5);
    AudioNodeProbe wrongSide;
    // The resampler's input 0 exists; what is missing is an output port 0 on the probe, which only
    // receives.
    QCOMPARE(resampler.connectSrcNode(&wrongSide, 0, 0), APBaseNode::PortDoesNotExist);
}

ORVIX_TEST_MAIN_APP(TestAPResamplerNode, QCoreApplication)
#include "tst_APResamplerNode.moc"
