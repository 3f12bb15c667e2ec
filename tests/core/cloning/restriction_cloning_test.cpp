#include "core/cloning/restriction_cloning.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

const std::string kStuffer = "TTTCCTCATGCAATTCAAAACCATGTCCGT";
const std::string kBackbone = "AATGTAGGCGAAATAGTAAACCATTTTACGGAGGATACCAAATTCCTCCTTATTCAGGAC";
const std::string kInsert = "CTAACCTGAGGTAAACCAGG";

Enzyme entry(const std::string& name, const std::string& site, std::uint16_t cut) {
    return {name, site, cut, static_cast<std::uint16_t>(site.size())};
}

/// The enzyme of a list holding only the entries given.
EnzymeLookup lookUp(const std::vector<Enzyme>& entries) {
    EnzymeList list;
    for (const Enzyme& e : entries)
        list.add(e);
    return cloningEnzyme(list, entries.front().name);
}

CloningEnzyme enzyme(const std::string& name, const std::string& site, std::uint16_t cut) {
    return *lookUp({entry(name, site, cut)}).enzyme;
}

const CloningEnzyme kEcoRI = enzyme("EcoRI", "GAATTC", 1);
const CloningEnzyme kHindIII = enzyme("HindIII", "AAGCTT", 1);
const CloningEnzyme kBamHI = enzyme("BamHI", "GGATCC", 1);
const CloningEnzyme kPstI = enzyme("PstI", "CTGCAG", 5);

Feature range(const std::string& label, std::int32_t first, std::int32_t last) {
    Feature feature;
    feature.label = label;
    feature.positions[0] = first;
    feature.positions[1] = last;
    feature.count = 2;
    return feature;
}

// EcoRI at 0, HindIII at 36; the backbone (37..96, with "ori") is the larger piece.
Molecule vector() {
    return {"pV",
            "GAATTC" + kStuffer + "AAGCTT" + kBackbone,
            true,
            {range("ori", 50, 70), range("stuffer", 10, 20)}};
}

Molecule insertBetween(const std::string& left, const std::string& right) {
    return {"ins", "CC" + left + kInsert + right + "GG", false, {range("gene", 11, 25)}};
}

TEST(RestrictionCloning, EcoRIHindIIIInsertGoesInOneWayOnly) {
    const CloneResult clone = cloneInsert({vector(),
                                           {kEcoRI, kHindIII},
                                           insertBetween("GAATTC", "AAGCTT"),
                                           {kEcoRI, kHindIII},
                                           std::nullopt});
    ASSERT_TRUE(clone) << clone.error;
    EXPECT_TRUE(clone.directional);
    EXPECT_EQ(clone.orientation, InsertOrientation::Forward);
    EXPECT_TRUE(clone.product.circular);
    EXPECT_EQ(clone.product.bases, "AGCTT" + kBackbone + "GAATTC" + kInsert + "A");
    // The backbone's feature and the insert's come along; the stuffer's is cut out.
    ASSERT_EQ(clone.product.features.size(), 2u);
    EXPECT_EQ(clone.product.features[0].label, "ori");
    EXPECT_EQ(clone.product.features[0].positions[0], 50 - 37);
    EXPECT_EQ(clone.product.features[1].label, "gene");
    EXPECT_EQ(clone.product.features[1].positions[0], 70 - 4 + 11 - 3);
    ASSERT_EQ(clone.junctions.size(), 2u);
    EXPECT_EQ(clone.junctions[0].enzyme, "EcoRI");
    EXPECT_TRUE(clone.junctions[0].recreated);
    EXPECT_EQ(clone.junctions[1].enzyme, "HindIII");
    EXPECT_TRUE(clone.junctions[1].recreated);

    const CloneResult backwards = cloneInsert({vector(),
                                               {kEcoRI, kHindIII},
                                               insertBetween("GAATTC", "AAGCTT"),
                                               {kEcoRI, kHindIII},
                                               InsertOrientation::Reverse});
    EXPECT_FALSE(backwards);
    EXPECT_EQ(backwards.error, "the insert does not ligate in the reverse orientation: the "
                               "vector's EcoRI 5' AATT end does not ligate to the insert's "
                               "HindIII 5' AGCT end");
}

