#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// The smallest round step (1, 2 or 5 times a power of ten) that puts at most `maxTicks`
/// ticks on a sequence of `length` base pairs; at least 1.
std::int64_t roundTickStep(std::int64_t length, int maxTicks);

/// The positions of the ticks: every multiple of the step below the length, from 0.
std::vector<std::int64_t> tickPositions(std::int64_t length, std::int64_t step);

/// A tick's number: plain below 10 kb ("2500"), in kilobases from there ("20 kb", "7.5 kb").
std::string tickText(std::int64_t position, std::int64_t length);

} // namespace orbicle
