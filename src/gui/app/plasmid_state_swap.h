#pragma once

#include "core/model/feature.h"
#include "core/model/object_base.h"
#include "core/model/plasmid_options.h"
#include "core/model/sequence_data.h"
#include "gui/app/feature_list_delta.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orbicle {

class PlasmidManager;

/// A state of a plasmid that an undo command keeps aside and exchanges with the plasmid's own
/// on every undo and redo. It always holds the map objects, the length and the topology, and
/// optionally the features, the drawing options or the whole sequence. Parked arcs drop their
/// outlines, which are computed again when they return, so a kept state stays small.
class PlasmidStateSwap {
  public:
    struct Parts {
        bool features = false; ///< the sequence's features change (they are copied)
        bool options = false;  ///< the drawing options change (they are copied)
    };

    /// Copies of the plasmid's objects and the named parts as they are now. A plasmid without
    /// a sequence keeps that absence, so a sequence the change creates goes away on undo.
    static PlasmidStateSwap copyOf(const PlasmidManager& plasmid, Parts parts);
    /// Takes the objects and the whole sequence out of the plasmid without copying them, for a
    /// change that replaces them anyway.
    static PlasmidStateSwap takeFrom(PlasmidManager& plasmid);

    /// Once the change is made: keeps the features as their differences from the plasmid's.
    void compactFeatures(const PlasmidManager& plasmid);
    /// The kept features, given the plasmid's features they were described against.
    std::vector<Feature> keptFeatures(const std::vector<Feature>& reference) const;
    /// Describes the kept features against another list (the plasmid's after a later change
    /// that merged into this one); `oldReference` is the list they were described against.
    void rebaseFeatures(const std::vector<Feature>& oldReference,
                        const std::vector<Feature>& newReference);

    /// Exchanges this state with the plasmid's and settles the plasmid's layout.
    void swapWith(PlasmidManager& plasmid);

    /// Whether the whole sequence is exchanged (then its bases need no other undo).
    bool exchangesSequence() const { return exchangesSequence_; }

  private:
    void dropArcOutlines();
    void swapFeatures(std::vector<Feature>& live);

    std::vector<std::unique_ptr<ObjectBase>> objects_;
    std::int32_t length_ = 0;
    bool linear_ = false;
    bool labelsPending_ = false;
    std::optional<std::vector<Feature>> features_; ///< a whole copy, until compacted
    std::optional<FeatureListDelta> featureDelta_;
    std::optional<PlasmidOptions> options_;
    bool exchangesSequence_ = false;
    std::unique_ptr<SequenceData> sequence_;
};

} // namespace orbicle
