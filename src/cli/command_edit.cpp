#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace orbicle::cli {

namespace {

/// One editing operation: its name, the names of its arguments and whether its last
/// argument is a plasmid file.
struct EditOperation {
    std::string_view name;
    std::vector<std::string_view> arguments;
    bool takesPlasmid = false;
};

const std::vector<EditOperation>& editOperations() {
    static const std::vector<EditOperation> operations = {
        {"delete", {"FROM", "TO"}},
        {"insert", {"AT", "TEXT"}},
        {"blank", {"AT", "COUNT"}},
        {"replace", {"FROM", "TO", "TEXT"}},
        {"insert-plasmid", {"AT", "OTHER.pls"}, true},
        {"replace-plasmid", {"FROM", "TO", "OTHER.pls"}, true},
        {"open", {"P"}},
        {"close", {}},
    };
    return operations;
}

const EditOperation* findOperation(std::string_view name) {
    for (const EditOperation& operation : editOperations())
        if (operation.name == name)
            return &operation;
    return nullptr;
}

/// The problem, the usage line and the operations with their arguments; returns kExitUsage.
int reportEditUsage(std::ostream& err, const std::string& problem) {
    std::string text = problem.empty() ? "" : problem + "; ";
    text += "usage: " + std::string(commandUsage("edit")) +
            "\n  operations (bases counted from 1: insert before base AT, delete bases FROM..TO, "
            "open at base P):";
    for (const EditOperation& operation : editOperations()) {
        text += "\n    " + std::string(operation.name);
        for (std::string_view argument : operation.arguments)
            text += " " + std::string(argument);
    }
    return reportUsageError(err, text);
}

/// A number argument as typed; values beyond 32 bits are kept at the nearest limit, which
/// every operation refuses as out of range.
std::optional<std::int32_t> numberArgument(const std::string& text) {
    const auto value = parseInteger(text);
    if (!value)
        return std::nullopt;
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(*value, kLow, kHigh));
}

/// A base number typed counted from 1 as the plasmid's index counted from 0. The lowest
/// number stays where it is, out of range as before.
std::int32_t baseIndex(std::int32_t typed) {
    return typed == std::numeric_limits<std::int32_t>::min() ? typed : typed - 1;
}

std::string topologyName(const PlasmidManager& plasmid) {
    return plasmid.linear ? "linear" : "circular";
}

std::string sizeText(const PlasmidManager& plasmid) {
    return std::to_string(plasmid.length) + " bp";
}

/// Why the plasmid refused the operation, for the error line; `numbers` as typed.
std::string refusalReason(std::string_view operation, const PlasmidManager& plasmid,
                          const std::vector<std::int32_t>& numbers) {
    const std::string prefix = std::string(operation) + " refused: ";
    if (plasmid.length == 0 && operation != "insert" && operation != "blank")
        return prefix + "the plasmid has no length";
    if (operation == "close")
        return prefix + "the plasmid is already circular";
    if (operation == "open") {
        if (plasmid.linear)
            return prefix + "the plasmid is already linear";
        return prefix + "base " + std::to_string(numbers[0]) + " is not within 1.." +
               std::to_string(plasmid.length);
    }
    if (operation == "delete" || operation == "replace" || operation == "replace-plasmid") {
        const std::int32_t from = numbers[0];
        const std::int32_t to = numbers[1];
        if (from < 1 || to < from || to > plasmid.length)
            return prefix + "bases " + std::to_string(from) + ".." + std::to_string(to) +
                   " are not a range within 1.." + std::to_string(plasmid.length);
        if (operation == "replace-plasmid" && to - from + 1 == plasmid.length)
            return prefix + "it would leave nothing to insert the other plasmid into";
        return prefix + "the result would not fit in a plasmid";
    }
    if (operation == "blank" && numbers[1] < 0)
        return prefix + "the count is negative";
    if (numbers[0] < 1 || numbers[0] > std::int64_t(plasmid.length) + 1)
        return prefix + "position " + std::to_string(numbers[0]) + " is not within 1.." +
               std::to_string(std::int64_t(plasmid.length) + 1);
    return prefix + "the result would not fit in a plasmid (" + sizeText(plasmid) + ", " +
           topologyName(plasmid) + ")";
}

std::optional<std::int32_t> textLength(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(text.size());
}

bool applyOperation(std::string_view name, PlasmidManager& plasmid,
                    const std::vector<std::int32_t>& numbers, const std::string& text,
                    const PlasmidManager& other) {
    if (name == "delete")
        return plasmid.deleteRegion(numbers[0], numbers[1]);
    if (name == "insert" || name == "replace") {
        const auto count = textLength(text);
        if (!count)
            return false;
        return name == "insert" ? plasmid.insertText(numbers[0], text, *count)
                                : plasmid.replaceRegion(numbers[0], numbers[1], text, *count);
    }
    if (name == "blank")
        return plasmid.insertText(numbers[0], std::nullopt, numbers[1]);
    if (name == "insert-plasmid")
        return plasmid.insertPlasmid(numbers[0], other);
    if (name == "replace-plasmid")
        return plasmid.replaceWithPlasmid(numbers[0], numbers[1], other);
    if (name == "open")
        return plasmid.openAt(numbers[0]);
    return plasmid.closeCircle();
}

} // namespace

int runEdit(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o"}) || !output || args.positional().size() < 2)
        return reportEditUsage(io.err, args.ok() ? "" : args.error());
    const std::vector<std::string>& positional = args.positional();
    const std::string& input = positional[0];
    const EditOperation* operation = findOperation(positional[1]);
    if (operation == nullptr)
        return reportEditUsage(io.err, "unknown edit operation '" + positional[1] + "'");
    const std::vector<std::string> values(positional.begin() + 2, positional.end());
    if (values.size() != operation->arguments.size())
        return reportEditUsage(io.err, std::string(operation->name) + " takes " +
                                           std::to_string(operation->arguments.size()) +
                                           " argument(s)");

    std::vector<std::int32_t> numbers; // as typed, bases counted from 1
    std::vector<std::int32_t> indices; // the same for the plasmid: bases from 0, counts as is
    std::string text;
    std::string otherPath;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string_view role = operation->arguments[i];
        if (role == "TEXT") {
            text = values[i];
        } else if (role == "OTHER.pls") {
            otherPath = values[i];
        } else {
            const auto number = numberArgument(values[i]);
            if (!number)
                return reportEditUsage(
                    io.err, std::string(role) + " must be a whole number, not '" + values[i] + "'");
            numbers.push_back(*number);
            indices.push_back(role == "COUNT" ? *number : baseIndex(*number));
        }
    }

    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    PlasmidManager other;
    if (operation->takesPlasmid && !loadPlasmid(otherPath, other, io.err))
        return kExitBadInput;

    if (!applyOperation(operation->name, plasmid, indices, text, other)) {
        reportFileError(io.err, input, refusalReason(operation->name, plasmid, numbers));
        return kExitBadInput;
    }
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
