#pragma once

#include "render/map_image_writer.h"

#include <QSize>
#include <iosfwd>
#include <optional>
#include <string>

namespace orbicle::cli {

class CliArgs;

/// The picture size a --size option asks for ("WxH", each side from 16 to 8192 pixels), or
/// 640x480 when it is not given; nullopt after printing the usage error for any other value.
std::optional<QSize> mapSizeOption(const CliArgs& args, std::ostream& err);

/// The map file format an output path names by its extension; nullopt after printing the
/// usage error for any other.
std::optional<MapFileFormat> mapOutputFormat(const std::string& output, std::ostream& err);

/// "png", "svg" or "pdf", as a JSON report names the format.
const char* mapFormatName(MapFileFormat format);

} // namespace orbicle::cli
