/*
 * Turns GenBank location text into parts in reading order. readingLocation strips white space,
 * then ReadingParser recursively peels complement(...), join(...) and order(...) and hands each
 * leaf to parseGenBankLocation. The first failure is kept in problem_ and stops a join's loop
 * early. complemented reverses the order of the inner parts, flips their strands and swaps their
 * partial flags, so two nested complements give back the original parts.
 */
#include "core/sequence/reading_location.h"

#include "core/import/genbank_location.h"

#include <algorithm>
#include <cctype>

namespace orbicle {

namespace {

/// A part with what is known of its ends.
struct ReadPart {
    LocationPart part;
    // Set from '<' and '>' in the leaf text, then swapped by each enclosing complement so that
    // they name the part's own 5' and 3' ends.
    bool fivePrimePartial = false;
    bool threePrimePartial = false;
};

/// Reads location text with the white space taken out.
class ReadingParser {
  public:
    std::vector<ReadPart> parse(std::string_view text) {
        // Also reached through empty items: "complement()" unwraps to "", and so does the last
        // item of "join(1..5,)".
        if (text.empty()) {
            fail("an empty location");
            return {};
        }
        // Complement is tried first, so in complement(join(a,b)) the join is read whole and its
        // parts are reversed afterwards.
        if (std::string_view inner; unwrap(text, "complement(", inner))
            return complemented(parse(inner));
        if (std::string_view inner; unwrap(text, "join(", inner) || unwrap(text, "order(", inner))
            return joined(inner);
        return single(text);
    }

    const std::string& problem() const { return problem_; }

  private:
    /// Whether the text is `opening` ... ")" with the parenthesis closing at the very end.
    static bool unwrap(std::string_view text, std::string_view opening, std::string_view& inner) {
        // text is never empty here, since parse returns on empty text first, so back() is safe.
        if (text.substr(0, opening.size()) != opening || text.back() != ')')
            return false;
        int depth = 0;
        // Counting starts at the opening's own '(' so that depth is 1 inside it;
        // "complement(1..5),complement(7..9)" returns to depth 0 at its first ')', before the end,
        // and is not unwrapped.
        for (std::size_t i = opening.size() - 1; i < text.size(); ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            if (depth == 0 && i + 1 < text.size())
                return false;
        }
        inner = text.substr(opening.size(), text.size() - opening.size() - 1);
        return true;
    }

    static std::vector<ReadPart> complemented(std::vector<ReadPart> parts) {
        std::reverse(parts.begin(), parts.end());
        for (ReadPart& p : parts) {
            p.part.strand = p.part.strand == Strand::Forward ? Strand::Reverse : Strand::Forward;
            std::swap(p.fivePrimePartial, p.threePrimePartial);
        }
        return parts;
    }

    std::vector<ReadPart> joined(std::string_view list) {
        std::vector<ReadPart> parts;
        int depth = 0;
        std::size_t itemStart = 0;
        for (std::size_t i = 0; i <= list.size() && problem_.empty(); ++i) {
            if (i < list.size() && list[i] != ',') {
                depth += list[i] == '(' ? 1 : list[i] == ')' ? -1 : 0;
                continue;
            }
            // A comma inside nested parentheses belongs to the current item.
            if (depth != 0 && i < list.size())
                continue;
            // Reached only at the end of the list (i == size), which is treated as a final comma.
            if (depth != 0) {
                fail("join(" + std::string(list) + ") has unbalanced parentheses");
                break;
            }
            // Each item is parsed recursively, so it may itself be a complement or a join; its
            // parts are appended in order.
            const std::vector<ReadPart> item = parse(list.substr(itemStart, i - itemStart));
            parts.insert(parts.end(), item.begin(), item.end());
            itemStart = i + 1;
        }
        return parts;
    }

    std::vector<ReadPart> single(std::string_view text) {
        const ParsedLocation parsed = parseGenBankLocation(text);
        // A complement or several stretches reported by parseGenBankLocation are rejected here,
        // because this parser handles complement and join itself.
        if (!parsed.ok() || parsed.remoteLeftOut || parsed.stretches.size() != 1 ||
            parsed.complement) {
            fail(std::string(text) +
                 (parsed.remoteLeftOut ? " lies in another record" : " is no range nor base"));
            return {};
        }
        const LocationStretch& stretch = parsed.stretches[0];
        // The cast to int32 comes only after both ends are checked to lie in 1..INT32_MAX.
        if (stretch.first < 1 || stretch.last < 1 || stretch.first > INT32_MAX ||
            stretch.last > INT32_MAX) {
            fail(std::string(text) + " is no range nor base");
            return {};
        }
        ReadPart read;
        read.part = {static_cast<std::int32_t>(stretch.first),
                     static_cast<std::int32_t>(stretch.last), Strand::Forward};
        // The flags look for '<' and '>' anywhere in the leaf, so "<1..>90" sets both.
        read.fivePrimePartial = text.find('<') != std::string_view::npos;
        read.threePrimePartial = text.find('>') != std::string_view::npos;
        return {read};
    }

    // Keeps only the first problem; later ones, often caused by the first, are dropped.
    void fail(const std::string& problem) {
        if (problem_.empty())
            problem_ = problem;
    }

    std::string problem_;
};

} // namespace

ReadingLocation readingLocation(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    ReadingParser parser;
    const std::vector<ReadPart> parts = parser.parse(compact);
    ReadingLocation location;
    location.problem = parser.problem();
    if (!location.problem.empty())
        return location;
    for (const ReadPart& read : parts)
        location.parts.push_back(read.part);
    // Only the first part's 5' end decides whether the first codon is read as a start, so the
    // other flags are dropped.
    location.fivePrimePartial = !parts.empty() && parts.front().fivePrimePartial;
    return location;
}

Translation translateCodingSequence(std::string_view sequence, Topology topology,
                                    std::string_view locationText, int codonStart, int table) {
    const ReadingLocation location = readingLocation(locationText);
    if (!location) {
        Translation failed;
        failed.problem = "location " + location.problem;
        return failed;
    }
    // A 5' partial location turns off start reading; codonStart and table are checked inside
    // translateLocation.
    return translateLocation(sequence, location.parts, topology,
                             {codonStart, table, !location.fivePrimePartial});
}

} // namespace orbicle
