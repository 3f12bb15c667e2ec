#pragma once

#include "core/model/plasmid_manager.h"
#include "core/model/result.h"

#include <iosfwd>
#include <string>

namespace orbicle::cli {

/// Whether a command that takes a plasmid file or a sequence file reads `path` as a plasmid
/// file: a file starting with the stream header ':', or anything but a regular file (which the
/// plasmid reader then refuses with the reason).
bool readsAsPlasmidFile(const std::string& path);
/// Reads a plasmid file for a subcommand, printing the error line when it fails. While a
/// SalvageScope asks for it, a file whose feature details are cut short or damaged is read
/// all the same, with a warning line saying what was dropped.
Result loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err);

/// Lets loadPlasmid salvage damaged plasmid files while it lives (the --salvage option of
/// every command).
class SalvageScope {
  public:
    explicit SalvageScope(bool salvage);
    ~SalvageScope();
    SalvageScope(const SalvageScope&) = delete;
    SalvageScope& operator=(const SalvageScope&) = delete;

  private:
    bool previous_;
};
/// Writes a plasmid file for a subcommand, printing the error line when it fails.
Result savePlasmid(const std::string& path, const PlasmidManager& plasmid, std::ostream& err);

} // namespace orbicle::cli
