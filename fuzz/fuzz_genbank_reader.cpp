// The GenBank reader on arbitrary bytes: every option, and what is made of the features.
#include "core/import/genbank_location.h"
#include "core/import/genbank_reader.h"
#include "core/model/plasmid_manager.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::int32_t entry : {1, 2}) {
        for (const bool features : {true, false}) {
            orbicle::SequenceData record;
            orbicle::GenBankReadOptions options;
            options.entry = entry;
            options.features = features;
            const orbicle::GenBankReadResult read =
                orbicle::readGenBankText(record, text, "fuzz", options);
            for (const orbicle::GenBankWarning& warning : read.warnings)
                (void)warning.describe();
            for (const orbicle::Feature& feature : record.features) {
                (void)feature.name();
                (void)feature.shortName();
                (void)feature.ranges(record.length());
            }
        }
    }
    // The whole input as one location, against a short circular and a linear sequence.
    for (const bool circular : {true, false}) {
        orbicle::Feature feature;
        (void)orbicle::applyFeatureLocation(feature, text, {1000, circular});
        (void)feature.ranges(1000);
    }
    std::istringstream in(text);
    orbicle::SequenceData record;
    orbicle::readGenBank(record, in, "fuzz");
    return 0;
}
