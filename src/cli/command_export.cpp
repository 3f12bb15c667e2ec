/*
 * Writes a plasmid file's map as a GIF, PCX, TIFF or WMF image, with the format chosen by the
 * output's extension and an optional --size and --layout. runExport checks every argument and the
 * size before any Qt scope exists or any file is read. It then loads the plasmid with the chosen
 * layout, exports it and, with --json, prints a short report. The helpers below turn the --size
 * text into an ExportImageSize whose range is judged afterwards.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "render/graphic_export.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

/// "WxH" as two whole numbers, in range or not; nullopt when it is not of that form.
std::optional<ExportImageSize> parseSize(const std::string& text) {
    const auto size = parseWidthHeight(text);
    if (!size)
        return std::nullopt;
    // Sides are pinned to -1..1,000,000 so the 32-bit cast cannot wrap, while a negative side
    // stays negative for rangeError to judge; "5000000x-20" becomes 1,000,000 by -1.
    const auto clampSide = [](std::int64_t side) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(side, -1, 1'000'000));
    };
    return ExportImageSize{clampSide(size->first), clampSide(size->second)};
}

const char* formatName(GraphicFormat format) {
    switch (format) {
    case GraphicFormat::Gif:
        return "gif";
    case GraphicFormat::Pcx:
        return "pcx";
    case GraphicFormat::Tiff:
        return "tiff";
    case GraphicFormat::Metafile:
        return "wmf";
    }
    // Reached only for a value outside the four named formats.
    return "";
}

} // namespace

int runExport(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--size", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--size", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "export");
    const auto layout = mapLayoutOf(args, io.err);
    if (!layout)
        return kExitUsage;
    const auto format = graphicFormatForPath(*output);
    if (!format)
        return reportUsageError(io.err,
                                *output + ": the output must end in .gif, .pcx, .tif or .wmf");
    // Without --size, the default-constructed size is still checked by rangeError below.
    ExportImageSize size;
    if (const auto sizeText = args.value("--size")) {
        const auto parsed = parseSize(*sizeText);
        if (!parsed)
            return reportUsageError(io.err, "--size must be WxH, as 640x480");
        size = *parsed;
    }
    if (const auto rangeError = size.rangeError()) {
        reportFileError(io.err, *output, *rangeError);
        return kExitBadInput;
    }

    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    QtApplicationScope gui;
    PlasmidManager plasmid;
    // The layout is set before loading. It was declared before plasmid, so it outlives plasmid.
    plasmid.setObjectLayout(layout.get());
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const FileResult written =
        exportGraphic(plasmid, *output, *format, size, mapDrawOptionsFor(*layout));
    if (reportIfFailed(io.err, *output, written))
        return kExitBadInput;
    if (args.flag("--json")) {
        nlohmann::json report = {
            {"input", input}, {"output", *output}, {"format", formatName(*format)}};
        // A metafile report carries no width or height.
        if (*format != GraphicFormat::Metafile) {
            report["width"] = size.width;
            report["height"] = size.height;
        }
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
