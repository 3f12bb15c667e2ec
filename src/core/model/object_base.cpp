/*
 * Supplies the default status-bar line for objects that do not override describe: the corners of
 * their bounds.
 */
#include "core/model/object_base.h"

#include "core/model/string_format.h"

namespace orbicle {

std::string ObjectBase::describe() const {
    return formatString("Generic. Bounded at: (%d,%d)-(%d,%d)", bounds.left, bounds.top,
                        bounds.right, bounds.bottom);
}

} // namespace orbicle
