/*
 * Keeps a node's children, each child's parent link and the hasChildren flag in step: adding sets
 * the child's parent and the flag, and removing hands back ownership, clears the child's parent
 * and clears the flag with the last child.
 */
#include "core/import/outline_node.h"

#include <algorithm>

namespace orbicle {

OutlineNode* OutlineNode::addChild(std::unique_ptr<OutlineNode> child) {
    child->parent = this;
    hasChildren = true;
    children.push_back(std::move(child));
    return children.back().get();
}

std::unique_ptr<OutlineNode> OutlineNode::removeChild(const OutlineNode* child) {
    const auto it = std::find_if(children.begin(), children.end(),
                                 [child](const auto& c) { return c.get() == child; });
    if (it == children.end())
        return nullptr;
    std::unique_ptr<OutlineNode> taken = std::move(*it);
    children.erase(it);
    taken->parent = nullptr;
    if (children.empty())
        hasChildren = false;
    return taken;
}

} // namespace orbicle
