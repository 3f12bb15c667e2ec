#pragma once

#include <fstream>
#include <string>

namespace orbicle {

/// Opens a sequence file for reading, in binary mode (the readers handle every line end
/// themselves). Every reader of sequence files opens its file here. False, with the reason,
/// when the file cannot be opened.
bool OpenSequenceFile(std::ifstream& in, const std::string& path, std::string& reason);

} // namespace orbicle
