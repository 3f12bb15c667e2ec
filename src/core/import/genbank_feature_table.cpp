/*
 * Turns the lines of a GenBank feature table into Feature records, one line at a time. readLine
 * sorts each line into a key line, a qualifier line or a continuation by its indentation and by
 * whether a quoted value is still open. The text of the location or qualifier being read gathers
 * in buffer_, and finishItem stores it when the next item starts. finish files the feature under
 * way. applyLocations must come after it to turn each kept location text into positions, warning
 * at the feature's key line.
 */
#include "core/import/genbank_feature_table.h"

#include "core/import/genbank_tables.h"
#include "core/model/text_chars.h"

#include <algorithm>

namespace orbicle {

namespace {

// Zero-based index of column 6, where every feature key begins.
constexpr std::size_t kKeyColumn = 5;
// A named field keeps at most kValueLimit - 1 = 999 characters of a value; the qualifier list
// keeps the whole value.
constexpr std::size_t kValueLimit = 1000;

/// Feature keys are words of letters, digits and _ - ' * ("3'UTR", "-10_signal").
bool isWellFormedKey(std::string_view key) {
    // At least one letter is required, so "123" and an empty key are refused while "-10_signal"
    // passes.
    bool letter = false;
    for (char c : key) {
        const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        letter = letter || isLetter;
        if (!isLetter && !(c >= '0' && c <= '9') && c != '_' && c != '-' && c != '\'' && c != '*')
            return false;
    }
    return letter;
}

std::string quotedKey(std::string_view key) {
    constexpr std::size_t kShown = 40;
    // A 50-character key shows its first 40 characters followed by ..." in the warning.
    return "\"" + std::string(key.substr(0, kShown)) + (key.size() > kShown ? "...\"" : "\"");
}

} // namespace

void GenBankFeatureTable::readLine(std::string_view line, std::int64_t number) {
    std::size_t first = 0;
    while (first < line.size() && isBlank(line[first]))
        ++first;
    // A line of blanks only is skipped and leaves the item being read open.
    if (first == line.size())
        return;
    // A line at column 6 opens a feature even inside an open quote, and finish() then clears the
    // quote state. A '/' line while a quote is open is text of the value, not a new qualifier.
    if (first == kKeyColumn && line[first] != '/')
        readKeyLine(line, number);
    else if (line[first] == '/' && !quoteOpen_)
        readQualifierLine(line.substr(first));
    else
        continueItem(trimBlanks(line.substr(first)));
}

void GenBankFeatureTable::readKeyLine(std::string_view line, std::int64_t number) {
    // The previous feature is filed first, so its last item is stored before item_ and buffer_ are
    // reused.
    finish();
    std::size_t end = kKeyColumn;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    const std::string_view key = line.substr(kKeyColumn, end - kKeyColumn);
    // Until the key proves usable, following lines are dropped; a malformed key, or one whose
    // table row is not kept, leaves current_ empty, so its qualifiers are dropped too.
    item_ = Item::Ignored;
    if (!isWellFormedKey(key)) {
        warnings_.add(number,
                      quotedKey(key) +
                          " is no feature key; the lines up to the next feature are left out");
        return;
    }
    const int row = findFeatureKey(key);
    if (row >= 0 && !kFeatureKeys[static_cast<std::size_t>(row)].kept)
        return; // "source": not kept, nor are its qualifiers
    current_.emplace();
    // A key outside the table is kept as a misc feature with its written text.
    if (row >= 0) {
        current_->key = row;
    } else {
        current_->key = kMiscFeatureKey;
        current_->keyText.assign(key);
    }
    currentLine_ = number;
    item_ = Item::Location;
    // Whatever follows the key on this line starts the location; later lines append to it.
    buffer_.assign(trimBlanks(line.substr(end)));
}

void GenBankFeatureTable::readQualifierLine(std::string_view line) {
    finishItem();
    std::size_t end = 1;
    // The name stops at '=' or a blank, so in /gene="abc" the name is /gene and the value ="abc";
    // finishItem uses that '=' to tell a value from a flag such as /pseudo.
    while (end < line.size() && line[end] != '=' && !isBlank(line[end]))
        ++end;
    const std::string_view name = line.substr(0, end);
    const std::string_view value = trimBlanks(line.substr(end));
    // Quotes are counted even for an ignored feature, so a '/' inside one of its quoted values is
    // not taken for a qualifier.
    noteQuotes(value);
    item_ = Item::Ignored;
    if (!current_)
        return;
    item_ = Item::Value;
    qualifier_ = FeatureQualifier{std::string(name.substr(1)), {}, false};
    buffer_.assign(value);
    std::string* field = nullptr;
    if (name == "/product")
        field = &current_->product;
    else if (name == "/standard_name")
        field = &current_->standardName;
    else if (name == "/note")
        field = &current_->note;
    else if (name == "/label")
        field = &current_->label;
    else if (name == "/gene")
        field = &current_->gene;
    else if (name == "/locus_tag")
        field = &current_->locusTag;
    // A repeated qualifier is kept in the list; the named field keeps the first.
    valueField_ = field != nullptr && field->empty() ? field : nullptr;
}

void GenBankFeatureTable::continueItem(std::string_view text) {
    noteQuotes(text);
    if (item_ == Item::Location) {
        // The space does no harm, since finishItem strips every blank from the location.
        buffer_.push_back(' ');
        buffer_.append(text);
    } else if (item_ == Item::Value) {
        // An amino-acid sequence continues without a space; words of text with one.
        if (!buffer_.empty() && qualifier_.name != "translation")
            buffer_.push_back(' ');
        buffer_.append(text);
    }
}

void GenBankFeatureTable::noteQuotes(std::string_view text) {
    // A doubled quote counts two and leaves the state unchanged; an opening quote on one line and
    // the closing one on a later line open and then close it.
    if (std::count(text.begin(), text.end(), '"') % 2 != 0)
        quoteOpen_ = !quoteOpen_;
}

void GenBankFeatureTable::finishItem() {
    if (item_ == Item::Location && current_) {
        current_->locationText = withoutBlanks(buffer_);
    } else if (item_ == Item::Value && current_) {
        const std::string_view written = trimBlanks(buffer_);
        // Without '=' the qualifier is a flag with an empty value; quoted records whether a quote
        // follows the '='.
        const bool hasValue = !written.empty() && written.front() == '=';
        qualifier_.quoted = hasValue && trimBlanks(written.substr(1)).substr(0, 1) == "\"";
        qualifier_.value = hasValue ? cleanQualifierValue(written) : std::string();
        if (valueField_ != nullptr)
            *valueField_ = qualifier_.value.substr(0, kValueLimit - 1);
        // qualifier_ is moved from here and only filled again by the next readQualifierLine.
        current_->qualifiers.push_back(std::move(qualifier_));
    }
    item_ = Item::None;
    valueField_ = nullptr;
    buffer_.clear();
}

void GenBankFeatureTable::finish() {
    finishItem();
    // A quote left open by a broken value ends with its feature, so it cannot swallow the next
    // feature's qualifier lines.
    quoteOpen_ = false;
    // locationLines_ grows in step with features_, so applyLocations finds each feature's key line
    // by index.
    if (current_ && current_->isValid()) {
        features_.push_back(std::move(*current_));
        locationLines_.push_back(currentLine_);
    }
    current_.reset();
}

void GenBankFeatureTable::applyLocations(const LocationFrame& frame) {
    for (std::size_t i = 0; i < features_.size(); ++i) {
        Feature& feature = features_[i];
        // The text is moved out because applyFeatureLocation assigns it back to the feature.
        std::string text = std::move(feature.locationText);
        const std::string problem = applyFeatureLocation(feature, text, frame);
        if (!problem.empty())
            warnings_.add(locationLines_[i], problem);
    }
}

} // namespace orbicle
