// The link receiver against a sender whose clock runs 500 ppm fast or slow,
// in simulated time (as fast as the node decodes): ten minutes of a tone with
// one click per sender second through a real APSrtSourceNode. Prints per
// offset the steady delay from the sender's click to ours after the first
// minute (mean, spread as max - min and standard deviation), the correction
// the steering settled at, the largest step between clicks (from a second
// of ours) and, after the first minute, from a second of the sender's; fails when a
// click went missing or the delay left +-20 ms of the settled one.
//
//   bench_link_drift [SECONDS]

#include "LinkOutputAnalyzer.h"
#include "StretchedClockSender.h"

#include "sources/APSrtSourceNode.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool runOffset(double ppm, int seconds)
{
    constexpr int rate = 48000;
    APSrtSourceNode node(rate, 2, 0.02f);
    qint64 now = 0;
    node.setClockForTesting([&now] { return now * 1000 / rate; });
    node.startDecoding();
    StretchedClockSender sender(rate, ppm, 7);
    LinkOutputAnalyzer output(rate);
    QElapsedTimer clock;
    clock.start();
    sender.play(node, output, now, qint64(rate) * seconds);
    const double wallSeconds = clock.elapsed() / 1000.0;

    const std::vector<double> &clicks = output.clicks();
    std::vector<double> steady;
    double settled = 0.0;
    int settledCount = 0;
    double widestStep = 0.0;
    double steadyStep = 0.0; // from the sender's second, after the first minute
    for (size_t k = 0; k < clicks.size(); ++k) {
        const double delayMs
            = (clicks[k] - sender.receiverFrameOf(double(sender.clickSenderFrame(int(k))))) * 1000.0
            / rate;
        if (k > 0)
            widestStep = std::max(widestStep, std::fabs(clicks[k] - clicks[k - 1] - rate));
        if (k > 0 && clicks[k - 1] >= 60.0 * rate)
            steadyStep = std::max(steadyStep,
                std::fabs(clicks[k] - clicks[k - 1] - sender.receiverFrameOf(rate)));
        if (clicks[k] >= 4.0 * rate && clicks[k] < 8.0 * rate) {
            settled += delayMs;
            ++settledCount;
        }
        if (clicks[k] >= 60.0 * rate)
            steady.push_back(delayMs);
    }
    if (steady.empty() || settledCount == 0) {
        std::printf("ppm=%+.0f no steady clicks\n", ppm);
        return false;
    }
    settled /= settledCount;
    double mean = 0.0;
    for (double d : steady)
        mean += d;
    mean /= double(steady.size());
    double variance = 0.0;
    for (double d : steady)
        variance += (d - mean) * (d - mean);
    const double stddev = std::sqrt(variance / double(steady.size()));
    const auto [low, high] = std::minmax_element(steady.begin(), steady.end());
    const double worst = std::max(std::fabs(*low - settled), std::fabs(*high - settled));
    const bool complete = clicks.size() + 2 >= size_t(seconds);
    std::printf("ppm=%+.0f delay_ms=%.2f spread_ms=%.2f stddev_ms=%.2f worst_from_settled_ms=%.2f "
                "settled_ms=%.2f correction_ppm=%.1f widest_click_step=%.2f steady_click_error=%.2f "
                "jumps=%d "
                "audio_s=%d wall_s=%.1f\n",
        ppm, mean, *high - *low, stddev, worst, settled, node.rateCorrectionPpm(), widestStep,
        steadyStep, node.latencyJumps(), seconds, wallSeconds);
    return complete && worst <= 20.0 && node.latencyJumps() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int seconds = argc > 1 ? std::max(90, atoi(argv[1])) : 600;
    bool ok = true;
    for (double ppm : { 500.0, -500.0 })
        ok = runOffset(ppm, seconds) && ok;
    return ok ? 0 : 1;
}
