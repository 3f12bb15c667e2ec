// The enzyme import text on arbitrary bytes, then sorting and twins as a save does.
#include "core/analysis/enzyme_import.h"
#include "core/analysis/enzyme_list.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbicle::EnzymeList list;
    if (orbicle::parseEnzymeImportText(std::string_view(reinterpret_cast<const char*>(data), size),
                                       list)) {
        list.sort();
        list.computeTwins();
    }
    return 0;
}
