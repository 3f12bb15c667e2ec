#pragma once

#include "core/model/font_descr.h"

#include <cstdint>

namespace orbicle {

/// Process-wide options: the fonts new objects get and the arc drawing switch.
struct GlobalOptions {
    std::uint32_t version = 1; ///< record tag, not stored
    FontDescr textFont;
    FontDescr markerFont;
    FontDescr arcFont;
    bool reservedFlag = false;
    bool geometricArcs = true;

    friend bool operator==(const GlobalOptions&, const GlobalOptions&) = default;

    /// The one instance of the running program.
    static GlobalOptions& current();
};

} // namespace orbicle
