/*
 * Builds an outline of a plasmid's objects with an OutlineTree and checks the rows it shows. The
 * fixture stores one text object, one arc and one marker in a PlasmidManager. Each test then calls
 * rebuild before it reads rows, icons or nodes. Enzyme rows appear only when the plasmid has a
 * sequence. Later edits are patched in with addObject and removeObject rather than by a new
 * rebuild.
 */
#include "core/import/outline_tree.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

class OutlineTreeTest : public ::testing::Test {
  protected:
    // Objects are stored as text, arc, marker, but the expected rows group them as Text, Marker,
    // Arc, so group order comes from the tree and not from insertion order.
    void SetUp() override {
        plasmid.length = 4000;
        text = add(std::make_unique<TextObject>(StyleText("pUC19")));
        arc = add(std::make_unique<ArcObject>(StyleText("bla"), 100, 861));
        marker = add(std::make_unique<MarkerObject>(StyleText("ori"), 2000));
    }

    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards; tests
    // use it to find or describe the object the plasmid now holds.
    template <typename T> T* add(std::unique_ptr<T> object) {
        T* raw = object.get();
        plasmid.appendStored(std::move(object));
        return raw;
    }

    // Walks the rows in display order, group headers included, and turns each into the text the
    // outline would show.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (const OutlineNode* node : tree.rows())
            texts.push_back(tree.rowText(*node));
        return texts;
    }

    // Each match names an enzyme index first and the shown site position third: index 0 gets 397
    // and 3001, index 2 gets 1001, as the expected rows confirm.
    void addSequenceWithSites() {
        plasmid.sequence = std::make_unique<SequenceData>();
        plasmid.sequence->bases = std::string(4000, 'A');
        plasmid.sequence->matches.insert({0, 396, 397}, 6);
        plasmid.sequence->matches.insert({2, 1000, 1001}, 6);
        plasmid.sequence->matches.insert({0, 3000, 3001}, 6);
    }

    PlasmidManager plasmid;
    OutlineTree tree;
    TextObject* text = nullptr;
    ArcObject* arc = nullptr;
    MarkerObject* marker = nullptr;
};

TEST_F(OutlineTreeTest, WithoutSequenceOnlyTheThreeGroupsInOrder) {
    const std::vector<OutlineEnzyme> enzymes = {{"EcoRI", "G^AATTC", 0, 0}};
    // The enzyme list is passed, yet no sequence is set, so no enzyme group may appear.
    tree.rebuild(plasmid, &enzymes); // no sequence: no enzyme group
    EXPECT_EQ(rowTexts(),
              (std::vector<std::string>{"Text Objects", text->describe(), "Marker Objects",
                                        marker->describe(), "Arc Objects", arc->describe()}));
    EXPECT_EQ(tree.enzymeGroup(), nullptr);
    const auto rows = tree.rows();
    // Each group has one child here, so the three group rows sit at indexes 0, 3 and 5.
    EXPECT_EQ(OutlineTree::rowIcon(*rows[0]), 111);
    EXPECT_EQ(OutlineTree::rowIcon(*rows[3]), 112);
    EXPECT_EQ(OutlineTree::rowIcon(*rows[5]), 113);
}

TEST_F(OutlineTreeTest, EnzymesListTheirSitesAndTwinsShowTheirTwinsSites) {
    addSequenceWithSites();
    const std::vector<OutlineEnzyme> enzymes = {{"EcoRI", "G^AATTC", 2, 0},
                                                {"SmaI", "CCC^GGG", 0, 1},
                                                {"HindIII", "A^AGCTT", 1, 2},
                                                {"EcoRI-twin", "G^AATTC", 2, 0}};
    tree.rebuild(plasmid, &enzymes);
    ASSERT_NE(tree.enzymeGroup(), nullptr);
    const auto texts = rowTexts();
    // The last ten rows are one group header, four enzymes and five site rows (two, none, one and
    // two).
    const std::vector<std::string> tail(texts.end() - 10, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Restriction Enzymes", "EcoRI (G^AATTC): 2", "(EcoRI) 397", "(EcoRI) 3001",
                        "SmaI (CCC^GGG): 0", "HindIII (A^AGCTT): 1", "(HindIII) 1001",
                        "EcoRI-twin (G^AATTC): 2", "(EcoRI-twin) 397", "(EcoRI-twin) 3001"}));
    // SmaI is the second child; its count is 0, so it has no site rows and no children flag.
    const OutlineNode& smaI = *tree.enzymeGroup()->children[1];
    EXPECT_FALSE(smaI.hasChildren);
    EXPECT_EQ(OutlineTree::rowIcon(smaI), 401);
}

TEST_F(OutlineTreeTest, PatchesOnInsertAndDelete) {
    tree.rebuild(plasmid, nullptr);
    auto* second = add(std::make_unique<MarkerObject>(StyleText("lacZ"), 3000));
    OutlineNode* node = tree.addObject(second);
    ASSERT_NE(node, nullptr);
    // A new object goes under the existing group for its kind, next to the first marker.
    EXPECT_EQ(node->parent, tree.typeNode(OutlineNode::kMarkers));
    EXPECT_EQ(tree.typeNode(OutlineNode::kMarkers)->children.size(), 2u);

    // Removing both markers leaves the group node in place with no children; a second removal of
    // the same object reports false.
    EXPECT_TRUE(tree.removeObject(marker));
    EXPECT_TRUE(tree.removeObject(second));
    EXPECT_FALSE(tree.typeNode(OutlineNode::kMarkers)->hasChildren);
    EXPECT_FALSE(tree.removeObject(second));
    // The arc group is untouched by the marker edits.
    EXPECT_EQ(tree.findObject(arc)->parent, tree.typeNode(OutlineNode::kArcs));
}

TEST_F(OutlineTreeTest, RowTextsFollowTheObjectWithoutARebuild) {
    tree.rebuild(plasmid, nullptr);
    const OutlineNode* node = tree.findObject(marker);
    const std::string before = tree.rowText(*node);
    // Moving the marker changes its row text without any tree call, so rowText must read the
    // object each time.
    marker->position = 2500;
    EXPECT_NE(tree.rowText(*node), before);
    EXPECT_EQ(tree.rowText(*node), marker->describe());

    // A node with no object behind it still yields fallback text and an icon instead of failing.
    OutlineNode orphan;
    orphan.kind = OutlineNode::Kind::Object;
    EXPECT_EQ(tree.rowText(orphan), "Unknown Object Type");
    EXPECT_EQ(OutlineTree::rowIcon(orphan), 1001);
    orphan.kind = OutlineNode::Kind::ObjectType;
    // Type 7 matches no known object group, so the group fallback text is used.
    orphan.type = 7;
    EXPECT_EQ(tree.rowText(orphan), "Unknown Objects");
}

} // namespace
} // namespace orbicle
