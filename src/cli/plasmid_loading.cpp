#include "cli/plasmid_loading.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "core/model/plasmid_file.h"

namespace orbicle::cli {

bool loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err,
                 ReadResult* result) {
    plasmid.SetMeasurer(&labelMeasurer());
    const ReadResult read = ReadPlasmidFile(path, plasmid);
    if (result != nullptr)
        *result = read;
    if (!read) {
        reportFileError(err, path, read.description());
        return false;
    }
    return true;
}

} // namespace orbicle::cli
