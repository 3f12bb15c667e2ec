// The enzyme file reader on arbitrary bytes: it must return, keeping whatever it read.
#include "core/analysis/enzyme_file.h"
#include "core/analysis/enzyme_list.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbicle::EnzymeList list;
    const auto result =
        orbicle::readEnzymes(std::string_view(reinterpret_cast<const char*>(data), size), list);
    // What was read writes back and reads again to the same entries.
    if (result) {
        orbicle::EnzymeList again;
        const std::string bytes = orbicle::writeEnzymes(list);
        if (!orbicle::readEnzymes(bytes, again) || orbicle::writeEnzymes(again) != bytes)
            __builtin_trap();
    }
    return 0;
}
