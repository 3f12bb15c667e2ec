/*
 * Holds the single process-wide GlobalOptions, created on first use and shared by every later
 * caller.
 */
#include "core/model/global_options.h"

namespace orbicle {

GlobalOptions& GlobalOptions::current() {
    static GlobalOptions options;
    return options;
}

} // namespace orbicle
