#pragma once

#include "render/map_picture.h"

#include <QSize>
#include <QTransform>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// Prints a plasmid's map on a paged device (a printer or a PDF writer): the map fills the
/// first page, fitted and centred, text at its own point size, framed when Box Printout is on;
/// when crowded labels were grouped (standard layout), a legend under the map lists every
/// group's names, continued on further pages if it is long.
class MapPrintout {
  public:
    MapPrintout(const PlasmidManager& plasmid, const MapDrawOptions& options,
                const TextMeasurer& measurer);

    /// Pages for a device page of `pagePixels` at the resolution given.
    int pageCount(QSize pagePixels, int dpiX, int dpiY) const;
    /// Draws page `page` (from 1) on a painter whose device is `pagePixels` large.
    void paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY, int page = 1) const;
    /// Prints every page; returns the number printed (0 when the device could not be used).
    int printTo(QPagedPaintDevice& device) const;

  private:
    /// The page: the drawing, its mapping onto the device and the legend.
    struct Sheet {
        FittedMap map;
        std::vector<StyleText> legend; ///< legend lines, wrapped to the page
        FontDescr legendFont;
        std::int32_t legendLine = 1;
        std::int32_t legendTop = 0; ///< map units, first page
        std::int32_t legendLeft = 0;
        int linesOnFirstPage = 0;
        int linesPerPage = 1;
        std::int32_t pageTop = 0; ///< map units where later legend pages start
    };

    Sheet compose(QSize pagePixels, int dpiX) const;
    void paintSheet(QPainter& painter, const Sheet& sheet, int page) const;

    const PlasmidManager& plasmid_;
    MapDrawOptions options_;
    const TextMeasurer& measurer_;
};

/// The legend entries of a drawing's groups: the group's label in bold, then every name.
std::vector<StyleText> legendEntries(const std::vector<MapGroup>& groups);

} // namespace orbicle
