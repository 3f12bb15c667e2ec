#include "core/model/temporary_file_guard.h"

#include <array>
#include <atomic>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <csignal>
#include <unistd.h>
#define ORBICLE_POSIX_SIGNALS 1
#endif

namespace orbicle {

namespace {

constexpr std::size_t kSlots = 32;
constexpr std::size_t kMaxPath = 4096;

/// A path the handler may read at any moment: `ready` is set only once the path is complete
/// and cleared before the slot is given up.
struct GuardedPath {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[kMaxPath] = {};
};

std::array<GuardedPath, kSlots> guardedPaths;

#ifdef ORBICLE_POSIX_SIGNALS
/// Async-signal-safe: only atomics and unlink.
void removeTemporariesAndEnd(int signalNumber) {
    for (GuardedPath& guarded : guardedPaths)
        if (guarded.ready.load())
            ::unlink(guarded.path);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void handleUnlessIgnored(int signalNumber) {
    struct sigaction previous {};
    if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
        return; // started in the background with the signal ignored: keep it so
    struct sigaction action {};
    action.sa_handler = removeTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}
#endif

} // namespace

void installWriteSignalHandling() {
#ifdef ORBICLE_POSIX_SIGNALS
    std::signal(SIGXFSZ, SIG_IGN);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        handleUnlessIgnored(signalNumber);
#endif
}

int rememberTemporaryFile(const std::string& path) {
    if (path.size() >= kMaxPath)
        return -1;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        GuardedPath& guarded = guardedPaths[slot];
        bool expected = false;
        if (!guarded.taken.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(guarded.path, path.c_str(), path.size() + 1);
        guarded.ready.store(true);
        return static_cast<int>(slot);
    }
    return -1;
}

void forgetTemporaryFile(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots)
        return;
    GuardedPath& guarded = guardedPaths[static_cast<std::size_t>(slot)];
    guarded.ready.store(false);
    guarded.taken.store(false);
}

} // namespace orbicle
