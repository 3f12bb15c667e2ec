/*
 * Checks that when several enzymes cut at one base pair, or share a specificity, the name most
 * labs can buy is the one shown or kept. Supplier counts come from an EnzymeSuppliers table. The
 * tests build the default list from the bundled commercial import, search pUC19 as a circle,
 * choose names or whole sets, label the sites, and read back the marker texts.
 */
#include "analysis_test_support.h"

#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/enzyme_sets.h"
#include "core/analysis/enzyme_suppliers.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbicle {
namespace {

using testing::basesOf;
using testing::dataPath;

/// The default list as the build makes it: imported, merged, sorted, twins computed.
EnzymeList defaultList() {
    EnzymeList imported;
    EXPECT_TRUE(EnzymeList::importText(dataPath("rebase-commercial.txt"), imported));
    EnzymeList list;
    list.merge(imported);
    list.sort();
    list.computeTwins();
    return list;
}

// pUC19's bases come from its GenBank file, and the search treats them as circular. The plasmid
// takes ownership of the sequence.
std::unique_ptr<PlasmidManager> searchedPUC19(const EnzymeList& enzymes) {
    auto plasmid = std::make_unique<PlasmidManager>();
    auto sequence = std::make_unique<SequenceData>();
    sequence->bases = basesOf(dataPath("pUC19.gb"));
    plasmid->setSequence(std::move(sequence), false);
    EXPECT_TRUE(findAllSites(*plasmid->sequence, enzymes, Topology::Circular));
    return plasmid;
}

// Only Marker objects are read, in the plasmid's own object order.
std::vector<std::string> siteLabels(const PlasmidManager& plasmid) {
    std::vector<std::string> labels;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Marker)
            labels.push_back(static_cast<const MarkerObject*>(object.get())->text.text);
    return labels;
}

TEST(EnzymeSuppliers, MostSuppliersThenNewEnglandBiolabsThenName) {
    // Each line holds a name and one word of supplier letters, one supplier per letter, so "Many
    // BCN" gives 3. A name alone is known but sold by nobody. Ranking puts more suppliers first,
    // then the one holding N, then the alphabetically earlier name, and any known name beats an
    // unknown one.
    const EnzymeSuppliers suppliers("Many BCN\nNeb N\nOther B\nAlso B\nNone\nBad A B\n");
    EXPECT_EQ(suppliers.count("Many"), 3u);
    EXPECT_TRUE(suppliers.known("None"));
    EXPECT_FALSE(suppliers.commercial("None"));
    EXPECT_FALSE(suppliers.known("Bad")) << "a line of three words is skipped";
    EXPECT_FALSE(suppliers.known("Unknown"));
    const struct {
        const char* better;
        const char* worse;
    } cases[] = {{"Many", "Neb"}, {"Neb", "Other"}, {"Also", "Other"}, {"Other", "Unknown"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(suppliers.moreFamiliar(c.better, c.worse)) << c.better << " over " << c.worse;
        EXPECT_FALSE(suppliers.moreFamiliar(c.worse, c.better)) << c.worse << " over " << c.better;
    }
}

// Each pair cuts pUC19 at one base pair; the obscure name comes first alphabetically.
const std::pair<const char*, const char*> kFamiliarOverObscure[] = {
    {"EcoRI", "AcsI"}, {"SphI", "PaeI"}, {"PstI", "BspMAI"}, {"NdeI", "FauNDI"}};

TEST(FamiliarNames, TheEnzymeMostLabsBuyNamesASharedSite) {
    const EnzymeList enzymes = defaultList();
    const EnzymeNames names(enzymes);
    for (const auto& [familiar, obscure] : kFamiliarOverObscure) {
        auto plasmid = searchedPUC19(enzymes);
        // The obscure name is chosen first, so the label's lead name must come from supplier
        // ranking and not from the order of choice. The obscure name still has to follow in the
        // same label.
        const std::vector<std::int32_t> chosen = {std::int32_t(*names.find(obscure)),
                                                  std::int32_t(*names.find(familiar))};
        labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, names.entriesOf(chosen)));
        const auto labels = siteLabels(*plasmid);
        ASSERT_FALSE(labels.empty()) << familiar;
        EXPECT_EQ(labels[0].substr(0, labels[0].find(' ')), familiar) << labels[0];
        EXPECT_NE(labels[0].find(obscure), std::string::npos) << "the other name stays";
    }
}

