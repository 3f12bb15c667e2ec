/*
 * Implements the tm command. It checks the options and reads up to four concentrations into the
 * melting conditions. It then computes the primer's melting temperature and prints either a
 * one-line summary with warnings or a JSON report. Each failure returns early: usage problems give
 * kExitUsage, and a primer the calculation rejects gives kExitBadInput.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "core/cloning/dna_strands.h"
#include "core/cloning/melting_temperature.h"
#include "core/cloning/primer_structure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

// Accepts only text that from_chars consumes whole and that gives a finite value of zero or more:
// "50" gives 50.0, while "50mM", " 50", "-1" and "inf" give nullopt.
std::optional<double> parseAmount(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

/// Reads one concentration option into `target`; false after the usage error.
bool readAmount(const CliArgs& args, const std::string& option, double& target, std::ostream& err) {
    const auto text = args.value(option);
    // An absent option leaves the value that MeltingConditions starts with.
    if (!text)
        return true;
    const auto value = parseAmount(*text);
    if (!value) {
        reportUsageError(err,
                         option + " takes a concentration of zero or more, not '" + *text + "'");
        return false;
    }
    target = *value;
    return true;
}

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

int runTm(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--na", "--mg", "--dntp", "--primer-nm"});
    if (!args.onlyKnown({"--na", "--mg", "--dntp", "--primer-nm", "--json"}) ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "tm");
    MeltingConditions conditions;
    // The || chain stops at the first bad option, so only one usage error is printed.
    if (!readAmount(args, "--na", conditions.sodiumMilliMolar, io.err) ||
        !readAmount(args, "--mg", conditions.magnesiumMilliMolar, io.err) ||
        !readAmount(args, "--dntp", conditions.dntpMilliMolar, io.err) ||
        !readAmount(args, "--primer-nm", conditions.primerNanoMolar, io.err))
        return kExitUsage;
    const std::string& primer = args.positional()[0];
    const MeltingResult tm = meltingTemperature(primer, conditions);
    if (!tm) {
        // The error line names the primer where other commands name a file.
        reportFileError(io.err, primer, tm.error);
        return kExitBadInput;
    }
    const double gcPercent = 100.0 * gcFraction(primer);
    const std::vector<std::string> warnings = primerWarnings(primer);
    if (args.flag("--json")) {
        // The report gives the sequence upper-cased, its length in bases and GC as a percentage;
        // the concentrations echo the conditions actually used, defaults included.
        const nlohmann::json report = {{"sequence", upperDna(primer)},
                                       {"length", primer.size()},
                                       {"tm", *tm.celsius},
                                       {"gc", gcPercent},
                                       {"na", conditions.sodiumMilliMolar},
                                       {"mg", conditions.magnesiumMilliMolar},
                                       {"dntp", conditions.dntpMilliMolar},
                                       {"primerNm", conditions.primerNanoMolar},
                                       {"warnings", warnings}};
        io.out << report.dump(2) << '\n';
        return kExitOk;
    }
    // One decimal each: a Tm of 61.24 prints as "61.2".
    io.out << "Tm " << oneDecimal(*tm.celsius) << " C, " << primer.size() << " bases, GC "
           << oneDecimal(gcPercent) << " %\n";
    for (const std::string& warning : warnings)
        io.out << "warning: " << warning << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
