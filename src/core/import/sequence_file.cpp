#include "core/import/sequence_file.h"

#include "core/model/file_io.h"

namespace orbicle {

Result openSequenceFile(std::ifstream& in, const std::string& path) {
    // Only a regular file within the size limit: a directory, a pipe or a device would
    // otherwise read as empty or for ever.
    return openInputFile(in, path, kMaxSequenceFileBytes);
}

} // namespace orbicle
