#pragma once

#include <chrono>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orbicle::cli {

/// How long one step of a command took.
struct StepTime {
    std::string what;
    double seconds = 0;
};

/// Tells on the error stream what a long command is doing, one step at a time. A step still
/// running after `patience` is announced ("orbicle-cli: searching 2 enzymes ...") and, when it
/// ends, reported with its time ("orbicle-cli: searching 2 enzymes: done in 2.3 s"); steps
/// that end sooner print nothing. The caller writes nothing to the stream while a step runs.
class StepProgress {
  public:
    explicit StepProgress(std::ostream& err,
                          std::chrono::milliseconds patience = std::chrono::seconds(1));
    ~StepProgress();
    StepProgress(const StepProgress&) = delete;
    StepProgress& operator=(const StepProgress&) = delete;

    /// Starts the step `what` (a step still running ends first).
    void begin(std::string what);
    /// Ends the running step, if any.
    void end();
    /// Every step ended so far, in order.
    const std::vector<StepTime>& times() const { return times_; }

  private:
    using Clock = std::chrono::steady_clock;

    void announce(); // with mutex_ held
    void watch();

    std::ostream& err_;
    const std::chrono::milliseconds patience_;
    std::vector<StepTime> times_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string current_;       ///< the running step; empty between steps
    Clock::time_point started_; ///< when the running step began
    bool announced_ = false;    ///< the running step has been announced
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace orbicle::cli
