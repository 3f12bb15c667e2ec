#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orbicle {

class ObjectBase;
struct EnzymeMatch;

/// One row of the outline: a group of map objects, one map object, the enzyme group, an
/// enzyme or one of its sites. Objects and sites belong to the document.
struct OutlineNode {
    enum class Kind { Root, ObjectType, Object, Enzyme };
    /// Object groups: 1 texts, 2 markers, 3 arcs.
    enum ObjectType : std::int32_t { kTexts = 1, kMarkers = 2, kArcs = 3 };

    Kind kind = Kind::Root;
    std::int32_t type = 0;             ///< ObjectType nodes
    ObjectBase* object = nullptr;      ///< Object nodes
    std::int32_t enzyme = -1;          ///< Enzyme nodes; -1 for the group
    const EnzymeMatch* site = nullptr; ///< Enzyme nodes of one site
    OutlineNode* parent = nullptr;
    bool hasChildren = false;
    std::vector<std::unique_ptr<OutlineNode>> children;

    OutlineNode* addChild(std::unique_ptr<OutlineNode> child);
    /// Takes a child out (clearing hasChildren with the last one) and hands it back.
    std::unique_ptr<OutlineNode> removeChild(const OutlineNode* child);
};

} // namespace orbicle
