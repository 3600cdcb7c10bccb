// The game's scalar arithmetic, in 32-bit floats and ints. Conversions to int saturate, so a wild
// stored value can never become undefined behaviour.
#pragma once

/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Drops the fraction.
int TruncateToInt(float value);

int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

float Clamp01(float value);
/// `t` is clamped to 0..1.
float Lerp(float from, float to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxDelta);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back, for ever.
float PingPong(float value, float length);

/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxDelta);
