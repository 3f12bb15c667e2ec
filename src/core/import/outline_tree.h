#pragma once

#include "core/import/outline_node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

class MatchList;
class PlasmidManager;

/// What the outline shows of one enzyme of the enzyme list.
struct OutlineEnzyme {
    std::string name;
    std::string pattern;         ///< recognition sequence with '^' at the cut
    std::int32_t siteCount = 0;  ///< sites found by the last search
    std::int32_t matchIndex = 0; ///< the enzyme whose site records stand for this one
    /// Further entries whose site records this one shows too: an enzyme listed once per
    /// strand is one row with the sites of both.
    std::vector<std::int32_t> otherMatchIndices = {};

    bool showsSitesOf(std::int32_t enzymeIndex) const;
};

/// The outline of a plasmid: the map objects grouped by kind in list order, and when the
/// enzymes are given, every enzyme with its sites. The tree is rebuilt whole or patched as
/// objects come and go.
class OutlineTree {
  public:
    /// Node icons (bitmap resource numbers).
    enum Icon : int {
        kIconText = 111,
        kIconMarker = 112,
        kIconArc = 113,
        kIconEnzyme = 401,
        kIconUnknown = 1001
    };

    /// Rebuilds from the plasmid. `enzymes` null leaves out the enzyme group (no sequence, or
    /// no current site search); `matches` are the sequence's site records.
    void rebuild(const PlasmidManager& plasmid, const std::vector<OutlineEnzyme>* enzymes);

    const OutlineNode& root() const { return root_; }
    OutlineNode* typeNode(std::int32_t type);
    OutlineNode* enzymeGroup() const { return enzymeGroup_; }

    /// Adds a node for a new object under its kind's group.
    OutlineNode* addObject(ObjectBase* object);
    /// Removes the object's node; false when none shows it.
    bool removeObject(const ObjectBase* object);
    /// Depth-first from the root; null when no node shows the object.
    OutlineNode* findObject(const ObjectBase* object);
    const OutlineNode* findObject(const ObjectBase* object) const;

    /// The group an object belongs to: arcs, else markers, else texts.
    static std::int32_t typeOf(const ObjectBase& object);
    /// The text and icon of a row, computed now so that it follows the object.
    std::string rowText(const OutlineNode& node) const;
    static int rowIcon(const OutlineNode& node);

    /// The rows depth-first as shown fully expanded (the root left out), for listing.
    std::vector<const OutlineNode*> rows() const;

  private:
    OutlineNode root_;
    OutlineNode* types_[3] = {};
    OutlineNode* enzymeGroup_ = nullptr;
    std::vector<OutlineEnzyme> enzymes_;
};

} // namespace orbicle
