/*
 * Prints the map with a legend of its grouped labels. compose fits the map to the whole page and
 * builds the legend from the drawing's groups. It then refits the map into the page height left
 * over, repeating until the legend fits or takes its largest share, and records where the legend
 * starts and how many lines go on each page. pageCount and paintPage, and so printTo, each compose
 * anew, so every page is laid out the same way for the same device.
 */
#include "render/map_printout.h"

#include "core/map/map_texts.h"
#include "core/map/styled_text_renderer.h"
#include "core/model/plasmid_manager.h"
#include "core/model/text_measurer.h"
#include "core/model/text_object.h"
#include "render/qt_painter_canvas.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orbicle {

namespace {

constexpr int kBoxMargin = 90; // 1/16 inch
constexpr int kBoxPenWidth = 10;
constexpr double kUnitsPerInch = 1440.0;
/// The legend takes at most this share of the first page; the rest follows on further pages.
constexpr double kLegendShare = 0.35;
constexpr int kLegendFitRounds = 3;

void drawFrame(QPainter& painter, const QRect& frame) {
    QPen pen(Qt::black);
    pen.setWidth(kBoxPenWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

} // namespace

std::vector<StyleText> legendEntries(const std::vector<MapGroup>& groups) {
    std::vector<StyleText> entries;
    for (const MapGroup& group : groups) {
        StyleText entry = boldText(group.text);
        std::string names = ": ";
        // A group labelled "X" with the names a and b gives "X: a, b".
        for (std::size_t i = 0; i < group.names.size(); ++i)
            names += (i > 0 ? ", " : "") + group.names[i];
        entry.text += names;
        entry.styles.append(names.size(), char(StyleText::kPlain));
        entries.push_back(std::move(entry));
    }
    return entries;
}

MapPrintout::MapPrintout(const PlasmidManager& plasmid, const MapDrawOptions& options,
                         const TextMeasurer& measurer)
    : plasmid_(plasmid), options_(options), measurer_(measurer) {}

MapPrintout::Sheet MapPrintout::compose(QSize pagePixels, int dpiX) const {
    // Map units per device pixel: at 600 dpi, 1440 / 600 = 2.4.
    const double units = kUnitsPerInch / std::max(1, dpiX);
    const QRectF page(QPointF(0, 0), QSizeF(pagePixels));
    Sheet sheet;
    sheet.map = fitMapToTarget(plasmid_, measurer_, page, units, true, options_);
    const std::vector<MapGroup> groups = sheet.map.drawing->groups();
    std::vector<StyleText> entries = legendEntries(groups);
    // Without groups there is no legend, the map keeps the whole page, and pageCount is then 1.
    if (entries.empty())
        return sheet;
    sheet.legendFont = groups.front().font;
    // The legend runs at 17/20 of the group font, so a size of 20 becomes 17.
    sheet.legendFont.size = std::max(1, sheet.legendFont.size * 17 / 20);
    sheet.legendLine = std::max(1, measurer_.lineHeight(sheet.legendFont));
    const Rect usable = sheet.map.drawing->usable();
    const auto wrapAll = [&](const std::vector<StyleText>& list) {
        std::vector<StyleText> lines;
        for (const StyleText& entry : list) {
            const StyleText wrapped = wrapText(entry, sheet.legendFont, measurer_, usable.width());
            // The wrapped text is cut at each '\r' into lines, each carrying the styles of its own
            // characters.
            std::size_t begin = 0;
            for (std::size_t i = 0; i <= wrapped.text.size(); ++i)
                if (i == wrapped.text.size() || wrapped.text[i] == '\r') {
                    StyleText line;
                    line.text = wrapped.text.substr(begin, i - begin);
                    for (std::size_t k = begin; k < i; ++k)
                        line.styles += char(wrapped.styleAt(k));
                    lines.push_back(std::move(line));
                    begin = i + 1;
                }
        }
        return lines;
    };
    // Room for the legend under the map, then the map again on what is left. The smaller map
    // may group its labels differently, so the room is measured again until the legend fits
    // or takes its largest share.
    const std::int32_t pageHeight = std::int32_t(std::lround(pagePixels.height() * units));
    const std::int32_t margin = usable.top;
    // Lines plus half a line and the top margin: 4 lines of 300 with a margin of 500 need 1850.
    const auto roomFor = [&](std::size_t lines) {
        return std::int32_t(lines * sheet.legendLine + sheet.legendLine / 2 + margin);
    };
    // An 11 inch page at 600 dpi is 6600 pixels, or 15840 units, so the legend's reserve is at
    // most 5544.
    const auto largest = std::int32_t(pageHeight * kLegendShare);
    std::int32_t reserve = std::min(roomFor(wrapAll(entries).size()), largest);
    for (int round = 0; round < kLegendFitRounds; ++round) {
        const QRectF mapPart(QPointF(0, 0),
                             QSizeF(pagePixels.width(), (pageHeight - reserve) / units));
        sheet.map = fitMapToTarget(plasmid_, measurer_, mapPart, units, true, options_);
        sheet.legend = wrapAll(legendEntries(sheet.map.drawing->groups()));
        const std::int32_t needed = roomFor(sheet.legend.size());
        // Stops once the new map's legend fits the reserve or the reserve is already the largest;
        // otherwise the reserve grows to what was needed, capped at the largest.
        if (needed <= reserve || reserve >= largest)
            break;
        reserve = std::min(needed, largest);
    }
    const Rect mapUsable = sheet.map.drawing->usable();
    sheet.legendLeft = mapUsable.left;
    sheet.legendTop = pageHeight - reserve + sheet.legendLine / 2;
    // Lines that fit between the legend's top and the bottom margin, which is taken equal to the
    // top margin.
    sheet.linesOnFirstPage =
        std::max(0, (pageHeight - sheet.legendTop - mapUsable.top) / sheet.legendLine);
    sheet.pageTop = mapUsable.top;
    sheet.linesPerPage = std::max(1, (pageHeight - 2 * mapUsable.top) / sheet.legendLine);
    return sheet;
}

int MapPrintout::pageCount(QSize pagePixels, int dpiX, int) const {
    const Sheet sheet = compose(pagePixels, dpiX);
    const int rest = std::max(0, int(sheet.legend.size()) - sheet.linesOnFirstPage);
    // Ceiling division: 50 lines, with 10 on the first page and 30 per page, give 1 + 2 = 3 pages.
    return 1 + (rest + sheet.linesPerPage - 1) / sheet.linesPerPage;
}

void MapPrintout::paintSheet(QPainter& painter, const Sheet& sheet, int page) const {
    // Combines with the painter's transform, so the legend positions below are in the drawing's
    // map units.
    painter.setTransform(sheet.map.toDevice, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    int first = 0;
    int count = sheet.linesOnFirstPage;
    std::int32_t y = sheet.legendTop;
    if (page == 1) {
        if (plasmid_.options.boxPrintout) {
            // The frame lies kBoxMargin units outside everything drawn, with a pen kBoxPenWidth
            // units wide.
            const Rect drawn = sheet.map.drawing->drawnBounds().inflated(kBoxMargin, kBoxMargin);
            drawFrame(painter, QRect(drawn.left, drawn.top, drawn.width(), drawn.height()));
        }
        paintMapDrawing(painter, *sheet.map.drawing);
    } else {
        first = sheet.linesOnFirstPage + (page - 2) * sheet.linesPerPage;
        count = sheet.linesPerPage;
        y = sheet.pageTop;
    }
    QtPainterCanvas canvas(painter);
    const int end = std::min(int(sheet.legend.size()), first + count);
    for (int i = first; i < end; ++i, y += sheet.legendLine) {
        const StyleText& line = sheet.legend[std::size_t(i)];
        const Size size = measurer_.measure(sheet.legendFont, line);
        drawStyledText(canvas, measurer_, sheet.legendFont, line,
                       {sheet.legendLeft, y, sheet.legendLeft + size.cx, y + size.cy}, kAlignLeft);
    }
}

void MapPrintout::paintPage(QPainter& painter, QSize pagePixels, int dpiX, int, int page) const {
    // save and restore undo paintSheet's transform, which is combined rather than replaced and
    // would otherwise pile up from page to page.
    painter.save();
    paintSheet(painter, compose(pagePixels, dpiX), page);
    painter.restore();
}

int MapPrintout::printTo(QPagedPaintDevice& device) const {
    const QSize pagePixels(device.width(), device.height());
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const int pages = pageCount(pagePixels, dpiX, dpiY);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    int printed = 0;
    for (int page = 1; page <= pages; ++page) {
        // Each page after the first starts with newPage; if that fails, printing stops and only
        // the pages already printed are counted.
        if (page > 1 && !device.newPage())
            break;
        paintPage(painter, pagePixels, dpiX, dpiY, page);
        ++printed;
    }
    painter.end();
    return printed;
}

} // namespace orbicle
