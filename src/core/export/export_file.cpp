#include "core/export/export_file.h"

#include "core/export/xgraph_error.h"

#include <fstream>

namespace orbicle {

bool writeExportFile(const std::string& path, const std::function<void(std::ostream&)>& encode) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.is_open())
        return false;
    encode(file);
    file.close();
    if (file.fail())
        throw XGraphError();
    return true;
}

} // namespace orbicle
