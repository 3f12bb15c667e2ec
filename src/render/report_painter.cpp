/*
 * Lays out and prints paged text reports, where derived classes supply the items through virtual
 * hooks. setupFonts has to run for a device before anything is drawn, because every position is a
 * multiple of the lineHeight_ it sets. printTo calls setupFonts, asks ReportPaging how the items
 * split into pages, and then draws each page as header lines, its items and a centred footer. Item
 * n on a page starts at (headerLines + n * linesPerItem) line heights from the top.
 */
#include "render/report_painter.h"

#include "core/analysis/report_paging.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace orbicle {

namespace {

// The pixel size is clamped to at least 1, so a zero or negative height still gives a usable font.
// The style hint lets Qt choose a similar face when the named family is missing.
QFont makeFont(const QString& family, QFont::StyleHint hint, int pixelHeight, int weight) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Weight(weight));
    return font;
}

/// The average character width, half as wide again for a proportional font, where a line of
/// capitals needs it.
int widthUnit(const QFont& font, const QPaintDevice& device) {
    // Metrics are taken for the device, so widths follow its resolution. An average of at least 1
    // keeps widths from being zero; a proportional font with average 8 gives 12.
    const QFontMetrics metrics(font, &device);
    const int average = std::max(1, metrics.averageCharWidth());
    return QFontInfo(font).fixedPitch() ? average : average * 3 / 2;
}

} // namespace

QString reportProgramLine() {
    return QStringLiteral("Orbicle Version 2.7  (2026)");
}

// Font height and text width both come from the device's logical resolution. Line height is the
// regular font's height plus leading, kept at least 1. Derived reports may change the character
// widths only after this call, since it overwrites them.
void ReportPainter::setupFonts(const QPaintDevice& device) {
    const int height = ReportMetrics::fontHeight(device.logicalDpiY());
    regularFont_ = makeFont(QStringLiteral("Courier New"), QFont::TypeWriter, height, 400);
    boldFont_ = makeFont(QStringLiteral("Courier New"), QFont::TypeWriter, height, 700);
    // A sans-serif face stands in where the old screen face is missing.
    headerFont_ = makeFont(QStringLiteral("Helvetica"), QFont::SansSerif, height, 400);
    const QFontMetrics metrics(regularFont_, &device);
    lineHeight_ = std::max(1, metrics.height() + metrics.leading());
    regularCharWidth_ = widthUnit(regularFont_, device);
    boldCharWidth_ = widthUnit(boldFont_, device);
    textWidth_ = ReportMetrics::textWidth(device.logicalDpiX());
}

// The header font and a black pen are set here because the caller's painter may hold anything. The
// band for line n starts n line heights down. TextDontClip keeps text wider than textWidth_
// visible instead of cutting it off.
void ReportPainter::drawHeaderLine(QPainter& painter, int line, const QString& text) {
    painter.setFont(headerFont_);
    painter.setPen(Qt::black);
    const QRect band(0, line * lineHeight_, textWidth_, lineHeight_);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

void ReportPainter::printHeader(QPainter& painter) {
    drawHeaderLine(painter, 0, reportProgramLine());
    drawHeaderLine(painter, 1, documentTitle_);
    if (!reportTitle().isEmpty())
        drawHeaderLine(painter, 2, reportTitle());
}

// The base report draws nothing for an item.
void ReportPainter::paintItem(QPainter&, QPoint, int) {}

// Returns 0 without opening the painter when paging finds no pages, and 0 if begin fails. If
// newPage fails, the loop stops and the count of pages already drawn is returned.
int ReportPainter::printTo(QPagedPaintDevice& device) {
    setupFonts(device);
    const ReportPaging paging(device.height(), lineHeight_, headerLines(), linesPerItem(),
                              itemCount());
    if (paging.pageCount() == 0)
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    int printed = 0;
    for (int page = 1; paging.pageExists(page); ++page) {
        if (page > 1 && !device.newPage())
            break;
        printHeader(painter);
        // Items run from firstItem up to but not including endItem. The font and pen are reset
        // before every item because paintItem may change them. With 2 header lines, 3 lines per
        // item and line height 20, row 1 starts at y = (2 + 3) * 20 = 100.
        for (int i = paging.firstItem(page); i < paging.endItem(page); ++i) {
            const int row = i - paging.firstItem(page);
            painter.setFont(regularFont_);
            painter.setPen(Qt::black);
            paintItem(painter, QPoint(0, (headerLines() + row * linesPerItem()) * lineHeight_), i);
        }
        // Footer: the page number centred below the last line.
        painter.setFont(headerFont_);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, device.height() - lineHeight_, textWidth_, lineHeight_),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip,
                         QStringLiteral("Page %1 of %2").arg(page).arg(paging.pageCount()));
        ++printed;
    }
    painter.end();
    return printed;
}

} // namespace orbicle
