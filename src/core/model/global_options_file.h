#pragma once

#include "core/model/global_options.h"
#include "core/model/result.h"

#include <string>
#include <string_view>

namespace orbicle {

/// The global options file: a stream header, the text, marker and arc fonts, and two flags.
/// A failed read leaves the options as they were.
Result readGlobalOptions(std::string_view bytes, GlobalOptions& options);
Result readGlobalOptionsFile(const std::string& path, GlobalOptions& options);
std::string writeGlobalOptions(const GlobalOptions& options);
Result writeGlobalOptionsFile(const std::string& path, const GlobalOptions& options);

} // namespace orbicle
