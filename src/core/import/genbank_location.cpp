/*
 * Reads INSDC location text and places it on a record's sequence. A recursive-descent
 * LocationParser turns blank-free text into stretches in written order, with flags for strand,
 * single base, one-of and references to other records. applyFeatureLocation then cuts the
 * stretches to the sequence with fitToSequence. For several stretches it has setSpan merge them
 * into pieces along a linear or circular sequence, which gives the feature its span and parts.
 * Along the way a later problem replaces an earlier one to form the message. cleanQualifierValue
 * strips a qualifier value of its '=' and quotes.
 */
#include "core/import/genbank_location.h"

#include "core/model/string_format.h"
#include "core/model/text_chars.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbicle {

namespace {

// parseLocation fails beyond this depth, which bounds the recursion on text such as many nested
// complement( calls.
constexpr int kMaxNesting = 32;
constexpr std::size_t kQuotedLocationLength = 60;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isIdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_' || c == '.';
}

/// Recursive-descent reader of one location text.
class LocationParser {
  public:
    explicit LocationParser(std::string_view text) : text_(text) {}

    // The text must be one location: anything left after it is an error. A text giving no stretch
    // fails unless its only stretches were in other records.
    ParsedLocation parse() {
        parseLocation(false, 0);
        skipSpace();
        if (result_.error.empty() && at_ < text_.size())
            fail("unexpected '" + std::string(1, text_[at_]) + "'");
        if (result_.error.empty() && result_.stretches.empty() && !result_.remoteLeftOut)
            fail("no position");
        if (!result_.error.empty()) {
            // On failure the stretches are dropped, so a half-read location is never used.
            result_.stretches.clear();
            return std::move(result_);
        }
        // complement needs at least one stretch and all of them complemented;
        // join(1..5,complement(8..9)) gives false.
        result_.complement = !result_.stretches.empty() &&
                             std::all_of(result_.stretches.begin(), result_.stretches.end(),
                                         [](const LocationStretch& s) { return s.complement; });
        // The flag from the last stretch read counts only when exactly one stretch was kept.
        result_.singleBase = result_.singleBase && result_.stretches.size() == 1;
        return std::move(result_);
    }

  private:
    // Only the first error is kept; failures that follow from it are ignored.
    void fail(std::string why) {
        if (result_.error.empty())
            result_.error = std::move(why);
    }

