/*
 * Builds the message text of a Result and tells file failures apart from data failures. A
 * failure's reason gets its place in the data, a line in preference to a byte offset. The file
 * path, when there is one, goes in front.
 */
#include "core/model/result.h"

#include <system_error>

namespace orbicle {

bool Result::fileFailed() const {
    return status == ResultStatus::OpenFailed || status == ResultStatus::Refused ||
           status == ResultStatus::WriteFailed;
}

std::string Result::reasonWithPlace() const {
    if (status == ResultStatus::Ok)
        return reason;
    if (line)
        return reason + " at line " + std::to_string(*line);
    if (offset)
        return reason + " at byte " + std::to_string(*offset);
    return reason;
}

std::string Result::description() const {
    if (path.empty())
        return reasonWithPlace();
    return path + ": " + reasonWithPlace();
}

Result Result::systemFailure(ResultStatus why, std::string at, int errorNumber) {
    // The reason is the standard library's generic text for the error number, such as "No space
    // left on device".
    return failure(why, std::move(at), std::generic_category().message(errorNumber));
}

} // namespace orbicle
