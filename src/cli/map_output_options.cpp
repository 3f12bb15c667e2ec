/*
 * Validates the --size option and the output path's extension for map-writing commands, and names
 * the formats for JSON reports.
 */
#include "cli/map_output_options.h"

#include "cli/cli_args.h"

namespace orbicle::cli {

namespace {

constexpr QSize kDefaultSize{640, 480};
constexpr std::int64_t kMinSide = 16;
constexpr std::int64_t kMaxSide = 8192;

bool sideInRange(std::int64_t side) {
    // Both bounds are inclusive: 16x8192 passes, while 15x100 and 8193x100 fail.
    return side >= kMinSide && side <= kMaxSide;
}

} // namespace

std::optional<QSize> mapSizeOption(const CliArgs& args, std::ostream& err) {
    const auto text = args.value("--size");
    if (!text)
        return kDefaultSize;
    const auto size = parseWidthHeight(*text);
    if (!size || !sideInRange(size->first) || !sideInRange(size->second)) {
        reportUsageError(err, "--size must be WxH with each side from 16 to 8192");
        return std::nullopt;
    }
    // The casts to int cannot overflow, because each side has passed the range check.
    return QSize(int(size->first), int(size->second));
}

std::optional<MapFileFormat> mapOutputFormat(const std::string& output, std::ostream& err) {
    const auto format = mapFileFormatForPath(output);
    if (!format)
        reportUsageError(err, output + ": the output must end in .png, .svg or .pdf");
    return format;
}

const char* mapFormatName(MapFileFormat format) {
    switch (format) {
    case MapFileFormat::Png:
        return "png";
    case MapFileFormat::Svg:
        return "svg";
    case MapFileFormat::Pdf:
        return "pdf";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

} // namespace orbicle::cli
