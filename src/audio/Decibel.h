#pragma once

// Conversions between linear factors and decibels for the gain, mixer and
// effect nodes. Pure functions, any thread.

// 20 x log10, floored at 1e-10 (-200 dB).
float linearToDb(float x);
// 10 ^ (x / 20), computed in double precision.
float dbToLinear(float x);
// 10 x log10, floored at 1e-10 (-100 dB).
float powerToDb(float x);
// 10 ^ (x / 10).
float dbToPower(float x);
