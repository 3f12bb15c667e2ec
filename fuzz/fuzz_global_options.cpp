// Feeds arbitrary bytes to the global options reader.
#include "core/model/global_options_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbicle::GlobalOptions options;
    orbicle::readGlobalOptions(std::string_view(reinterpret_cast<const char*>(data), size),
                               options);
    return 0;
}
