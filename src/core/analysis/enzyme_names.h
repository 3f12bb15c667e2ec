#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orbicle {

class EnzymeList;

/// The enzymes of a list as a biologist counts them: entries that share a name are one
/// enzyme. The list holds an asymmetric site once per strand under one name, so counts,
/// choices and listings go by name, while the search and its matches go by entry.
class EnzymeNames {
  public:
    explicit EnzymeNames(const EnzymeList& enzymes);

    /// Number of distinct names.
    std::size_t count() const { return names_.size(); }
    const std::string& name(std::size_t n) const { return names_[n].name; }
    /// The entries of name n, in list order (never empty).
    const std::vector<std::int32_t>& entries(std::size_t n) const { return names_[n].entries; }
    /// Index of the name of an entry.
    std::size_t nameOfEntry(std::size_t entry) const { return nameOfEntry_[entry]; }
    /// Index of a name (compared byte for byte), if the list has it.
    std::optional<std::size_t> find(const std::string& name) const;

    /// The sites of name n: the sum of its entries' counts (entries beyond the counts count 0).
    std::int32_t cuts(std::size_t n, const std::vector<std::int32_t>& cutCounts) const;
    /// cuts() for every name, in name order.
    std::vector<std::int32_t> cutsPerName(const std::vector<std::int32_t>& cutCounts) const;
    /// The entries of the names given (indices out of range skipped), in list order, each
    /// once.
    std::vector<std::int32_t> entriesOf(const std::vector<std::int32_t>& names) const;
    /// The patterns of name n's entries with '^' at the cut, in list order, separated by ", ".
    std::string patterns(const EnzymeList& enzymes, std::size_t n) const;
    /// Whether any entry of name n was entered or changed by the user.
    bool userDefined(const EnzymeList& enzymes, std::size_t n) const;

  private:
    struct Name {
        std::string name;
        std::vector<std::int32_t> entries;
    };
    std::vector<Name> names_;
    std::vector<std::size_t> nameOfEntry_;
    std::unordered_map<std::string, std::size_t> indexOf_;
};

} // namespace orbicle
