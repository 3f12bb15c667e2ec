/*
 * Tests that complementCode swaps each IUPAC code for its partner in the same case and leaves
 * other characters alone, and that reverseComplement also reverses the order.
 */
#include "core/sequence/nucleotide_codes.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

TEST(NucleotideCodes, ComplementsEveryCodeInItsOwnCase) {
    struct Case {
        const char* code;
        const char* complement;
    };
    // S, W and N pair with themselves, and U complements to A.
    const Case cases[] = {
        {"ACGTU", "TGCAA"},       {"acgtu", "tgcaa"},
        {"RYKMBVDH", "YRMKVBHD"}, {"rykmbvdh", "yrmkvbhd"},
        {"SWNsw", "SWNsw"},       {"-.*X0 ", "-.*X0 "}, // no code: left as it is
    };
    for (const Case& c : cases) {
        const std::string code = c.code;
        for (std::size_t i = 0; i < code.size(); ++i)
            EXPECT_EQ(complementCode(code[i]), c.complement[i]) << code << " at " << i;
    }
}

TEST(NucleotideCodes, ReverseComplementReadsTheOtherStrand) {
    EXPECT_EQ(reverseComplement(""), "");
    EXPECT_EQ(reverseComplement("GAATTC"), "GAATTC");
    EXPECT_EQ(reverseComplement("GGTCTCn"), "nGAGACC");
    // Case is kept letter by letter, so aCgRuX- becomes -XaYcGt.
    EXPECT_EQ(reverseComplement("aCgRuX-"), "-XaYcGt");
}

} // namespace
} // namespace orbicle