    void skipSpace() {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    // On no match at_ stays just past the blanks it skipped.
    bool take(std::string_view word) {
        skipSpace();
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void parseLocation(bool complemented, int depth) {
        if (depth > kMaxNesting) {
            fail("nested too deeply");
            return;
        }
        skipSpace();
        // one-of( is read as a whole location unless it opens a position, as in one-of(1,5)..9,
        // which parseStretch reads instead.
        if (!startsRange() && take("one-of(")) {
            parseOneOfLocation(complemented, depth + 1);
        } else if (take("complement(")) {
            // Each complement( flips the strand, so complement(complement(5..9)) lies on the
            // forward strand.
            parseLocation(!complemented, depth + 1);
            expectClose();
        } else if (take("join(") || take("order(") || take("bond(")) {
            parseList(complemented, depth + 1);
        } else {
            parseStretch(complemented);
        }
    }

    /// Whether a one-of(...) here is the first position of a range or site (one-of(1,5)..9)
    /// rather than a whole location.
    bool startsRange() const {
        // Finds the ')' matching the first '(' and looks at the character after it; for
        // one-of(1,5)..9 that is '.', so the result is true.
        int depth = 0;
        for (std::size_t i = at_; i < text_.size(); ++i) {
            if (text_[i] == '(')
                ++depth;
            else if (text_[i] == ')' && --depth == 0)
                return i + 1 < text_.size() && (text_[i + 1] == '.' || text_[i + 1] == '^');
        }
        return false;
    }

    /// one-of(a,b,...) as a whole location: the outer range of its choices.
    void parseOneOfLocation(bool complemented, int depth) {
        // The choices are read like a join and then replaced by one stretch from the lowest to the
        // highest end of any of them, on the first choice's strand: one-of(10..20,15..30) becomes
        // 10..30.
        const std::size_t before = result_.stretches.size();
        parseList(complemented, depth);
        // After an error, or when every choice was in another record, there is nothing to
        // collapse.
        if (!result_.error.empty() || result_.stretches.size() == before)
            return;
        LocationStretch outer = result_.stretches[before];
        for (std::size_t i = before; i < result_.stretches.size(); ++i) {
            const LocationStretch& s = result_.stretches[i];
            outer.first = std::min({outer.first, s.first, s.last});
            outer.last = std::max({outer.last, s.first, s.last});
        }
        result_.stretches.resize(before);
        result_.stretches.push_back(outer);
        result_.singleBase = false;
        result_.oneOf = true;
    }

    void parseList(bool complemented, int depth) {
        do {
            parseLocation(complemented, depth);
            if (!result_.error.empty())
                return;
        } while (take(","));
        expectClose();
    }

    void expectClose() {
        if (result_.error.empty() && !take(")"))
            fail("')' missing");
    }

    /// An accession before ':' names another record.
    bool skipRemoteReference() {
        // Identifier characters include '.', so for 10..20 the scan covers all of it, finds no ':'
        // and leaves at_ where it was; for J01749.1:10..20 at_ moves to the 1 of 10.
        std::size_t end = at_;
        while (end < text_.size() && isIdentifierChar(text_[end]))
            ++end;
        if (end == at_ || end >= text_.size() || text_[end] != ':')
            return false;
        at_ = end + 1;
        return true;
    }

    /// A position, or one-of(a,b,...): the range of its choices.
    struct PositionChoice {
        std::int64_t low = 0;
        std::int64_t high = 0;
    };

    PositionChoice parsePosition() {
        if (!take("one-of(")) {
            const std::int64_t value = parseNumber();
            return {value, value};
        }
        // Nested choices widen the range: one-of(3,one-of(1,7)) gives low 1 and high 7.
        PositionChoice choice = parsePosition();
        while (result_.error.empty() && take(",")) {
            const PositionChoice other = parsePosition();
            choice.low = std::min(choice.low, other.low);
            choice.high = std::max(choice.high, other.high);
        }
        expectClose();
        result_.oneOf = true;
        return choice;
    }

    std::int64_t parseNumber() {
        skipSpace();
        // One '<' or '>' marks a partial end; it is dropped and the number kept as written.
        if (at_ < text_.size() && (text_[at_] == '<' || text_[at_] == '>'))
            ++at_;
        skipSpace();
        if (at_ >= text_.size() || !isDigit(text_[at_])) {
            fail(at_ < text_.size() ? "unexpected '" + std::string(1, text_[at_]) + "'"
                                    : "the location ends early");
            // Returns 0 with the error set; callers check result_.error before using the value.
            return 0;
        }
        std::int64_t value = 0;
        for (; at_ < text_.size() && isDigit(text_[at_]); ++at_) {
            value = value * 10 + (text_[at_] - '0');
            // The check at each digit keeps the value within int64 and every position within the
            // int32 casts made later.
            if (value > std::numeric_limits<std::int32_t>::max()) {
                fail("number too large");
                return 0;
            }
        }
        return value;
    }

    void parseStretch(bool complemented) {
        skipSpace();
        const bool remote = skipRemoteReference();
        LocationStretch stretch;
        stretch.complement = complemented;
        const PositionChoice first = parsePosition();
        stretch.first = first.low;
        stretch.last = first.high;
        bool single = first.low == first.high;
        // ".." is tried before "." because taking "." first would leave ".20" of 10..20
        // unreadable; a single dot between positions also reads as a range.
        if (take("..") || take(".")) {
            // The range takes the lowest choice of its first position and the highest of its
            // second.
            stretch.last = parsePosition().high;
            single = false;
        } else if (take("^")) {
            parsePosition(); // a site between two bases stands at the first
        }
        if (!result_.error.empty())
            return;
        // A stretch in another record is read only for its syntax and is not kept.
        if (remote) {
            result_.remoteLeftOut = true;
            return;
        }
        // singleBase holds only while this is the first stretch kept; parse() checks the count
        // again.
        result_.singleBase = single && result_.stretches.empty();
        result_.stretches.push_back(stretch);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    ParsedLocation result_;
};

// Texts over 60 characters are cut to 60 with ... added inside the quotes.
std::string quoted(std::string_view text) {
    if (text.size() <= kQuotedLocationLength)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kQuotedLocationLength)) + "...\"";
}

/// A stretch as a start (0-based) and a number of bases, on its strand.
struct Piece {
    std::int64_t start = 0;
    std::int64_t length = 0;
    bool complement = false;
};

/// Cuts the stretches to the sequence. Returns what was done for the message, or empty.
std::string fitToSequence(std::vector<LocationStretch>& stretches, std::int64_t length) {
    bool cut = false;
    bool leftOut = false;
    std::vector<LocationStretch> kept;
    for (LocationStretch s : stretches) {
        // Each stretch is judged by its two ends: with length 100, 90..120 becomes 90..100 and
        // sets cut, while 150..200 is dropped and sets leftOut.
        const bool firstInside = s.first >= 1 && s.first <= length;
        const bool lastInside = s.last >= 1 && s.last <= length;
        if (!firstInside && !lastInside) {
            leftOut = true;
            continue;
        }
        if (!firstInside || !lastInside) {
            // Keep the part of a plain range that lies on the sequence.
            const std::int64_t low = std::min(s.first, s.last);
            const std::int64_t high = std::max(s.first, s.last);
            s.first = std::max<std::int64_t>(low, 1);
            s.last = std::min<std::int64_t>(high, length);
            cut = true;
        }
        kept.push_back(s);
    }
    stretches = std::move(kept);
    // Only one message is returned: nothing left ranks first, then a dropped stretch, then a cut
    // one.
    if (stretches.empty())
        return "lies outside the sequence";
    if (leftOut)
        return "runs past the end of the sequence; the stretches beyond it are left out";
    if (cut)
        return "runs past the end of the sequence; it is cut at the end";
    return {};
}

/// Pieces in order along the top strand from the first, merged where they touch or overlap
/// on one strand. A piece that overlaps one on the other strand cannot be a part of its own
/// and is left out; `overlapLeftOut` says so.
std::vector<Piece> mergedPieces(std::vector<Piece> pieces, bool& overlapLeftOut) {
    // Sorting by start, stable so equal starts keep their written order, lets each piece be
    // compared with the last merged piece only.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.start < b.start; });
    std::vector<Piece> merged;
    for (const Piece& piece : pieces) {
        const bool touches =
            !merged.empty() && piece.start <= merged.back().start + merged.back().length;
        // Touching or overlapping pieces on one strand merge: start 0 length 10 and start 10
        // length 5 give start 0 length 15.
        if (touches && piece.complement == merged.back().complement) {
            Piece& last = merged.back();
            last.length = std::max(last.length, piece.start + piece.length - last.start);
        } else if (touches && piece.start < merged.back().start + merged.back().length) {
            overlapLeftOut = true;
        } else {
            merged.push_back(piece);
        }
    }
    return merged;
}

/// Stretches of a linear sequence (or of one whose length is unknown) as pieces counted from
/// the lowest base.
std::vector<Piece> linearPieces(const std::vector<LocationStretch>& stretches,
                                std::int64_t& spanStart, bool& overlapLeftOut) {
    std::vector<Piece> pieces;
    for (const LocationStretch& s : stretches) {
        const std::int64_t low = std::min(s.first, s.last);
        const std::int64_t high = std::max(s.first, s.last);
        // Each stretch becomes a 0-based piece from its lower end: 5..9 gives start 4, length 5.
        pieces.push_back({low - 1, high - low + 1, s.complement});
    }
    std::vector<Piece> merged = mergedPieces(pieces, overlapLeftOut);
    // The span begins at the lowest merged piece, so stretches must not be empty here; every piece
    // is then made relative to it.
    spanStart = merged.front().start;
    for (Piece& piece : merged)
        piece.start -= spanStart;
    return merged;
}

/// Stretches on a circle of `length` bases, as pieces counted from the first base of their
/// span. When a stretch runs across the origin, or two meet there, the span is the shortest
/// stretch of the circle that holds them all (the circle less its largest gap); otherwise it
/// runs from the lowest base to the highest, as on a linear sequence.
std::vector<Piece> circularPieces(const std::vector<LocationStretch>& stretches,
                                  std::int64_t length, std::int64_t& spanStart,
                                  bool& overlapLeftOut) {
    std::vector<Piece> pieces;
    for (const LocationStretch& s : stretches) {
        // A backward stretch wraps past the last base: on 4000 bases 3922..2 has 2 + 4000 - 3922 +
        // 1 = 81 bases from start 3921. No piece is longer than the circle.
        const std::int64_t bases =
            s.last >= s.first ? s.last - s.first + 1 : s.last + length - s.first + 1;
        pieces.push_back({s.first - 1, std::min(bases, length), s.complement});
    }
    // Unroll pieces that run past the origin so that merging sees them whole.
    std::vector<Piece> merged = mergedPieces(pieces, overlapLeftOut);
    // While the last piece reaches round to the first piece's start, the two are joined or the
    // last is dropped. On 100 bases, pieces 0+10 and 90+10 on one strand become start 90, length
    // max(10, 0 + 100 + 10 - 90) = 20.
    while (merged.size() > 1 &&
           merged.back().start + merged.back().length >= length + merged[0].start) {
        if (merged.back().complement != merged[0].complement) {
            if (merged.back().start + merged.back().length == length + merged[0].start)
                break; // they meet at the origin without overlapping
            overlapLeftOut = true;
            merged.pop_back();
            continue;
        }
        Piece& last = merged.back();
        last.length = std::min(length, std::max(last.length, merged[0].start + length +
                                                                 merged[0].length - last.start));
        merged.erase(merged.begin());
    }
    // If no piece now passes the last base, the span is worked out again from the original
    // stretches as on a linear sequence.
    const bool acrossTheOrigin = merged.back().start + merged.back().length > length;
    if (!acrossTheOrigin)
        return linearPieces(stretches, spanStart, overlapLeftOut);
    std::size_t after = 0; // the piece that follows the largest gap
    std::int64_t largestGap = -1;
    // The gap before piece 0 is measured round the origin, hence the added length; for the single
    // piece 90+20 on 100 bases it is 90 - 110 + 100 = 80, so that piece starts the span.
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const Piece& previous = merged[(i + merged.size() - 1) % merged.size()];
        std::int64_t gap = merged[i].start - (previous.start + previous.length);
        if (i == 0)
            gap += length;
        if (gap > largestGap) {
            largestGap = gap;
            after = i;
        }
    }
    spanStart = merged[after].start;
    std::vector<Piece> relative;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        const Piece& piece = merged[(after + k) % merged.size()];
        // Starts are taken modulo the length so pieces past the origin follow on: with spanStart
        // 90 a piece at 0 becomes ((0 - 90) % 100 + 100) % 100 = 10.
        relative.push_back({((piece.start - spanStart) % length + length) % length, piece.length,
                            piece.complement});
    }
    return relative;
}

