/*
 * Reads one taxon from a matrix file. The header lines up to the one holding "matrix" set the
 * taxon count, the character count, the match character and whether rows are interleaved. Each
 * matrix row then has its bracket comments removed and goes to useRow, or to continueRow when it
 * is a piece of a longer line. Sequential rows give a taxon's name and then its characters until
 * the declared count is reached. Interleaved rows repeat the taxa in blocks of the declared taxon
 * count, and the first block names them. A ';' ends a matrix, and a later "matrix" line starts
 * another.
 */
#include "core/import/count_line.h"
#include "core/import/format_readers.h"
#include "core/model/text_chars.h"

#include <cctype>

namespace orbicle {

namespace {

// Tests ASCII ranges only, so the result does not depend on the locale.
bool isAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void lowerCase(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

// Takes the text by value, so lowercasing it leaves the caller's line as it was.
bool containsNoCase(std::string text, std::string_view word) {
    lowerCase(text);
    return text.find(word) != std::string::npos;
}

// Returns 0 when the tag is missing or no integer follows it; for example, "ntax=5" with tag
// "ntax=" gives 5.
std::int32_t integerAfter(const std::string& text, std::string_view tag) {
    const std::size_t at = text.find(tag);
    if (at == std::string::npos)
        return 0;
    std::string_view rest = std::string_view(text).substr(at + tag.size());
    return parseLeadingInteger(rest).value_or(0);
}

/// "interleave", "interleave=yes" and "interleaved" mark an interleaved matrix;
/// "interleave=no" does not.
bool declaresInterleaved(const std::string& lowered) {
    // For example, with "interleave = no" the 'e' after "interleav" is dropped, white space is
    // skipped, '=' is found, and "no" gives false. With "interleaved" the rest starts with 'd',
    // not '=', so the result is true.
    const std::size_t at = lowered.find("interleav");
    if (at == std::string::npos)
        return false;
    std::string_view rest = std::string_view(lowered).substr(at + 9);
    if (!rest.empty() && rest[0] == 'e')
        rest.remove_prefix(1);
    rest = skipWhite(rest);
    if (rest.empty() || rest[0] != '=')
        return true;
    rest = skipWhite(rest.substr(1));
    return !(rest.substr(0, 2) == "no" || rest.substr(0, 5) == "false");
}

// Returns 0 when there is no "matchchar=" tag, and skips one opening quote, so "matchchar='.'"
// gives '.'.
char matchCharOf(const std::string& lowered) {
    const std::size_t at = lowered.find("matchchar=");
    if (at == std::string::npos)
        return 0;
    std::string_view rest = std::string_view(lowered).substr(at + 10);
    if (!rest.empty() && (rest[0] == '\'' || rest[0] == '"'))
        rest.remove_prefix(1);
    return rest.empty() ? '\0' : rest[0];
}

/// A matrix row: its taxon name and the text after the name and the white space after it.
struct MatrixRow {
    std::string name;
    std::string_view data;
};

/// Reads the taxon name at the start of a row: the word up to white space, or a quoted name
/// with '' standing for a quote.
MatrixRow splitRow(std::string_view line) {
    MatrixRow row;
    line = skipWhite(line);
    std::size_t i = 0;
    // A quoted name ends at a lone quote, so "'a''b' ACGT" gives the name "a'b" and the data
    // "ACGT". An unclosed quote makes the rest of the line the name.
    if (!line.empty() && line[0] == '\'') {
        for (i = 1; i < line.size(); ++i) {
            if (line[i] != '\'') {
                row.name.push_back(line[i]);
            } else if (i + 1 < line.size() && line[i + 1] == '\'') {
                row.name.push_back('\'');
                ++i;
            } else {
                ++i;
                break;
            }
        }
    } else {
        while (i < line.size() && !isSpace(line[i]))
            ++i;
        row.name.assign(line.substr(0, i));
    }
    row.data = skipWhite(line.substr(i));
    return row;
}

/// In a NEXUS file an underscore in an unquoted name stands for a space.
bool sameTaxon(std::string_view a, std::string_view b) {
    // For example, "a_b" matches "a b", while names of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] == '_' ? ' ' : a[i];
        const char y = b[i] == '_' ? ' ' : b[i];
        if (x != y)
            return false;
    }
    return true;
}

/// Removes bracket comments, which may nest and span lines (`depth` carries over between
/// lines); brackets inside a quoted name are kept.
std::string stripComments(std::string_view line, int& depth) {
    std::string kept;
    kept.reserve(line.size());
    bool quoted = false;
    for (char c : line) {
        // Quotes switch quoting only outside comments, so a quote inside a bracket comment cannot
        // start a quoted name.
        if (depth == 0 && c == '\'') {
            quoted = !quoted;
        } else if (!quoted && c == '[') {
            // Depth stops growing at a million, so a long run of '[' cannot overflow it.
            depth += depth < 1000000 ? 1 : 0;
            continue;
        } else if (!quoted && c == ']' && depth > 0) {
            --depth;
            continue;
        }
        // For example, "AC[x[y]z]GT" gives "ACGT" and leaves depth at 0, while "AC[x" leaves depth
        // 1 for the next line. A ']' with no open comment is kept as text, and quote characters
        // themselves are kept.
        if (quoted || depth == 0)
            kept.push_back(c);
    }
    return kept;
}

// Only a row starting with a letter, digit or quote can name a taxon, so blank and
// punctuation-only lines are skipped.
bool isMatrixRow(std::string_view line) {
    line = skipWhite(line);
    return !line.empty() && (isAlnum(line[0]) || line[0] == '\'');
}

// Keeps what carries from one matrix line to the next: the comment depth, whether the next
// sequential row starts with a name, the row count that places interleaved rows in blocks, the
// chosen taxon's name and the first row of the current block.
class NexusReader {
  public:
    explicit NexusReader(ReaderState& state) : state_(state) {}

