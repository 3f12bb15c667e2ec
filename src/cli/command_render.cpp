#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/map/map_extent.h"
#include "render/map_image_writer.h"

#include <QGuiApplication>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr QSize kDefaultSize{640, 480};
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

/// "WxH" with both sides in range.
std::optional<QSize> parseSize(const std::string& text) {
    const auto size = parseWidthHeight(text);
    const auto inRange = [](std::int64_t side) { return side >= kMinSide && side <= kMaxSide; };
    if (!size || !inRange(size->first) || !inRange(size->second))
        return std::nullopt;
    return QSize(int(size->first), int(size->second));
}

const char* formatName(MapFileFormat format) {
    switch (format) {
    case MapFileFormat::Png:
        return "png";
    case MapFileFormat::Svg:
        return "svg";
    case MapFileFormat::Pdf:
        return "pdf";
    }
    return "";
}

} // namespace

int runRender(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--size", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--size", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "render");
    const auto options = mapDrawOptionsOf(args, io.err);
    if (!options)
        return kExitUsage;
    const auto format = mapFileFormatForPath(*output);
    if (!format)
        return reportUsageError(io.err, *output + ": the output must end in .png, .svg or .pdf");
    QSize size = kDefaultSize;
    if (const auto sizeText = args.value("--size")) {
        const auto parsed = parseSize(*sizeText);
        if (!parsed)
            return reportUsageError(io.err, "--size must be WxH with each side from 16 to 8192");
        size = *parsed;
    }

    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    QtApplicationScope gui;
    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const FileResult written = writeMapFile(plasmid, *output, *format, size, *options);
    if (reportIfFailed(io.err, *output, written))
        return kExitBadInput;
    if (args.flag("--json")) {
        const TRect extent = mapExtent(plasmid);
        const nlohmann::json report = {
            {"input", input},
            {"output", *output},
            {"format", formatName(*format)},
            {"layout", std::string(mapStyleName(options->style))},
            {"width", size.width()},
            {"height", size.height()},
            {"extent", {extent.left, extent.top, extent.right, extent.bottom}}};
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