/// Sets the span and the parts, each part on its own strand. Returns false when parts on
/// both strands overlapped and the later ones were left out.
bool setSpan(Feature& feature, const std::vector<LocationStretch>& stretches,
             const LocationFrame& frame) {
    // A single stretch keeps its ends as written, so 3922..2 stays backward and shows that it
    // crosses the origin.
    feature.count = 2;
    if (stretches.size() == 1) {
        feature.positions[0] = static_cast<std::int32_t>(stretches[0].first);
        feature.positions[1] = static_cast<std::int32_t>(stretches[0].last);
        return true;
    }
    const std::int64_t length = frame.length;
    const bool circle = length > 0 && frame.circular;
    std::int64_t spanStart = 0;
    bool overlapLeftOut = false;
    const std::vector<Piece> pieces =
        circle ? circularPieces(stretches, length, spanStart, overlapLeftOut)
               : linearPieces(stretches, spanStart, overlapLeftOut);
    // The last relative piece ends farthest, so its end is the span length; for piece 90+20 on 100
    // bases last is 110, brought round to 10, giving positions 91..10.
    const std::int64_t spanLength = pieces.back().start + pieces.back().length;
    std::int64_t last = spanStart + spanLength; // 1-based last base
    if (circle && last > length)
        last -= length;
    feature.positions[0] = static_cast<std::int32_t>(spanStart + 1);
    feature.positions[1] = static_cast<std::int32_t>(last);
    // Parts are stored only when more than one piece remains, each with its start relative to the
    // span.
    if (pieces.size() > 1)
        for (const Piece& piece : pieces)
            feature.parts.push_back({static_cast<std::int32_t>(piece.start),
                                     static_cast<std::int32_t>(piece.length), piece.complement});
    // The strand is decided again from the pieces that remain, replacing the one set from the
    // parsed location.
    feature.complement = std::all_of(pieces.begin(), pieces.end(),
                                     [](const Piece& piece) { return piece.complement; })
                             ? 1
                             : 0;
    return !overlapLeftOut;
}

