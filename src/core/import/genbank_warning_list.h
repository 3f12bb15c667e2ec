#pragma once

#include "core/import/genbank_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// Collects the warnings of one record, at most kMaxShown of them: a damaged file must not
/// bury the user in one message per line. close() sorts them and adds how many more there
/// were.
class GenBankWarningList {
  public:
    static constexpr std::size_t kMaxShown = 20;

    explicit GenBankWarningList(std::vector<GenBankWarning>& out) : out_(out) {}

    void add(std::int64_t line, std::string text) {
        if (out_.size() < kMaxShown)
            out_.push_back({line, std::move(text)});
        else
            ++leftOut_;
    }

    /// Puts the warnings in the order of their lines, those of the whole record last.
    void close() {
        std::stable_sort(out_.begin(), out_.end(), [](const auto& a, const auto& b) {
            return (a.line > 0 ? a.line : INT64_MAX) < (b.line > 0 ? b.line : INT64_MAX);
        });
        if (leftOut_ > 0)
            out_.push_back({0, std::to_string(leftOut_) + " more warnings not shown"});
        leftOut_ = 0;
    }

  private:
    std::vector<GenBankWarning>& out_;
    std::size_t leftOut_ = 0;
};

} // namespace orbicle
