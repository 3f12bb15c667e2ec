#pragma once

#include "core/import/line_reader.h"
#include "core/model/result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orbicle {

/// How the line just read ends an entry, as an entry's end test decides it.
struct EntryEnd {
    bool done = false;   ///< the entry ends at this line
    bool addEnd = false; ///< the ending line still belongs to the entry
    bool unread = false; ///< the ending line must be read again by the caller
};

/// The state all sequence readers share during one read or listing.
class ReaderState {
  public:
    static constexpr std::int16_t kListEntries = -1;
    static constexpr std::size_t kMaxNameLength = 255;

    ReaderState(std::istream& in, std::int16_t wantedEntry, std::string inputFileName);

    std::int16_t choice;
    Result outcome = Result::success(); ///< why the read failed, once it has
    std::int16_t entryCount = 0;
    std::int32_t countedLength = 0;
    std::int32_t declaredCount = 0;
    std::int32_t declaredLength = 0;
    std::string inputName;
    std::string sequence; ///< the chosen entry's characters, or the listing
    std::string name;     ///< the chosen entry's name
    char matchChar = 0;
    bool allDone = false;
    bool done = false;
    bool storing = false;
    bool acceptAny =
        false; ///< acceptance test: any character below 128 instead of sequence characters

    bool listing() const { return choice == kListEntries; }
    /// Records why the read failed, at the current line; the first failure is kept.
    void fail(ResultStatus why, std::string reason);

    // Line access.
    bool readLine() { return in_.next(); }
    std::string& line() { return in_.line(); }
    bool atEnd() const { return in_.atEnd(); }
    bool continued() const { return in_.continued(); }
    LineReader& input() { return in_; }
    /// The current line starts with `prefix` (never true for the continuation of a long line).
    bool lineStartsWith(std::string_view prefix) const;
    bool lineContains(std::string_view text) const;
    /// Reads lines until one that is not empty and not all spaces, or the end.
    void skipBlankLines();
    /// Reads lines until the current one starts with `prefix`, or the end.
    void skipToLineStarting(std::string_view prefix);
    /// Reads lines until the current one contains `text`, or the end.
    void skipToLineContaining(std::string_view text);

    /// Adds the characters of `text` that pass the acceptance test, when storing.
    void addText(std::string_view text);
    /// Adds text whatever `storing` says (used by readers that pick lines themselves).
    void appendText(std::string_view text);
    /// Lists an entry's name: leading spaces and trailing white space removed, then a newline.
    void listName(std::string_view entryName);
    /// Sets the chosen entry's name: trailing white space removed, at most 255 characters.
    void setName(std::string_view entryName);

    /// The loop shared by most readers: counts an entry, adds its lines from `margin` on until
    /// `endTest` ends it, then lists its name or finishes the read.
    void entryLoop(std::size_t margin, bool addCurrent,
                   const std::function<EntryEnd(ReaderState&)>& endTest,
                   std::string_view entryName);

  private:
    /// appendText for a text that may take the sequence past its largest length.
    void appendUpToTheLimit(std::string_view text);
    /// Makes room in `sequence` for what the file has left, so it is never moved as it grows.
    void reserveForTheRest();

    LineReader in_;
};

/// Counts the sequence characters of `text`.
std::int32_t countSequenceChars(std::string_view text);

/// `text` without leading white space.
std::string_view skipWhite(std::string_view text);

/// `text` without trailing white space.
std::string_view trimTrailingWhite(std::string_view text);

/// `text` from index `from` on, or empty when it is shorter.
std::string_view textFrom(std::string_view text, std::size_t from);

} // namespace orbicle
