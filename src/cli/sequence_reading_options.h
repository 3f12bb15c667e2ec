#pragma once

#include "core/analysis/site_search.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace orbicle {
class SequenceData;
}

namespace orbicle::cli {

class CliArgs;

/// The sequence a reading command works on: from a plasmid file (with its topology) or the
/// first entry of a sequence file (linear when its record says so, else circular, as its import
/// makes it), linear with --linear whatever the file says.
/// Null after printing the error line.
std::unique_ptr<SequenceData> loadReadSequence(const std::string& path, const CliArgs& args,
                                               Topology& topology, std::ostream& err);

/// The value of a whole-number option from `least` up, `fallback` when it is not given;
/// nullopt after printing what is wrong with it and the command's usage line.
std::optional<std::int64_t> countOption(const CliArgs& args, const std::string& option,
                                        std::int64_t least, std::int64_t fallback,
                                        const char* command, std::ostream& err);

/// Prints "orbicle-cli: <problem>" and the command's usage line; returns kExitUsage.
int reportUsageProblem(std::ostream& err, const std::string& problem, const char* command);

/// 1-based position, as GenBank counts.
inline std::int64_t fromOne(std::int32_t index) {
    return std::int64_t(index) + 1;
}

} // namespace orbicle::cli
