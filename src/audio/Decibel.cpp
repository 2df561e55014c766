/*
 * Converts amplitude (20 per decade) and power (10 per decade) to decibels and back; the floor
 * keeps zero from becoming minus infinity.
 */
#include "audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kFloor = 1e-10f;
}

float linearToDb(float x)
{
    return 20.0f * std::log10(std::max(x, kFloor));
}

float dbToLinear(float x)
{
    return float(std::pow(10.0, double(x) / 20.0));
}

float powerToDb(float x)
{
    return 10.0f * std::log10(std::max(x, kFloor));
}

float dbToPower(float x)
{
    return float(std::pow(10.0, double(x) / 10.0));
}
