#pragma once

#include <span>

/// The highest that a wave of left and right samples by turns goes, once rebuilt between its samples at
/// eight times its rate, in dB of full scale (1): finer and longer than a meter needs, so as to judge one.
double TruePeakDb(std::span<const float> samples);
