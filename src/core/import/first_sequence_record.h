#pragma once

#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <string>
#include <vector>

namespace orbicle {

/// The first entry of a sequence file in any readable format, at any length. What the reader
/// put right or what looks wrong (characters that are no bases) goes to `warnings`.
Result readFirstSequenceRecord(const std::string& path, SequenceData& data,
                               std::vector<std::string>& warnings);

} // namespace orbicle