TEST(RestrictionCloning, EcoRIOnBothEndsLigatesEitherWayAndMustBeChosen) {
    const Molecule insert = insertBetween("GAATTC", "GAATTC");
    const CloneResult open = cloneInsert({vector(), {kEcoRI}, insert, {kEcoRI}, std::nullopt});
    EXPECT_FALSE(open);
    EXPECT_TRUE(open.needsOrientation);
    const CloneResult forward =
        cloneInsert({vector(), {kEcoRI}, insert, {kEcoRI}, InsertOrientation::Forward});
    const CloneResult reverse =
        cloneInsert({vector(), {kEcoRI}, insert, {kEcoRI}, InsertOrientation::Reverse});
    ASSERT_TRUE(forward) << forward.error;
    ASSERT_TRUE(reverse) << reverse.error;
    EXPECT_FALSE(forward.directional);
    // One cut opens the vector: the whole vector, then the insert between two EcoRI sites.
    EXPECT_EQ(forward.product.length(), vector().length() + 6 + kInsert.size());
    EXPECT_NE(forward.product.bases, reverse.product.bases);
    EXPECT_EQ(reverse.product.features.back().complement, 1);

    // A join turned round keeps its parts, each now on the other strand.
    Molecule joined = insert;
    joined.features[0].parts = {{0, 5, false}, {10, 5, false}};
    const CloneResult turned =
        cloneInsert({vector(), {kEcoRI}, joined, {kEcoRI}, InsertOrientation::Reverse});
    ASSERT_TRUE(turned) << turned.error;
    const std::vector<FeaturePart> parts = {{0, 5, true}, {10, 5, true}};
    EXPECT_EQ(turned.product.features.back().parts, parts);
    EXPECT_EQ(turned.product.features.back().complement, 1);
}

TEST(RestrictionCloning, EndsThatCannotLigateOrEnzymesThatDoNotCutGiveNoProduct) {
    const struct {
        Molecule insert;
        std::vector<CloningEnzyme> insertEnzymes;
        const char* error;
    } cases[] = {
        {insertBetween("GAATTC", "GGATCC"),
         {kEcoRI, kBamHI},
         "the ends cannot ligate: the insert's BamHI 5' GATC end does not ligate to the "
         "vector's HindIII 5' AGCT end"},
        {insertBetween("CTGCAG", "AAGCTT"),
         {kPstI, kHindIII},
         "the ends cannot ligate: the vector's EcoRI 5' AATT end does not ligate to the "
         "insert's PstI 3' TGCA end"},
        {insertBetween("GAATTC", "AAGCTT"), {kEcoRI, kBamHI}, "BamHI does not cut ins"},
    };
    for (const auto& c : cases) {
        const CloneResult clone =
            cloneInsert({vector(), {kEcoRI, kHindIII}, c.insert, c.insertEnzymes, std::nullopt});
        EXPECT_FALSE(clone);
        EXPECT_EQ(clone.error, c.error);
    }
}

TEST(RestrictionCloning, TypeIISEndsComeFromBothStrandsEntries) {
    const EnzymeLookup bsaI =
        lookUp({entry("BsaI", "GGTCTCN", 7), entry("BsaI", "NNNNNGAGACC", 0)});
    ASSERT_TRUE(bsaI.enzyme) << bsaI.error;
    // The sites face into the stuffer, so the backbone keeps none; its ends are GCTT and TGCC.
    const std::string& backbone = kBackbone;
    const Molecule vector{
        "pGG", "GCTT" + backbone + "TGCCAGAGACC" + kStuffer + "GGTCTCA", true, {}};
    const Molecule insert{"part", "CCGGTCTCATGCC" + kInsert + "GCTTAGAGACCGG", false, {}};
    const CloneResult clone = cloneInsert({vector, {*bsaI.enzyme}, insert, {*bsaI.enzyme}, {}});
    ASSERT_TRUE(clone) << clone.error;
    EXPECT_TRUE(clone.directional);
    EXPECT_EQ(clone.product.bases, "GCTT" + backbone + "TGCC" + kInsert);

    // Without the other strand's entry the bottom cut is not known.
    const EnzymeLookup alone = lookUp({entry("BsaI", "GGTCTCN", 7)});
    EXPECT_FALSE(alone.enzyme);
    EXPECT_EQ(alone.error, "BsaI (GGTCTCN^) is not palindromic and the enzyme list has no entry "
                           "for its other strand: where it cuts that strand is not known");
}

} // namespace
} // namespace orbicle
