/*
 * Turns a complete XML text into an XmlElement tree with a recursive-descent cursor (`at_`) over a
 * borrowed string view. run skips leading white space, comments and processing instructions,
 * parses the single root element recursively and then checks that nothing but such items follows
 * it. Every step checks ok() before working, and fail keeps only the first failure with the cursor
 * offset at that moment. After a failure the remaining steps become no-ops and the partial tree is
 * still returned with the failed outcome.
 */
#include "core/import/xml_parser.h"

#include <cstdint>

namespace orbicle {

namespace {

// The root counts as depth 1, so 64 nested levels parse and a 65th fails as Unsupported.
constexpr int kMaxDepth = 64;

// Only these four bytes are white space, and any other control byte in content is kept as text.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every byte from 0x80 up is accepted, so UTF-8 names pass byte by byte without being decoded.
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Picks 1 to 4 bytes by range, e.g. 0xE9 is below 0x800 and gives 0xC0|3 = 0xC3, then 0x80|0x29 =
// 0xA9. Callers pass only values that isXmlCharacter accepts, so the last branch never sees codes
// above 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

/// A code point a character reference may stand for.
bool isXmlCharacter(std::uint32_t code) {
    // Surrogates, 0xFFFE, 0xFFFF and the C0 controls other than tab, LF and CR are refused, so
    // "&#0;" and "&#xD800;" fail.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

class XmlParser {
  public:
    explicit XmlParser(std::string_view text) : text_(text) {}

    XmlParseResult run() {
        XmlParseResult result;
        skipMisc();
        // Text holding only white space, comments or processing instructions has no root and ends
        // here with UnexpectedEnd.
        if (ok() && atEnd())
            fail(ResultStatus::UnexpectedEnd, "no root element");
        if (ok() && !startsWith("<"))
            fail(ResultStatus::BadContent, "text before the root element");
        if (ok())
            parseElement(result.root, 1);
        if (ok())
            skipMisc();
        if (ok() && !atEnd())
            fail(ResultStatus::BadContent, "content after the root element");
        // Success is reached only when the cursor is at the end, so the success offset is the
        // length of the whole text.
        result.outcome = ok() ? Result::success(at_) : std::move(failure_);
        return result;
    }

  private:
    // failure_ keeps the NotDone status until fail records a failure, so that status means no
    // failure so far.
    bool ok() const { return failure_.status == ResultStatus::NotDone; }
    bool atEnd() const { return at_ >= text_.size(); }
    bool startsWith(std::string_view what) const {
        // The bound check keeps substr from throwing. substr clamps the length, so a tail shorter
        // than `what` just compares unequal.
        return at_ <= text_.size() && text_.substr(at_, what.size()) == what;
    }

    // Later failures are dropped, which keeps the earliest and most specific reason.
    void fail(ResultStatus why, std::string what) {
        if (ok())
            failure_ = Result::failure(why, at_, std::move(what));
    }

    void failAtEnd(std::string_view what) {
        fail(ResultStatus::UnexpectedEnd, "the text ends inside " + std::string(what));
    }

    void skipSpace() {
        while (!atEnd() && isXmlSpace(text_[at_]))
            ++at_;
    }

    /// Moves past the next `terminator`; fails when the text ends first.
    bool skipPast(std::string_view terminator, std::string_view inside) {
        const std::size_t found = text_.find(terminator, at_);
        if (found == std::string_view::npos) {
            // The cursor moves to the end first, so an unterminated item is reported at the text's
            // end.
            at_ = text_.size();
            failAtEnd(inside);
            return false;
        }
        at_ = found + terminator.size();
        return true;
    }

    /// White space, comments and processing instructions, before and after the root.
    void skipMisc() {
        // Comments and processing instructions may follow each other in any number. The loop stops
        // at the first other thing without consuming it.
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>", "a processing instruction"))
                    return;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->", "a comment"))
                    return;
            } else if (startsWith("<!DOCTYPE")) {
                fail(ResultStatus::Unsupported, "a document type declaration is not read");
                return;
            } else {
                return;
            }
        }
    }

