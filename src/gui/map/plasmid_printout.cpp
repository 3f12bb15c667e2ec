#include "gui/map/plasmid_printout.h"

#include "core/map/map_extent.h"
#include "core/model/plasmid_manager.h"
#include "gui/map/map_painting.h"
#include "render/device_mapping.h"

#include <QPainter>
#include <QPrinter>
#include <cstdlib>

namespace orbicle {

namespace {

constexpr int kBoxMargin = 90; // 1/16 inch
constexpr int kBoxPenWidth = 10;

} // namespace

void TPlasmidPrintout::paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY) const {
    painter.save();
    painter.setTransform(printerMapping(pagePixels, dpiX, dpiY).transform());
    if (plasmid_.options.boxPrintout) {
        const TRect extent = mapExtent(plasmid_);
        const int halfWidth = std::max(std::abs(extent.left), std::abs(extent.right)) + kBoxMargin;
        const int halfHeight = std::max(std::abs(extent.top), std::abs(extent.bottom)) + kBoxMargin;
        QPen pen(Qt::black);
        pen.setWidth(kBoxPenWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight));
    }
    paintPlasmid(painter, plasmid_);
    painter.restore();
}

int TPlasmidPrintout::printTo(QPrinter& printer) const {
    printer.setDocName(title_);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    paintPage(painter, QSize(printer.width(), printer.height()), printer.logicalDpiX(),
              printer.logicalDpiY());
    painter.end();
    return 1;
}

} // namespace orbicle
