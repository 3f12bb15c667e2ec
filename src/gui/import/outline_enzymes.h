#pragma once

#include "core/import/outline_tree.h"

#include <vector>

namespace orbicle {

class EnzymeList;
class SequenceData;

/// The outline's rows of an enzyme list after a site search of the sequence: one row per
/// enzyme name (entries that share a name, such as the two strands of an asymmetric site,
/// are one enzyme) with its patterns with '^' at the cut, its number of sites summed over its
/// entries, and the entries whose sites stand for it.
std::vector<OutlineEnzyme> outlineEnzymes(const EnzymeList& enzymes, const SequenceData& sequence);

/// Lets the outline list the program's enzymes (the list loaded on first use, the site search
/// run with its progress dialog when the sequence changed) and label their sites.
void installOutlineEnzymes();

} // namespace orbicle
