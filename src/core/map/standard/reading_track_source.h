#pragma once

#include "core/map/reading_tracks.h"
#include "core/sequence/strand.h"

#include <cstdint>
#include <vector>

namespace orbicle {

class PlasmidManager;

/// An open reading frame on its lane of the ORF ring: `length` bases from `start` (counted
/// from 0), running across the origin when it passes the end.
struct OrfSpan {
    std::int64_t start = 0;
    std::int64_t length = 0;
    Strand strand = Strand::Forward;
    int lane = 0;
    std::size_t frame = 0; ///< index into ReadingTrackSource::frames
};

/// One point of the GC plot: where along the sequence (0 to 1 from the origin) the middle of
/// its window lies, and how far its GC lies from the mean of the whole sequence, as a share of
/// the plot's full swing (-1 to 1).
struct GcSample {
    double along = 0;
    double deviation = 0;
};

/// What the reading tracks of one map show, found once for every attempt of a layout: the
/// frames with their lanes and the GC plot's points. Empty for a plasmid without bases.
class ReadingTrackSource {
  public:
    /// Lanes beyond this share the last one.
    static constexpr int kMostLanes = 6;
    /// Windows beyond this many share points: the plot is drawn with at most this many.
    static constexpr std::int32_t kMostSamples = 720;

    ReadingTrackSource(const PlasmidManager& plasmid, const ReadingTracks& tracks);

    std::vector<OpenReadingFrame> frames;
    std::vector<OrfSpan> orfs;
    int laneCount = 0;
    bool showsOrfs = false;
    std::vector<GcSample> gc;
    double gcMean = 0; ///< GC of the whole sequence, 0 to 1

  private:
    void assignLanes(std::int64_t length);
    void sampleGc(const PlasmidManager& plasmid, std::int32_t window);
};

} // namespace orbicle
