/*
 * Computes the printable page area in map units and keeps the area the program uses now in a
 * file-level variable. The default printer's paint rectangle in millimetres is rounded to whole
 * millimetres and turned into half-extents in twips. No printer, or an empty size, gives the fixed
 * default page.
 */
#include "gui/app/page_area.h"

#include "gui/map/map_view_mapping.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace orbicle {

namespace {

constexpr Rect kNoPrinterPage{-5760, -7560, 5760, 7560};
Rect pageArea = kNoPrinterPage;

} // namespace

Rect computePageArea(std::optional<QSizeF> printableMillimetres) {
    if (!printableMillimetres || printableMillimetres->isEmpty())
        return kNoPrinterPage;
    // Whole millimetres, as the printer reports its printable size.
    const int widthMm = static_cast<int>(std::lround(printableMillimetres->width()));
    const int heightMm = static_cast<int>(std::lround(printableMillimetres->height()));
    // Half the size in twips: a width of 200 mm gives 200·7200/254 ≈ 5669 each side of the centre.
    const int w = mulDivRounded(widthMm, 7200, 254);
    const int h = mulDivRounded(heightMm, 7200, 254);
    return {-w, -h, w, h};
}

Rect pageAreaOfDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return computePageArea(std::nullopt);
    QPrinter printer(info);
    return computePageArea(printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
}

const Rect& currentPageArea() {
    return pageArea;
}
void setCurrentPageArea(const Rect& area) {
    pageArea = area;
}

} // namespace orbicle
