#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_json.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_sets.h"
#include "core/analysis/enzyme_suppliers.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <cstring>
#include <memory>
#include <ostream>

namespace orbicle::cli {

namespace {

/// Collects output and hands it to the stream in large pieces as it grows: a genome has
/// millions of matches, which are written as they are formatted, never held whole.
class StreamedOutput {
  public:
    explicit StreamedOutput(std::ostream& out)
        : out_(out), buffer_(std::make_unique<char[]>(kCapacity)) {}
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;
    ~StreamedOutput() { flush(); }

    StreamedOutput& operator<<(std::int64_t value) {
        reserve(kMaxDigits);
        used_ += writeDecimal(buffer_.get() + used_, value);
        return *this;
    }
    StreamedOutput& operator<<(std::string_view piece) {
        if (piece.size() > kCapacity / 2) {
            flush();
            out_.write(piece.data(), std::streamsize(piece.size()));
            return *this;
        }
        reserve(piece.size());
        std::memcpy(buffer_.get() + used_, piece.data(), piece.size());
        used_ += piece.size();
        return *this;
    }
    /// A literal: its length is known, so the copy is a few moves.
    template <std::size_t N> StreamedOutput& operator<<(const char (&literal)[N]) {
        static_assert(N > 0 && N < kCapacity / 2);
        reserve(N - 1);
        std::memcpy(buffer_.get() + used_, literal, N - 1);
        used_ += N - 1;
        return *this;
    }
    StreamedOutput& operator<<(char c) {
        reserve(1);
        buffer_[used_++] = c;
        return *this;
    }
    /// Pads the integer to width characters on the left.
    StreamedOutput& padded(std::int64_t value, std::size_t width) {
        char digits[kMaxDigits];
        const std::size_t length = writeDecimal(digits, value);
        if (length < width)
            *this << std::string_view(kBlanks, std::min(width - length, sizeof kBlanks - 1));
        return *this << std::string_view(digits, length);
    }
    /// Ends a record: the collected text goes out once there is enough of it.
    void endRecord() {
        if (used_ >= kFlushAt)
            flush();
    }
    void flush() {
        out_.write(buffer_.get(), std::streamsize(used_));
        used_ = 0;
    }

  private:
    static constexpr std::size_t kCapacity = std::size_t(1) << 21;
    static constexpr std::size_t kFlushAt = std::size_t(1) << 20;
    static constexpr std::size_t kMaxDigits = 24;
    static constexpr char kBlanks[] = "                                ";

    /// Writes the number in decimal two digits at a time (millions of them are written);
    /// returns the number of characters.
    static std::size_t writeDecimal(char* out, std::int64_t value) {
        static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                         "25262728293031323334353637383940414243444546474849"
                                         "50515253545556575859606162636465666768697071727374"
                                         "75767778798081828384858687888990919293949596979899";
        std::size_t sign = 0;
        std::uint64_t rest = static_cast<std::uint64_t>(value);
        if (value < 0) {
            *out++ = '-';
            sign = 1;
            rest = 0 - rest;
        }
        char reversed[kMaxDigits];
        char* const end = reversed + kMaxDigits;
        char* at = end;
        while (rest >= 100) {
            const std::size_t pair = std::size_t(rest % 100) * 2;
            rest /= 100;
            *--at = kPairs[pair + 1];
            *--at = kPairs[pair];
        }
        if (rest >= 10) {
            *--at = kPairs[rest * 2 + 1];
            *--at = kPairs[rest * 2];
        } else {
            *--at = char('0' + rest);
        }
        std::memcpy(out, at, std::size_t(end - at));
        return sign + std::size_t(end - at);
    }

