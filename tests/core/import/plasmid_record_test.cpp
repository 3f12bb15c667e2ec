// A plasmid written as GenBank: its edited sequence, its features with the names the map
// shows, the user's own arcs and markers, and its title, against a golden file.
#include "core/import/genbank_reader.h"
#include "core/import/genbank_writer.h"
#include "core/import/plasmid_record.h"
#include "core/model/arc_object.h"
#include "core/model/file_io.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orbicle {
namespace {

std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

/// A 120 bp plasmid with two features from its record, labelled on the map.
void MakeSmallPlasmid(PlasmidManager& plasmid) {
    const std::string text = "LOCUS       pSmall                   120 bp    DNA     circular SYN "
                             "02-JAN-2024\n"
                             "DEFINITION  A small plasmid.\n"
                             "FEATURES             Location/Qualifiers\n"
                             "     CDS             join(10..30,41..60)\n"
                             "                     /gene=\"abc\"\n"
                             "                     /product=\"a protein\"\n"
                             "     promoter        complement(111..5)\n"
                             "                     /label=\"Pro\"\n"
                             "     misc_feature    70..80\n"
                             "                     /note=\"not on the map\"\n"
                             "ORIGIN\n";
    std::string origin;
    const std::string bases = "acgtgcatgc";
    for (int line = 0; line < 2; ++line) {
        origin += line == 0 ? "        1" : "       61";
        for (int block = 0; block < 6; ++block)
            origin += " " + bases;
        origin += "\n";
    }
    auto data = std::make_unique<SequenceData>();
    EXPECT_TRUE(readGenBankText(*data, text + origin + "//\n", "pSmall.gb"));
    const std::vector<Feature> shown(data->features.begin(), data->features.begin() + 2);
    plasmid.setSequence(std::move(data), false);
    plasmid.labelFeatures(shown);
}

TEST(PlasmidRecord, APlasmidIsWrittenAsTheGoldenGenBankFile) {
    PlasmidManager plasmid;
    MakeSmallPlasmid(plasmid);
    // The user renames the promoter's arc, adds an arc of their own on the complementary
    // strand, a marker, and deletes bases 100..109 (0-based 99..108): the promoter moves.
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Arc &&
            static_cast<const MarkerObject&>(*object).text.text == "Pro")
            static_cast<MarkerObject&>(*object).text = StyleText("Ptac");
    plasmid.offerArc(
        std::make_unique<ArcObject>(StyleText("my region"), 85, 6, kArrowAntiClockwise));
    plasmid.offerMarker(std::make_unique<MarkerObject>(StyleText("my site"), 7));
    ASSERT_TRUE(plasmid.deleteRegion(99, 108));

    SequenceData record;
    ASSERT_TRUE(plasmidRecord(plasmid, record));
    std::string written;
    SequenceWriteOptions options;
    options.circular = record.circular;
    options.date = "01-FEB-2025";
    ASSERT_TRUE(appendGenBank(written, record, options));
    std::string golden;
    ASSERT_TRUE(readWholeFile(DataPath("written/pSmall.gb"), golden));
    EXPECT_EQ(written, golden);
}

TEST(PlasmidRecord, APlasmidWithoutSequenceIsRefused) {
    PlasmidManager plasmid;
    plasmid.initBlank("pBlank", 3000, false);
    SequenceData record;
    EXPECT_EQ(plasmidRecord(plasmid, record).reason, "the plasmid has no sequence");
}

} // namespace
} // namespace orbicle
