#pragma once

#include "core/model/result.h"

#include <fstream>
#include <string>

namespace orbicle {

/// Opens a sequence file for reading, in binary mode (the readers handle every line end
/// themselves). Every reader of sequence files opens its file here. The result says why when
/// the file cannot be opened.
Result openSequenceFile(std::ifstream& in, const std::string& path);

} // namespace orbicle
