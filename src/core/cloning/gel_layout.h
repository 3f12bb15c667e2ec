#pragma once

#include "core/cloning/gel_ladder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// One band as drawn: its centre below the wells, its thickness, and the fragments in it
/// (more than one when they run too close together to be told apart).
struct GelBand {
    double y = 0.0;
    double thickness = 0.0;
    std::vector<std::int32_t> sizes;
};

/// One lane: its title, its left edge and width, and its bands from the top.
struct GelLane {
    std::string title;
    double x = 0.0;
    double width = 0.0;
    bool ladder = false;
    std::vector<GelBand> bands;
};

/// What to run: the ladder and the fragment sizes of each sample lane with its title.
struct GelSample {
    std::string title;
    std::vector<std::int32_t> sizes;
};

/// The gel as a picture of `width` by `height` units: the wells at `wellY`, the run down to
/// `runEnd`, the ladder lane first and then the samples.
struct GelLayout {
    double width = 0.0;
    double height = 0.0;
    double wellY = 0.0;
    double runEnd = 0.0;
    double wellHeight = 0.0;
    std::vector<GelLane> lanes;
};

/// Lays out the gel: each fragment runs a distance proportional to how much smaller the log
/// of its length is than the log of the largest band on the gel, so that the largest band
/// (of ladder or samples) sits just below the wells and the smallest near the bottom. Bands of
/// one lane closer than a band's thickness run together and are drawn as one band, thicker
/// for each fragment it holds. Fragments of no length are left out.
GelLayout layOutGel(const GelLadder& ladder, const std::vector<GelSample>& samples, double width,
                    double height);

} // namespace orbicle