/// A range written with its end below its start, which only a circular sequence allows.
bool anyBackwardRange(const std::vector<LocationStretch>& stretches) {
    return std::any_of(stretches.begin(), stretches.end(),
                       [](const LocationStretch& s) { return s.last < s.first; });
}

} // namespace

std::string withoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            compact.push_back(c);
    return compact;
}

ParsedLocation parseGenBankLocation(std::string_view text) {
    const std::string compact = withoutBlanks(text);
    return LocationParser(compact).parse();
}

std::string applyFeatureLocation(Feature& feature, std::string_view text,
                                 const LocationFrame& frame) {
    // Every location field is reset first, so a refused location keeps no positions from an
    // earlier call.
    feature.locationText.assign(text);
    feature.positions = {};
    feature.count = 0;
    feature.complement = 0;
    feature.parts.clear();
    ParsedLocation location = parseGenBankLocation(text);
    if (!location.ok())
        return "location " + quoted(text) + " cannot be read (" + location.error +
               "); the feature keeps no position";
    // Each later check replaces problem: an overlap outranks a cut, a cut outranks one-of, and
    // one-of outranks a reference to another record.
    std::string problem;
    if (location.remoteLeftOut)
        problem = "refers to another record; that part is left out";
    if (location.oneOf)
        problem = "gives a choice of positions (one-of); the outer range is taken";
    // With the length unknown, nothing is cut or dropped.
    if (frame.length > 0) {
        const std::string fitted = fitToSequence(location.stretches, frame.length);
        if (!fitted.empty())
            problem = fitted;
    }
    // No stretch remains when each one lay outside the sequence or was in another record.
    if (location.stretches.empty())
        return "location " + quoted(text) + " " + problem + " (" + std::to_string(frame.length) +
               " bases); the feature keeps no position";
    feature.complement = location.complement ? 1 : 0;
    // A single base or a site keeps one position, its first base: 57^58 gives 57.
    if (location.singleBase) {
        feature.positions[0] = static_cast<std::int32_t>(location.stretches[0].first);
        feature.count = 1;
    } else if (!setSpan(feature, location.stretches, frame)) {
        problem = "has parts on both strands that overlap; the overlapping parts are left out";
    }
    // An unknown length never counts as linear, so both checks need a known length and a record
    // marked linear.
    const bool linear = !frame.circular && frame.length > 0;
    // Only a single backward stretch can leave positions[1] below positions[0], since several are
    // ordered from their lower ends; 50..10 on a linear record is reported as crossing the origin.
    if (problem.empty() && linear && feature.count == 2 &&
        feature.positions[1] < feature.positions[0])
        problem = "runs across the origin of a linear sequence";
    else if (problem.empty() && linear && location.stretches.size() > 1 &&
             anyBackwardRange(location.stretches))
        problem = "has a range written backwards on a linear sequence; it is read from its "
                  "lower end";
    if (problem.empty())
        return {};
    if (frame.length > 0)
        return "location " + quoted(text) + " " + problem + " (" + std::to_string(frame.length) +
               " bases)";
    return "location " + quoted(text) + " " + problem;
}

