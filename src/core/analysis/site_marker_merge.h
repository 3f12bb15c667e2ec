#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orbicle {

class MarkerObject;
class PlasmidManager;

/// Adds restriction-site markers to a plasmid, merging markers that stand at the same base
/// pair: when an automatic site marker already stands at the new marker's position, the new
/// one is not added; the existing label gets a blank and the new label (with its styles)
/// appended unless it already holds the new label's text as whole words, and is measured again
/// without moving it or its neighbours. On a circular plasmid a site marker's position is taken
/// modulo the length, so that it lies in 0 .. length-1. Other markers are added as they are.
/// Keeps an index of the site markers, so adding many is linear.
class SiteMarkerMerger {
  public:
    explicit SiteMarkerMerger(PlasmidManager& plasmid);

    /// Adds or merges the marker; returns the marker that now carries its label.
    MarkerObject* add(std::unique_ptr<MarkerObject> marker);

  private:
    /// The position as a base pair of the plasmid: modulo the length on a circle.
    std::int32_t basePair(std::int32_t position) const;

    PlasmidManager& plasmid_;
    std::unordered_map<std::int32_t, MarkerObject*> siteMarkerAt_;
};

/// Adds one marker with the merge rule (one look through the plasmid's objects).
MarkerObject* addSiteMarker(PlasmidManager& plasmid, std::unique_ptr<MarkerObject> marker);

} // namespace orbicle
