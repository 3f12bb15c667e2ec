#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/model/global_options.h"
#include "render/graphic_export.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "export FILE -o OUT.gif|OUT.pcx|OUT.tif|OUT.wmf [--size WxH] "
                               "[--layout standard|classic] [--json]";

/// "WxH" as two whole numbers, in range or not; nullopt when it is not of that form.
std::optional<ExportImageSize> parseSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseInteger(text.substr(0, x));
    const auto height = parseInteger(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    const auto clampSide = [](std::int64_t side) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(side, -1, 1'000'000));
    };
    return ExportImageSize{clampSide(*width), clampSide(*height)};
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
    return "";
}

int usageError(CliStreams& io, const std::string& message) {
    io.err << "orbicle-cli: " << message << '\n';
    return kExitUsage;
}

} // namespace

int runExport(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--size", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--size", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return usageError(io, args.ok() ? std::string("usage: ") + kUsage : args.error());
    const auto style = mapLayoutOption(args);
    if (!style)
        return usageError(io, kLayoutOptionError);
    const auto format = graphicFormatForPath(*output);
    if (!format)
        return usageError(io, *output + ": the output must end in .gif, .pcx, .tif or .wmf");
    ExportImageSize size;
    if (const auto sizeText = args.value("--size")) {
        const auto parsed = parseSize(*sizeText);
        if (!parsed)
            return usageError(io, "--size must be WxH, as 640x480");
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
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const MapDrawOptions options{*style, GlobalOptions::current().geometricArcs};
    const FileResult written = exportGraphic(plasmid, *output, *format, size, options);
    if (!written) {
        reportFileError(io.err, *output, written.reason);
        return kExitBadInput;
    }
    if (args.flag("--json")) {
        nlohmann::json report = {
            {"input", input}, {"output", *output}, {"format", formatName(*format)}};
        if (*format != GraphicFormat::Metafile) {
            report["width"] = size.width;
            report["height"] = size.height;
        }
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
