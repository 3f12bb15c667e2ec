#pragma once

#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <string>

namespace orbicle {

/// Appends one FASTA entry of `data` to `out`: ">", the first word of the name and the
/// definition (the name alone when the definition is the name, as for entries read from
/// files without one), then the sequence in lines of 60 characters as stored. Any sequence
/// can be written, proteins too; an entry without bases is refused.
Result appendFasta(std::string& out, const SequenceData& data);

} // namespace orbicle
