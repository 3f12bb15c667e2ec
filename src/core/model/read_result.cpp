/*
 * Makes the one-line message for a ReadResult. Only damaged data (unexpected end or bad content)
 * gets the byte offset, as in "bad tag at byte 40".
 */
#include "core/model/read_result.h"

namespace orbicle {

std::string ReadResult::description() const {
    switch (status) {
    case ReadStatus::Ok:
        return "ok";
    case ReadStatus::OpenFailed:
        return message;
    case ReadStatus::UnexpectedEnd:
    case ReadStatus::BadContent:
        break;
    }
    return message + " at byte " + std::to_string(offset);
}

} // namespace orbicle
