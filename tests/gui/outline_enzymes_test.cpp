/*
 * Checks the rows the enzyme outline builds from an enzyme list after a site search: one row for
 * each name, with its cut pattern, its site count and the list entry whose sites it shows.
 * findAllSites must run first, so that counts exist. Twins are resolved by computeTwins before the
 * search, and entries that share a name merge into one row.
 */
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"
#include "gui/import/outline_enzymes.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

// The site length is taken from the site string itself, so both entries of a split enzyme get
// their own length.
Enzyme enzyme(const char* name, const char* site, int cut) {
    Enzyme e;
    e.name = name;
    e.site = site;
    e.cutOffset = std::uint16_t(cut);
    e.siteLength = std::uint16_t(std::string(site).size());
    return e;
}

TEST(OutlineEnzymesTest, RowsCarryPatternCountAndTheEntryWhoseSitesTheyShow) {
    EnzymeList list;
    list.add(enzyme("EcoRI", "GAATTC", 1));
    list.add(enzyme("HindIII", "AAGCTT", 1));
    list.add(enzyme("RsrI", "GAATTC", 1)); // same site and cut as EcoRI
    // Twins must be computed before the search so that RsrI can point to EcoRI's sites.
    list.computeTwins();
    SequenceData sequence;
    sequence.bases =
        std::string(20, 'T') + "GAATTC" + std::string(30, 'T') + "GAATTC" + std::string(10, 'T');
    ASSERT_TRUE(findAllSites(sequence, list, Topology::Circular));
    const std::vector<OutlineEnzyme> rows = outlineEnzymes(list, sequence);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "EcoRI");
    // The caret marks the cut offset: a cut of 1 falls after the first base, G.
    EXPECT_EQ(rows[0].pattern, "G^AATTC");
    EXPECT_EQ(rows[0].siteCount, 2);
    EXPECT_EQ(rows[0].matchIndex, 0);
    EXPECT_EQ(rows[1].siteCount, 0);
    EXPECT_EQ(rows[2].siteCount, 2);
    // RsrI's row shows EcoRI's sites, so it points at entry 0 rather than at its own entry 2.
    EXPECT_EQ(rows[2].matchIndex, 0) << "a twin shows its twin's sites";
}

TEST(OutlineEnzymesTest, AnEnzymeListedOncePerStrandIsOneRowWithTheSitesOfBoth) {
    EnzymeList list;
    list.add(enzyme("BsaI", "GGTCTCN", 7));
    list.add(enzyme("BsaI", "NNNNNGAGACC", 0));
    list.add(enzyme("EcoRI", "GAATTC", 1));
    SequenceData sequence;
    sequence.bases = "AAGGTCTCAAAAAAAAAAAGAGACCAAAA";
    ASSERT_TRUE(findAllSites(sequence, list, Topology::Circular));
    const std::vector<OutlineEnzyme> rows = outlineEnzymes(list, sequence);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "BsaI");
    // A cut of 7 on the seven-letter site puts the caret at the end; a cut of 0 puts it before the
    // first N. The two strand entries are joined with ", ".
    EXPECT_EQ(rows[0].pattern, "GGTCTCN^, ^NNNNNGAGACC");
    // The forward site at 2 and the reverse site GAGACC make two sites, one from each BsaI entry.
    EXPECT_EQ(rows[0].siteCount, 2);
    EXPECT_TRUE(rows[0].showsSitesOf(0));
    EXPECT_TRUE(rows[0].showsSitesOf(1));
    EXPECT_FALSE(rows[0].showsSitesOf(2));
    EXPECT_EQ(rows[1].siteCount, 0);
}

} // namespace
} // namespace orbicle
