/*
 * Builds the plasmid states that undo commands keep aside, and exchanges them with the plasmid's
 * own. copyOf copies the objects and the chosen parts, while takeFrom moves the objects and the
 * sequence out. swapWith trades both ways, so the same call serves each undo and the following
 * redo. Features start as a whole copy and, after compactFeatures, are kept as a FeatureListDelta
 * that swapFeatures rebuilds and describes anew on every exchange.
 */
#include "gui/app/plasmid_state_swap.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <utility>

namespace orbicle {

PlasmidStateSwap PlasmidStateSwap::copyOf(const PlasmidManager& plasmid, Parts parts) {
    PlasmidStateSwap state;
    state.objects_ = plasmid.cloneObjects();
    state.length_ = plasmid.length;
    state.linear_ = plasmid.linear;
    state.labelsPending_ = plasmid.labelsPending();
    if (parts.features) {
        // Without a sequence there are no features to copy, so the absent sequence itself is
        // exchanged: sequence_ stays null and the first swap leaves the plasmid without one again.
        if (plasmid.sequence)
            state.features_ = plasmid.sequence->features;
        else
            state.exchangesSequence_ = true;
    }
    if (parts.options)
        state.options_ = plasmid.options;
    // Outlines are recomputed by recomputeAllArcs when the objects return, so the kept copies need
    // none.
    state.dropArcOutlines();
    return state;
}

PlasmidStateSwap PlasmidStateSwap::takeFrom(PlasmidManager& plasmid) {
    PlasmidStateSwap state;
    plasmid.swapObjects(state.objects_);
    state.length_ = plasmid.length;
    state.linear_ = plasmid.linear;
    state.labelsPending_ = plasmid.labelsPending();
    // Moving the sequence out leaves the plasmid's pointer null, so the sequence must always be
    // exchanged back as a whole.
    state.exchangesSequence_ = true;
    state.sequence_ = std::move(plasmid.sequence);
    state.dropArcOutlines();
    return state;
}

void PlasmidStateSwap::swapWith(PlasmidManager& plasmid) {
    plasmid.swapObjects(objects_);
    std::swap(length_, plasmid.length);
    std::swap(linear_, plasmid.linear);
    // The flag is reachable only through its getter and setter, so it is exchanged through a local
    // instead of std::swap.
    const bool labelsWereWaiting = plasmid.labelsPending();
    plasmid.setLabelsPending(labelsPending_);
    labelsPending_ = labelsWereWaiting;
    if (exchangesSequence_)
        std::swap(sequence_, plasmid.sequence);
    else if (plasmid.sequence)
        swapFeatures(plasmid.sequence->features);
    if (options_)
        std::swap(*options_, plasmid.options);
    // The objects now held came from the plasmid with their outlines, which are dropped here as
    // well.
    dropArcOutlines();

    // The returning arcs need their outlines; labels that waited for a deferred layout are
    // placed now unless the layout still waits.
    plasmid.recomputeAllArcs();
    if (plasmid.labelsPending())
        plasmid.layoutAllLabels();
}

void PlasmidStateSwap::compactFeatures(const PlasmidManager& plasmid) {
    // Nothing to do when no whole copy is held: features not requested, already compacted, or no
    // live list to compare against.
    if (!features_ || !plasmid.sequence)
        return;
    featureDelta_ = FeatureListDelta::between(*features_, plasmid.sequence->features);
    features_.reset();
}

std::vector<Feature> PlasmidStateSwap::keptFeatures(const std::vector<Feature>& reference) const {
    if (featureDelta_)
        return featureDelta_->rebuild(reference);
    // An empty list when neither a copy nor a delta was kept.
    return features_ ? *features_ : std::vector<Feature>{};
}

void PlasmidStateSwap::rebaseFeatures(const std::vector<Feature>& oldReference,
                                      const std::vector<Feature>& newReference) {
    if (featureDelta_)
        featureDelta_ =
            FeatureListDelta::between(featureDelta_->rebuild(oldReference), newReference);
}

void PlasmidStateSwap::swapFeatures(std::vector<Feature>& live) {
    if (featureDelta_) {
        // The kept list is rebuilt from the live one, and the live one is then described against
        // it, so the next exchange reverses this one. For example, a kept state of 3 features
        // against 4 live features leaves 3 live and a delta that rebuilds the 4.
        std::vector<Feature> kept = featureDelta_->rebuild(live);
        featureDelta_ = FeatureListDelta::between(live, kept);
        live = std::move(kept);
    } else if (features_) {
        std::swap(*features_, live);
    }
}

void PlasmidStateSwap::dropArcOutlines() {
    for (const auto& object : objects_)
        if (object->kind() == ObjectKind::Arc) {
            auto& geometry = static_cast<ArcObject&>(*object).geometry;
            geometry.polygon.clear();
            geometry.polygon.shrink_to_fit();
        }
}

} // namespace orbicle
