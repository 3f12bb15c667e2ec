// One process from a sequence file to a finished map: import, site search, labelling of
// features and sites, drawing. Each step's time is kept; a step that runs longer than a second
// says so on stderr while it runs.
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/feature_choice.h"
#include "cli/map_layout_option.h"
#include "cli/map_output_options.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "cli/reading_track_options.h"
#include "cli/sequence_import.h"
#include "cli/site_choice.h"
#include "cli/step_progress.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <variant>

namespace orbicle::cli {

namespace {

const std::vector<std::string> kValueOptions = {
    "-o",     "--entry",       "--features", "--enzymes", "--cuts",
    "--size", "--enzyme-file", "--layout",   "--save",    "--enzyme-set"};

/// What the command was asked to do, checked before any file is read.
struct MapRequest {
    std::string input;
    std::string output;
    MapFileFormat format = MapFileFormat::Png;
    QSize size;
    MapStyle style = MapStyle::Standard;
    std::int16_t entry = 1;
    std::optional<FeatureChoice> features; ///< nullopt: no features labelled
    std::optional<SiteChoice> sites;       ///< nullopt: no site search
    std::string enzymeFile;
    std::optional<std::string> saveAs;
    bool json = false;
    ReadingTracks reading; ///< --orfs, --gc [WINDOW]
};

/// --features: all unless told otherwise; "none" labels none.
bool parseFeatures(const CliArgs& args, MapRequest& request, std::ostream& err) {
    const std::string value = args.value("--features").value_or("all");
    if (value == "none")
        return true;
    request.features = parseFeatureChoice(value, err);
    return request.features.has_value();
}

/// --enzymes or --cuts (of --enzyme-set, the default set unless told), the enzymes of the set
/// that cut once when neither is given; --no-sites for none.
bool parseSites(const CliArgs& args, MapRequest& request, std::ostream& err) {
    const auto names = args.value("--enzymes");
    const auto cuts = args.value("--cuts");
    const int choices =
        int(names.has_value()) + int(cuts.has_value()) + int(args.flag("--no-sites"));
    if (choices > 1) {
        reportUsage(err, "map");
        return false;
    }
    if (args.flag("--no-sites"))
        return true;
    const auto set = args.value("--enzyme-set");
    if (names)
        request.sites = parseSiteChoice(names, std::nullopt, set, err);
    else
        request.sites = parseSiteChoice(std::nullopt, cuts.value_or("1-1"), set, err);
    return request.sites.has_value();
}

/// The request, or the exit code of a usage error already reported.
std::variant<MapRequest, int> parseRequest(std::vector<std::string> arguments, std::ostream& err) {
    const auto reading = takeReadingTrackOptions(arguments, "map", err);
    if (!reading)
        return kExitUsage;
    CliArgs args(arguments, kValueOptions);
    std::vector<std::string> known = kValueOptions;
    known.insert(known.end(), {"--no-sites", "--json"});
    const auto output = args.value("-o");
    if (!args.onlyKnown(known) || !output || args.positional().size() != 1)
        return reportUsage(err, args, "map");
    MapRequest request;
    request.reading = *reading;
    request.input = args.positional()[0];
    request.output = *output;
    const auto layout = mapLayoutOf(args, err);
    if (!layout)
        return kExitUsage;
    request.style = layout->style();
    const auto format = mapOutputFormat(*output, err);
    const auto size = format ? mapSizeOption(args, err) : std::nullopt;
    const auto entry = size ? entryOption(args, INT16_MAX, err) : std::nullopt;
    if (!entry)
        return kExitUsage;
    request.format = *format;
    request.size = *size;
    request.entry = std::int16_t(*entry);
    if (!parseFeatures(args, request, err))
        return kExitUsage;
    if (!parseSites(args, request, err))
        return kExitUsage;
    request.enzymeFile = args.value("--enzyme-file").value_or(defaultEnzymeFile());
    request.saveAs = args.value("--save");
    request.json = args.flag("--json");
    return request;
}

/// What the map holds once labelled, for the report.
struct MapCounts {
    std::size_t featureLabels = 0;
    std::size_t enzymesSearched = 0;
    std::size_t enzymesChosen = 0;
    std::size_t siteMarkers = 0;
};

/// The steps from the input file to the map file, each run with the progress watching. What a
/// step prints goes to the error stream after it ends, so that it never mixes with the
/// progress lines.
class MapPipeline {
  public:
    MapPipeline(const MapRequest& request, std::ostream& err)
        : request_(request), err_(err), progress_(err),
          layout_(PlasmidLayout::create(request.style)) {
        plasmid_.setObjectLayout(layout_.get());
    }

    /// Runs every step the request asks for; the exit code.
    int run() {
        const bool done =
            step("reading " + request_.input, &MapPipeline::readInput) &&
            (!request_.features || step("labelling features", &MapPipeline::labelFeatures)) &&
            (!request_.sites ||
             step("counting the sites of every enzyme", &MapPipeline::countSites)) &&
            (!request_.sites || step("labelling sites", &MapPipeline::labelSites)) &&
            (!request_.saveAs ||
             step("writing " + *request_.saveAs, &MapPipeline::savePlasmidFile)) &&
            step("drawing the map into " + request_.output, &MapPipeline::draw);
        if (done)
            return kExitOk;
        return usageError_ ? kExitUsage : kExitBadInput;
    }

