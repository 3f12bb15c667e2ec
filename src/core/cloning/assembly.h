#pragma once

#include "core/cloning/molecule.h"

#include <string>
#include <vector>

namespace orbicle {

/// The shortest terminal overlap by which two fragments are joined in a Gibson (or In-Fusion)
/// assembly.
inline constexpr std::int32_t kMinGibsonOverlap = 15;

/// The product of an assembly, the order and orientation its parts went in, or why there is
/// none.
struct AssemblyResult {
    Molecule product;
    std::vector<std::size_t> order;  ///< indices of the parts as given
    std::vector<bool> reversed;      ///< per entry of `order`: the part went in turned round
    std::vector<std::int32_t> joins; ///< bases each part shares with the one before it
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Joins linear fragments by identical terminal overlaps of kMinGibsonOverlap bases or more
/// (the longest for each pair), each fragment as given or turned round (a fragment given as
/// its other strand joins by its reverse complement's overlaps): in the order given when each
/// fragment's end overlaps the next one's start, else in the one order the overlaps allow. The
/// first fragment sets the product's strand. The product is circular when the last fragment's
/// end overlaps the first one's start. Fragments without overlaps, or with overlaps that allow
/// several orders, give no product.
AssemblyResult gibsonAssembly(const std::vector<Molecule>& fragments);

/// Golden Gate: each part (linear, or a circular donor or vector) cut with the Type IIS
/// enzyme gives the one piece without a site of it; the pieces join by their overhangs in the
/// order the overhangs dictate, turned round where needed, starting with the first part's
/// piece, into a circle. A part with no site, with a site inside the piece it gives (or with
/// more pieces than one), an unknown enzyme, or overhangs that match no part or several give
/// no product and an error that says which and where.
AssemblyResult goldenGateAssembly(const std::vector<Molecule>& parts,
                                  const std::string& enzymeName);

} // namespace orbicle
