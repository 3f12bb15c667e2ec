#pragma once

#include <string>

namespace orbicle {

// A write stopped from outside must not leave its temporary file beside the target. The
// temporaries of SafeFileWriter are registered here while they exist; the handlers that
// installWriteSignalHandling() sets remove them when the program is interrupted or
// terminated (SIGINT, SIGTERM, SIGHUP), before it ends as the signal asks. A file-size limit
// (SIGXFSZ) is turned into an ordinary write error (EFBIG), which the writer reports and
// cleans up after like a full disk.

/// Installs the handlers; call once at program start. Does nothing where there are no
/// POSIX signals.
void installWriteSignalHandling();

/// Records a temporary file that a signal handler must remove. Returns a slot for
/// forgetTemporaryFile, or -1 when every slot is taken (the file then is not guarded).
int rememberTemporaryFile(const std::string& path);
/// The temporary of `slot` was committed or removed.
void forgetTemporaryFile(int slot);

} // namespace orbicle
