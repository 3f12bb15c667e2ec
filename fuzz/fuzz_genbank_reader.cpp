// The GenBank reader on arbitrary bytes.
#include "core/import/genbank_reader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    orbicle::SequenceData record;
    orbicle::ReadGenBank(record, in, "fuzz");
    for (const orbicle::Feature& feature : record.features)
        (void)feature.Name();
    return 0;
}
