#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/digest_fragments.h"
#include "core/model/marker_object.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

nlohmann::json endName(const MarkerObject* marker) {
    return marker ? nlohmann::json(marker->getLabel()) : nlohmann::json(nullptr);
}

} // namespace

int runDigest(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "digest");
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    const std::vector<DigestFragment> fragments = buildDigestFragments(plasmid);
    if (!args.flag("--json")) {
        for (std::size_t i = 0; i < fragments.size(); ++i)
            io.out << digestListingLine(fragments[i], i) << '\n';
        return kExitOk;
    }
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const DigestFragment& f = fragments[i];
        list.push_back({{"number", i + 1},
                        {"size", f.size},
                        {"start", f.start},
                        {"end", f.end},
                        {"leftSite", f.leftSite},
                        {"rightSite", f.rightSite},
                        {"left", endName(f.leftMarker)},
                        {"right", endName(f.rightMarker)}});
    }
    io.out << list.dump(2) << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