    void run() {
        // readHeader stops on the "matrix" line, so the loop starts on the first row.
        if (!readHeader()) {
            state_.fail(ResultStatus::UnexpectedEnd, "the file holds no \"matrix\" line");
            state_.allDone = true;
            return;
        }
        bool inMatrix = true;
        while (state_.readLine()) {
            if (!inMatrix) {
                // Between matrices only a new "matrix" line matters. When listing, the names were
                // already listed from the first matrix, so reading stops.
                if (!containsNoCase(state_.line(), "matrix"))
                    continue;
                if (state_.listing())
                    break;
                inMatrix = true;
                continue;
            }
            // Comments are removed before ';' is looked for, so a ';' inside a comment does not
            // end the matrix.
            const std::string stripped = stripComments(state_.line(), commentDepth_);
            std::string_view line = stripped;
            const bool last = line.find(';') != std::string_view::npos;
            // Text after ';' is dropped, so a ';' alone on a line adds nothing.
            line = line.substr(0, line.find(';'));
            if (state_.continued())
                continueRow(line);
            else if (isMatrixRow(line))
                useRow(line);
            if (last)
                inMatrix = false;
        }
        state_.allDone = true;
    }

  private:
    // Lowercases each header line in place. The current line is checked first, then lines are read
    // until one holds "matrix"; returns false when the input ends first.
    bool readHeader() {
        for (;;) {
            std::string& line = state_.line();
            lowerCase(line);
            // Once a header line declares interleaving, later header lines cannot clear it.
            interleaved_ = interleaved_ || declaresInterleaved(line);
            if (line.find("ntax=") != std::string::npos)
                state_.declaredCount = integerAfter(line, "ntax=");
            if (line.find("nchar=") != std::string::npos)
                state_.declaredLength = integerAfter(line, "nchar=");
            if (line.find("matchchar=") != std::string::npos)
                state_.matchChar = matchCharOf(line);
            if (line.find("matrix") != std::string::npos)
                return true;
            if (!state_.readLine())
                return false;
        }
    }

    void useRow(std::string_view line) {
        if (interleaved_)
            useInterleavedRow(line);
        else
            useSequentialRow(line);
        // Every used row is counted, but only interleaved rows use the count.
        ++usedRows_;
    }

