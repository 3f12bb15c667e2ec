#pragma once

namespace orbicle {

/// What sets the geometry one layout stores in the map objects apart from another's.
struct StoredLayoutRules {
    /// Crowded labels are arranged in clusters (the classic map draws the stored labels).
    bool clustersLabels = false;
    /// An arc that would overlap another is refused (the classic map has one ring of arcs).
    bool arcsMustNotOverlap = false;
};

} // namespace orbicle
