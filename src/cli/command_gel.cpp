/*
 * Draws a gel image for one plasmid: a ladder lane beside a lane of the plasmid's digest
 * fragments. The plasmid is used with the cut sites its map already stores, or --enzymes or --cuts
 * first label chosen sites using the enzyme file. buildDigestFragments turns the labelled plasmid
 * into fragment sizes, and layOutGel places both lanes' bands within the image size. The layout is
 * then written as an image and, with --json, reported with each lane's bands.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/map_output_options.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "cli/site_choice.h"
#include "core/analysis/digest_fragments.h"
#include "core/analysis/enzyme_list.h"
#include "core/cloning/gel_layout.h"
#include "core/model/plasmid_manager.h"
#include "render/gel_image_writer.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

// Default image of 480 wide by 640 high, used when --size is absent.
constexpr QSize kGelSize{480, 640};

const std::vector<std::string> kValueOptions = {"-o",       "--enzymes", "--cuts", "--enzyme-file",
                                                "--ladder", "--size"};

/// The plasmid with the sites it is cut at on its map: as stored, or after labelling the
/// sites of the enzymes --enzymes or --cuts choose.
bool loadCutPlasmid(const CliArgs& args, PlasmidManager& plasmid, std::ostream& err, int& status) {
    const std::string& input = args.positional()[0];
    const auto names = args.value("--enzymes");
    const auto cuts = args.value("--cuts");
    // Preset so that every file failure below returns kExitBadInput; only a bad choice of sites
    // changes it to kExitUsage.
    status = kExitBadInput;
    if (!names && !cuts)
        return static_cast<bool>(loadPlasmid(input, plasmid, err));
    const auto choice = parseSiteChoice(names, cuts, std::nullopt, err);
    if (!choice) {
        status = kExitUsage;
        return false;
    }
    EnzymeList enzymes;
    // The plasmid is loaded, and its sites searched, with the enzymes of --enzyme-file or of the
    // default file.
    if (!searchPlasmidFile(input, args.value("--enzyme-file").value_or(defaultEnzymeFile()),
                           plasmid, enzymes, err))
        return false;
    if (!labelChosenSites(plasmid, enzymes, *choice, err)) {
        status = kExitUsage;
        return false;
    }
    return true;
}

std::vector<std::int32_t> fragmentSizes(const PlasmidManager& plasmid) {
    std::vector<std::int32_t> sizes;
    for (const DigestFragment& fragment : buildDigestFragments(plasmid, nullptr))
        sizes.push_back(fragment.size);
    return sizes;
}

nlohmann::json bandsJson(const GelLane& lane) {
    nlohmann::json bands = nlohmann::json::array();
    for (const GelBand& band : lane.bands)
        bands.push_back({{"y", band.y}, {"thickness", band.thickness}, {"sizes", band.sizes}});
    return bands;
}

} // namespace

int runGel(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, kValueOptions);
    std::vector<std::string> known = kValueOptions;
    known.push_back("--json");
    const auto output = args.value("-o");
    // Giving both --enzymes and --cuts is a usage error, as are unknown options, a missing -o, or
    // anything other than one input.
    if (!args.onlyKnown(known) || !output || args.positional().size() != 1 ||
        (args.value("--enzymes") && args.value("--cuts")))
        return reportUsage(io.err, args, "gel");
    const auto format = mapOutputFormat(*output, io.err);
    if (!format)
        return kExitUsage;
    // mapSizeOption parses --size only when it is given; the kGelSize fallback is always set, so
    // the nullopt check catches only a bad --size.
    const auto size = args.value("--size") ? mapSizeOption(args, io.err) : kGelSize;
    if (!size)
        return kExitUsage;
    const auto ladder = ladderNamed(args.value("--ladder").value_or("1kb"));
    if (!ladder)
        return reportUsageError(io.err, "--ladder takes 1kb, 100bp or sizes in base pairs "
                                        "separated by commas");
    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;

    QtApplicationScope gui;
    PlasmidManager plasmid;
    int status = kExitOk;
    if (!loadCutPlasmid(args, plasmid, io.err, status))
        return status;
    // The sample lane is named by the input's file name without folder or extension:
    // "maps/pUC19.pla" gives "pUC19".
    const GelSample sample{std::filesystem::path(input).stem().string(), fragmentSizes(plasmid)};
    const GelLayout gel = layOutGel(*ladder, {sample}, size->width(), size->height());
    if (reportIfFailed(io.err, *output, writeGelFile(gel, *output, *format)))
        return kExitBadInput;
    if (args.flag("--json")) {
        // The report reads lane 0 as the ladder's bands and lane 1 as the sample's bands.
        const nlohmann::json report = {{"output", *output},
                                       {"ladder", ladder->name},
                                       {"fragments", sample.sizes},
                                       {"ladderBands", bandsJson(gel.lanes[0])},
                                       {"bands", bandsJson(gel.lanes[1])}};
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