TEST(FamiliarNames, DefaultSetHoldsOneFamiliarEnzymePerSpecificityOfSixBasesOrMore) {
    const EnzymeList enzymes = defaultList();
    const EnzymeNames names(enzymes);
    const auto set = enzymesInSet(enzymes, names, EnzymeSet::Default, EnzymeSuppliers::builtIn());
    const auto inSet = [&](const char* name) {
        // binary_search relies on enzymesInSet returning name indices in ascending order.
        return std::binary_search(set.begin(), set.end(), std::int32_t(*names.find(name)));
    };
    for (const auto& [familiar, obscure] : kFamiliarOverObscure) {
        EXPECT_TRUE(inSet(familiar)) << familiar;
        EXPECT_EQ(inSet(obscure), std::string(obscure) == "AcsI")
            << obscure << " (AcsI's RAATTY is a site of its own)";
    }
    for (const char* name : {"EcoRV", "HindIII", "BamHI", "BglI", "NotI"})
        EXPECT_TRUE(inSet(name)) << name;
    for (const char* name : {"Asp700I", "Eco32I", "Sau3AI", "MboI", "AluI", "Bsa29I"})
        EXPECT_FALSE(inSet(name)) << name << ": an isoschizomer or a site under 6 bases";
    EXPECT_EQ(enzymesInSet(enzymes, names, EnzymeSet::Full, EnzymeSuppliers::builtIn()).size(),
              names.count());

    // Only an enzyme the table says nobody sells is left out: the user's own stay.
    EnzymeList own = testing::listOf({"GAATT^C", "GGAT^CC", "AAG^CTT"});
    own.at(0).name = "Mine";
    own.at(1).name = "Unsold";
    own.at(2).name = "Sold";
    const EnzymeSuppliers table("Unsold\nSold N\n");
    // Mine is absent from the table and Sold has a supplier, so both stay. Unsold is listed with
    // no letters, so it alone is dropped, which gives 0 and 2.
    EXPECT_EQ(enzymesInSet(own, EnzymeNames(own), EnzymeSet::Default, table),
              (std::vector<std::int32_t>{0, 2}));
}

TEST(FamiliarNames, SingleCuttersOfTheDefaultSetNameEveryCloningSiteOfPUC19) {
    const EnzymeList enzymes = defaultList();
    const EnzymeNames names(enzymes);
    auto plasmid = searchedPUC19(enzymes);
    // cutsPerName folds the entry counts into one count per name, and {1, 1} keeps names that cut
    // exactly once. set_intersection needs both inputs sorted ascending.
    const auto single = enzymesWithCuts(names.cutsPerName(plasmid->sequence->cutCounts), {1, 1});
    const auto set = enzymesInSet(enzymes, names, EnzymeSet::Default, EnzymeSuppliers::builtIn());
    std::vector<std::int32_t> chosen;
    std::set_intersection(single.begin(), single.end(), set.begin(), set.end(),
                          std::back_inserter(chosen));
    labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, names.entriesOf(chosen)));
    std::vector<std::string> shown;
    for (const std::string& label : siteLabels(*plasmid))
        shown.push_back(label.substr(0, label.find(' ')));
    for (const char* name : {"EcoRI", "SacI", "KpnI", "SmaI", "BamHI", "XbaI", "SalI", "PstI",
                             "SphI", "HindIII", "NdeI"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
}

} // namespace
} // namespace orbicle
