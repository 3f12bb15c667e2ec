/*
 * Times a command's steps and announces slow ones from a watcher thread. begin and end change the
 * shared step state under mutex_ and notify changed_. The watcher sleeps until the running step's
 * deadline and announces the step if it is still running. end prints a completion time only for
 * announced steps, but it records every step's time. With zero patience no thread is started, and
 * begin announces each step at once.
 */
#include "cli/step_progress.h"

#include <cstdio>
#include <ostream>

namespace orbicle::cli {

namespace {

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

} // namespace

StepProgress::StepProgress(std::ostream& err, std::chrono::milliseconds patience)
    : err_(err), patience_(patience) {
    // Without patience every step is announced as it begins, with no need to watch the clock.
    if (patience_.count() > 0)
        watcher_ = std::thread([this] { watch(); });
}

// The last step is ended first, so its time is recorded and, if it was announced, reported before
// the watcher is told to stop and is joined.
StepProgress::~StepProgress() {
    end();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (watcher_.joinable())
        watcher_.join();
}

void StepProgress::begin(std::string what) {
    // end takes the mutex itself, so it must run before this lock is taken; std::mutex is not
    // recursive.
    end();
    const std::lock_guard lock(mutex_);
    current_ = std::move(what);
    started_ = Clock::now();
    announced_ = false;
    if (patience_.count() <= 0)
        announce();
    changed_.notify_all();
}

void StepProgress::end() {
    const std::lock_guard lock(mutex_);
    if (current_.empty())
        return;
    const double seconds = std::chrono::duration<double>(Clock::now() - started_).count();
    if (announced_)
        err_ << "orbicle-cli: " << current_ << ": done in " << secondsText(seconds) << std::endl;
    times_.push_back({current_, seconds});
    current_.clear();
    changed_.notify_all();
}

void StepProgress::announce() {
    err_ << "orbicle-cli: " << current_ << " ..." << std::endl;
    announced_ = true;
}

void StepProgress::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // With no step running, or the step already announced, nothing is due until begin, end or
        // the destructor notifies.
        if (current_.empty() || announced_) {
            changed_.wait(lock);
            continue;
        }
        // On an early or spurious wakeup, or when a new step has begun, the loop recomputes the
        // deadline from the current started_.
        const Clock::time_point due = started_ + patience_;
        if (Clock::now() >= due)
            announce();
        else
            changed_.wait_until(lock, due);
    }
}

} // namespace orbicle::cli
