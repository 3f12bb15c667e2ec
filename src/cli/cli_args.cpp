/*
 * Parses a subcommand's arguments into positionals, flags and option values, and supplies the
 * shared helpers for numbers, sizes and the error lines that commands print. A CliArgs keeps only
 * one error, and a missing value stops parsing at once. Commands call onlyKnown and, on failure,
 * reportUsage, which prints the parser's complaint when there is one and otherwise the usage line
 * from the table.
 */
#include "cli/cli_args.h"

#include "cli/cli_command.h"
#include "core/model/file_io.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace orbicle::cli {

CliArgs::CliArgs(const std::vector<std::string>& args, std::vector<std::string> valueOptions)
    : valueOptions_(std::move(valueOptions)) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as positional, as does any argument that does not start with '-'.
        if (arg.size() < 2 || arg[0] != '-') {
            positional_.push_back(arg);
            continue;
        }
        given_.push_back(arg);
        const bool takesValue =
            std::find(valueOptions_.begin(), valueOptions_.end(), arg) != valueOptions_.end();
        if (!takesValue) {
            flags_.push_back(arg);
            continue;
        }
        // A value option given as the last argument sets the error and ends parsing, so there is
        // no value to store.
        if (i + 1 >= args.size()) {
            error_ = "option " + arg + " needs a value";
            return;
        }
        // The next argument is taken as the value even when it starts with '-'; for example,
        // "--length -5" stores "-5".
        values_.emplace_back(arg, args[++i]);
    }
}

bool CliArgs::flag(const std::string& name) const {
    return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

// The search runs from the back, so a repeated option gives its last value: "-o a -o b" yields
// "b".
std::optional<std::string> CliArgs::value(const std::string& name) const {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

// given_ holds value options as well as flags. An error set earlier by the constructor still makes
// this return false.
bool CliArgs::onlyKnown(const std::vector<std::string>& known) {
    for (const auto& name : given_) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error_ = "unknown option " + name;
            return false;
        }
    }
    return ok();
}

std::optional<std::int64_t> parseInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a leading '-' but not '+', so one '+' is skipped here. "+7" gives 7,
    // while "+", "" and " 7" fail, and out-of-range text fails through ec.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

int reportUsageError(std::ostream& err, std::string_view message) {
    err << "orbicle-cli: " << message << '\n';
    return kExitUsage;
}

int reportUsage(std::ostream& err, std::string_view command) {
    return reportUsageError(err, "usage: " + std::string(commandUsage(command)));
}

int reportUsage(std::ostream& err, const CliArgs& args, std::string_view command) {
    return args.ok() ? reportUsage(err, command) : reportUsageError(err, args.error());
}

std::optional<std::int64_t> entryOption(const CliArgs& args, std::int64_t largest,
                                        std::ostream& err) {
    const auto text = args.value("--entry");
    // When --entry is absent, entry 1 is used. With largest 3, the texts "0" and "4" are both
    // refused.
    if (!text)
        return 1;
    const auto entry = parseInteger(*text);
    if (!entry || *entry < 1 || *entry > largest) {
        reportUsageError(err, "--entry needs a number from 1");
        return std::nullopt;
    }
    return entry;
}

std::optional<std::pair<std::int64_t, std::int64_t>> parseWidthHeight(const std::string& text) {
    // Splits at the first x or X. "10x20" gives (10, 20), but "x20", "10x" and "10x20x3" fail
    // because one part is not a whole integer.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseInteger(text.substr(0, x));
    const auto height = parseInteger(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

void reportFileError(std::ostream& err, const std::string& file, const std::string& reason) {
    err << "orbicle-cli: " << file << ": " << reason << '\n';
}

// Returns true on failure, so a caller can print the error and bail out in a single if.
bool reportIfFailed(std::ostream& err, const std::string& file, const Result& result) {
    if (result)
        return false;
    reportFileError(err, file, result.reasonWithPlace());
    return true;
}

bool reportOutputIsInput(std::ostream& err, const std::string& input, const std::string& output) {
    if (!isSameFile(input, output))
        return false;
    reportFileError(err, output, "is the input file; choose another output");
    return true;
}

} // namespace orbicle::cli
