#include "core/export/export_file.h"

#include "core/export/xgraph_error.h"
#include "core/model/safe_file_writer.h"

namespace orbicle {

Result writeExportFile(const std::string& path, const std::function<void(std::ostream&)>& encode) {
    SafeFileWriter writer(path);
    if (Result opened = writer.open(); !opened)
        return opened;
    try {
        encode(writer.stream());
    } catch (const XGraphError& error) {
        // A failed write of the file itself is best told by the system's reason.
        if (!writer.writeState())
            return writer.writeState();
        return Result::failure(error.status(), path, error.reason());
    }
    return writer.commit();
}

} // namespace orbicle
