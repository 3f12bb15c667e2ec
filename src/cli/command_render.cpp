/*
 * Handles "render": it writes a plasmid map image. The reading-track options are removed from a
 * copy of the arguments first, so CliArgs sees only the remaining options. The layout, the output
 * format taken from the output name and the size are all checked before the input is loaded inside
 * a QtApplicationScope. With --json, the report includes the area the map actually painted.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/map_layout_option.h"
#include "cli/map_output_options.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "cli/reading_track_options.h"
#include "render/map_image_writer.h"

#include <QGuiApplication>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

int runRender(const std::vector<std::string>& givenArguments, CliStreams& io) {
    // A copy is needed because takeReadingTrackOptions removes the options it consumes from the
    // vector.
    std::vector<std::string> arguments = givenArguments;
    const auto reading = takeReadingTrackOptions(arguments, "render", io.err);
    if (!reading)
        return kExitUsage;
    CliArgs args(arguments, {"-o", "--size", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--size", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "render");
    const auto layout = mapLayoutOf(args, io.err);
    if (!layout)
        return kExitUsage;
    const auto format = mapOutputFormat(*output, io.err);
    if (!format)
        return kExitUsage;
    const auto size = mapSizeOption(args, io.err);
    if (!size)
        return kExitUsage;

    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    QtApplicationScope gui;
    PlasmidManager plasmid;
    plasmid.setObjectLayout(layout.get());
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    MapDrawOptions options = mapDrawOptionsFor(*layout);
    options.reading = *reading;
    const FileResult written = writeMapFile(plasmid, *output, *format, *size, options);
    if (reportIfFailed(io.err, *output, written))
        return kExitBadInput;
    if (args.flag("--json")) {
        // The extent is computed with the same plasmid, size and options used for the written
        // file, so it describes that image.
        const Rect extent = paintedMapArea(plasmid, *size, options);
        const nlohmann::json report = {
            {"input", input},
            {"output", *output},
            {"format", mapFormatName(*format)},
            {"layout", std::string(mapStyleName(layout->style()))},
            {"width", size->width()},
            {"height", size->height()},
            {"extent", {extent.left, extent.top, extent.right, extent.bottom}}};
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
