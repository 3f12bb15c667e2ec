/*
 * Reads and writes the global options as a stream header, three fonts and two 32-bit flags, in the
 * same order on both sides. Reading parses into a copy and commits it only on success; writes go
 * through writeFileSafely.
 */
#include "core/model/global_options_file.h"

#include "core/model/file_io.h"
#include "core/model/stream_reader.h"
#include "core/model/stream_writer.h"

namespace orbicle {

Result readGlobalOptions(std::string_view bytes, GlobalOptions& options) {
    StreamReader in(bytes);
    // Parsing into a copy means a StreamError part way leaves the caller's options untouched;
    // version is never read and keeps the caller's value.
    GlobalOptions read = options;
    try {
        in.readHeader();
        read.textFont = in.font();
        read.markerFont = in.font();
        read.arcFont = in.font();
        read.reservedFlag = in.bool32();
        read.geometricArcs = in.bool32();
    } catch (const StreamError& error) {
        return Result::failure(error.status, error.offset, error.what());
    }
    options = read;
    return Result::success(in.offset());
}

Result readGlobalOptionsFile(const std::string& path, GlobalOptions& options) {
    // An options file larger than 1 << 20 bytes (1 MiB) is refused before anything is read.
    return readFileWith(path, 1 << 20,
                        [&](std::string_view bytes) { return readGlobalOptions(bytes, options); });
}

std::string writeGlobalOptions(const GlobalOptions& options) {
    StreamWriter out;
    out.header();
    out.font(options.textFont);
    out.font(options.markerFont);
    out.font(options.arcFont);
    out.bool32(options.reservedFlag);
    out.bool32(options.geometricArcs);
    return out.take();
}

Result writeGlobalOptionsFile(const std::string& path, const GlobalOptions& options) {
    return writeFileSafely(path, writeGlobalOptions(options));
}

} // namespace orbicle
