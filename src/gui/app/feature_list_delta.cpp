#include "gui/app/feature_list_delta.h"

#include <algorithm>

namespace orbicle {

namespace {

/// How far ahead in the reference a counterpart is looked for: past the pieces of features cut
/// at the same place and past features the edit added.
constexpr std::size_t kLookAhead = 32;

bool sameTexts(const Feature& a, const Feature& b) {
    return a.key == b.key && a.product == b.product && a.standardName == b.standardName &&
           a.note == b.note && a.locationText == b.locationText;
}

} // namespace

FeatureListDelta FeatureListDelta::between(const std::vector<Feature>& kept,
                                           const std::vector<Feature>& reference) {
    FeatureListDelta delta;
    delta.entries_.reserve(kept.size());
    // Both lists keep the order of the features; a counterpart is sought from where the last
    // one was found.
    std::size_t next = 0;
    for (const Feature& feature : kept) {
        Entry entry;
        entry.positions = feature.positions;
        entry.count = feature.count;
        entry.complement = feature.complement;
        const std::size_t end = std::min(reference.size(), next + kLookAhead);
        for (std::size_t r = next; r < end; ++r)
            if (sameTexts(feature, reference[r])) {
                entry.counterpart = std::uint32_t(r);
                next = r + 1;
                break;
            }
        if (entry.counterpart == kWhole)
            delta.whole_.push_back(feature);
        delta.entries_.push_back(entry);
    }
    return delta;
}

std::vector<Feature> FeatureListDelta::rebuild(const std::vector<Feature>& reference) const {
    std::vector<Feature> features;
    features.reserve(entries_.size());
    std::size_t whole = 0;
    for (const Entry& entry : entries_) {
        if (entry.counterpart == kWhole) {
            features.push_back(whole_[whole++]);
            continue;
        }
        if (entry.counterpart >= reference.size())
            continue; // described against another list: nothing sound to give back
        Feature feature = reference[entry.counterpart];
        feature.positions = entry.positions;
        feature.count = entry.count;
        feature.complement = entry.complement;
        features.push_back(std::move(feature));
    }
    return features;
}

} // namespace orbicle
