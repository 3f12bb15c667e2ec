/*
 * Adjusts feature locations when bases of a sequence are deleted, inserted or rotated. Each public
 * function builds a new list in the original order: features without positions are copied, single
 * positions are shifted or dropped, and ranges go to helpers that may split a range into two
 * pieces. Ranges whose end lies below their start run across the origin and are moved end by end
 * instead of being cut. Each piece produced by a cut or a clipped end is renamed through
 * markFeatureFragment.
 */
#include "core/model/feature_editing.h"

#include "core/model/label_tag.h"

namespace orbicle {

namespace {

bool isRange(const Feature& feature) {
    return feature.count >= 2;
}

Feature rangePiece(const Feature& feature, std::int32_t start, std::int32_t end) {
    Feature piece = feature;
    piece.positions[0] = start;
    piece.positions[1] = end;
    // The copy keeps parts and qualifiers unchanged; only its first two positions and its name
    // change.
    markFeatureFragment(piece);
    return piece;
}

Feature shifted(const Feature& feature, std::int32_t delta) {
    Feature moved = feature;
    moved.positions[0] += delta;
    // A single position has no end to move; positions past the second stay as they were.
    if (isRange(feature))
        moved.positions[1] += delta;
    return moved;
}

// A range whose end lies below its start runs across the origin of a circular plasmid:
// s..length-1 and 0..e. Its ends follow a deletion one by one; it goes only when both ends
// were deleted. An end that was deleted moves to the nearest kept base inside the range.
void deleteFromWrappingRange(const Feature& feature, std::int32_t from, std::int32_t to,
                             std::int32_t length, std::vector<Feature>& out) {
    const std::int32_t n = to - from + 1;
    const std::int32_t newLength = length - n;
    const std::int32_t s = feature.positions[0];
    const std::int32_t e = feature.positions[1];
    const bool startDeleted = from <= s && s <= to;
    const bool endDeleted = from <= e && e <= to;
    // A range is also dropped when the deletion leaves no bases.
    if ((startDeleted && endDeleted) || newLength <= 0)
        return;
    // Maps a kept base to its index after the deletion: bases past `to` move down by n.
    const auto kept = [&](std::int32_t v) { return v > to ? v - n : v; };
    if (!startDeleted && !endDeleted) {
        Feature moved = feature;
        moved.positions[0] = kept(s);
        moved.positions[1] = kept(e);
        out.push_back(moved);
        return;
    }
    // Example: length 100, range 90..10, delete 5..15 (n = 11): the start becomes 79 and the
    // deleted end falls back to 4, the last kept base before the gap, giving 79..4.
    const std::int32_t newStart = !startDeleted ? kept(s) : (from < newLength ? from : 0);
    const std::int32_t newEnd = !endDeleted ? kept(e) : (from > 0 ? from - 1 : newLength - 1);
    out.push_back(rangePiece(feature, newStart, newEnd));
}

void deleteFromRange(const Feature& feature, std::int32_t from, std::int32_t to,
                     std::int32_t length, std::vector<Feature>& out) {
    const std::int32_t n = to - from + 1;
    const std::int32_t s = feature.positions[0];
    const std::int32_t e = feature.positions[1];
    // Example of the splitting case: range 10..30 with 15..19 deleted (n = 5) becomes 10..14 and
    // 15..25, both tagged as fragments.
    if (e < s)
        deleteFromWrappingRange(feature, from, to, length, out);
    else if (e < from)
        out.push_back(feature);
    else if (s > to)
        out.push_back(shifted(feature, -n));
    else if (s < from && e > to) {
        out.push_back(rangePiece(feature, s, from - 1));
        out.push_back(rangePiece(feature, from, e - n));
    } else if (s < from)
        out.push_back(rangePiece(feature, s, from - 1));
    else if (e > to)
        out.push_back(rangePiece(feature, from, e - n));
    // Otherwise the whole range was deleted.
}

void insertIntoRange(const Feature& feature, std::int32_t at, std::int32_t count,
                     std::vector<Feature>& out) {
    const std::int32_t s = feature.positions[0];
    const std::int32_t e = feature.positions[1];
    if (e < s) {
        // A range across the origin is not cut: each end moves when the bases land before it.
        Feature moved = feature;
        // Example: range 90..10 with 5 bases inserted at 50 moves only the start, to 95, while the
        // end stays at 10.
        if (at <= s)
            moved.positions[0] += count;
        if (at <= e)
            moved.positions[1] += count;
        out.push_back(moved);
    } else if (e <= at)
        out.push_back(feature);
    else if (s >= at)
        // An insertion just before the first base moves the range whole: no piece is empty.
        out.push_back(shifted(feature, count));
    else {
        // Example: range 10..20 with 3 bases inserted at 15 becomes 10..14 and 18..23.
        out.push_back(rangePiece(feature, s, at - 1));
        out.push_back(rangePiece(feature, at + count, e + count));
    }
}

} // namespace

void markFeatureFragment(Feature& feature) {
    // Only the first non-empty field is tagged, which is the same field Feature::name takes its
    // text from.
    for (std::string* field : {&feature.product, &feature.standardName, &feature.note}) {
        if (!field->empty()) {
            appendLabelTag(*field, kFragmentTag);
            return;
        }
    }
    // A feature with no such text is given a note, so a cut piece still has a name that shows the
    // tag.
    feature.note = "Unnamed Feature";
    appendLabelTag(feature.note, kFragmentTag);
}

std::vector<Feature> featuresAfterDeletion(const std::vector<Feature>& features, std::int32_t from,
                                           std::int32_t to, std::int32_t length) {
    const std::int32_t n = to - from + 1;
    std::vector<Feature> result;
    result.reserve(features.size());
    for (const Feature& feature : features) {
        if (feature.count == 0) {
            result.push_back(feature);
        } else if (isRange(feature)) {
            deleteFromRange(feature, from, to, length, result);
        } else {
            const std::int32_t p = feature.positions[0];
            // A single position inside from..to is dropped, since it matches neither branch.
            if (p < from)
                result.push_back(feature);
            else if (p > to)
                result.push_back(shifted(feature, -n));
        }
    }
    return result;
}

std::vector<Feature> featuresAfterInsertion(const std::vector<Feature>& features, std::int32_t at,
                                            std::int32_t count) {
    std::vector<Feature> result;
    result.reserve(features.size());
    for (const Feature& feature : features) {
        if (feature.count == 0)
            result.push_back(feature);
        else if (isRange(feature))
            insertIntoRange(feature, at, count, result);
        else
            result.push_back(feature.positions[0] > at ? shifted(feature, count) : feature);
    }
    return result;
}

std::vector<Feature> featuresAfterRotation(const std::vector<Feature>& features, std::int32_t p,
                                           std::int32_t length) {
    // Example: length 100, p = 30: base 40 becomes 10 and base 10 becomes 80. A range across the
    // new origin therefore ends up with its end below its start.
    const auto rotated = [&](std::int32_t v) { return v < p ? v + (length - p) : v - p; };
    std::vector<Feature> result = features;
    for (Feature& feature : result) {
        // Only the span's two ends are rotated; part offsets are relative to positions[0] and move
        // with it.
        const std::uint32_t ends = feature.count < 2 ? feature.count : 2;
        for (std::uint32_t i = 0; i < ends; ++i)
            feature.positions[i] = rotated(feature.positions[i]);
    }
    return result;
}

} // namespace orbicle
