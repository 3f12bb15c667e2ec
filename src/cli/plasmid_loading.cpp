#include "cli/plasmid_loading.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "core/model/plasmid_file.h"

namespace orbicle::cli {

Result loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err) {
    plasmid.SetMeasurer(&labelMeasurer());
    Result read = ReadPlasmidFile(path, plasmid);
    if (!read)
        reportFileError(err, path, read.reasonWithPlace());
    return read;
}

} // namespace orbicle::cli
