// The SnapGene reader on arbitrary bytes, and the XML parser it uses on the same bytes.
#include "core/import/snapgene_reader.h"
#include "core/import/xml_parser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    orbicle::SequenceData record;
    const orbicle::GenBankReadResult read = orbicle::readSnapGeneData(record, bytes, "fuzz.dna");
    (void)read.outcome.description();
    for (const orbicle::GenBankWarning& warning : read.warnings)
        (void)warning.describe();
    for (const orbicle::Feature& feature : record.features) {
        (void)feature.shortName();
        (void)feature.ranges(record.length());
    }
    (void)orbicle::parseXml(bytes);
    return 0;
}