    // On failure the name is empty, and callers go on only after checking ok().
    std::string parseName() {
        const std::size_t start = at_;
        if (atEnd() || !isNameStart(text_[at_])) {
            if (atEnd())
                failAtEnd("a tag");
            else
                fail(ResultStatus::BadContent, "a name was expected");
            return {};
        }
        while (!atEnd() && isNameChar(text_[at_]))
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    /// One entity or character reference, the '&' being the current character.
    void parseReference(std::string& out) {
        const std::size_t end = text_.find(';', at_);
        constexpr std::size_t kLongestReference = 12;
        // More than 12 bytes from '&' to ';' (the reference name is longer than 11) is refused, so
        // a bare '&' is not matched with a ';' far later in the text.
        if (end == std::string_view::npos || end - at_ > kLongestReference) {
            fail(ResultStatus::BadContent, "'&' starts no reference");
            return;
        }
        const std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
        if (name == "lt")
            out.push_back('<');
        else if (name == "gt")
            out.push_back('>');
        else if (name == "amp")
            out.push_back('&');
        else if (name == "quot")
            out.push_back('"');
        else if (name == "apos")
            out.push_back('\'');
        else if (!name.empty() && name[0] == '#')
            parseCharacterReference(name.substr(1), out);
        else
            fail(ResultStatus::BadContent, "unknown entity &" + std::string(name) + ";");
        // The cursor moves past ';' only on success, so a failure is reported at the '&'.
        if (ok())
            at_ = end + 1;
    }

    void parseCharacterReference(std::string_view digits, std::string& out) {
        int base = 10;
        // Only a lowercase 'x' selects hex; in "&#X41;" the 'X' is not a digit and fails.
        if (!digits.empty() && digits[0] == 'x') {
            base = 16;
            digits.remove_prefix(1);
        }
        std::uint32_t code = 0;
        for (char c : digits) {
            int value = -1;
            if (c >= '0' && c <= '9')
                value = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                value = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                value = c - 'A' + 10;
            // The limit is checked before the next multiply. code is then at most 0x10FFFF, so
            // code*16+15 fits in 32 bits. Leading zeros are allowed, and "&#x41;" gives 4*16+1 =
            // 65.
            if (value < 0 || code > 0x10FFFF) {
                fail(ResultStatus::BadContent, "bad character reference");
                return;
            }
            code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(value);
        }
        // "&#;" and "&#x;" have no digits and fail.
        if (digits.empty() || !isXmlCharacter(code)) {
            fail(ResultStatus::BadContent, "bad character reference");
            return;
        }
        appendUtf8(out, code);
    }

    void parseAttribute(XmlElement& element) {
        std::string name = parseName();
        skipSpace();
        // `name` may be empty after a failed parseName, but fail keeps the earlier failure, so
        // this message never replaces it.
        if (ok() && !startsWith("="))
            fail(ResultStatus::BadContent, "attribute " + name + " has no value");
        if (!ok())
            return;
        // Steps over '='.
        ++at_;
        skipSpace();
        if (ok() && atEnd())
            failAtEnd("a tag");
        if (!ok())
            return;
        const char quote = text_[at_];
        if (quote != '"' && quote != '\'') {
            fail(ResultStatus::BadContent, "attribute " + name + " is not quoted");
            return;
        }
        ++at_;
        std::string value;
        // The other kind of quote is an ordinary character here. References are decoded, and every
        // other byte, newlines included, is copied unchanged.
        while (ok() && !atEnd() && text_[at_] != quote) {
            if (text_[at_] == '&')
                parseReference(value);
            else if (text_[at_] == '<')
                fail(ResultStatus::BadContent, "'<' in the value of attribute " + name);
            else
                value.push_back(text_[at_++]);
        }
        if (ok() && atEnd())
            failAtEnd("an attribute value");
        if (!ok())
            return;
        // Steps over the closing quote.
        ++at_;
        // The repeat is found only after the value is read, so its failure offset lies just past
        // the second value.
        if (element.attribute(name) != nullptr) {
            fail(ResultStatus::BadContent, "attribute " + name + " is given twice");
            return;
        }
        element.attributes.emplace_back(std::move(name), std::move(value));
    }

    /// The start tag; returns whether the element is empty ("<a/>").
    bool parseStartTag(XmlElement& element) {
        // run and parseElement call this only after seeing '<'.
        ++at_; // '<'
        element.name = parseName();
        while (ok()) {
            const std::size_t before = at_;
            skipSpace();
            if (atEnd()) {
                failAtEnd("a tag");
            } else if (startsWith("/>")) {
                at_ += 2;
                return true;
            } else if (text_[at_] == '>') {
                ++at_;
                return false;
            } else if (at_ == before) {
                fail(ResultStatus::BadContent, "attributes must be separated by white space");
            } else {
                parseAttribute(element);
            }
        }
        // Reached only after a failure; returning true makes parseElement stop at once.
        return true;
    }

    void parseEndTag(const XmlElement& element) {
        const std::size_t start = at_;
        // parseElement calls this only after seeing "</".
        at_ += 2; // "</"
        const std::string name = parseName();
        skipSpace();
        if (ok() && !startsWith(">"))
            fail(ResultStatus::BadContent, "end tag " + name + " is not closed");
        if (ok() && name != element.name) {
            // Rewinds so the mismatch is reported at the '<' of the end tag.
            at_ = start;
            fail(ResultStatus::BadContent,
                 "end tag " + name + " does not match start tag " + element.name);
        }
        if (ok())
            ++at_;
    }

    void parseCdata(std::string& out) {
        at_ += 9; // "<![CDATA["
        const std::size_t start = at_;
        // The section's bytes are appended raw, with no reference decoding; `at_ - 3` leaves out
        // the "]]>".
        if (skipPast("]]>", "a CDATA section"))
            out.append(text_.substr(start, at_ - 3 - start));
    }

    void parseElement(XmlElement& element, int depth) {
        if (depth > kMaxDepth) {
            fail(ResultStatus::Unsupported, "elements are nested too deeply");
            return;
        }
        // An empty element or a failed start tag has no content to read.
        if (parseStartTag(element) || !ok())
            return;
        // The CDATA and comment prefixes are tested before the general "<!", and every '<' form is
        // tested before a child element is assumed.
        while (ok()) {
            if (atEnd()) {
                failAtEnd("element " + element.name);
            } else if (startsWith("</")) {
                parseEndTag(element);
                return;
            } else if (startsWith("<![CDATA[")) {
                parseCdata(element.text);
            } else if (startsWith("<!--")) {
                // Comments and processing instructions inside content are dropped, so the text on
                // both sides joins into one `text`.
                skipPast("-->", "a comment");
            } else if (startsWith("<?")) {
                skipPast("?>", "a processing instruction");
            } else if (startsWith("<!")) {
                fail(ResultStatus::BadContent, "markup declarations are not allowed here");
            } else if (text_[at_] == '<') {
                // The child is added first and parsed in place. On failure the partial child stays
                // in the tree.
                element.children.emplace_back();
                parseElement(element.children.back(), depth + 1);
            } else if (text_[at_] == '&') {
                parseReference(element.text);
            } else {
                // White space is copied too, so indentation between children becomes part of
                // `text`.
                element.text.push_back(text_[at_++]);
            }
        }
    }

    // A view only: the caller's text must outlive the parser, which parseXml ensures by keeping it
    // only for one call.
    std::string_view text_;
    std::size_t at_ = 0;
    Result failure_;
};

} // namespace

XmlParseResult parseXml(std::string_view text) {
    return XmlParser(text).run();
}

} // namespace orbicle
