#include "core/model/global_options_file.h"

#include "core/model/file_io.h"
#include "core/model/stream_reader.h"
#include "core/model/stream_writer.h"

namespace orbicle {

ReadResult ReadGlobalOptions(std::string_view bytes, GlobalOptions& options) {
    StreamReader in(bytes);
    GlobalOptions read = options;
    try {
        in.readHeader();
        read.textFont = in.font();
        read.markerFont = in.font();
        read.arcFont = in.font();
        read.reservedFlag = in.bool32();
        read.geometricArcs = in.bool32();
    } catch (const StreamError& error) {
        return ReadResult::failure(error.status, error.offset, error.what());
    }
    options = read;
    return ReadResult::success(in.offset());
}

ReadResult ReadGlobalOptionsFile(const std::string& path, GlobalOptions& options) {
    std::string error;
    const std::optional<std::string> bytes = readWholeFile(path, error, 1 << 20);
    if (!bytes)
        return ReadResult::failure(ReadStatus::OpenFailed, 0, error);
    return ReadGlobalOptions(*bytes, options);
}

std::string WriteGlobalOptions(const GlobalOptions& options) {
    StreamWriter out;
    out.header();
    out.font(options.textFont);
    out.font(options.markerFont);
    out.font(options.arcFont);
    out.bool32(options.reservedFlag);
    out.bool32(options.geometricArcs);
    return out.take();
}

bool WriteGlobalOptionsFile(const std::string& path, const GlobalOptions& options,
                            std::string& error) {
    return writeFileAtomically(path, WriteGlobalOptions(options), error);
}

} // namespace orbicle
