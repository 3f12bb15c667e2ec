#pragma once

namespace orbicle {
class TextMeasurer;
}

namespace orbicle::cli {

/// The measurer labels are sized with: Qt's fonts when the program runs with a Qt
/// application object, else the fixed measurer (as in tests).
const TextMeasurer& labelMeasurer();

} // namespace orbicle::cli
