#pragma once

#include "core/model/font_descr.h"
#include "core/model/style_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

class ArcObject;
class MarkerObject;
class PlasmidManager;

/// What one outside label of the standard layout says and where its site is, before it is
/// placed: the markers at one base pair (their names once each, enzymes that cut once in
/// bold), or the name of one feature band.
struct LabelSeed {
    std::vector<const MarkerObject*> objects;
    std::vector<StyleText> names; ///< each name as drawn
    StyleText text;               ///< the names joined
    FontDescr font;
    double position = 0;             ///< the site, in base pairs (fractional for band middles)
    const ArcObject* band = nullptr; ///< set for a feature's name
    /// Where the site's mark starts across the backbone: the backbone for markers, the outer
    /// edge of its band for a feature (a radius, or a height on a linear map).
    double reach = 0;
};

/// The labels of every marker, one per base pair that carries markers, in map order. The
/// names of restriction-site markers are split at spaces, each name is shown once per site,
/// and a name found at exactly one site on the map (an enzyme that cuts once) is bold.
std::vector<LabelSeed> collectMarkerLabels(const PlasmidManager& plasmid);

/// The label a feature band gets when its name is written outside the band.
LabelSeed bandLabel(const ArcObject& arc, double middle);

/// Joins names with ", " between them.
StyleText joinNames(const std::vector<StyleText>& names);

/// The label of a group of names: the first name and ", +N" for the others.
StyleText groupText(const std::vector<StyleText>& names);
/// The same for a group of `count` names starting with `first`.
StyleText groupText(const StyleText& first, std::size_t count);

/// The feature type of an arc made from a feature: the key text of the sequence's feature
/// that starts and ends where the arc does, or the "key: " prefix of its label; empty for
/// arcs made by hand.
std::string_view featureKeyOf(const PlasmidManager& plasmid, const ArcObject& arc);
/// The same for the bases `first` to `last` (which may run past the end of a circular
/// sequence), as covered by the parts of one feature together; `label` is their label.
std::string_view featureKeyOf(const PlasmidManager& plasmid, std::int64_t first, std::int64_t last,
                              const std::string& label);

} // namespace orbicle
