#pragma once

#include "core/map/standard/label_ring_packer.h"
#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/style_text.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orbicle {

class ArcObject;
class MarkerObject;
class TextMeasurer;
struct LabelSeed;

/// One seed a label holds.
struct LabelMember {
    double site = 0;  ///< in packer units
    double reach = 0; ///< where the site's mark starts
    std::size_t objectCount = 0;
    std::size_t nameCount = 0;
    const LabelSeed* seed = nullptr; ///< its label when it shows alone
};

/// A label being spread: one seed, or a group of neighbouring seeds shown as one label.
struct LabelCandidate {
    std::vector<const MarkerObject*> objects;
    std::vector<StyleText> names;
    std::vector<LabelMember> members; ///< the seeds it holds, in site order
    StyleText text;
    FontDescr font;
    Size size;
    double site = 0; ///< preferred position in packer units
    const ArcObject* band = nullptr;
    bool grouped = false;
};

/// Measures label texts, remembering each text once (maps repeat enzyme names many times).
class LabelMeasureCache {
  public:
    explicit LabelMeasureCache(const TextMeasurer& measurer) : measurer_(measurer) {}
    Size measure(const FontDescr& font, const StyleText& text);
    /// The text as a label shows it: cut short with "..." when wider than `maxWidth`.
    StyleText fitted(const FontDescr& font, const StyleText& text, std::int32_t maxWidth);
    /// A group's label within `maxWidth`: the first name, cut short if need be, and ", +N".
    StyleText fittedGroup(const FontDescr& font, const std::vector<StyleText>& names,
                          std::int32_t maxWidth);
    /// The same for `count` names starting with `first`.
    StyleText fittedGroup(const FontDescr& font, const StyleText& first, std::size_t count,
                          std::int32_t maxWidth);
    const TextMeasurer& measurer() const { return measurer_; }

  private:
    const TextMeasurer& measurer_;
    std::unordered_map<std::string, Size> sizes_;
};

/// A seed where the packer sees it: its site in packer units and where its mark starts.
struct SeedAt {
    const LabelSeed* seed = nullptr;
    double site = 0;
    double reach = 0;
};

/// Candidates for seeds in ascending site order. A label wider than `maxWidth` is cut short
/// with "..." (its names stay whole); several names at one site wider than half of that show
/// as a group: the first name and ", +N". When there are more than twice `bins` seeds (a
/// crowd far beyond what the line can show), the seeds whose sites fall into one of `bins`
/// equal parts of [from, from + span) make one group each, in O(n).
std::vector<LabelCandidate> candidatesFor(const std::vector<SeedAt>& seeds,
                                          LabelMeasureCache& cache, std::int32_t maxWidth,
                                          std::size_t bins = 0, double from = 0, double span = 0);

/// The spread labels and where they went.
struct SpreadLabels {
    std::vector<LabelCandidate> candidates;
    std::vector<LabelRingPacker::Placement> placements;
    std::vector<LabelRingPacker::Item> items;
};

/// Packs the candidates; while some cannot keep within `maxShift` of their sites (or do not fit
/// at all), the closest neighbours of each crowded run are joined in pairs into groups and the
/// whole is packed again: big crowds halve each round, small ones lose an eighth. Then groups
/// are split in two again wherever the halves still fit, so no group is larger than its spot
/// needs. `period` is the packer's (0 for an open line).
SpreadLabels spreadLabels(std::vector<LabelCandidate> candidates, const LabelRingPacker& packer,
                          const std::function<LabelRingPacker::Item(const LabelCandidate&)>& itemOf,
                          double maxShift, double period, LabelMeasureCache& cache,
                          std::int32_t maxWidth);

} // namespace orbicle
