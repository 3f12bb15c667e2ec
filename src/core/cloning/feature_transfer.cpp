#include "core/cloning/feature_transfer.h"

#include <algorithm>
#include <optional>

namespace orbicle {

namespace {

std::int64_t modulo(std::int64_t value, std::int64_t divisor) {
    const std::int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

/// The bases a feature covers: from its first position (0-based) for `length` bases.
struct Extent {
    std::int64_t first = 0;
    std::int64_t length = 0;
};

std::optional<Extent> extentOf(const Feature& feature, std::int32_t sourceLength) {
    if (feature.count == 1)
        return Extent{feature.positions[0] - 1, 1};
    const std::vector<FeatureRange> ranges = feature.ranges(sourceLength);
    if (ranges.empty())
        return std::nullopt;
    const std::int64_t first = feature.positions[0];
    const std::int64_t last = feature.positions[1];
    const std::int64_t length = last >= first ? last - first + 1 : last + sourceLength - first + 1;
    return Extent{first - 1, length};
}

/// A piece of a feature inside the stretch, [from, to) in stretch coordinates.
struct Piece {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool cutAtStart = false;
    bool cutAtEnd = false;
};

std::vector<Piece> piecesInStretch(const Extent& extent, const SegmentPlacement& placement) {
    std::int64_t relative = extent.first - placement.sourceStart;
    std::vector<std::int64_t> starts;
    if (placement.sourceCircular) {
        relative = modulo(relative, placement.sourceLength);
        starts = {relative, relative - placement.sourceLength};
    } else {
        starts = {relative};
    }
    std::vector<Piece> pieces;
    for (std::int64_t start : starts) {
        const std::int64_t end = start + extent.length;
        const std::int64_t from = std::max<std::int64_t>(start, 0);
        const std::int64_t to = std::min<std::int64_t>(end, placement.length);
        if (from < to)
            pieces.push_back({from, to, from != start, to != end});
    }
    return pieces;
}

std::int32_t wrapped(std::int64_t position, std::int32_t productLength, bool circular) {
    if (circular && productLength > 0)
        position = modulo(position - 1, productLength) + 1;
    return static_cast<std::int32_t>(position);
}

std::vector<FeaturePart> reversedParts(const std::vector<FeaturePart>& parts, std::int64_t span) {
    std::vector<FeaturePart> flipped;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        flipped.push_back({static_cast<std::int32_t>(span - part->offset - part->length),
                           part->length, !part->complement});
    return flipped;
}

bool allComplement(const std::vector<FeaturePart>& parts) {
    return std::all_of(parts.begin(), parts.end(),
                       [](const FeaturePart& part) { return part.complement; });
}

/// Names the feature as a part of what it was, in its /label too, so that a record written
/// from the product says so; a translation of the whole protein no longer fits its bases.
void markPartial(Feature& feature) {
    feature.parts.clear();
    feature.label = feature.shortName();
    if (!feature.label.ends_with(kPartialMark))
        feature.label += kPartialMark;
    std::erase_if(feature.qualifiers,
                  [](const FeatureQualifier& q) { return q.name == "translation"; });
    const auto label = std::find_if(feature.qualifiers.begin(), feature.qualifiers.end(),
                                    [](const FeatureQualifier& q) { return q.name == "label"; });
    if (label != feature.qualifiers.end())
        label->value = feature.label;
    else if (!feature.qualifiers.empty())
        feature.qualifiers.insert(feature.qualifiers.begin(), {"label", feature.label, true});
}

std::string locationOf(const Feature& feature, bool openStart, bool openEnd) {
    std::string text = (openStart ? "<" : "") + std::to_string(feature.positions[0]);
    if (feature.count >= 2)
        text += ".." + std::string(openEnd ? ">" : "") + std::to_string(feature.positions[1]);
    return feature.complement ? "complement(" + text + ")" : text;
}

Feature placedPiece(const Feature& feature, const Piece& piece, const SegmentPlacement& placement,
                    std::int32_t productLength, bool productCircular) {
    const std::int64_t length = piece.to - piece.from;
    const std::int64_t start = placement.reversed
                                   ? placement.productStart + (placement.length - piece.to)
                                   : placement.productStart + piece.from;
    // A feature that was already partial in its source stays open at that end.
    const bool sourceStartOpen =
        piece.cutAtStart || feature.locationText.find('<') != std::string::npos;
    const bool sourceEndOpen =
        piece.cutAtEnd || feature.locationText.find('>') != std::string::npos;
    const bool openStart = placement.reversed ? sourceEndOpen : sourceStartOpen;
    const bool openEnd = placement.reversed ? sourceStartOpen : sourceEndOpen;
    Feature placed = feature;
    placed.positions[0] = wrapped(start + 1, productLength, productCircular);
    if (feature.count >= 2)
        placed.positions[1] = wrapped(start + length, productLength, productCircular);
    if (placement.reversed)
        placed.complement = feature.complement ? 0 : 1;
    if (piece.cutAtStart || piece.cutAtEnd) {
        markPartial(placed);
    } else if (placement.reversed && !feature.parts.empty()) {
        placed.parts = reversedParts(feature.parts, length);
        placed.complement = allComplement(placed.parts) ? 1 : 0;
    }
    placed.locationText = locationOf(placed, openStart, openEnd);
    return placed;
}

} // namespace

std::vector<Feature> placeFeatures(const std::vector<Feature>& features,
                                   const SegmentPlacement& placement, std::int32_t productLength,
                                   bool productCircular) {
    std::vector<Feature> placed;
    for (const Feature& feature : features) {
        const std::optional<Extent> extent = extentOf(feature, placement.sourceLength);
        if (!extent)
            continue;
        for (const Piece& piece : piecesInStretch(*extent, placement))
            placed.push_back(
                placedPiece(feature, piece, placement, productLength, productCircular));
    }
    return placed;
}

} // namespace orbicle