    void reserve(std::size_t bytes) {
        if (used_ + bytes > kCapacity)
            flush();
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

const char* topologyName(Topology topology) {
    return topology == Topology::Linear ? "linear" : "circular";
}

/// The first base of a match's site, counted from 1.
std::int64_t siteBase(const EnzymeMatch& match) {
    return std::int64_t(match.sitePosition) + 1;
}

/// The base after which the top strand is cut, counted from 1; a cut that a site across the
/// origin puts beyond the end is counted on from the beginning.
std::int64_t cutAfterBase(const EnzymeMatch& match, const SequenceData& sequence) {
    const std::int64_t length = sequence.length();
    const std::int64_t cut = match.cutPosition;
    return length > 0 && cut > length ? (cut - 1) % length + 1 : cut;
}

std::string paddedName(const std::string& name) {
    std::string padded = name;
    padded.resize(std::max<std::size_t>(padded.size(), 10), ' ');
    return padded;
}

void printText(const std::string& path, const SequenceData& sequence, Topology topology,
               const EnzymeList& enzymes, std::ostream& stream) {
    StreamedOutput out(stream);
    out << path << ": " << std::int64_t(sequence.length()) << " bp, "
        << std::int64_t(enzymes.count()) << " enzymes, " << std::int64_t(sequence.matches.size())
        << " matches (" << topologyName(topology) << ")\n";
    out << "index  name        site                            cuts  twin\n";
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        out << formatString("%5lu  %-10s  %-30s  %4d  %4d\n", static_cast<unsigned long>(i),
                            e.name.c_str(), e.patternWithMarker().c_str(),
                            int(sequence.cutCounts[i]), int(e.twinIndex));
    }
    const EnzymeNames names(enzymes);
    out << "name        cuts  sites\n";
    for (std::size_t n = 0; n < names.count(); ++n)
        out << formatString("%-10s  %4d  %s\n", names.name(n).c_str(),
                            int(names.cuts(n, sequence.cutCounts)),
                            names.patterns(enzymes, n).c_str());
    out << "enzymeIndex  name        sitePosition  cutPosition\n";
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out.padded(m.enzymeIndex, 11)
            << "  " << paddedName(enzymes.at(std::size_t(m.enzymeIndex)).name) << "  ";
        out.padded(siteBase(m), 12) << "  ";
        out.padded(cutAfterBase(m, sequence), 11) << '\n';
        out.endRecord();
    }
}

void printJson(const SequenceData& sequence, Topology topology, const EnzymeList& enzymes,
               std::ostream& stream) {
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
    const EnzymeNames names(enzymes);
    Json named = Json::array();
    for (std::size_t n = 0; n < names.count(); ++n)
        named.push_back({{"name", textToJson(names.name(n))},
                         {"cuts", names.cuts(n, sequence.cutCounts)},
                         {"entries", names.entries(n)}});

    StreamedOutput out(stream);
    out << "{\n  \"length\": " << std::int64_t(sequence.length()) << ",\n  \"topology\": \""
        << topologyName(topology) << "\",\n  \"enzymes\": " << list.dump()
        << ",\n  \"names\": " << named.dump() << ",\n  \"matches\": [";
    bool first = true;
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out << (first ? "\n    " : ",\n    ") << "{\"enzymeIndex\": " << std::int64_t(m.enzymeIndex)
            << ", \"sitePosition\": " << siteBase(m)
            << ", \"cutPosition\": " << cutAfterBase(m, sequence) << '}';
        first = false;
        out.endRecord();
    }
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

/// One line per match: enzyme index, name, site position and cut position, tab-separated
/// under a header line.
void printTsv(const SequenceData& sequence, const EnzymeList& enzymes, std::ostream& stream) {
    StreamedOutput out(stream);
    out << "enzymeIndex\tname\tsitePosition\tcutPosition\n";
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out << std::int64_t(m.enzymeIndex) << '\t' << enzymes.at(std::size_t(m.enzymeIndex)).name
            << '\t' << siteBase(m) << '\t' << cutAfterBase(m, sequence) << '\n';
        out.endRecord();
    }
}

/// The entries of the list's enzymes in the set, in list order, with their twins recomputed.
EnzymeList enzymesOfSet(const EnzymeList& enzymes, EnzymeSet set) {
    const EnzymeNames names(enzymes);
    EnzymeList chosen;
    for (std::int32_t entry :
         names.entriesOf(enzymesInSet(enzymes, names, set, EnzymeSuppliers::builtIn())))
        chosen.add(enzymes.at(std::size_t(entry)));
    chosen.computeTwins();
    return chosen;
}

} // namespace

int runSites(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--enzymes", "--enzyme-set", "--format"});
    const std::string format =
        args.value("--format").value_or(args.flag("--json") ? "json" : "text");
    const bool knownFormat = format == "text" || format == "json" || format == "tsv";
    if (!args.onlyKnown({"--enzymes", "--enzyme-set", "--json", "--format", "--linear"}) ||
        args.positional().size() != 1 || !knownFormat ||
        (args.flag("--json") && args.value("--format")))
        return reportUsage(io.err, args, "sites");
    const auto set = enzymeSetNamed(args.value("--enzyme-set").value_or("full"));
    if (!set)
        return reportUsageError(io.err, "--enzyme-set takes default or full");
    const std::string& path = args.positional()[0];
    const std::string enzymePath = args.value("--enzymes").value_or(defaultEnzymeFile());
    Topology topology = Topology::Circular;
    const std::unique_ptr<SequenceData> sequence = loadSequence(path, io.err, topology);
    EnzymeList enzymes;
    if (!sequence || !loadEnzymeFile(enzymePath, enzymes, io.err))
        return kExitBadInput;
    if (*set != EnzymeSet::Full)
        enzymes = enzymesOfSet(enzymes, *set);
    if (args.flag("--linear"))
        topology = Topology::Linear;
    findAllSites(*sequence, enzymes, topology);
    if (format == "json")
        printJson(*sequence, topology, enzymes, io.out);
    else if (format == "tsv")
        printTsv(*sequence, enzymes, io.out);
    else
        printText(path, *sequence, topology, enzymes, io.out);
    return kExitOk;
}

} // namespace orbicle::cli
