#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/digest_ends.h"
#include "core/analysis/digest_fragments.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/marker_object.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

nlohmann::json endName(const MarkerObject* marker) {
    return marker ? nlohmann::json(marker->getLabel()) : nlohmann::json(nullptr);
}

/// The first base of an end's recognition site, counted from 1; null at a molecule end.
nlohmann::json sitePosition(const MarkerObject* marker, std::int32_t site) {
    return marker ? nlohmann::json(std::int64_t(site) + 1) : nlohmann::json(nullptr);
}

nlohmann::json endJson(const DigestEnd& end) {
    return {{"overhang", end.overhang}, {"bases", end.bases}};
}

nlohmann::json fragmentJson(const DigestFragment& f, std::size_t index, std::string_view bases) {
    return {{"number", index + 1},
            {"size", f.size},
            {"start", std::int64_t(f.start) + 1},
            {"end", std::int64_t(f.end) + 1},
            {"leftSite", sitePosition(f.leftMarker, f.leftSite)},
            {"rightSite", sitePosition(f.rightMarker, f.rightSite)},
            {"left", endName(f.leftMarker)},
            {"right", endName(f.rightMarker)},
            {"leftEnd", endJson(digestLeftEnd(f, bases))},
            {"rightEnd", endJson(digestRightEnd(f, bases))}};
}

} // namespace

int runDigest(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "digest");
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    const std::unique_ptr<EnzymeList> enzymes = enzymesForSiteCuts();
    const std::vector<DigestFragment> fragments = buildDigestFragments(plasmid, enzymes.get());
    if (!args.flag("--json")) {
        for (std::size_t i = 0; i < fragments.size(); ++i)
            io.out << digestListingLine(fragments[i], i) << '\n';
        return kExitOk;
    }
    const std::string_view bases =
        plasmid.sequence ? std::string_view(plasmid.sequence->bases) : std::string_view();
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < fragments.size(); ++i)
        list.push_back(fragmentJson(fragments[i], i, bases));
    io.out << list.dump(2) << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
