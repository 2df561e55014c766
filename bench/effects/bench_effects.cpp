// Per-block cost of each effect node at 48 kHz, 1024 frames, stereo, with
// the effect switched on and a signal loud enough to make it work.
#include "audio/APBaseNode.h"
#include "effects/APCompressorNode.h"
#include "effects/APDuckerNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// One block is 1024 / 48000 s, about 21333 us of real time, and report() compares CPU time with
// that. Changing the rate or block size here changes both the sources and the reported load.
constexpr int kRate = 48000;
constexpr int kFrames = 1024;
constexpr int kChannels = 2;
constexpr int kBlocks = 4000;

// Planar source that refills its buffers with a fresh stretch of test signal
// before each block (the refill is timed separately and subtracted).
class BenchSource : public APBaseNode
{
public:
    explicit BenchSource(double amplitude)
        : APBaseNode(0, 1)
        , m_amplitude(amplitude)
    {
        m_nodeParams.blockDuration = float(kFrames) / float(kRate);
        m_nodeParams.inSampleRate = m_nodeParams.outSampleRate = kRate;
        m_nodeParams.inFrameCount = m_nodeParams.outFrameCount = kFrames;
        m_data.assign(kChannels, std::vector<float>(kFrames));
        OutputPort &out = m_outputPorts[0];
        // The base class is built with no inputs and one output, so port 0 is the only one to fill
        // in.
        out.channelCount = kChannels;
        // The port keeps raw pointers into m_data. refill() may overwrite the samples but must not
        // resize these vectors, or the pointers would dangle.
        for (auto &ch : m_data)
            out.channelBuffers.push_back(ch.data());
    }
    void refill()
    {
        for (int i = 0; i < kFrames; ++i, ++m_t) {
            // m_t runs on across blocks, so the sine has no jump at a block edge. The slow factor
            // moves between 0.2 and 1.0: an amplitude of 0.8 gives peaks from 0.16 to 0.8, which
            // keeps level-driven effects moving.
            const double v = m_amplitude * std::sin(0.0131 * double(m_t))
                * (0.6 + 0.4 * std::sin(0.00021 * double(m_t)));
            m_data[0][std::size_t(i)] = float(v);
            m_data[1][std::size_t(i)] = float(-0.8 * v);
        }
    }
    // Calls the linked node directly on this thread, so link() must come first. The 0 stays the
    // same for a source linked to input 1, like the ducker's side source.
    void push() { m_outputPorts[0].peerNode->inSlot(this, 0); }

private:
    double m_amplitude;
    long long m_t = 0;
    std::vector<std::vector<float>> m_data;
};

// port is the input of dst; the source side is always output 0. The connected flags are set by
// hand because no AudioProcessor manages these nodes.
void link(APBaseNode *src, APBaseNode *dst, int port)
{
    dst->connectSrcNode(src, 0, port);
    src->getOutputPort(0)->connected = true;
    dst->getInputPort(port)->connected = true;
    src->setConnected(true);
    dst->setConnected(true);
}

double secondsOf(const std::chrono::steady_clock::duration &d)
{
    return std::chrono::duration<double>(d).count();
}

void report(const char *name, double totalSeconds, double refillSeconds)
{
    // Given 0.25 s in total and 0.05 s of refill, this yields 0.2 / 4000 s = 50 us per block, a
    // load of 50 / 21333 = 0.00234.
    const double perBlockUs = (totalSeconds - refillSeconds) / kBlocks * 1e6;
    const double blockUs = double(kFrames) / kRate * 1e6;
    std::printf("%s cpu_us_per_block=%.2f block_us=%.1f load=%.5f\n", name, perBlockUs, blockUs,
        perBlockUs / blockUs);
}

// Times kBlocks blocks through node (after warm-up), minus the source refill.
template <typename Push>
void run(const char *name, Push push, BenchSource &source, BenchSource *side = nullptr)
{
    // Fifty blocks are about 1.07 s of signal, run untimed so that start-up work stays out of the
    // figures.
    for (int b = 0; b < 50; ++b)
        push();
    const auto t0 = std::chrono::steady_clock::now();
    for (int b = 0; b < kBlocks; ++b) {
        source.refill();
        if (side)
            side->refill();
    }
    const auto t1 = std::chrono::steady_clock::now();
    for (int b = 0; b < kBlocks; ++b)
        push();
    const auto t2 = std::chrono::steady_clock::now();
    report(name, secondsOf(t2 - t1) + secondsOf(t1 - t0), secondsOf(t1 - t0));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The nodes log their set-up at debug level; keep the report readable.
    qSetMessagePattern(QString());
    // This handler drops warnings as well as debug output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    {
        // Each case has its own scope, so no source or node state carries over to the next effect.
        BenchSource src(0.8);
        APCompressorNode node;
        link(&src, &node, 0);
        // Peaks of 0.16 to 0.8 are about -15.9 to -1.9 dBFS, above this threshold even when the
        // signal is at its quietest.
        node.setTreshold(-18.0f);
        node.enable(true);
        run(
            "APCompressorNode",
            [&] {
                src.refill();
                src.push();
            },
            src);
    }
    {
        BenchSource src(0.9);
        APLimiterNode node;
        link(&src, &node, 0);
        // Read as dB, 6 doubles the signal: 0.9 becomes about 1.8, beyond full scale, so there is
        // something to limit.
        node.setPreGain(6.0f);
        node.enable(true);
        run(
            "APLimiterNode",
            [&] {
                src.refill();
                src.push();
            },
            src);
    }
    {
        BenchSource src(0.5);
        APEqualizerNode node;
        link(&src, &node, 0);
        node.loadPreset(QStringLiteral("Rock"));
        node.enable(true);
        run(
            "APEqualizerNode",
            [&] {
                src.refill();
                src.push();
            },
            src);
    }
    {
        BenchSource main(0.5);
        BenchSource side(0.3);
        APDuckerNode node;
        link(&main, &node, 0);
        link(&side, &node, 1);
        node.enable(true);
        run(
            "APDuckerNode",
            [&] {
                main.refill();
                side.refill();
                // Both inputs get one block per round, main first, so neither runs more than a
                // block ahead of the other.
                main.push();
                side.push();
            },
            main, &side);
    }
    return 0;
}
