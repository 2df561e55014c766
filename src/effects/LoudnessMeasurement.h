#pragma once

#include <QString>

#include <atomic>

// Result of measuring one file: integrated loudness and the peak of the
// 4x-oversampled signal. A value type; an invalid result carries -70 / -70.
struct LoudnessMeasurement
{
    bool valid = false;
    double lufsIntegrated = -70.0;
    double truePeakDbtp = -70.0;
};

// Decodes at most durationSeconds of the file at path and measures it.
// Reentrant (each call owns its decoder and meter); runs on a worker thread.
// cancel may be null; when set from another thread the run ends within one
// packet and returns an invalid result.
LoudnessMeasurement measureFileLoudness(
    const QString &path, double durationSeconds, const std::atomic_bool *cancel);

// Linear gain that brings a measured track to targetLufs, limited by the
// peak ceiling and by maxBoostDb for boosts. 1.0 when disabled or unmeasured.
double loudnessGainFactor(bool enabled, double targetLufs, bool measured, double lufsIntegrated,
    double truePeakDbtp, double ceilingDbtp, double maxBoostDb);