    // entryCount stops at INT16_MAX so it cannot overflow.
    void countEntry() {
        if (state_.entryCount < INT16_MAX)
            ++state_.entryCount;
    }

    void useSequentialRow(std::string_view line) {
        // The first row of a taxon gives its name and restarts countedLength for it.
        if (expectName_) {
            const MatrixRow row = splitRow(line);
            countEntry();
            state_.countedLength = 0;
            expectName_ = false;
            // Only the chosen taxon's characters are stored; the others are only counted.
            state_.storing = !state_.listing() && state_.entryCount == state_.choice;
            if (state_.listing())
                state_.listName(row.name);
            else if (state_.storing)
                state_.setName(row.name);
            addOrCount(row.data);
        } else {
            addOrCount(line);
        }
        // For example, with nchar=10, "t1 ACGTA" counts 5 and "CGTAC" brings it to 10, so the next
        // row begins with a name. With nchar missing (0), every row begins with a name.
        if (state_.countedLength >= state_.declaredLength)
            expectName_ = true;
    }

    void addOrCount(std::string_view text) {
        if (state_.storing) {
            state_.appendText(text);
            // When storing, the count is the stored length, which holds only the characters
            // appendText kept.
            state_.countedLength = static_cast<std::int32_t>(state_.sequence.size());
        } else {
            state_.countedLength += countSequenceChars(text);
        }
    }

    void useInterleavedRow(std::string_view line) {
        const MatrixRow row = splitRow(line);
        // For example, with ntax=3, rows 0, 3 and 6 begin blocks, and each block's first row
        // becomes the reference for match characters. With ntax missing, no row begins a block.
        const bool blockStart = state_.declaredCount > 0 && usedRows_ % state_.declaredCount == 0;
        if (blockStart)
            reference_.assign(row.data);
        lastRowChosen_ = false;
        // Rows of the first block name the taxa, and only the chosen one sets key_. Later rows are
        // taken only when their name matches key_ with '_' and ' ' alike. With ntax 0, key_ stays
        // empty and no row is taken.
        if (usedRows_ < state_.declaredCount) {
            countEntry();
            if (state_.listing()) {
                state_.listName(row.name);
                return;
            }
            if (state_.entryCount != state_.choice)
                return;
            key_ = row.name;
            state_.setName(row.name);
        } else if (key_.empty() || !sameTaxon(row.name, key_)) {
            return;
        }
        addMatched(row.data);
        // Lets the pieces that continue this row follow it.
        lastRowChosen_ = true;
    }

    void addMatched(std::string_view data) {
        std::string text(data);
        // Each match character becomes the reference row's character in the same column; columns
        // past the reference's end stay as they are. For example, reference "ACGT", match
        // character '.' and row "A.G." give "ACGT".
        if (state_.matchChar != 0) {
            for (std::size_t i = 0; i < text.size() && i < reference_.size(); ++i)
                if (text[i] == state_.matchChar)
                    text[i] = reference_[i];
        }
        state_.appendText(text);
    }

    /// The rest of a row longer than a line piece goes where its row went.
    void continueRow(std::string_view piece) {
        if (interleaved_) {
            // A continuing piece is added only when its row was the chosen taxon's, and its match
            // characters are not replaced.
            if (lastRowChosen_)
                state_.appendText(piece);
        } else {
            // A sequential piece counts like a further line of its taxon.
            addOrCount(piece);
            if (state_.countedLength >= state_.declaredLength)
                expectName_ = true;
        }
    }

    ReaderState& state_;
    bool interleaved_ = false;
    // Carries an open bracket comment from one line to the next.
    int commentDepth_ = 0;
    bool expectName_ = true;
    bool lastRowChosen_ = false;
    // Counts rows over the whole read, across matrices.
    std::int64_t usedRows_ = 0;
    std::string key_;
    // Holds the first row of the current interleaved block as written, before any replacement.
    std::string reference_;
};

} // namespace

void readNexus(ReaderState& state) {
    NexusReader(state).run();
}

} // namespace orbicle
