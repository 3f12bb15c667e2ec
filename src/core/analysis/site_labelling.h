#pragma once

#include "core/model/enzyme_match.h"

#include <cstdint>
#include <vector>

namespace orbicle {

class EnzymeList;
class MarkerObject;
class PlasmidManager;
class SiteMarkerMerger;

/// Labels every site of the chosen enzymes with a marker at the cut, using the matches of the
/// plasmid's last site search. The best-known enzymes label first (most suppliers, then New
/// England Biolabs', then by name; otherwise in the order given), so a label merged from
/// several enzymes starts with the familiar name. An enzyme with a twin labels its twin's
/// matches under its own name. Markers at a base pair that already has a site marker merge
/// into it. Ends with a layout of all labels; with no enzymes chosen it only lays out.
/// Indices outside the list are skipped.
void labelSites(PlasmidManager& plasmid, const EnzymeList& enzymes,
                const std::vector<std::int32_t>& chosenEnzymes);

/// Labels one match with the name of enzyme `nameEnzyme`: a marker at the cut position,
/// the first three characters of the label in italics, automatic set, and the matched
/// enzyme's index, site position and site length. Returns the marker that carries the label
/// (an existing one when it merged), or null when `nameEnzyme` is not in the list.
MarkerObject* labelSite(PlasmidManager& plasmid, const EnzymeList& enzymes,
                        const EnzymeMatch& match, std::int32_t nameEnzyme);

/// As labelSite, adding through a merger that labels many sites.
MarkerObject* labelSite(SiteMarkerMerger& merger, const EnzymeList& enzymes,
                        const EnzymeMatch& match, std::int32_t nameEnzyme);

} // namespace orbicle
