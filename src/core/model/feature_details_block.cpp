#include "core/model/feature_details_block.h"

#include "core/model/stream_reader.h"
#include "core/model/stream_writer.h"

namespace orbicle {

namespace {

constexpr const char* kBlockName = "FeatureDetails";
constexpr std::uint32_t kBlockVersion = 1;
constexpr std::size_t kPartBytes = 8;

bool hasDetails(const Feature& feature) {
    return !feature.keyText.empty() || !feature.label.empty() || !feature.gene.empty() ||
           !feature.locusTag.empty() || !feature.parts.empty();
}

/// Parts start at the span's first base and follow each other without overlapping.
bool partsInOrder(const std::vector<FeaturePart>& parts) {
    if (parts.empty())
        return true;
    if (parts.size() < 2 || parts.front().offset != 0)
        return false;
    std::int64_t end = 0;
    for (const FeaturePart& part : parts) {
        if (part.length < 1 || part.offset < end)
            return false;
        end = std::int64_t(part.offset) + part.length;
    }
    return end <= INT32_MAX;
}

} // namespace

std::string writeFeatureDetails(const std::vector<Feature>& features) {
    bool any = false;
    for (const Feature& feature : features)
        any = any || hasDetails(feature);
    if (!any)
        return {};
    StreamWriter out;
    out.u8('[');
    out.str(kBlockName);
    out.u32(kBlockVersion);
    out.u32(static_cast<std::uint32_t>(features.size()));
    for (const Feature& feature : features) {
        out.str(feature.keyText);
        out.str(feature.label);
        out.str(feature.gene);
        out.str(feature.locusTag);
        out.u32(static_cast<std::uint32_t>(feature.parts.size()));
        for (const FeaturePart& part : feature.parts) {
            out.i32(part.offset);
            out.i32(part.length);
        }
    }
    out.u8(']');
    return out.take();
}

std::size_t readFeatureDetails(std::string_view bytes, std::vector<Feature>& features) {
    if (bytes.empty() || bytes.front() != '[')
        return 0;
    StreamReader in(bytes);
    std::vector<Feature> detailed = features;
    try {
        in.expectByte('[', "block expected");
        if (in.str() != kBlockName || in.u32() != kBlockVersion)
            return 0;
        if (in.u32() != features.size())
            return 0;
        for (Feature& feature : detailed) {
            feature.keyText = in.str();
            feature.label = in.str();
            feature.gene = in.str();
            feature.locusTag = in.str();
            const std::uint32_t partCount = in.u32();
            if (partCount > in.remaining() / kPartBytes)
                return 0;
            feature.parts.resize(partCount);
            for (FeaturePart& part : feature.parts) {
                part.offset = in.i32();
                part.length = in.i32();
            }
            if (!partsInOrder(feature.parts))
                return 0;
        }
        in.expectByte(']', "block not closed");
    } catch (const StreamError&) {
        return 0;
    }
    features = std::move(detailed);
    return in.offset();
}

} // namespace orbicle
