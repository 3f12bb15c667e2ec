#pragma once

#include "core/analysis/enzyme_selection.h"
#include "core/analysis/enzyme_sets.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {
class PlasmidManager;
class SequenceData;
} // namespace orbicle

namespace orbicle::cli {

/// The enzymes whose sites a command labels: those named, or those of a set that cut between
/// a least and a greatest number of times (counted by name: an enzyme may have an entry per
/// strand).
struct SiteChoice {
    std::optional<CutBounds> cuts;
    EnzymeSet set = EnzymeSet::Default;
    std::vector<std::string> names;
};

/// The choice from the value of --enzymes ("NAME[,NAME...]") or of --cuts ("MIN-MAX"), exactly
/// one of which the caller has, and of --enzyme-set ("default", the default, or "full"), which
/// goes only with --cuts; nullopt after printing the usage error for a bad --cuts or
/// --enzyme-set.
std::optional<SiteChoice> parseSiteChoice(const std::optional<std::string>& names,
                                          const std::optional<std::string>& cuts,
                                          const std::optional<std::string>& set, std::ostream& err);

/// The enzymes chosen: how many names, and their entries in the order labelling takes them.
struct ChosenEnzymes {
    std::size_t names = 0;
    std::vector<std::int32_t> entries;
};

/// The enzymes chosen for a sequence whose sites have been counted with `enzymes`; nullopt
/// after printing the usage error for a name that is not in the list.
std::optional<ChosenEnzymes> chooseEnzymes(const SequenceData& sequence, const EnzymeList& enzymes,
                                           const SiteChoice& choice, std::ostream& err);

/// Labels the sites of the chosen enzymes on a plasmid whose sequence has been searched with
/// `enzymes`; returns how many enzymes were chosen, or nullopt after printing the usage error
/// for a name that is not in the list (the plasmid is then left as it was).
std::optional<std::size_t> labelChosenSites(PlasmidManager& plasmid, const EnzymeList& enzymes,
                                            const SiteChoice& choice, std::ostream& err);

} // namespace orbicle::cli
