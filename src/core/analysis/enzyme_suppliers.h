#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orbicle {

/// Who sells each enzyme: one letter per supplier, by enzyme name. Lines "NAME CODES", or
/// "NAME" alone for an enzyme nobody sells; a line of more than two words is skipped.
class EnzymeSuppliers {
  public:
    EnzymeSuppliers() = default;
    explicit EnzymeSuppliers(std::string_view text);

    /// The suppliers of the default enzyme list, built into the program.
    static const EnzymeSuppliers& builtIn();

    /// The supplier codes of an enzyme (empty for one nobody sells or nobody knows).
    std::string_view codes(const std::string& name) const;
    std::size_t count(const std::string& name) const { return codes(name).size(); }
    bool commercial(const std::string& name) const { return count(name) > 0; }
    /// Whether the table has a line for the enzyme.
    bool known(const std::string& name) const { return codesOf_.count(name) > 0; }

    /// Whether name a is the one a biologist knows better than b: more suppliers, then the
    /// one New England Biolabs (code 'N') sells, then the byte-wise first name.
    bool moreFamiliar(const std::string& a, const std::string& b) const;

  private:
    std::unordered_map<std::string, std::string> codesOf_;
};

/// The text of resources/enzymes/rebase-suppliers.txt, built into the core.
std::string_view builtInSupplierText();

} // namespace orbicle
