#pragma once

#include "core/analysis/digest_fragment.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orbicle {

class EnzymeList;
class MarkerObject;
class PlasmidManager;

/// The site markers that cut: every plain marker (not an arc) made by site labelling, by
/// cut position, ties in object order. A cut is the marker's position, taken modulo the
/// length on a circular plasmid; on a linear plasmid a marker at or beyond an end cuts
/// nothing.
std::vector<const MarkerObject*> digestCuts(const PlasmidManager& plasmid);

/// The fragments of a digest at the site markers, in cut-position order. Empty when the
/// plasmid has no sequence; one whole fragment when nothing cuts. On a circular plasmid
/// the last fragment runs across the origin. Starts and ends lie in 0 .. length-1 and the
/// sizes add up to the length. Each marked end gets the cuts of both strands from the enzyme
/// list (siteCutsOf; null takes every site as palindromic).
std::vector<DigestFragment> buildDigestFragments(const PlasmidManager& plasmid,
                                                 const EnzymeList* enzymes);

/// The listing text of fragment `index` (counted from 0): number, size, extent (its first and
/// last base, counted from 1) and the labels of its end markers ("None" for a molecule end), with
/// three trailing blanks.
std::string digestListingLine(const DigestFragment& fragment, std::size_t index);

/// The marker's whole label, or "None" for a missing marker.
std::string digestEndName(const MarkerObject* marker);

} // namespace orbicle
