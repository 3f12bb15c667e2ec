#include "render/map_printout.h"

#include "core/map/map_extent.h"
#include "core/map/map_renderer.h"
#include "core/map/map_texts.h"
#include "core/map/styled_text_renderer.h"
#include "core/model/plasmid_manager.h"
#include "core/model/text_measurer.h"
#include "core/model/text_object.h"
#include "render/device_mapping.h"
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

std::vector<StyleText> legendEntries(const MapLayout& layout) {
    std::vector<StyleText> entries;
    for (const MapLabel* group : layout.groups()) {
        StyleText entry = boldText(group->text);
        std::string names = ": ";
        for (std::size_t i = 0; i < group->names.size(); ++i)
            names += (i > 0 ? ", " : "") + group->names[i];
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
    const double units = kUnitsPerInch / std::max(1, dpiX);
    const QRectF page(QPointF(0, 0), QSizeF(pagePixels));
    Sheet sheet;
    sheet.layout = layoutForTarget(plasmid_, measurer_, page, units, true, sheet.toDevice);
    std::vector<StyleText> entries = legendEntries(sheet.layout);
    if (entries.empty())
        return sheet;
    sheet.legendFont = sheet.layout.labels.front().font;
    sheet.legendFont.size = std::max(1, sheet.legendFont.size * 17 / 20);
    sheet.legendLine = std::max(1, measurer_.lineHeight(sheet.legendFont));
    const Rect& usable = sheet.layout.usable;
    const auto wrapAll = [&](const std::vector<StyleText>& list) {
        std::vector<StyleText> lines;
        for (const StyleText& entry : list) {
            const StyleText wrapped = wrapText(entry, sheet.legendFont, measurer_, usable.width());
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
    const std::int32_t margin = sheet.layout.usable.top;
    const auto roomFor = [&](std::size_t lines) {
        return std::int32_t(lines * sheet.legendLine + sheet.legendLine / 2 + margin);
    };
    const auto largest = std::int32_t(pageHeight * kLegendShare);
    std::int32_t reserve = std::min(roomFor(wrapAll(entries).size()), largest);
    for (int round = 0; round < kLegendFitRounds; ++round) {
        const QRectF mapPart(QPointF(0, 0),
                             QSizeF(pagePixels.width(), (pageHeight - reserve) / units));
        sheet.layout = layoutForTarget(plasmid_, measurer_, mapPart, units, true, sheet.toDevice);
        sheet.legend = wrapAll(legendEntries(sheet.layout));
        const std::int32_t needed = roomFor(sheet.legend.size());
        if (needed <= reserve || reserve >= largest)
            break;
        reserve = std::min(needed, largest);
    }
    sheet.legendLeft = sheet.layout.usable.left;
    sheet.legendTop = pageHeight - reserve + sheet.legendLine / 2;
    sheet.linesOnFirstPage =
        std::max(0, (pageHeight - sheet.legendTop - sheet.layout.usable.top) / sheet.legendLine);
    sheet.pageTop = sheet.layout.usable.top;
    sheet.linesPerPage = std::max(1, (pageHeight - 2 * sheet.layout.usable.top) / sheet.legendLine);
    return sheet;
}

int MapPrintout::pageCount(QSize pagePixels, int dpiX, int) const {
    if (options_.style == MapStyle::Classic)
        return 1;
    const Sheet sheet = compose(pagePixels, dpiX);
    const int rest = std::max(0, int(sheet.legend.size()) - sheet.linesOnFirstPage);
    return 1 + (rest + sheet.linesPerPage - 1) / sheet.linesPerPage;
}

void MapPrintout::paintClassic(QPainter& painter, QSize pagePixels, int dpiX, int dpiY) const {
    painter.setTransform(printerMapping(pagePixels, dpiX, dpiY).transform());
    if (plasmid_.options.boxPrintout) {
        const Rect extent = mapExtent(plasmid_);
        const int halfWidth = std::max(std::abs(extent.left), std::abs(extent.right)) + kBoxMargin;
        const int halfHeight = std::max(std::abs(extent.top), std::abs(extent.bottom)) + kBoxMargin;
        drawFrame(painter, QRect(-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtPainterCanvas canvas(painter);
    MapRenderer(canvas, measurer_, options_.geometricArcs).drawPlasmid(plasmid_);
}

void MapPrintout::paintStandard(QPainter& painter, const Sheet& sheet, int page) const {
    painter.setTransform(sheet.toDevice, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    int first = 0;
    int count = sheet.linesOnFirstPage;
    std::int32_t y = sheet.legendTop;
    if (page == 1) {
        if (plasmid_.options.boxPrintout) {
            const Rect drawn = sheet.layout.drawingBounds().inflated(kBoxMargin, kBoxMargin);
            drawFrame(painter, QRect(drawn.left, drawn.top, drawn.width(), drawn.height()));
        }
        paintMapLayout(painter, sheet.layout, measurer_);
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

void MapPrintout::paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY,
                            int page) const {
    painter.save();
    if (options_.style == MapStyle::Classic) {
        if (page == 1)
            paintClassic(painter, pagePixels, dpiX, dpiY);
    } else {
        paintStandard(painter, compose(pagePixels, dpiX), page);
    }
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
        if (page > 1 && !device.newPage())
            break;
        paintPage(painter, pagePixels, dpiX, dpiY, page);
        ++printed;
    }
    painter.end();
    return printed;
}

} // namespace orbicle
