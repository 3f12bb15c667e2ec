#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {

class EnzymeList;
class EnzymeNames;
class EnzymeSuppliers;

/// The enzymes a map shows by default, or every enzyme of the list.
enum class EnzymeSet {
    /// Sold by at least one supplier (or not in the supplier table, or entered by the user), a
    /// site of 6 or more bases (N does not count), and one enzyme per specificity (same sites
    /// and cuts): the best-known one.
    Default,
    Full,
};

/// The set called "default" or "full".
std::optional<EnzymeSet> enzymeSetNamed(const std::string& name);

/// The indices (into `names`) of the enzymes in the set, ascending.
std::vector<std::int32_t> enzymesInSet(const EnzymeList& enzymes, const EnzymeNames& names,
                                       EnzymeSet set, const EnzymeSuppliers& suppliers);

} // namespace orbicle
