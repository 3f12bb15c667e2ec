#include "core/import/sequence_file.h"

#include "core/model/file_io.h"

namespace orbicle {

bool OpenSequenceFile(std::ifstream& in, const std::string& path, std::string& reason) {
    // Only a regular file within the size limit: a directory, a pipe or a device would
    // otherwise read as empty or for ever.
    const FileResult opened = openInputFile(in, path, kMaxSequenceFileBytes);
    if (opened)
        return true;
    reason = opened.reason;
    return false;
}

} // namespace orbicle
