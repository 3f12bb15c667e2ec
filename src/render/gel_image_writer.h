#pragma once

#include "core/cloning/gel_layout.h"
#include "core/model/file_result.h"
#include "render/map_image_writer.h"

#include <QSize>
#include <string>

class QPainter;

namespace orbicle {

/// Paints the gel laid out for `layout.width` by `layout.height` units onto the painter: a
/// dark gel, the wells, the lane titles, light bands (a merged band brighter), and beside the
/// ladder the size of each of its bands.
void paintGel(QPainter& painter, const GelLayout& layout);

/// Writes the gel as a PNG, SVG or PDF of the layout's size through a SafeFileWriter.
FileResult writeGelFile(const GelLayout& layout, const std::string& path, MapFileFormat format);

} // namespace orbicle
