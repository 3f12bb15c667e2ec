#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_json.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <charconv>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "usage: sites FILE [--enzymes FILE.ENZ] [--json]";

/// Appends integers and text to one buffer; a genome has millions of matches to print.
class OutputBuffer {
  public:
    OutputBuffer& operator<<(std::int64_t value) {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        (void)ec;
        text_.append(digits, end);
        return *this;
    }
    OutputBuffer& operator<<(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    /// Pads the next integer to width characters on the left.
    OutputBuffer& padded(std::int64_t value, std::size_t width) {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        (void)ec;
        const auto length = static_cast<std::size_t>(end - digits);
        if (length < width)
            text_.append(width - length, ' ');
        text_.append(digits, end);
        return *this;
    }
    void flushTo(std::ostream& out) {
        out.write(text_.data(), std::streamsize(text_.size()));
        text_.clear();
    }

  private:
    std::string text_;
};

void printText(const std::string& path, const SequenceData& sequence, const EnzymeList& enzymes,
               std::ostream& out) {
    OutputBuffer buffer;
    buffer << path << ": " << std::int64_t(sequence.length()) << " bp, "
           << std::int64_t(enzymes.count()) << " enzymes, " << std::int64_t(sequence.matches.size())
           << " matches\n";
    buffer << "index  name        site                            cuts  twin\n";
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        buffer << formatString("%5lu  %-10s  %-30s  %4d  %4d\n", static_cast<unsigned long>(i),
                               e.name.c_str(), e.patternWithMarker().c_str(),
                               int(sequence.cutCounts[i]), int(e.twinIndex));
    }
    buffer << "enzymeIndex  name        sitePosition  cutPosition\n";
    std::size_t written = 0;
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        std::string name = enzymes.at(std::size_t(m.enzymeIndex)).name;
        name.resize(std::max<std::size_t>(name.size(), 10), ' ');
        buffer.padded(m.enzymeIndex, 11) << "  " << name << "  ";
        buffer.padded(m.sitePosition, 12) << "  ";
        buffer.padded(m.cutPosition, 11) << "\n";
        if (++written % 65536 == 0)
            buffer.flushTo(out);
    }
    buffer.flushTo(out);
}

void printJson(const SequenceData& sequence, const EnzymeList& enzymes, std::ostream& out) {
    Json list = Json::array();
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        list.push_back({{"index", i},
                        {"name", textToJson(e.name)},
                        {"site", textToJson(e.site)},
                        {"cutOffset", e.cutOffset},
                        {"siteLength", e.siteLength},
                        {"twinIndex", e.twinIndex},
                        {"cuts", sequence.cutCounts[i]}});
    }
    OutputBuffer buffer;
    buffer << "{\n  \"length\": " << std::int64_t(sequence.length())
           << ",\n  \"enzymes\": " << list.dump() << ",\n  \"matches\": [";
    bool first = true;
    std::size_t written = 0;
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        buffer << (first ? "\n    " : ",\n    ")
               << "{\"enzymeIndex\": " << std::int64_t(m.enzymeIndex)
               << ", \"sitePosition\": " << std::int64_t(m.sitePosition)
               << ", \"cutPosition\": " << std::int64_t(m.cutPosition) << "}";
        first = false;
        if (++written % 65536 == 0)
            buffer.flushTo(out);
    }
    buffer << (first ? "]\n}\n" : "\n  ]\n}\n");
    buffer.flushTo(out);
}

} // namespace

int runSites(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--enzymes"});
    if (!args.onlyKnown({"--enzymes", "--json"}) || args.positional().size() != 1) {
        io.err << "orbicle-cli: " << (args.ok() ? kUsage : args.error()) << '\n';
        return kExitUsage;
    }
    const std::string& path = args.positional()[0];
    const std::string enzymePath = args.value("--enzymes").value_or(defaultEnzymeFile());
    const std::unique_ptr<SequenceData> sequence = loadSequence(path, io.err);
    EnzymeList enzymes;
    if (!sequence || !loadEnzymeFile(enzymePath, enzymes, io.err))
        return kExitBadInput;
    findAllSites(*sequence, enzymes);
    if (args.flag("--json"))
        printJson(*sequence, enzymes, io.out);
    else
        printText(path, *sequence, enzymes, io.out);
    return kExitOk;
}

} // namespace orbicle::cli
