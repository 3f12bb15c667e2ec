#pragma once

#include <memory>

class QApplication;

namespace orbicle::cli {

/// Fonts, painting and printing need a Qt application object. The program has one; a caller
/// such as a test may not, and then this makes an offscreen one for the scope's lifetime.
class QtApplicationScope {
  public:
    QtApplicationScope();
    ~QtApplicationScope();
    QtApplicationScope(const QtApplicationScope&) = delete;
    QtApplicationScope& operator=(const QtApplicationScope&) = delete;

    /// Whether widgets can be made: false when the caller's application is not a widget one.
    bool widgetsUsable() const;

  private:
    int argc_ = 1;
    char name_[12] = "orbicle-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

} // namespace orbicle::cli
