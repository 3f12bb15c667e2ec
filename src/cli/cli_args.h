#pragma once

#include "core/model/result.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbicle::cli {

/// A small parser for "positional --flag --option value" argument lists.
class CliArgs {
  public:
    /// valueOptions are the options that take a value, e.g. {"-o", "--length"}.
    CliArgs(const std::vector<std::string>& args, std::vector<std::string> valueOptions);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& positional() const { return positional_; }
    bool flag(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
    /// Names of every flag or option given, to reject unknown ones.
    const std::vector<std::string>& given() const { return given_; }
    /// Sets an error when an option outside `known` was given.
    bool onlyKnown(const std::vector<std::string>& known);

  private:
    std::vector<std::string> valueOptions_;
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> flags_;
    std::vector<std::string> given_;
    std::string error_;
};

/// Parses a whole decimal integer; nullopt for anything else or out of range.
std::optional<std::int64_t> parseInteger(const std::string& text);

/// Prints "orbicle-cli: <message>" for arguments a command cannot take; returns kExitUsage.
int reportUsageError(std::ostream& err, std::string_view message);
/// Prints "orbicle-cli: usage: " and the command's usage line from the command table; returns
/// kExitUsage.
int reportUsage(std::ostream& err, std::string_view command);
/// For arguments that do not fit the command: the parser's complaint when it has one, else the
/// command's usage line; returns kExitUsage.
int reportUsage(std::ostream& err, const CliArgs& args, std::string_view command);

/// The --entry option: a whole number from 1 to `largest`, 1 when it is not given; nullopt
/// after printing the usage error for anything else.
std::optional<std::int64_t> entryOption(const CliArgs& args, std::int64_t largest,
                                        std::ostream& err);

/// "WxH": two whole numbers joined by 'x' or 'X', whatever their range; nullopt for text of
/// another form. The command that takes a size decides which sizes it accepts.
std::optional<std::pair<std::int64_t, std::int64_t>> parseWidthHeight(const std::string& text);

/// Prints "orbicle-cli: <file>: <reason>" on the error stream.
void reportFileError(std::ostream& err, const std::string& file, const std::string& reason);
/// Prints the error line of a failed result (its reason and the place in the file); returns
/// whether the result failed.
bool reportIfFailed(std::ostream& err, const std::string& file, const Result& result);

/// For a command whose output is of another kind than its input: reports and returns true when
/// the output names the input file itself (also through another path or a link), which the
/// command must then leave alone.
bool reportOutputIsInput(std::ostream& err, const std::string& input, const std::string& output);

} // namespace orbicle::cli
