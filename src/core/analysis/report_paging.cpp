/*
 * Splits a count of equal-height items into pages from the page height, line height and header
 * lines. It then answers which item range each page, numbered from 1, holds.
 */
#include "core/analysis/report_paging.h"

#include <algorithm>

namespace orbicle {

ReportPaging::ReportPaging(std::int32_t pageHeight, std::int32_t lineHeight,
                           std::int32_t headerLines, std::int32_t linesPerItem,
                           std::int32_t itemCount)
    : itemCount_(std::max(itemCount, 0)) {
    const std::int64_t itemHeight = std::int64_t(linesPerItem) * lineHeight;
    const std::int64_t room = std::int64_t(pageHeight) - std::int64_t(headerLines) * lineHeight;
    if (itemHeight > 0 && room > 0)
        itemsPerPage_ = std::int32_t(std::max<std::int64_t>(1, room / itemHeight));
    pageCount_ = std::int32_t((std::int64_t(itemCount_) + itemsPerPage_ - 1) / itemsPerPage_);
}

std::int32_t ReportPaging::firstItem(std::int32_t page) const {
    // Pages below 1 count as page 1 and the result is clamped to itemCount_. In the example, page
    // 3 starts at 22 and endItem gives 25.
    const std::int64_t first = std::int64_t(std::max(page - 1, 0)) * itemsPerPage_;
    return std::int32_t(std::min<std::int64_t>(itemCount_, first));
}

std::int32_t ReportPaging::endItem(std::int32_t page) const {
    return std::int32_t(
        std::min<std::int64_t>(itemCount_, std::int64_t(firstItem(page)) + itemsPerPage_));
}

} // namespace orbicle
