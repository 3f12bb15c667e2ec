#pragma once

#include "core/import/genbank_location.h"
#include "core/import/genbank_warning_list.h"
#include "core/model/feature.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// Reads the lines of a GenBank feature table into features. A feature key stands in column
/// 6; a line whose first character (after the indentation) is '/' starts a qualifier, unless a
/// quoted value is still open; every other line continues the location or value before it.
/// Locations are kept as text until the bases are known (applyLocations).
class GenBankFeatureTable {
  public:
    GenBankFeatureTable(std::vector<Feature>& features, GenBankWarningList& warnings)
        : features_(features), warnings_(warnings) {}

    /// One line of the table that does not start in column 1.
    void readLine(std::string_view line, std::int64_t number);
    /// Ends the feature being read: the table ended.
    void finish();
    /// Reads each feature's location, checked against the record's bases.
    void applyLocations(const LocationFrame& frame);

  private:
    enum class Item { None, Location, Value, Ignored };

    void readKeyLine(std::string_view line, std::int64_t number);
    void readQualifierLine(std::string_view line);
    void continueItem(std::string_view text);
    void finishItem();
    void noteQuotes(std::string_view text);

    std::vector<Feature>& features_;
    GenBankWarningList& warnings_;
    std::vector<std::int64_t> locationLines_; ///< the key line of each feature in features_
    std::optional<Feature> current_;
    std::int64_t currentLine_ = 0;
    Item item_ = Item::None;
    FeatureQualifier qualifier_;        ///< the qualifier being read
    std::string* valueField_ = nullptr; ///< the named field of current_ the value also goes to
    std::string buffer_;
    bool quoteOpen_ = false;
};

} // namespace orbicle
