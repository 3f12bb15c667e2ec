#include "cli/plasmid_loading.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "core/model/plasmid_file.h"

namespace orbicle::cli {

Result loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err) {
    plasmid.setMeasurer(&labelMeasurer());
    Result read = readPlasmidFile(path, plasmid);
    reportIfFailed(err, path, read);
    return read;
}

Result savePlasmid(const std::string& path, const PlasmidManager& plasmid, std::ostream& err) {
    Result written = writePlasmidFile(path, plasmid);
    reportIfFailed(err, path, written);
    return written;
}

} // namespace orbicle::cli
