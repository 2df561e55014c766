// Cost of one block through the default broadcast graph: two stereo inputs
// (input 2 at 44.1 kHz through a resampler to 48 kHz) -> gains -> mixer ->
// splitter -> three interleavers -> three signal sinks, at 48 kHz. Runs the
// graph by direct calls on this thread, as the audio processor thread would,
// and counts heap allocations made on this thread while blocks are processed.
// Beside it, block by block in the same run, libsamplerate alone does the same
// conversion (one medium-quality converter per channel, the same input
// blocks); the difference is the graph's own overhead. Figures are medians
// over the blocks (thread CPU time), with the mean overhead beside them.

#include "audio/APBufferSourceNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMixerNode.h"
#include "audio/APResamplerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/AudioProcessor.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <samplerate.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

double threadCpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double mean(const std::vector<double> &values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

// libsamplerate on its own, fed as the resampler node feeds it: one converter
// per channel, every input block offered once, the output kept.
class ConverterOnly
{
public:
    ConverterOnly(int channels, double ratio, int outFrames) : m_ratio(ratio)
    {
        for (int c = 0; c < channels; ++c) {
            int error = 0;
            m_states.push_back(src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error));
            if (!m_states.back()) {
                std::fprintf(stderr, "src_new failed: %s\n", src_strerror(error));
                std::exit(1);
            }
        }
        m_output.resize(size_t(outFrames) * 2 + 64);
    }
    ~ConverterOnly()
    {
        for (SRC_STATE *state : m_states)
            src_delete(state);
    }

    void block(float *const *channels, int frames)
    {
        for (size_t c = 0; c < m_states.size(); ++c) {
            SRC_DATA data{};
            data.data_in = channels[c];
            data.input_frames = frames;
            data.data_out = m_output.data();
            data.output_frames = long(m_output.size());
            data.src_ratio = m_ratio;
            while (data.input_frames > 0) {
                if (src_process(m_states[c], &data) != 0)
                    std::exit(1);
                if (data.input_frames_used == 0 && data.output_frames_gen == 0)
                    break;
                data.data_in += data.input_frames_used;
                data.input_frames -= data.input_frames_used;
            }
        }
    }

private:
    double m_ratio;
    std::vector<SRC_STATE *> m_states;
    std::vector<float> m_output;
};
} // namespace

// Every heap allocation of the process goes through malloc and friends (the
// toolkit's arrays included); count the ones made on this thread while blocks
// are processed.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);

void *malloc(size_t size)
{
    if (t_counting)
        ++t_allocations;
    return __libc_malloc(size);
}

void *calloc(size_t count, size_t size)
{
    if (t_counting)
        ++t_allocations;
    return __libc_calloc(count, size);
}

void *realloc(void *p, size_t size)
{
    if (t_counting)
        ++t_allocations;
    return __libc_realloc(p, size);
}
}

