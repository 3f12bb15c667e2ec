/*
 * Builds and queries the outline tree of a plasmid. rebuild clears the tree, makes three group
 * nodes under the root for texts, markers and arcs, and files each object under its group through
 * typeOf. When enzyme rows are given and the plasmid has a sequence, it also adds the enzyme group
 * with one node per enzyme and one child per matching site record. addObject and removeObject
 * patch the tree afterwards, and findObject searches it depth-first. rowText and rowIcon compute a
 * node's label and icon on demand from the copied enzyme list, and rows flattens the tree in
 * display order.
 */
#include "core/import/outline_tree.h"

#include "core/model/enzyme_match.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <algorithm>

namespace orbicle {

namespace {

std::unique_ptr<OutlineNode> makeNode(OutlineNode::Kind kind) {
    auto node = std::make_unique<OutlineNode>();
    node->kind = kind;
    return node;
}

std::unique_ptr<OutlineNode> enzymeNode(std::int32_t enzyme, const EnzymeMatch* site) {
    auto node = makeNode(OutlineNode::Kind::Enzyme);
    node->enzyme = enzyme;
    node->site = site;
    return node;
}

// Pre-order search that returns the first node showing the object.
OutlineNode* findIn(OutlineNode& node, const ObjectBase* object) {
    if (node.kind == OutlineNode::Kind::Object && node.object == object)
        return &node;
    for (auto& child : node.children)
        if (OutlineNode* found = findIn(*child, object))
            return found;
    return nullptr;
}

// Pre-order: each node comes before its children, matching a fully expanded display.
void collectRows(const OutlineNode& node, std::vector<const OutlineNode*>& rows) {
    for (const auto& child : node.children) {
        rows.push_back(child.get());
        collectRows(*child, rows);
    }
}

} // namespace

bool OutlineEnzyme::showsSitesOf(std::int32_t enzymeIndex) const {
    // Example: matchIndex 4 with otherMatchIndices {5} shows the site records of enzymes 4 and 5
    // under one row.
    return enzymeIndex == matchIndex ||
           std::find(otherMatchIndices.begin(), otherMatchIndices.end(), enzymeIndex) !=
               otherMatchIndices.end();
}

std::int32_t OutlineTree::typeOf(const ObjectBase& object) {
    switch (object.kind()) {
    case ObjectKind::Arc:
        return OutlineNode::kArcs;
    case ObjectKind::Marker:
        return OutlineNode::kMarkers;
    // Every kind other than arc or marker is filed with the texts.
    default:
        return OutlineNode::kTexts;
    }
}

void OutlineTree::rebuild(const PlasmidManager& plasmid,
                          const std::vector<OutlineEnzyme>* enzymes) {
    // Clearing the children destroys every old node, so the stored pointers are reset here
    // (enzymeGroup_) or reassigned below (types_).
    root_.children.clear();
    root_.hasChildren = false;
    enzymeGroup_ = nullptr;
    enzymes_.clear();
    for (std::int32_t type = 1; type <= 3; ++type) {
        auto node = makeNode(OutlineNode::Kind::ObjectType);
        node->type = type;
        // types_[0] to types_[2] hold groups 1 to 3; typeNode reads them.
        types_[type - 1] = root_.addChild(std::move(node));
    }
    for (const auto& object : plasmid.objects())
        addObject(object.get());

    // Without enzymes, with zero length or with no sequence, the tree holds only the three groups
    // and their objects, and enzymeGroup_ stays null.
    if (enzymes == nullptr || plasmid.length == 0 || !plasmid.sequence)
        return;
    // The rows are copied so that rowText can read names, patterns and counts later without the
    // caller's vector.
    enzymes_ = *enzymes;
    enzymeGroup_ = root_.addChild(enzymeNode(-1, nullptr));
    const MatchList& matches = plasmid.sequence->matches;
    for (std::size_t i = 0; i < enzymes_.size(); ++i) {
        OutlineNode* node = enzymeGroup_->addChild(enzymeNode(std::int32_t(i), nullptr));
        // An enzyme without sites keeps its row but gets no children; otherwise every match record
        // is tested, so the work grows with enzymes times matches.
        if (enzymes_[i].siteCount == 0)
            continue;
        for (std::size_t m = 0; m < matches.size(); ++m)
            if (enzymes_[i].showsSitesOf(matches[m].enzymeIndex))
                node->addChild(enzymeNode(std::int32_t(i), &matches[m]));
    }
}

OutlineNode* OutlineTree::typeNode(std::int32_t type) {
    // A type outside 1 to 3 gives null, and addObject then adds nothing.
    return type >= 1 && type <= 3 ? types_[type - 1] : nullptr;
}

OutlineNode* OutlineTree::addObject(ObjectBase* object) {
    OutlineNode* group = typeNode(typeOf(*object));
    if (group == nullptr)
        return nullptr;
    auto node = makeNode(OutlineNode::Kind::Object);
    node->object = object;
    return group->addChild(std::move(node));
}

OutlineNode* OutlineTree::findObject(const ObjectBase* object) {
    return findIn(root_, object);
}

const OutlineNode* OutlineTree::findObject(const ObjectBase* object) const {
    // The cast only lets both overloads share findIn, which does not modify the nodes.
    return findIn(const_cast<OutlineNode&>(root_), object);
}

bool OutlineTree::removeObject(const ObjectBase* object) {
    OutlineNode* node = findObject(object);
    // The root has no parent. Removal goes through the parent's removeChild, which also clears the
    // parent's hasChildren when its last child goes.
    if (node == nullptr || node->parent == nullptr)
        return false;
    return node->parent->removeChild(node) != nullptr;
}

std::string OutlineTree::rowText(const OutlineNode& node) const {
    switch (node.kind) {
    case OutlineNode::Kind::ObjectType:
        switch (node.type) {
        case OutlineNode::kTexts:
            return "Text Objects";
        case OutlineNode::kMarkers:
            return "Marker Objects";
        case OutlineNode::kArcs:
            return "Arc Objects";
        default:
            return "Unknown Objects";
        }
    case OutlineNode::Kind::Object:
        return node.object ? node.object->describe() : "Unknown Object Type";
    case OutlineNode::Kind::Enzyme: {
        if (node.enzyme < 0)
            return "Restriction Enzymes";
        // An index outside the copied list yields the generic text rather than reading past the
        // list.
        if (std::size_t(node.enzyme) >= enzymes_.size())
            return "Unknown Node Type";
        const OutlineEnzyme& enzyme = enzymes_[std::size_t(node.enzyme)];
        if (node.site != nullptr)
            return "(" + enzyme.name + ") " + formatString("%ld", long(node.site->cutPosition));
        return enzyme.name + " (" + enzyme.pattern +
               "): " + formatString("%ld", long(enzyme.siteCount));
    }
    default:
        return "Unknown Node Type";
    }
}

int OutlineTree::rowIcon(const OutlineNode& node) {
    switch (node.kind) {
    case OutlineNode::Kind::ObjectType:
        // Group icons are consecutive from kIconText, so groups 1, 2 and 3 give 111, 112 and 113.
        return node.type >= 1 && node.type <= 3 ? kIconText + node.type - 1 : kIconUnknown;
    case OutlineNode::Kind::Object:
        if (node.object == nullptr)
            return kIconUnknown;
        return kIconText + typeOf(*node.object) - 1;
    case OutlineNode::Kind::Enzyme:
        return kIconEnzyme;
    default:
        return kIconUnknown;
    }
}

std::vector<const OutlineNode*> OutlineTree::rows() const {
    std::vector<const OutlineNode*> rows;
    collectRows(root_, rows);
    return rows;
}

} // namespace orbicle
