/*
 * Checks readFirstSequenceRecord on test-data files. From a GenBank file and a FASTA file that
 * each hold several records, it must return only the first record, whose name begins with the
 * expected one, with the expected base count and no warnings. For a missing file it must fail and
 * leave no bases.
 */
#include "core/import/first_sequence_record.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

TEST(FirstSequenceRecord, ReadsTheFirstEntryOfFilesWithSeveral) {
    struct Case {
        const char* path;
        const char* name;
        std::size_t length;
    };
    const Case cases[] = {
        {"genbank/multiseq.gb", "sequence1", 109},
        {"fasta/dna.m-fasta", "FASTAM1", 120},
    };
    for (const Case& c : cases) {
        SequenceData data;
        std::vector<std::string> warnings;
        const Result read = readFirstSequenceRecord(DataPath(c.path), data, warnings);
        ASSERT_TRUE(read) << c.path << ": " << read.reason;
        // rfind from position 0 returns 0 only when the name starts with c.name.
        EXPECT_EQ(data.name.rfind(c.name, 0), 0u) << c.path << ": " << data.name;
        EXPECT_EQ(data.bases.size(), c.length) << c.path;
        EXPECT_TRUE(warnings.empty()) << c.path;
    }
}

TEST(FirstSequenceRecord, FailsForAFileThatIsNotThere) {
    SequenceData data;
    std::vector<std::string> warnings;
    EXPECT_FALSE(readFirstSequenceRecord(DataPath("no-such-file.gb"), data, warnings));
    EXPECT_TRUE(data.bases.empty());
}

} // namespace
} // namespace orbicle
