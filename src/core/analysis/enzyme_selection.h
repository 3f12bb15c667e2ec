#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {

class EnzymeList;

/// Which enzymes the selection list shows: those with min .. max occurrences; a max of 0
/// means no upper bound.
struct CutBounds {
    std::int32_t min = 1;
    std::int32_t max = 0;
    friend bool operator==(const CutBounds&, const CutBounds&) = default;
};

/// The three fixed choices of the selection list.
enum class CutFilter { SingleCutters, AllCutters, AllEnzymes };

CutBounds cutBoundsFor(CutFilter filter);

/// The bounds for the "n to m cuts" choice from the two typed fields: (n, the greater of n
/// and m). Each field is read as a signed integer, blanks around it ignored; unreadable text
/// counts as 0. Nothing is listed while n is not greater than 0 (nullopt).
std::optional<CutBounds> cutBoundsFromFields(const std::string& fromField,
                                             const std::string& toField);

/// The enzyme indices the list shows, in list order.
std::vector<std::int32_t> enzymesWithCuts(const std::vector<std::int32_t>& cutCounts,
                                          CutBounds bounds);

/// The line under the list: "<rows> enzymes found".
std::string enzymesFoundText(std::size_t rows);

/// The chosen enzymes (selected rows in row order) as OK hands them on: in the order of a
/// match list, so by increasing site length, ties in the order given. Indices outside the
/// list are dropped, and so is an enzyme chosen twice.
std::vector<std::int32_t> orderChosenEnzymes(const EnzymeList& enzymes,
                                             const std::vector<std::int32_t>& selected);

} // namespace orbicle
