// orbicle-cli label ... --features: features of a stored plasmid become map objects.
#include "cli_test_support.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orbicle::cli {
namespace {

namespace fs = std::filesystem;

// Tests label --features on a plasmid built by writeInput; the stderr of each run is kept in err_
// for the expectations that follow it.
class LabelFeaturesCommand : public test::CliTest {
  protected:
    /// A circular 3000 bp plasmid with a complement range, a range and a single position.
    std::string writeInput() const {
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases.assign(3000, 'A');
        sequence->definition = "test plasmid";
        Feature range;
        range.positions = {100, 200};
        range.count = 2;
        range.complement = 1;
        range.product = "bla";
        // other starts as a copy of range, so it also carries count 2 and product bla; only its
        // positions, strand, key and gene differ.
        Feature other = range;
        other.positions = {1000, 1500};
        other.complement = 0;
        other.key = 63;
        other.keyText = "gene";
        other.gene = "tet";
        Feature site;
        // With count 1 only the first position is used; this single-position feature is the one
        // expected to become the marker.
        site.positions[0] = 57;
        site.count = 1;
        site.note = "ori";
        sequence->features = {range, other, site};
        PlasmidManager plasmid;
        plasmid.setSequence(std::move(sequence), false);
        return writePlasmid("in.pls", plasmid);
    }

    /// Runs `label` with the arguments; returns the exit status and keeps what it printed on
    /// the error stream.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "label");
        const test::CliRun done = test::runCommand(args);
        err_ = done.err;
        return done.status;
    }

    std::string err_;
};

TEST_F(LabelFeaturesCommand, AllFeaturesBecomeArcsAndMarkers) {
    const std::string input = writeInput();
    ASSERT_EQ(run({input, "-o", path("out.pls"), "--features", "all"}), 0) << err_;
    PlasmidManager result;
    ASSERT_TRUE(readPlasmidFile(path("out.pls"), result));
    int arcs = 0, markers = 0;
    for (const auto& object : result.objects()) {
        if (object->kind() == ObjectKind::Arc) {
            ++arcs;
            const auto& arc = static_cast<const ArcObject&>(*object);
            // The arc at 100 comes from the complement feature, so its arrowheads are expected to
            // point anticlockwise.
            if (arc.position == 100) {
                EXPECT_EQ(arc.arrowheads, kArrowAntiClockwise);
            }
        }
        // The comparison adds 1 for each marker and 0 for anything else.
        markers += object->kind() == ObjectKind::Marker;
    }
    EXPECT_EQ(arcs, 2);
    EXPECT_EQ(markers, 1);
}

TEST_F(LabelFeaturesCommand, KeysAreNamedAsTheFileNamesThem) {
    const std::string input = writeInput();
    ASSERT_EQ(run({input, "-o", path("out.pls"), "--features", "gene"}), 0) << err_;
    PlasmidManager result;
    ASSERT_TRUE(readPlasmidFile(path("out.pls"), result));
    std::vector<std::string> labels;
    for (const auto& object : result.objects())
        if (object->kind() == ObjectKind::Arc)
            labels.push_back(static_cast<const ArcObject&>(*object).text.text);
    // Only the feature keyed gene is labelled, and its arc shows the gene name tet, not the
    // product bla that it also carries.
    EXPECT_EQ(labels, std::vector<std::string>{"tet"});
    // A key of the key table that no feature has labels nothing.
    EXPECT_EQ(run({input, "-o", path("none.pls"), "--features", "CDS"}), 0) << err_;
}

// A missing --features or -o, an unknown option and an unknown key exit 1; a missing input exits 2
// with its path first; none of these runs creates out.pls.
TEST_F(LabelFeaturesCommand, UsageAndInputErrors) {
    const std::string input = writeInput();
    EXPECT_EQ(run({input, "-o", path("out.pls")}), 1);
    EXPECT_EQ(run({input, "--features", "all"}), 1);
    EXPECT_EQ(run({input, "-o", path("out.pls"), "--features", "all", "--bogus"}), 1);
    EXPECT_EQ(run({input, "-o", path("out.pls"), "--features", "nosuchkey"}), 1);
    EXPECT_EQ(err_, "orbicle-cli: unknown feature key 'nosuchkey'\n");
    EXPECT_EQ(run({path("missing.pls"), "-o", path("out.pls"), "--features", "all"}), 2);
    EXPECT_EQ(err_.rfind("orbicle-cli: " + path("missing.pls") + ": ", 0), 0u);
    EXPECT_FALSE(fs::exists(path("out.pls")));
}

} // namespace
} // namespace orbicle::cli
