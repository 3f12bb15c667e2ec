#include "core/map/standard/reading_track_source.h"

#include "core/map/standard/band_rings.h"
#include "core/model/plasmid_manager.h"
#include "core/model/sequence_data.h"
#include "core/sequence/gc_content.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

/// The plot swings fully at this deviation from the mean at least, so that a sequence of even
/// GC is not drawn with its noise blown up.
constexpr double kLeastSwing = 0.1;

} // namespace

ReadingTrackSource::ReadingTrackSource(const PlasmidManager& plasmid, const ReadingTracks& tracks) {
    const SequenceData* sequence = plasmid.sequence.get();
    if (sequence == nullptr || sequence->bases.empty())
        return;
    const Topology topology = plasmid.linear ? Topology::Linear : Topology::Circular;
    if (tracks.orfs) {
        showsOrfs = true;
        frames = findOpenReadingFrames(sequence->bases, topology, tracks.orfOptions);
        assignLanes(std::int64_t(sequence->bases.size()));
    }
    if (tracks.gcWindow == ReadingTracks::kAutomaticGcWindow)
        sampleGc(plasmid, defaultGcWindow(std::int32_t(sequence->bases.size())));
    else if (tracks.gcWindow > 0)
        sampleGc(plasmid, tracks.gcWindow);
}

void ReadingTrackSource::assignLanes(std::int64_t length) {
    // Frames that share a base go on different lanes, as overlapping bands go on rings.
    std::vector<BandSpan> spans;
    spans.reserve(frames.size());
    for (const OpenReadingFrame& frame : frames)
        spans.push_back({frame.first, frame.length});
    const std::vector<int> lanes = assignBandRings(spans, length, true);
    orfs.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int lane = std::min(lanes[i], kMostLanes - 1);
        orfs.push_back({frames[i].first, frames[i].length, frames[i].strand, lane, i});
        laneCount = std::max(laneCount, lane + 1);
    }
}

void ReadingTrackSource::sampleGc(const PlasmidManager& plasmid, std::int32_t window) {
    const std::string& bases = plasmid.sequence->bases;
    const auto length = std::int32_t(bases.size());
    const GcCount whole = countGc(bases);
    if (whole.counted == 0)
        return;
    gcMean = whole.percent() / 100;
    window = std::min(window, length);
    const std::int32_t step = std::max(1, (length + kMostSamples - 1) / kMostSamples);
    const std::vector<GcWindow> windows =
        gcWindows(bases, window, step, plasmid.linear ? Topology::Linear : Topology::Circular);
    double swing = kLeastSwing;
    gc.reserve(windows.size());
    for (const GcWindow& w : windows) {
        const double deviation = w.count.counted == 0 ? 0.0 : w.count.percent() / 100 - gcMean;
        swing = std::max(swing, std::fabs(deviation));
        gc.push_back({std::fmod((w.first + w.length / 2.0) / length, 1.0), deviation});
    }
    for (GcSample& sample : gc)
        sample.deviation /= swing;
    // The windows across the origin come last; the plot runs round from the origin.
    std::stable_sort(gc.begin(), gc.end(),
                     [](const GcSample& a, const GcSample& b) { return a.along < b.along; });
}

} // namespace orbicle
