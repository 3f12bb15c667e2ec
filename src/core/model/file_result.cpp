/*
 * Turns an errno-style error number into a failed FileResult carrying the system's message for it.
 */
#include "core/model/file_result.h"

#include <system_error>

namespace orbicle {

FileResult FileResult::systemFailure(FileStatus why, std::string at, int errorNumber) {
    return failure(why, std::move(at), std::generic_category().message(errorNumber));
}

} // namespace orbicle
