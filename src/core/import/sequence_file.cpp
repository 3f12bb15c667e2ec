#include "core/import/sequence_file.h"

#include <cerrno>
#include <cstring>

namespace orbicle {

bool OpenSequenceFile(std::ifstream& in, const std::string& path, std::string& reason) {
    errno = 0;
    in.open(path, std::ios::binary);
    if (in)
        return true;
    reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return false;
}

} // namespace orbicle
