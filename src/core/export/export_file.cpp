#include "core/export/export_file.h"

#include "core/export/xgraph_error.h"
#include "core/model/safe_file_writer.h"

namespace orbicle {

FileResult writeExportFile(const std::string& path,
                           const std::function<void(std::ostream&)>& encode) {
    SafeFileWriter writer(path);
    if (FileResult opened = writer.open(); !opened)
        return opened;
    try {
        encode(writer.stream());
    } catch (const XGraphError&) {
        if (!writer.writeState())
            return writer.writeState();
        return FileResult::failure(FileStatus::WriteFailed, path,
                                   "the image cannot be stored in this format");
    }
    return writer.commit();
}

} // namespace orbicle
