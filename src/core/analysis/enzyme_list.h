#pragma once

#include "core/analysis/enzyme.h"
#include "core/model/result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orbicle {

/// The ordered list of restriction enzymes. Site matches refer to entries by index, so the
/// order is part of the data.
class EnzymeList {
  public:
    EnzymeList() = default;
    EnzymeList(const EnzymeList&) = delete;
    EnzymeList& operator=(const EnzymeList&) = delete;
    EnzymeList(EnzymeList&&) = default;
    EnzymeList& operator=(EnzymeList&&) = default;

    /// The one list of the running program.
    static EnzymeList& instance();

    std::size_t count() const { return enzymes_.size(); }
    bool empty() const { return enzymes_.empty(); }
    const Enzyme& at(std::size_t index) const { return *enzymes_[index]; }
    Enzyme& at(std::size_t index) { return *enzymes_[index]; }
    void add(Enzyme enzyme);
    void remove(std::size_t index);
    void clear() { enzymes_.clear(); }

    /// Index of the first entry equal to the enzyme (name, site, cut, length), or -1.
    std::int32_t find(const Enzyme& enzyme) const;
    /// Appends a copy of every entry of the other list that this list does not yet hold.
    void merge(const EnzymeList& other);

    /// Orders by name, then site, byte-wise, exactly as an exchange sort does.
    void sort();
    /// Sets every entry's twinIndex to the first earlier entry with the same site, cut and
    /// length. An index beyond the 16-bit range cannot be stored: such an entry gets -1 and is
    /// searched on its own.
    void computeTwins();

    /// Clears the list and reads the enzyme file. Records read before a damaged part are kept;
    /// the result says what happened (a file failure when the file could not be read at all).
    Result load(const std::string& path);
    /// Loads the file once; later calls do nothing. A missing file leaves the list empty.
    void ensureLoaded(const std::string& path);
    bool loaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    /// Sorts, recomputes the twins and writes the file (atomically); the result says why it
    /// could not be written.
    Result save(const std::string& path);

    /// Reads an import text file into `into` (which is replaced) and sorts it. On any read
    /// failure `into` is left empty and the result says what failed.
    static Result importText(const std::string& path, EnzymeList& into);

    /// The greatest siteLength of all entries, 0 for an empty list.
    std::int32_t maxSiteLength() const;

  private:
    void exchangeSort();

    std::vector<std::unique_ptr<Enzyme>> enzymes_;
    bool loaded_ = false;
};

} // namespace orbicle
