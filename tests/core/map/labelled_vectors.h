#pragma once

// Real vectors as a user maps them: a GenBank file imported, every feature labelled and every
// enzyme of the commercial list that cuts once labelled at its site.
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/import/genbank_reader.h"
#include "core/model/plasmid_manager.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace orbicle::test {

inline std::string genbankPath(const std::string& name) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/genbank/" + name;
}

/// The enzyme list the program ships, made from the commercial REBASE list.
inline const EnzymeList& shippedEnzymes() {
    static const EnzymeList list = [] {
        EnzymeList imported;
        if (!EnzymeList::importText(
                std::string(ORBICLE_TEST_DATA) + "/enzymes/rebase-commercial.txt", imported))
            throw std::runtime_error("cannot import the enzyme list");
        EnzymeList merged;
        merged.merge(imported);
        merged.sort();
        merged.computeTwins();
        return merged;
    }();
    return list;
}

/// The plasmid of a GenBank file with all its features and every single cutter labelled.
inline std::unique_ptr<PlasmidManager> labelledVector(const std::string& file,
                                                      const TextMeasurer* measurer = nullptr) {
    auto sequence = std::make_unique<SequenceData>();
    if (!readGenBank(*sequence, genbankPath(file)))
        throw std::runtime_error("cannot read " + file);
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->setMeasurer(measurer);
    const bool linear = false;
    plasmid->setSequence(std::move(sequence), linear);
    plasmid->labelFeatures(plasmid->sequence->features);
    const EnzymeList& enzymes = shippedEnzymes();
    findAllSites(*plasmid->sequence, enzymes, Topology::Circular);
    // Single cutters as a biologist counts them: the entries of one name together.
    const EnzymeNames names(enzymes);
    const auto single =
        enzymesWithCuts(names.cutsPerName(plasmid->sequence->cutCounts), CutBounds{1, 1});
    labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, names.entriesOf(single)));
    return plasmid;
}

} // namespace orbicle::test
