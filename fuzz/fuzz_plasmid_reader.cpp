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
    if (!orbicle::ReadPlasmid(bytes, plasmid))
        return 0;
    const std::string written = orbicle::WritePlasmid(plasmid);
    orbicle::PlasmidManager again;
    if (!orbicle::ReadPlasmid(written, again) || orbicle::WritePlasmid(again) != written)
        std::abort();
    return 0;
}
