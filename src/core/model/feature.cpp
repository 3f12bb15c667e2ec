/*
 * Derives a feature's display names and the base ranges it covers. name and shortName draw on the
 * same text fields but in different orders of preference. ranges turns the stored first and last
 * positions, and the parts of a joined location, into stretches of the sequence. A stretch may run
 * across the origin of a circular sequence.
 */
#include "core/model/feature.h"

#include "core/model/feature_keys.h"

#include <algorithm>

namespace orbicle {

namespace {

/// Vector NTI and others write spaces in a /label as backslashes ("araC\promoter").
std::string labelWithSpaces(std::string label) {
    std::replace(label.begin(), label.end(), '\\', ' ');
    return label;
}

/// Bases from `first` to `last` going forward, across the origin when last < first.
std::int64_t spanLength(std::int64_t first, std::int64_t last, std::int64_t sequenceLength) {
    // Example: first 90, last 10 on a 100-base sequence gives 10 + 100 - 90 + 1 = 21.
    return last >= first ? last - first + 1 : last + sequenceLength - first + 1;
}

} // namespace

std::string_view Feature::keyName() const {
    // A stored key text takes precedence over the standard text for the key.
    if (!keyText.empty())
        return keyText;
    return featureKeyText(key);
}

std::string Feature::name() const {
    std::string name(keyName());
    name += ": ";
    if (!product.empty())
        name += product;
    else if (!standardName.empty())
        name += standardName;
    else if (!note.empty())
        name += note;
    else if (!label.empty() || !gene.empty() || !locusTag.empty())
        name += shortName();
    else
        name += "Unnamed Feature";
    return name;
}

std::string Feature::shortName() const {
    if (!label.empty())
        return labelWithSpaces(label);
    // Without a label, the first non-empty field in the order gene, product, standard name, locus
    // tag, note is used. If all are empty, the key's name is used.
    for (const std::string* field : {&gene, &product, &standardName, &locusTag, &note})
        if (!field->empty())
            return *field;
    return std::string(keyName());
}

bool Feature::isValid() const {
    // A nonzero count of positions alone is enough for the feature to count as valid.
    return !product.empty() || !standardName.empty() || !locationText.empty() || !note.empty() ||
           !label.empty() || !gene.empty() || !locusTag.empty() || count != 0;
}

std::vector<FeatureRange> Feature::ranges(std::int32_t sequenceLength) const {
    // At least the first and last positions are needed to give a span.
    if (count < 2)
        return {};
    const std::int64_t first = positions[0];
    const std::int64_t span = spanLength(first, positions[1], sequenceLength);
    // A span that is not positive or would not fit a 32-bit length gives no ranges.
    if (span <= 0 || span > INT32_MAX)
        return {};
    // Parts are used only when the last part ends exactly at the span. Example: span 300 with
    // parts at offset 0 and 200, each 100 long, fits. Otherwise one range covers the whole span.
    const bool partsFit =
        !parts.empty() && std::int64_t(parts.back().offset) + parts.back().length == span;
    if (!partsFit)
        return {{positions[0], static_cast<std::int32_t>(span), complement != 0}};
    std::vector<FeatureRange> stretches;
    stretches.reserve(parts.size());
    for (const FeaturePart& part : parts) {
        std::int64_t start = first + part.offset;
        // A part starting beyond the sequence length is moved back by one length, across the
        // origin. With a length of zero nothing is wrapped.
        if (sequenceLength > 0 && start > sequenceLength)
            start -= sequenceLength;
        stretches.push_back({static_cast<std::int32_t>(start), part.length, part.complement});
    }
    return stretches;
}

} // namespace orbicle