static void runCase(int frames)
{
    const float duration = float(frames) / 48000.0f;
    AudioProcessor p(duration);
    auto *in1 = p.createBufferSourceNode(48000, 2, "input1");
    auto *in2 = p.createBufferSourceNode(44100, 2, "input2");
    auto *resampler = p.createResamplerNode(48000, "input2 resampler");
    auto *gain1 = p.createGainNode("input1 gain");
    auto *gain2 = p.createGainNode("input2 gain");
    auto *mixer = p.createMixerNode(2, APMixerNode::OutputChannelMode::Stereo, "mixer");
    auto *splitter = p.createSplitterNode(3, "splitter");
    bool ok = p.connectNodes(in1, 0, gain1, 0) == AudioProcessor::NoError;
    ok = ok && p.connectNodes(in2, 0, resampler, 0) == AudioProcessor::NoError;
    ok = ok && p.connectNodes(resampler, 0, gain2, 0) == AudioProcessor::NoError;
    ok = ok && p.connectNodes(gain1, 0, mixer, 0) == AudioProcessor::NoError;
    ok = ok && p.connectNodes(gain2, 0, mixer, 1) == AudioProcessor::NoError;
    ok = ok && p.connectNodes(mixer, 0, splitter, 0) == AudioProcessor::NoError;
    // Receivers that keep the last block, as queued encoders do, so each sink
    // takes new storage per block.
    std::vector<QByteArray> held(3);
    for (int j = 0; j < 3; ++j) {
        auto *interleaver = p.createInterleaverNode(QStringLiteral("interleaver %1").arg(j));
        auto *sink = p.createSignalSinkNode(QStringLiteral("sink %1").arg(j));
        ok = ok && p.connectNodes(splitter, j, interleaver, 0) == AudioProcessor::NoError;
        ok = ok && p.connectNodes(interleaver, 0, sink, 0) == AudioProcessor::NoError;
        QObject::connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, sink,
                         [&held, j](const QByteArray &pcm, int, int) { held[size_t(j)] = pcm; },
                         Qt::DirectConnection);
    }
    if (!ok) {
        std::fprintf(stderr, "graph connection failed\n");
        std::exit(1);
    }
    gain1->setLinearGain(0.8);
    gain2->setLinearGain(0.6);
    mixer->setLogMasterGain(-1.0);

    const int frames2 = in2->getNodeParams().outFrameCount;
    std::vector<float> l1(static_cast<size_t>(frames)), r1(static_cast<size_t>(frames));
    std::vector<float> l2(static_cast<size_t>(frames2)), r2(static_cast<size_t>(frames2));
    for (int i = 0; i < frames; ++i) {
        l1[size_t(i)] = float(0.5 * std::sin(i * 0.05));
        r1[size_t(i)] = float(0.5 * std::cos(i * 0.05));
    }
    for (int i = 0; i < frames2; ++i) {
        l2[size_t(i)] = float(0.3 * std::sin(i * 0.07));
        r2[size_t(i)] = float(0.3 * std::cos(i * 0.07));
    }
    float *ch1[2] = {l1.data(), r1.data()};
    float *ch2[2] = {l2.data(), r2.data()};
    auto block = [&] {
        in1->writeAudioData(ch1, frames);
        in1->triggerProcessingChainSlot();
        in2->writeAudioData(ch2, frames2);
        in2->triggerProcessingChainSlot();
    };

    ConverterOnly converter(2, 48000.0 / 44100.0, resampler->getNodeParams().outFrameCount);
    auto converterBlock = [&] { converter.block(ch2, frames2); };

    for (int i = 0; i < 200; ++i) { // converter latency and first-block ramps
        block();
        converterBlock();
    }
    // Block by block in turn, each timed on its own, so that a change in
    // machine load meets both sides alike; medians keep interrupts and
    // preemption out of the figures.
    const int blocks = frames < 2000 ? 4000 : 2000;
    std::vector<double> graphBlocks, converterBlocks, differences;
    graphBlocks.reserve(size_t(blocks));
    converterBlocks.reserve(size_t(blocks));
    differences.reserve(size_t(blocks));
    long allocations = 0;
    for (int i = 0; i < blocks; ++i) {
        t_allocations = 0;
        t_counting = true;
        const double start = threadCpuUs();
        block();
        const double graphDone = threadCpuUs();
        t_counting = false;
        allocations += t_allocations;
        converterBlock();
        const double converterDone = threadCpuUs();
        graphBlocks.push_back(graphDone - start);
        converterBlocks.push_back(converterDone - graphDone);
        differences.push_back(graphBlocks.back() - converterBlocks.back());
    }

    const double cpuPerBlock = median(graphBlocks);
    const double converterPerBlock = median(converterBlocks);
    const double blockUs = double(frames) / 48000.0 * 1e6;
    const double overhead = median(differences) / blockUs;
    std::printf("CASE cpu_us_per_block=%.2f block_us=%.1f load=%.5f frames=%d\n", cpuPerBlock,
                blockUs, cpuPerBlock / blockUs, frames);
    std::printf("CONVERTER cpu_us_per_block=%.2f load=%.5f frames=%d (libsamplerate alone: "
                "2 medium-quality converters, %d-frame input blocks at 44100 Hz)\n",
                converterPerBlock, converterPerBlock / blockUs, frames, frames2);
    std::printf("graph_overhead_load=%.5f (%.3f %% of real time, mean %.3f %%) frames=%d "
                "goal<0.3%% %s\n",
                overhead, overhead * 100.0, mean(differences) / blockUs * 100.0, frames,
                overhead < 0.003 ? "met" : "NOT MET");
    std::printf("ALLOC frames=%d allocations_per_block=%.2f (signal sinks with a held block: 3)\n",
                frames, double(allocations) / blocks);
    p.stopProcessing();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    runCase(1024);
    runCase(2400);
    return 0;
}