    nlohmann::json report() const {
        nlohmann::json steps = nlohmann::json::array();
        for (const StepTime& step : progress_.times())
            steps.push_back({{"step", step.what}, {"seconds", step.seconds}});
        return {{"input", request_.input},
                {"output", request_.output},
                {"format", mapFormatName(request_.format)},
                {"layout", std::string(mapStyleName(request_.style))},
                {"width", request_.size.width()},
                {"height", request_.size.height()},
                {"length", plasmid_.length},
                {"featureLabels", counts_.featureLabels},
                {"enzymesSearched", counts_.enzymesSearched},
                {"enzymesChosen", counts_.enzymesChosen},
                {"siteMarkers", counts_.siteMarkers},
                {"saved", request_.saveAs ? nlohmann::json(*request_.saveAs) : nlohmann::json()},
                {"steps", steps}};
    }

  private:
    using Step = bool (MapPipeline::*)(std::ostream& err);

    bool step(std::string what, Step work) {
        std::ostringstream said;
        progress_.begin(std::move(what));
        const bool done = (this->*work)(said);
        progress_.end();
        err_ << said.str();
        return done;
    }

    bool readInput(std::ostream& err) {
        if (readsAsPlasmidFile(request_.input))
            return bool(loadPlasmid(request_.input, plasmid_, err));
        return importSequenceFile(request_.input, request_.entry, plasmid_, err);
    }

    bool labelFeatures(std::ostream& err) {
        const std::size_t before = plasmid_.objectCount();
        usageError_ = !labelChosenFeatures(plasmid_, *request_.features, err);
        counts_.featureLabels = plasmid_.objectCount() - before;
        return !usageError_;
    }

    /// Counts the sites of every enzyme. Their matches (millions on a genome) are not kept:
    /// labelling searches again keeping only the matches of the enzymes it labels.
    bool countSites(std::ostream& err) {
        if (!plasmid_.sequence) {
            reportFileError(err, request_.input, "the plasmid has no sequence");
            return false;
        }
        if (!loadEnzymeFile(request_.enzymeFile, enzymes_, err))
            return false;
        const std::vector<bool> noMatches(enzymes_.count(), false);
        searchWithMatchesOf(noMatches);
        counts_.enzymesSearched = EnzymeNames(enzymes_).count();
        return true;
    }

    bool labelSites(std::ostream& err) {
        const auto chosen = chooseEnzymes(*plasmid_.sequence, enzymes_, *request_.sites, err);
        if (!chosen) {
            usageError_ = true;
            return false;
        }
        std::vector<bool> kept(enzymes_.count(), false);
        for (const std::int32_t entry : chosen->entries)
            kept[matchedEnzymeIndex(enzymes_, std::size_t(entry))] = true;
        searchWithMatchesOf(kept);
        const std::size_t before = plasmid_.objectCount();
        orbicle::labelSites(plasmid_, enzymes_, chosen->entries);
        counts_.enzymesChosen = chosen->names;
        counts_.siteMarkers = plasmid_.objectCount() - before;
        return true;
    }

    void searchWithMatchesOf(const std::vector<bool>& kept) {
        plasmid_.sequence->rescanNeeded = true;
        findAllSites(*plasmid_.sequence, enzymes_,
                     plasmid_.linear ? Topology::Linear : Topology::Circular, {}, {}, &kept);
    }

    bool savePlasmidFile(std::ostream& err) {
        return bool(savePlasmid(*request_.saveAs, plasmid_, err));
    }

    bool draw(std::ostream& err) {
        MapDrawOptions options = mapDrawOptionsFor(*layout_);
        options.reading = request_.reading;
        const FileResult written =
            writeMapFile(plasmid_, request_.output, request_.format, request_.size, options);
        return !reportIfFailed(err, request_.output, written);
    }

    const MapRequest& request_;
    std::ostream& err_;
    StepProgress progress_;
    std::unique_ptr<PlasmidLayout> layout_;
    PlasmidManager plasmid_;
    EnzymeList enzymes_;
    MapCounts counts_;
    bool usageError_ = false;
};

} // namespace

int runMap(const std::vector<std::string>& arguments, CliStreams& io) {
    const auto parsed = parseRequest(arguments, io.err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const MapRequest& request = std::get<MapRequest>(parsed);
    if (reportOutputIsInput(io.err, request.input, request.output) ||
        (request.saveAs && reportOutputIsInput(io.err, request.input, *request.saveAs)))
        return kExitBadInput;
    // Labels are measured with the fonts the map is drawn with.
    QtApplicationScope gui;
    MapPipeline pipeline(request, io.err);
    const int status = pipeline.run();
    if (status == kExitOk && request.json)
        io.out << pipeline.report().dump(2) << '\n';
    return status;
}

} // namespace orbicle::cli
