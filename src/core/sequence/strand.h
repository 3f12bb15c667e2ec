#pragma once

namespace orbicle {

/// The strand a stretch of sequence is read on: the top strand 5' to 3' (+1), or the other
/// strand, read 5' to 3' and so from right to left along the top strand (-1).
enum class Strand : int { Forward = 1, Reverse = -1 };

} // namespace orbicle
