#include "StartEndDetector.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any track, and small enough that sample indices never overflow.
constexpr double kMaxWindowSamples = 4.0e18;
} // namespace

void StartEndDetector::init(double duration, int rate, double thresholdDb)
{
    durationSeconds = duration;
    sampleRate = rate;
    threshold = float(std::pow(10.0, thresholdDb / 20.0));
    const double window = duration * double(rate);
    // NaN and infinities from a broken header or a caller examine nothing.
    windowSamples = (duration > 0.0 && rate > 0 && std::isfinite(window))
        ? int64_t(std::min(window, kMaxWindowSamples))
        : 0;
    scannedSamples = 0;
    firstLoudSample = -1;
    loudEnd = -1;
}

void StartEndDetector::feed(const float *samples, int count)
{
    if (count <= 0 || !samples || scannedSamples >= windowSamples)
        return;
    const int n = int(std::min<int64_t>(windowSamples - scannedSamples, count));
    // Only the first and the last loud sample of the span matter: scan from
    // both ends instead of testing every sample in between.
    int first = -1;
    for (int k = 0; k < n; ++k) {
        if (std::fabs(samples[k]) > threshold) {
            first = k;
            break;
        }
    }
    if (first >= 0) {
        int last = first;
        for (int k = n - 1; k > first; --k) {
            if (std::fabs(samples[k]) > threshold) {
                last = k;
                break;
            }
        }
        if (firstLoudSample < 0)
            firstLoudSample = scannedSamples + first;
        loudEnd = scannedSamples + last + 1;
    }
    scannedSamples += n;
}

bool StartEndDetector::isStartDecided() const
{
    return scannedSamples >= windowSamples || firstLoudSample >= 0;
}

double StartEndDetector::startSeconds() const
{
    if (firstLoudSample < 0 || sampleRate <= 0.0)
        return 0.0;
    const double seconds = std::min(durationSeconds, double(firstLoudSample) / sampleRate);
    return seconds < kEdgeSeconds ? 0.0 : seconds;
}

double StartEndDetector::progress() const
{
    if (windowSamples <= 0)
        return 0.0;
    return std::min(1.0, double(scannedSamples) / double(windowSamples));
}

StartEndDetector::Result StartEndDetector::result() const
{
    Result r { 0.0, durationSeconds };
    // A track that never exceeds the threshold is not trimmed.
    if (durationSeconds <= 0.0 || scannedSamples <= 0 || firstLoudSample < 0 || loudEnd < 0)
        return r;
    r.startEnd = startSeconds();
    r.endStart = std::min(durationSeconds, double(loudEnd) / sampleRate);
    if (durationSeconds - r.endStart < kEdgeSeconds)
        r.endStart = durationSeconds;
    return r;
}