std::string cleanQualifierValue(std::string_view text) {
    // Trace: ="say ""hi""" loses the '=' and its opening quote, then its closing quote, and each
    // doubled quote becomes one, giving say "hi".
    std::size_t start = 0;
    while (start < text.size() && (text[start] == '=' || text[start] == ' '))
        ++start;
    text.remove_prefix(start);
    // Inside a quoted value a doubled quote stands for one; an unquoted value loses only
    // stray quotes at its end.
    const bool quoted = !text.empty() && text.front() == '"';
    if (quoted)
        text.remove_prefix(1);
    // Trailing spaces go before the closing quote is removed, so spaces inside the quotes are
    // kept.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (quoted && !text.empty() && text.back() == '"')
        text.remove_suffix(1);
    // An unquoted value loses every trailing quote and space: =abc" gives abc.
    while (!quoted && !text.empty() && (text.back() == ' ' || text.back() == '"'))
        text.remove_suffix(1);
    constexpr std::string_view kEntity = "&quot;";
    std::string value;
    value.reserve(text.size());
    // &quot; becomes a quote in quoted and unquoted values alike.
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, kEntity.size()) == kEntity) {
            value.push_back('"');
            i += kEntity.size();
        } else if (quoted && text.substr(i, 2) == "\"\"") {
            value.push_back('"');
            i += 2;
        } else {
            value.push_back(text[i++]);
        }
    }
    return value;
}

} // namespace orbicle
