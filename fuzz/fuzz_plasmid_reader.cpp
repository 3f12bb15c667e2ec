// Feeds arbitrary bytes to the plasmid file reader; a successful read must write back and
// read again to the same bytes.
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbicle::PlasmidManager plasmid;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!orbicle::readPlasmid(bytes, plasmid))
        return 0;
    const std::string written = orbicle::writePlasmid(plasmid);
    orbicle::PlasmidManager again;
    if (!orbicle::readPlasmid(written, again) || orbicle::writePlasmid(again) != written)
        std::abort();
    return 0;
}
