#pragma once

#include <cstdint>

namespace orbicle {

/// The font height and text width of the printable text views on a device.
struct ReportMetrics {
    /// 10 points in the device's vertical resolution: 10 x pixels per inch / 72.
    static std::int32_t fontHeight(std::int32_t pixelsPerInchY) { return 10 * pixelsPerInchY / 72; }
    /// 7.5 inches in the device's horizontal resolution.
    static std::int32_t textWidth(std::int32_t pixelsPerInchX) { return pixelsPerInchX * 15 / 2; }
};

/// How a list of equal-height items falls onto pages below a page header.
class ReportPaging {
  public:
    ReportPaging(std::int32_t pageHeight, std::int32_t lineHeight, std::int32_t headerLines,
                 std::int32_t linesPerItem, std::int32_t itemCount);

    /// At least one: a page too short for one item after the header still holds one.
    std::int32_t itemsPerPage() const { return itemsPerPage_; }
    /// 0 for no items.
    std::int32_t pageCount() const { return pageCount_; }
    bool pageExists(std::int32_t page) const { return page >= 1 && page <= pageCount_; }
    /// The first item of page p (from 1) and one past its last.
    std::int32_t firstItem(std::int32_t page) const;
    std::int32_t endItem(std::int32_t page) const;

  private:
    std::int32_t itemsPerPage_ = 1;
    std::int32_t pageCount_ = 0;
    std::int32_t itemCount_ = 0;
};

} // namespace orbicle
