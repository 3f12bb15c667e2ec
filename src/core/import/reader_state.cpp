/*
 * Holds the state that one read of a sequence file shares across the format readers: the current
 * line, the entry count and chosen entry, the stored sequence, the name and the outcome. entryLoop
 * is the common path: it counts an entry, stores it if it is the chosen one, adds lines until the
 * format's end test stops it, and when listing appends the entry's name as one line of a list.
 * appendText filters what is stored, bounds its length and turns a memory failure into an
 * OutOfMemory outcome.
 */
#include "core/import/reader_state.h"

#include "core/import/sequence_kind.h"
#include "core/model/text_chars.h"

#include <algorithm>
#include <limits>
#include <new>

namespace orbicle {

namespace {

// Rejects NUL and, where char is signed, every byte of 128 and above.
bool isListable(char c) {
    return c > 0;
}

// Keeps every stored length below INT32_MAX, so it fits the int32 counts.
constexpr std::size_t kMaxSequenceLength = std::numeric_limits<std::int32_t>::max() - 1;

} // namespace

std::int32_t countSequenceChars(std::string_view text) {
    std::int32_t count = 0;
    for (char c : text)
        count += isSequenceChar(c) ? 1 : 0;
    return count;
}

std::string_view skipWhite(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return text.substr(i);
}

std::string_view textFrom(std::string_view text, std::size_t from) {
    return from < text.size() ? text.substr(from) : std::string_view();
}

ReaderState::ReaderState(std::istream& in, std::int16_t wantedEntry, std::string inputFileName)
    : choice(wantedEntry), inputName(std::move(inputFileName)), in_(in) {
    // Storing starts out on only when a positive entry number is chosen.
    storing = choice >= 1;
}

bool ReaderState::lineStartsWith(std::string_view prefix) const {
    // A piece that continues a long line never counts as starting with the prefix, so text inside
    // a long line cannot pass as a record start.
    return !in_.continued() && std::string_view(in_.line()).substr(0, prefix.size()) == prefix;
}

bool ReaderState::lineContains(std::string_view text) const {
    return in_.line().find(text) != std::string::npos;
}

void ReaderState::skipBlankLines() {
    // Only lines made of spaces count as blank; a tab makes a line non-blank.
    while (!atEnd() && line().find_first_not_of(' ') == std::string::npos)
        readLine();
}

void ReaderState::skipToLineStarting(std::string_view prefix) {
    while (!atEnd() && !lineStartsWith(prefix))
        readLine();
}

void ReaderState::skipToLineContaining(std::string_view text) {
    while (!atEnd() && !lineContains(text))
        readLine();
}

// Records a failure only while outcome still tests true, so the first failure is kept, placed at
// the start of the current line.
void ReaderState::fail(ResultStatus why, std::string reason) {
    if (outcome)
        outcome = Result::failure(why, in_.lineStart(), std::move(reason));
}

void ReaderState::appendText(std::string_view text) {
    // After a memory failure nothing more is stored.
    if (outcome.status == ResultStatus::OutOfMemory)
        return;
    try {
        const std::size_t before = sequence.size();
        // Text that would pass the length limit is taken one character at a time, so what fits is
        // still kept.
        if (text.size() > kMaxSequenceLength - before) {
            appendUpToTheLimit(text);
            return;
        }
        // Every character is copied and the accepted ones kept.
        sequence.resize(before + text.size());
        char* out = sequence.data() + before;
        std::size_t kept = 0;
        // For example, with "AC GT" the space is written at out[2] but not kept, so 'G' overwrites
        // it and the result is "ACGT".
        for (const char c : text) {
            out[kept] = c;
            kept += (acceptAny ? isListable(c) : isSequenceChar(c)) ? 1 : 0;
        }
        sequence.resize(before + kept);
    } catch (const std::bad_alloc&) {
        fail(ResultStatus::OutOfMemory, "out of memory");
    }
}

void ReaderState::reserveForTheRest() {
    // The entry can hold no more characters than the file has left; room that is never
    // written to costs no memory.
    const std::uint64_t left = std::min<std::uint64_t>(in_.bytesLeft(), kMaxSequenceLength);
    try {
        sequence.reserve(static_cast<std::size_t>(left));
    } catch (const std::bad_alloc&) {
        // Grow as the text comes instead.
    }
}

void ReaderState::appendUpToTheLimit(std::string_view text) {
    for (char c : text) {
        const bool accepted = acceptAny ? isListable(c) : isSequenceChar(c);
        if (!accepted)
            continue;
        // Only accepted characters count toward the limit. The first one past it records the
        // failure, and the rest are dropped.
        if (sequence.size() >= kMaxSequenceLength) {
            fail(ResultStatus::OutOfMemory, "the sequence is longer than " +
                                                std::to_string(kMaxSequenceLength) + " characters");
            return;
        }
        sequence.push_back(c);
    }
}

// Adds text only while the chosen entry is being stored.
void ReaderState::addText(std::string_view text) {
    if (storing)
        appendText(text);
}

std::string_view trimTrailingWhite(std::string_view text) {
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void ReaderState::listName(std::string_view entryName) {
    // Leading spaces are dropped and trailing white space trimmed. While the name goes in, every
    // listable character is kept; then the earlier filter is restored.
    std::size_t i = 0;
    while (i < entryName.size() && entryName[i] == ' ')
        ++i;
    const bool wasAny = acceptAny;
    acceptAny = true;
    appendText(trimTrailingWhite(entryName.substr(i)));
    appendText("\n");
    acceptAny = wasAny;
}

void ReaderState::setName(std::string_view entryName) {
    // Trailing white space is removed before the cut to kMaxNameLength; leading white space stays.
    name.assign(trimTrailingWhite(entryName).substr(0, kMaxNameLength));
}

void ReaderState::entryLoop(std::size_t margin, bool addCurrent,
                            const std::function<EntryEnd(ReaderState&)>& endTest,
                            std::string_view entryName) {
    // The name may point into the current line, which the loop overwrites.
    const std::string entryNameCopy(entryName);
    // entryCount stops at the int16 maximum instead of overflowing.
    if (entryCount < std::numeric_limits<std::int16_t>::max())
        ++entryCount;
    if (listing()) {
        // When listing, no entry text is stored; the sequence gathers the names instead.
        storing = false;
    } else {
        storing = entryCount == choice;
        if (storing) {
            // The chosen entry starts from an empty sequence with room reserved.
            sequence.clear();
            reserveForTheRest();
            setName(entryNameCopy);
        }
    }
    // Formats whose current line already holds bases pass true here.
    if (addCurrent)
        addText(line());
    EntryEnd end;
    do {
        readLine();
        // A continuing piece skips the end test and is added whole, whatever the margin.
        if (continued()) {
            end = EntryEnd{};
            done = atEnd();
            if (storing)
                addText(line());
            continue;
        }
        end = endTest(*this);
        done = atEnd() || end.done;
        // The line that ends the entry is added only when the end test asks for it. Any other line
        // is added from column margin on when it is longer than that.
        if (storing && (end.addEnd || !done) && line().size() > margin)
            addText(textFrom(line(), margin));
    } while (!done);

    if (listing()) {
        listName(entryNameCopy);
    } else {
        // Reading stops once the chosen entry has been read. When its ending line starts the next
        // entry, the input is moved back to that line's start.
        allDone = entryCount >= choice;
        if (allDone && end.unread)
            in_.seek(in_.lineStart());
    }
}

} // namespace orbicle
