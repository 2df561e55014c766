#pragma once

#include <cstdint>

// Finds where a track's leading silence ends and its trailing silence begins:
// fed with mono float samples in order, it remembers the first and the last
// sample louder than a threshold inside the examined span (the track's
// duration). A plain value owned by the decoding pass that feeds it, on
// whichever thread that pass runs.
class StartEndDetector
{
public:
    struct Result
    {
        double startEnd = 0.0; // seconds where the leading silence ends
        double endStart = 0.0; // seconds where the trailing silence begins
    };

    // Positions this close to either end are taken as the end itself.
    static constexpr double kEdgeSeconds = 0.001;

    void init(double durationSeconds, int sampleRate, double thresholdDb);
    void feed(const float *samples, int count);

    bool isStartDecided() const;
    double startSeconds() const;
    double progress() const;
    Result result() const;

    double durationSeconds = 0.0;
    double sampleRate = 0.0;
    float threshold = 1.0f;
    int64_t windowSamples = 0;
    int64_t scannedSamples = 0;
    int64_t firstLoudSample = -1;
    int64_t loudEnd = -1;
};
