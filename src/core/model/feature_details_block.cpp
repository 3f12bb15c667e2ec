/*
 * Packs the feature details that the plasmid file's feature record has no field for into two
 * tagged blocks, and reads them back onto features already read from that record.
 * writeFeatureDetails writes the details block (key text, label, gene, locus tag, part spans) and
 * then the strands-and-qualifiers block, and writes nothing at all when no feature has such
 * details. readFeatureDetails reads the blocks back in the same order and stops quietly at bytes
 * that do not begin the expected block. Any StreamError thrown while reading becomes a failed
 * outcome naming the block and the offset.
 */
#include "core/model/feature_details_block.h"

#include "core/model/stream_reader.h"
#include "core/model/stream_writer.h"

namespace orbicle {

namespace {

// The block names are written as stream strings and matched byte for byte by startsBlock, so
// changing them makes blocks that were written earlier unreadable.
constexpr const char* kDetailsName = "FeatureDetails";
constexpr const char* kStrandsName = "FeatureStrandsAndQualifiers";
constexpr std::uint32_t kBlockVersion = 1;
// Fewest bytes one entry of each list can take; checkedCount divides the bytes left by these to
// refuse counts that cannot fit before any vector is resized.
constexpr std::size_t kPartBytes = 8;
constexpr std::size_t kStrandBytes = 4;
constexpr std::size_t kQualifierBytes = 12;

// Only the fields without a place in the feature record count here; product, note and the like do
// not.
bool hasDetails(const Feature& feature) {
    return !feature.keyText.empty() || !feature.label.empty() || !feature.gene.empty() ||
           !feature.locusTag.empty() || !feature.parts.empty() || !feature.qualifiers.empty();
}

/// Parts start at the span's first base and follow each other without overlapping.
bool partsInOrder(const std::vector<FeaturePart>& parts) {
    if (parts.empty())
        return true;
    // A single part is refused, since one stretch is stored as the plain span with no parts.
    // Example: offsets 0 and 5 with lengths 5 and 3 pass, but offsets 0 and 4 with length 5
    // overlap and fail.
    if (parts.size() < 2 || parts.front().offset != 0)
        return false;
    std::int64_t end = 0;
    for (const FeaturePart& part : parts) {
        if (part.length < 1 || part.offset < end)
            return false;
        end = std::int64_t(part.offset) + part.length;
    }
    // End is summed in 64 bits so that a large offset plus length cannot overflow before this
    // check.
    return end <= INT32_MAX;
}

void writeBlockStart(StreamWriter& out, const char* name, std::size_t featureCount) {
    out.u8('[');
    out.str(name);
    out.u32(kBlockVersion);
    // The count written is that of all features, including those without details, so that the
    // reader can match entries to features by index.
    out.u32(static_cast<std::uint32_t>(featureCount));
}

void writeDetails(StreamWriter& out, const std::vector<Feature>& features) {
    writeBlockStart(out, kDetailsName, features.size());
    for (const Feature& feature : features) {
        out.str(feature.keyText);
        out.str(feature.label);
        out.str(feature.gene);
        out.str(feature.locusTag);
        // Only offset and length are written here; each part's strand goes in the second block.
        out.u32(static_cast<std::uint32_t>(feature.parts.size()));
        for (const FeaturePart& part : feature.parts) {
            out.i32(part.offset);
            out.i32(part.length);
        }
    }
    out.u8(']');
}

void writeStrandsAndQualifiers(StreamWriter& out, const std::vector<Feature>& features) {
    writeBlockStart(out, kStrandsName, features.size());
    for (const Feature& feature : features) {
        out.u32(static_cast<std::uint32_t>(feature.parts.size()));
        for (const FeaturePart& part : feature.parts)
            out.bool32(part.complement);
        out.u32(static_cast<std::uint32_t>(feature.qualifiers.size()));
        for (const FeatureQualifier& qualifier : feature.qualifiers) {
            out.str(qualifier.name);
            out.str(qualifier.value);
            out.bool32(qualifier.quoted);
        }
    }
    out.u8(']');
}

/// The bytes a block of this name starts with: '[' and the name as a stream string.
std::string blockStart(const char* name) {
    StreamWriter out;
    out.u8('[');
    out.str(name);
    return out.take();
}

/// Whether `bytes` start with the block, or are all a beginning of its start (a file cut
/// inside it). Other bytes after the record are none of ours and are left alone.
bool startsBlock(std::string_view bytes, const char* name) {
    // The expected start is built with the same StreamWriter calls the writer uses, so both sides
    // encode it the same way.
    const std::string start = blockStart(name);
    if (bytes.empty())
        return false;
    const std::size_t compared = std::min(bytes.size(), start.size());
    // Comparing only the shorter length makes a file cut inside the start count as a block; the
    // read that follows then fails as cut short instead of the bytes being passed over.
    return bytes.substr(0, compared) == std::string_view(start).substr(0, compared);
}

/// Reads one block's frame around `readFeature`, which reads the next feature's details.
/// Features are changed one by one, so a damaged block leaves the details read before it.
template <typename ReadFeature>
void readBlock(StreamReader& in, const char* name, std::size_t featureCount,
               std::size_t& featuresRead, ReadFeature readFeature) {
    in.expectByte('[', "block expected");
    // The name is read without checking it, since the caller has already matched it with
    // startsBlock.
    in.str();
    const std::size_t versionOffset = in.offset();
    const std::uint32_t version = in.u32();
    if (version != kBlockVersion)
        throw StreamError(ResultStatus::Unsupported, versionOffset,
                          std::string(name) + " block of unknown version " +
                              std::to_string(version));
    const std::size_t countOffset = in.offset();
    const std::uint32_t count = in.u32();
    if (count != featureCount)
        throw StreamError(ResultStatus::BadContent, countOffset,
                          std::string(name) + " block for " + std::to_string(count) +
                              " features, the sequence has " + std::to_string(featureCount));
    // Reset for each block, so after a failure it counts features of the block that failed, not of
    // both.
    featuresRead = 0;
    for (std::size_t i = 0; i < featureCount; ++i) {
        readFeature(i);
        ++featuresRead;
    }
    in.expectByte(']', "block not closed by ']'");
}

std::uint32_t checkedCount(StreamReader& in, std::size_t bytesEach) {
    const std::size_t at = in.offset();
    const std::uint32_t count = in.u32();
    // Example: with 40 bytes left and 8 bytes per part, a count over 5 is refused as cut short
    // rather than allocating room for a huge number of parts.
    if (count > in.remaining() / bytesEach)
        throw StreamError(ResultStatus::UnexpectedEnd, at,
                          "count " + std::to_string(count) + " larger than the data left");
    return count;
}

void readDetailsBlock(StreamReader& in, std::vector<Feature>& features, std::size_t& read) {
    readBlock(in, kDetailsName, features.size(), read, [&](std::size_t i) {
        // A copy is filled and only assigned back once it is whole, so an exception partway
        // through a feature leaves that feature as it was.
        Feature feature = features[i];
        feature.keyText = in.str();
        feature.label = in.str();
        feature.gene = in.str();
        feature.locusTag = in.str();
        const std::size_t partsOffset = in.offset();
        feature.parts.resize(checkedCount(in, kPartBytes));
        for (FeaturePart& part : feature.parts) {
            part.offset = in.i32();
            part.length = in.i32();
            // Every part first takes the feature's own strand; the strands block, when present,
            // overwrites it. Without that block a join reads all on one strand.
            part.complement = feature.complement != 0;
        }
        if (!partsInOrder(feature.parts))
            throw StreamError(ResultStatus::BadContent, partsOffset,
                              "the parts of feature " + std::to_string(i + 1) +
                                  " are out of order");
        features[i] = std::move(feature);
    });
}

void readStrandsBlock(StreamReader& in, std::vector<Feature>& features, std::size_t& read) {
    readBlock(in, kStrandsName, features.size(), read, [&](std::size_t i) {
        Feature feature = features[i];
        const std::size_t partsOffset = in.offset();
        // Parts come from the first block, so a count that differs means the two blocks do not
        // belong together.
        if (checkedCount(in, kStrandBytes) != feature.parts.size())
            throw StreamError(ResultStatus::BadContent, partsOffset,
                              "the strands of feature " + std::to_string(i + 1) +
                                  " do not match its parts");
        for (FeaturePart& part : feature.parts)
            part.complement = in.bool32();
        feature.qualifiers.resize(checkedCount(in, kQualifierBytes));
        for (FeatureQualifier& qualifier : feature.qualifiers) {
            qualifier.name = in.str();
            qualifier.value = in.str();
            qualifier.quoted = in.bool32();
        }
        features[i] = std::move(feature);
    });
}

} // namespace

std::string writeFeatureDetails(const std::vector<Feature>& features) {
    bool any = false;
    // Example: two features where only the second has a label still write entries for both,
    // because the blocks hold one entry per feature.
    for (const Feature& feature : features)
        any = any || hasDetails(feature);
    if (!any)
        return {};
    StreamWriter out;
    writeDetails(out, features);
    writeStrandsAndQualifiers(out, features);
    return out.take();
}

FeatureDetailsRead readFeatureDetails(std::string_view bytes, std::vector<Feature>& features) {
    FeatureDetailsRead result;
    StreamReader in(bytes);
    // Names the block being read, so the catch can report which one was damaged.
    const char* block = "feature details";
    try {
        if (!startsBlock(bytes, kDetailsName))
            return result;
        readDetailsBlock(in, features, result.featuresRead);
        // Length is updated after each whole block, so a damaged second block still reports the
        // bytes the first one took.
        result.length = in.offset();
        block = "feature strands and qualifiers";
        // Checked from where the first block ended; any other bytes there are left alone.
        if (!startsBlock(bytes.substr(in.offset()), kStrandsName))
            return result;
        readStrandsBlock(in, features, result.featuresRead);
        result.length = in.offset();
    } catch (const StreamError& error) {
        result.damagedBlock = block;
        // Data cut short is reported where it ends, damage where it was found.
        const bool cut = error.status == ResultStatus::UnexpectedEnd;
        const std::string what =
            cut ? " are cut short" : " are damaged (" + std::string(error.what()) + ")";
        // A cut block is reported at the end of the bytes, since the data ran out there; other
        // damage is reported at the offset the reader gave.
        result.outcome = Result::failure(error.status, cut ? bytes.size() : error.offset,
                                         std::string("the ") + block + what);
    }
    return result;
}

} // namespace orbicle
