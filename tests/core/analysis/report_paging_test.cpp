/*
 * Checks how ReportPaging divides a report's items among pages from the page height, line height,
 * header lines and lines per item, and how ReportMetrics scales with the device value it is given.
 */
#include "core/analysis/report_paging.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

TEST(ReportPaging, ItemsPerPageAndPageCount) {
    struct Case {
        const char* name;
        std::int32_t pageHeight, lineHeight, headerLines, linesPerItem, items;
        std::int32_t perPage, pages;
    };
    // 660 / 10 gives 66 lines, and 4 header lines leave 62, which hold 20 three-line items, so 41
    // items take 3 pages; when the header leaves no room, or an item takes no lines, a page still
    // holds one item.
    const Case cases[] = {
        {"66-line page, 3-line items", 660, 10, 4, 3, 41, 20, 3},
        {"exactly full pages", 660, 10, 4, 3, 40, 20, 2},
        {"no items, no pages", 660, 10, 4, 3, 0, 20, 0},
        {"page shorter than one item", 45, 10, 4, 3, 5, 1, 5},
        {"page shorter than the header", 20, 10, 4, 3, 2, 1, 2},
        {"base view: no lines per item", 660, 10, 2, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportPaging paging(c.pageHeight, c.lineHeight, c.headerLines, c.linesPerItem,
                                  c.items);
        EXPECT_EQ(paging.itemsPerPage(), c.perPage);
        EXPECT_EQ(paging.pageCount(), c.pages);
        EXPECT_FALSE(paging.pageExists(c.pages + 1));
    }
}

TEST(ReportPaging, EachPageHoldsItsShareOfTheItems) {
    const ReportPaging paging(660, 10, 4, 3, 41);
    // Pages count from 1 and an end item is one past the last; the last page ends at the item
    // count, 41, not at 60.
    EXPECT_EQ(paging.firstItem(1), 0);
    EXPECT_EQ(paging.endItem(1), 20);
    EXPECT_EQ(paging.firstItem(3), 40);
    EXPECT_EQ(paging.endItem(3), 41);
    EXPECT_TRUE(paging.pageExists(3));
    EXPECT_FALSE(paging.pageExists(0));
}

TEST(ReportMetrics, FontHeightAndTextWidthFollowTheDevice) {
    EXPECT_EQ(ReportMetrics::fontHeight(600), 83);
    // Text width is 7.5 times the value in both cases: 4500 / 600 and 720 / 96.
    EXPECT_EQ(ReportMetrics::textWidth(600), 4500);
    EXPECT_EQ(ReportMetrics::fontHeight(96), 13);
    EXPECT_EQ(ReportMetrics::textWidth(96), 720);
}

} // namespace
} // namespace orbicle
